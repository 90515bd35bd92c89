#pragma once

#include "base/time_span.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/widgets/scrollbar.h"

namespace Engine {

/// What happens when the content is dragged or flung past one of its ends.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// Shows a content node through a clipping viewport, and moves it by drag, fling, wheel and two
/// bars. A bar shows only while the content overflows along its axis; otherwise the viewport takes
/// its room. The content sizes itself, and the view places it.
class ScrollView final : public Behaviour, public IDragHandler, public IWheelHandler {
 public:
  static constexpr double DefaultBarSize = 20;
  static constexpr double DefaultSensitivity = 24;

  /// Adds one to `node`, with the viewport and the bars as the node's children.
  static Ref<ScrollView> AddTo(const Ref<Node>& node);

  Ref<Node> Viewport() const { return _viewport.Lock(); }
  Ref<Node> Content() const { return _content.Live(); }
  /// Puts `content` into the viewport, scrolled to its start. An earlier content is left as it is.
  void SetContent(const Ref<Node>& content);
  Scrollbar& Bar(Axis axis) const { return axis == Axis::Horizontal ? *_hBar : *_vBar; }
  void SetBarSize(double size);

  /// Both axes scroll at first.
  bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? _scrollsX : _scrollsY; }
  void SetScrolls(Axis axis, bool scrolls);
  /// Content that is smaller than the viewport lies in its middle instead of at its start.
  void SetCentersContent(bool centers) { _centersContent = centers; }
  void SetMovementType(MovementType type) { _movement = type; }
  /// Layout units per notch of the wheel.
  double Sensitivity() const { return _sensitivity; }
  void SetSensitivity(double sensitivity) { _sensitivity = sensitivity; }

  /// How far the content has moved left and up. Setting it ends a fling and keeps it in range.
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset);
  /// The greatest offset.
  Vector2 Range() const;
  /// The offset as a share of the range: 0 at the left and top, and where nothing overflows.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position) { SetOffset(position * Range()); }

  /// Whether the bar along `axis` would show for a content of that size, in the present size.
  bool ShowsBar(Axis axis, Vector2 contentSize) const;
  /// Fits bars and offset to the present sizes. Called whenever one of those changes.
  void Refresh();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _dragging = false; }
  void OnWheel(const PointerEvent& event) override;
  void OnSizeChanged() override { Refresh(); }
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Vector2 ContentSize() const;
  Vector2 Clamped(Vector2 offset) const;
  Vector2 ToLocal(Vector2 scenePoint) const;
  bool IsMovable(Axis axis) const;
  void ArrangeParts();
  void Coast(Axis axis, double seconds);
  void ShowOffset();

  Weak<Node> _viewport;
  Weak<Node> _content;
  Ref<Scrollbar> _hBar;
  Ref<Scrollbar> _vBar;
  MovementType _movement = MovementType::Elastic;
  double _barSize = DefaultBarSize;
  double _sensitivity = DefaultSensitivity;
  bool _centersContent = false;
  bool _scrollsX = true;
  bool _scrollsY = true;

  Vector2 _offset;
  Vector2 _previousOffset;
  /// Layout units per second.
  Vector2 _velocity;
  /// The point of the content that the dragging pointer holds.
  Vector2 _grip;
  TimeSpan _previousTime;
  bool _dragging = false;
};

}  // namespace Engine
