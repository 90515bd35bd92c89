#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "frame/events/command_info.h"
#include "resources/highlight_shape.h"
#include "ui/animations/move_acceleration.h"
#include "ui/elements/native_element.h"

namespace Quendry {

class Canvas;
class Caption;
class HighlightResource;
class IconCell;
class MoveHandler;
class MoveTo;
class SpriteResource;
class Text;
class TextResource;
class Tooltip;

/// The element from which every picture, text and control derives. It belongs to a view from its
/// making, receives the pointer from the engine, and can carry an icon, a caption and a tooltip.
///
///     auto card = Make<NativeSprite>(*this, Size(120, 80));  // in a view
///     card->Place(40, 40, 1);
///     card->MouseDown.Add(this, &Shelf::OnCardPressed);
class NativeSprite : public NativeElement {
 public:
  static constexpr int CaptionZ = 100;

  void Init(View& owner, Ref<Engine::Graphic> native);
  /// A plain white rectangle.
  void Init(View& owner, Size size);

  /// The nearest view up the chain of parents; without a parent, the view it was made for.
  Ref<View> Owner() const override;

  /// Also leaves the owner's scan group and the event manager.
  void Purge() override;
  void OnDestroy() override;
  void OnBoundsChanged() override;
  /// Hiding ends the rollover.
  void SetVisible(bool visible) override;

  /// Presses and releases go on to the sprite that it moves with.
  void OnMouseDown(Point mouse, int clicks) override;
  void OnMouseUp(Point mouse) override;
  void OnMouseEnter(Point mouse) override;
  void OnMouseExit(Point mouse) override;

  // Attachment. An empty `parent` means the view that the sprite was made for.

  /// The parent when it is a sprite, else empty.
  Ref<NativeSprite> MovingWith() const;
  void MoveWith(const Ref<NativeSprite>& parent, double x, double y, int z);
  void MoveWith(const Ref<NativeSprite>& parent, const Rect& bounds, int z, BoundsFit fit,
                BoundsJustify justify);
  /// Within the whole of `parent`, which is required.
  void MoveWith(const Ref<NativeSprite>& parent, int z, BoundsFit fit, BoundsJustify justify);

  /// False lets its own graphic be drawn outside its view.
  virtual bool ClippedByView() const { return _clippedByView; }
  virtual void SetClippedByView(bool clipped);

  // Content

  /// Shows another picture at that picture's size. An empty handle changes nothing.
  virtual void SetResource(const Ref<SpriteResource>& spriteResource);

  /// Only stored here; subclasses give it a meaning. To tint a picture, use `SetBackColor`.
  virtual Color GetColor() const { return _color; }
  virtual void SetColor(Color color) { _color = color; }

  /// Replaces the icon, which is fitted into `bounds` (`Rect::Empty`: the whole sprite) and ignores
  /// the mouse. An empty handle removes it.
  virtual void SetIcon(const Ref<NativeSprite>& icon, const Rect& bounds, double opacity);
  void SetIcon(const Ref<SpriteResource>& icon, const Rect& bounds = Rect::Empty,
               double opacity = 1);
  void SetIcon(const Ref<Canvas>& icon, const Rect& bounds, double opacity);
  Ref<NativeSprite> IconSprite() const;
  const Ref<IconCell>& GetIconCell() const { return _iconCell; }

  virtual Ref<Caption> GetCaption() const { return _captionInfo; }
  /// Replaces the caption's text element, placed for the sprite's present size. An empty handle
  /// removes it.
  virtual void SetCaption(const Ref<Caption>& caption);
  const Ref<Text>& CaptionText() const { return _captionText; }
  void SetCaptionText(Ref<Text> text) { _captionText = std::move(text); }

  /// Free for the sprite's user. Dropped on destruction.
  const Payload& Tag() const { return _tag; }
  void SetTag(Payload tag) { _tag = std::move(tag); }
  /// Sprites are numbered from 1 in the order in which they are first asked.
  std::int64_t UniqueId() const;

  // Rollover and highlight

  virtual bool Rollover() const { return _rollover; }
  /// Stays false while it ignores the mouse. Shows the rollover help, if any, in a tooltip.
  virtual void SetRollover(bool rollover);
  virtual Ref<TextResource> RolloverHelp() const { return _rolloverHelp; }
  virtual void SetRolloverHelp(const Ref<TextResource>& help) { _rolloverHelp = help; }
  const Ref<Tooltip>& GetTooltip() const { return _toolTip; }

  /// The picture that scanning draws around it; may be empty.
  const Ref<HighlightResource>& HighlightInfo() const { return _highlightInfo; }
  void SetHighlightInfo(Ref<HighlightResource> highlight) { _highlightInfo = std::move(highlight); }
  void SetHighlightShape(HighlightShape shape);
  /// The part that the highlight surrounds; none means the whole sprite.
  const std::optional<Rect>& HighlightArea() const { return _highlightArea; }
  void SetHighlightArea(std::optional<Rect> area) { _highlightArea = area; }

  // Moves and fades. Each replaces the one before, which then never finishes. A `finish` command is
  // queued on the owner at the end. Speeds are layout units per 1/24 s.

  Ref<Quendry::MoveTo> MoveTo(double x, double y, TimeSpan duration, CommandInfo finish = {});
  Ref<Quendry::MoveTo> MoveTo(double x, double y, TimeSpan duration, MoveAcceleration acceleration,
                              CommandInfo finish = {});
  Ref<Quendry::MoveTo> MoveTo(double x, double y, TimeSpan duration, TimeSpan delay,
                              MoveAcceleration acceleration, CommandInfo finish = {});
  Ref<Quendry::MoveTo> MoveTo(double x, double y, double speed, CommandInfo finish = {});
  Ref<Quendry::MoveTo> MoveTo(double x, double y, double speed, MoveAcceleration acceleration,
                              CommandInfo finish = {});
  Ref<Quendry::MoveTo> MoveTo(double x, double y, double speed, TimeSpan delay,
                              MoveAcceleration acceleration, CommandInfo finish = {});

  virtual bool IsMoving() const { return static_cast<bool>(_moveHandler); }
  const Ref<MoveHandler>& GetMoveHandler() const { return _moveHandler; }
  void SetMoveHandler(Ref<MoveHandler> handler) { _moveHandler = std::move(handler); }

  /// `finish` is never called after the sprite has been purged.
  void Fade(double toOpacity, TimeSpan duration, std::function<void()> finish = {});
  void Fade(double toOpacity, TimeSpan duration, CommandInfo finish);

  /// Stands it, centred, at a point of its owner's perspective: x across, y into the screen, z up.
  void PlaceIn3D(double x, double y, double z, double scale);
  void MoveIn3D(double x, double y, double z, double scale, TimeSpan duration,
                std::function<void()> completed = {});

 protected:
  /// Queues a command on the owner; nothing without one.
  void QueueOnOwner(const CommandInfo& command) const;

 private:
  void AttachTo(const Ref<NativeSprite>& parent);
  void PurgeCaptionText();
  void PurgeTooltip();
  /// Where its top-left and bottom-right corners lie when it stands at a point of the perspective.
  Rect ProjectedBounds(double x, double y, double z, double scale) const;

  Weak<View> _owner;
  Ref<IconCell> _iconCell;
  Ref<Caption> _captionInfo;
  Ref<Text> _captionText;
  Ref<TextResource> _rolloverHelp;
  Ref<Tooltip> _toolTip;
  Ref<HighlightResource> _highlightInfo;
  std::optional<Rect> _highlightArea;
  Ref<MoveHandler> _moveHandler;
  Weak<Animation> _fadeTo;
  Payload _tag;
  mutable std::int64_t _uniqueId = 0;
  Color _color;
  bool _rollover = false;
  bool _clippedByView = true;
};

}  // namespace Quendry
