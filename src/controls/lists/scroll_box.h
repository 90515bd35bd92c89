#pragma once

#include "base/routine.h"
#include "controls/native_control.h"
#include "engine/widgets/scroll_view.h"

namespace Quendry {

class ScrollBox;

/// What a scroll box scrolls. Attach things to it with `MoveWith`, and give it its size along each
/// axis that scrolls. It is no child element of the box, but goes with it.
class ScrollBoxContent : public NativeSprite {
 public:
  void Init(ScrollBox& owner, Size size, Engine::ScrollView& scrollRect);

  Ref<ScrollBox> GetScrollBox() const { return _scrollBox.Lock(); }
  /// How far it has moved left and up.
  Point ScrollOffset() const;

 private:
  Weak<ScrollBox> _scrollBox;
  Weak<Engine::ScrollView> _scrollRect;
};

/// Shows a content larger than itself, which moves by drag, wheel and scroll bars.
class ScrollBox : public NativeControl {
 public:
  static constexpr double DefaultScrollbarSize = 20;
  static constexpr double DefaultHandlePadding = 4;
  static constexpr double DefaultScrollSensitivity = 24;
  static constexpr Color DefaultScrollBackColor{224, 224, 224};
  static constexpr Color DefaultScrollHandleColor{128, 128, 128};

  void Init(View& owner, Size size, bool scrollHorizontal, bool scrollVertical);
  void Init(View& owner, Ref<FontDef> font, Size size, bool scrollHorizontal, bool scrollVertical);

  /// It starts at the box's size.
  const Ref<ScrollBoxContent>& Content() const { return _content; }
  void SetContent(Ref<ScrollBoxContent> content) { _content = std::move(content); }
  /// Purges the content with all that is on it, and makes an empty one.
  void Clear();
  /// Has `OnUpdateContent` called once, in the next late pass.
  void UpdateContent() { _updateContent = true; }

  bool ScrollHorizontal() const;
  void SetScrollHorizontal(bool scrolls);
  bool ScrollVertical() const;
  void SetScrollVertical(bool scrolls);
  /// Layout units per notch of the wheel.
  double ScrollSensitivity() const { return _scrollRect->Sensitivity(); }
  void SetScrollSensitivity(double sensitivity) { _scrollRect->SetSensitivity(sensitivity); }
  void SetMovementType(Engine::MovementType type) { _scrollRect->SetMovementType(type); }

  // The bars

  double ScrollbarSize() const { return _scrollbarSize; }
  void SetScrollbarSize(double size);
  double HandlePadding() const { return _handlePadding; }
  void SetHandlePadding(double padding);
  Color ScrollBackColor() const;
  void SetScrollBackColor(Color color);
  Color ScrollHandleColor() const;
  void SetScrollHandleColor(Color color);
  /// An empty handle removes the picture.
  void SetScrollBack(const Ref<SpriteResource>& picture);
  void SetScrollHandle(const Ref<SpriteResource>& picture);

  // The position

  /// At the end of the frame, scrolls the least distance that shows a rectangle of the content, or
  /// with `forceFocusToOrigin` brings it to the top-left corner. The frame's last call counts.
  void SetContentFocus(const Rect& contentFocus, bool forceFocusToOrigin);
  void UpdateNormalizedPosition();
  /// The position that shows that rectangle, with y = 1 at the top; (0, 0) when all fits.
  Point GetNormalizedPosition() const;
  double ContentOffsetX() const { return _scrollRect->Offset().x; }
  double ContentOffsetY() const { return _scrollRect->Offset().y; }
  /// From 0 at the left or top to 1.
  double NormalizedPositionX() const { return _scrollRect->NormalizedPosition().x; }
  double NormalizedPositionY() const { return _scrollRect->NormalizedPosition().y; }

  void LateUpdate() override;
  void OnBoundsChanged() override;

 protected:
  /// Fits the content to the box along each axis that does not scroll.
  virtual void OnUpdateContent();
  /// Whether the vertical bar shows once the content has that height. False when the box is gone.
  bool ShowsVerticalBar(double contentHeight) const;

 private:
  Routine SetPositionRoutine();

  Ref<Engine::ScrollView> _scrollRect;
  Ref<ScrollBoxContent> _content;
  Rect _contentFocus = Rect::Empty;
  double _scrollbarSize = 0;
  double _handlePadding = 0;
  bool _forceFocusToOrigin = false;
  bool _updateContent = false;
  bool _positionPending = false;
};

}  // namespace Quendry
