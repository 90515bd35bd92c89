/*
 * Scrolls a content node inside a clipping viewport, with a bar for each axis. `_offset` is how
 * far the content is moved left and up, and bars, wheel, drags and flings all change it.
 * `ShowOffset` carries it over to the content's position and the bars. `LateUpdate` measures the
 * speed during a drag and otherwise lets `Coast` use that speed up. `Refresh` has to run when a
 * size or setting changes, because the viewport's size, and with it the range, depends on which
 * bars show.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "base/clock.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};

/// Less overflow than this is rounding, and shows no bar.
constexpr double Slack = 0.01;
/// The share of a fling's speed that is left after a second.
constexpr double SpeedKeptPerSecond = 0.135;
/// How quickly the measured speed follows the pointer, and an overstretched content springs back.
constexpr double SpeedTrackingRate = 20;
constexpr double SpringRate = 14;
/// How quickly a fling dies beyond an end.
constexpr double BrakingRate = 40;
// Below these limits a fling stops and an overstretched content snaps to its end, as exponential
// decay alone would never finish.
constexpr double RestingSpeed = 10;
constexpr double RestingDistance = 0.5;
// A longer frame counts as this much, so that content does not leap after a pause.
constexpr double LongestStepSeconds = 0.1;

/// How far content follows a pointer that pulls it beyond its end: ever less, never past `limit`.
double Stretch(double pull, double limit) {
  constexpr double Give = 0.55;
  if (limit <= 0) return 0;
  // With a limit of 100, a pull of 100 moves the content by about 35, and a pull of 1000 by about
  // 85.
  return std::copysign(limit * (1 - 1 / (std::abs(pull) * Give / limit + 1)), pull);
}

/// Sits on the content, and tells the view when its size changes.
class ContentWatcher final : public Component {
 public:
  void Init(ScrollView& view) { _view = &view; }
  void OnSizeChanged() override {
    if (const auto view = _view.Live()) view->Refresh();
  }

 private:
  Weak<ScrollView> _view;
};

}  // namespace

Ref<ScrollView> ScrollView::AddTo(const Ref<Node>& node) {
  const auto view = Make<ScrollView>();
  const auto viewport = Make<Node>("Viewport", node);
  viewport->SetClipsChildren(true);
  view->_viewport = viewport;
  view->_vBar = Scrollbar::Create(node, Axis::Vertical);
  view->_hBar = Scrollbar::Create(node, Axis::Horizontal);
  for (const Axis axis : Axes) {
    view->Bar(axis).Moved.Add(view.Get(), [self = view.Get(), axis](double position) {
      Vector2 offset = self->_offset;
      // The bar's position runs from 0 to 1 over the range. The other axis keeps its offset, and
      // `SetOffset` ends a fling that is under way.
      offset[axis] = position * self->Range()[axis];
      self->SetOffset(offset);
    });
  }
  node->Attach(view);
  // `Refresh` reads the size of the view's node, so it has to follow `Attach`.
  view->Refresh();
  return view;
}

void ScrollView::SetContent(const Ref<Node>& content) {
  _content = content;
  // A running drag holds a grip on the old content, which means nothing for the new one.
  _dragging = false;
  content->SetParent(Viewport());
  content->Add<ContentWatcher>(*this);
  SetOffset({});
  Refresh();
}

void ScrollView::SetBarSize(double size) {
  _barSize = size;
  Refresh();
}

void ScrollView::SetScrolls(Axis axis, bool scrolls) {
  (axis == Axis::Horizontal ? _scrollsX : _scrollsY) = scrolls;
  Refresh();
}

void ScrollView::SetOffset(Vector2 offset) {
  _velocity = {};
  // Setting both offsets keeps `LateUpdate` from taking the jump for movement and measuring a
  // speed from it.
  _offset = _previousOffset = Clamped(offset);
  ShowOffset();
}

Vector2 ScrollView::Range() const {
  const Ref<Node> viewport = _viewport.Live();
  if (!viewport) return {};
  // Content 500 high in a viewport of 150 can scroll by 350.
  Vector2 range = ContentSize() - viewport->GetSize();
  for (const Axis axis : Axes) {
    if (!Scrolls(axis) || range[axis] < Slack) range[axis] = 0;
  }
  return range;
}

Vector2 ScrollView::NormalizedPosition() const {
  const Vector2 range = Range();
  Vector2 position;
  for (const Axis axis : Axes) {
    // An axis without range stays at 0, which also avoids dividing by zero.
    if (range[axis] > 0) position[axis] = _offset[axis] / range[axis];
  }
  return position;
}

void ScrollView::Refresh() {
  if (Destroyed()) return;
  // The parts come first, since clamping uses the viewport size that they set. During a drag the
  // offset is left alone, so that a stretch beyond the end survives.
  ArrangeParts();
  if (!_dragging && _movement != MovementType::Unrestricted) _offset = Clamped(_offset);
  ShowOffset();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  _velocity = {};
  // The grip is the point of the content under the pointer before its first movement. Gripped at
  // 100 with offset 50 it is 150, and with the pointer at 80 `OnDrag` gives offset 70, which keeps
  // that point under the pointer.
  _grip = ToLocal(event.position - event.delta) + _offset;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  const Vector2 pulled = _grip - ToLocal(event.position);
  const Vector2 inRange = _movement == MovementType::Unrestricted ? pulled : Clamped(pulled);
  for (const Axis axis : Axes) {
    if (!IsMovable(axis)) continue;
    const double limit = _movement == MovementType::Elastic ? Viewport()->GetSize()[axis] : 0;
    // Inside the range nothing is left to stretch. Beyond it only elastic movement has a limit
    // above 0; clamped content stops at the end.
    _offset[axis] = inRange[axis] + Stretch(pulled[axis] - inRange[axis], limit);
  }
  ShowOffset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  Vector2 notches = event.wheel;
  // An ordinary wheel turns only one way, and should still move a view that scrolls sideways.
  if (Range().y == 0 && notches.x == 0) notches.x = notches.y;
  // `SetOffset` clamps, so the wheel stays within the range even when movement is unrestricted.
  SetOffset(_offset + notches * _sensitivity);
}

void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = {};
}

void ScrollView::LateUpdate() {
  const TimeSpan now = Clock::FrameTime();
  const double seconds = std::min((now - _previousTime).TotalSeconds(), LongestStepSeconds);
  _previousTime = now;
  // Without time passed there is no speed to measure, and the division below would be by zero.
  if (seconds <= 0) return;

  if (_dragging) {
    const Vector2 measured = (_offset - _previousOffset) / seconds;
    // Blends the new measurement with the old speed to even out jitter. At 60 frames a second
    // about 72 percent of the old speed stays each frame, and the exponent makes the result much
    // the same at other rates.
    _velocity = measured + (_velocity - measured) * std::exp(-SpeedTrackingRate * seconds);
  } else {
    for (const Axis axis : Axes) Coast(axis, seconds);
    if (_offset != _previousOffset) ShowOffset();
  }
  _previousOffset = _offset;
}

void ScrollView::Coast(Axis axis, double seconds) {
  double& speed = _velocity[axis];
  // After half a second about 37 percent of the speed is left, so 1000 becomes 367, however many
  // frames that took.
  speed *= std::pow(SpeedKeptPerSecond, seconds);
  if (std::abs(speed) < RestingSpeed) speed = 0;
  _offset[axis] += speed * seconds;
  if (_movement == MovementType::Unrestricted) return;

  const double end = Clamped(_offset)[axis];
  // Signed distance past the nearest end: negative before the start, positive after the far end, 0
  // within the range.
  const double beyond = _offset[axis] - end;
  if (beyond == 0) return;
  if (_movement == MovementType::Clamped || std::abs(beyond) < RestingDistance) {
    _offset[axis] = end;
    speed = 0;
  } else {
    // A stretch of 100 shrinks to about 25 in a tenth of a second, while the speed is braked even
    // faster so that it cannot work against the spring for long.
    _offset[axis] = end + beyond * std::exp(-SpringRate * seconds);
    speed *= std::exp(-BrakingRate * seconds);
  }
}

Vector2 ScrollView::ContentSize() const {
  const Ref<Node> content = Content();
  return content ? content->GetSize() : Vector2{};
}

Vector2 ScrollView::Clamped(Vector2 offset) const {
  const Vector2 range = Range();
  for (const Axis axis : Axes) {
    // An axis whose range is 0 always gives 0.
    offset[axis] = offset[axis] > 0 ? std::min(offset[axis], range[axis]) : 0;
  }
  return offset;
}

Vector2 ScrollView::ToLocal(Vector2 scenePoint) const {
  return GetNode()->SceneToLocal(scenePoint).value_or(Vector2{});
}

bool ScrollView::IsMovable(Axis axis) const {
  return Scrolls(axis) && (_movement == MovementType::Unrestricted || Range()[axis] > 0);
}

bool ScrollView::ShowsBar(Axis axis, Vector2 contentSize) const {
  const Vector2 overflow = contentSize - GetNode()->GetSize();
  // One bar can take so much room that the other becomes necessary.
  bool showsV = _scrollsY && overflow.y >= Slack;
  const bool showsH = _scrollsX && overflow.x + (showsV ? _barSize : 0) >= Slack;
  // Content of 120 by 95 in a node of 100 by 100 with bars of 10 needs the horizontal bar, which
  // leaves a height of 90, so the vertical bar shows too.
  if (showsH) showsV = _scrollsY && overflow.y + _barSize >= Slack;
  return axis == Axis::Horizontal ? showsH : showsV;
}

void ScrollView::ArrangeParts() {
  const Vector2 size = GetNode()->GetSize();
  const bool showsV = ShowsBar(Axis::Vertical, ContentSize());
  const bool showsH = ShowsBar(Axis::Horizontal, ContentSize());

  // Bars lie beside the viewport and not over it, so each one shown takes its thickness from the
  // opposite axis.
  const Vector2 room = size - Vector2{showsV ? _barSize : 0, showsH ? _barSize : 0};
  Viewport()->SetSize(room);

  const auto place = [](Node& bar, bool shown, const Box& box) {
    bar.SetActive(shown);
    bar.SetPosition(box.Origin());
    bar.SetSize(box.Size());
  };
  place(*_vBar->GetNode(), showsV, {room.x, 0, _barSize, room.y});
  place(*_hBar->GetNode(), showsH, {0, room.y, room.x, _barSize});
}

void ScrollView::ShowOffset() {
  const Ref<Node> content = Content();
  if (!content || Destroyed()) return;
  const Vector2 spare = _centersContent ? Viewport()->GetSize() - content->GetSize() : Vector2();
  // Spare room counts only when positive: 40 units to spare put the content 20 in, while larger
  // content starts at the viewport's edge.
  content->SetPosition(Vector2{std::max(spare.x, 0.0), std::max(spare.y, 0.0)} * 0.5 - _offset);

  const Vector2 position = NormalizedPosition();
  for (const Axis axis : Axes) {
    const double extent = content->GetSize()[axis];
    // The second value is the visible share of the content, 0.25 for a viewport of 150 on 600.
    // Content without extent counts as wholly visible.
    Bar(axis).Show(position[axis], extent > 0 ? Viewport()->GetSize()[axis] / extent : 1);
  }
}

}  // namespace Engine
