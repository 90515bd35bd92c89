/*
 * Wraps the engine's scroll view and holds the content that moves inside it. Init creates the
 * scroll view first, because the content and the setters work on it. LateUpdate fits the content
 * to the box when `_updateContent` is set, so several changes in a frame cost one update. A
 * request to bring an area into view is also put off, to a coroutine at the end of the frame.
 */
#include "controls/lists/scroll_box.h"

#include "controls/first_picture.h"
#include "engine/scene/node.h"
#include "frame/utils/number_utils.h"
#include "frame/window/window.h"
#include "ui/values/engine_values.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

using Engine::Axis;

constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};

/// The position along one axis, from 0 at the start to 1, that shows the span `from` to `to`.
double PositionShowing(double from, double to, double visible, double overflow, double position,
                       bool forceToStart) {
  // Nothing overflows on this axis, so there is nothing to scroll and no valid divisor.
  if (overflow <= 0) return position;
  const double offset = overflow * position;
  // With 400 visible of 1000, the overflow is 600. Scrolled to the end, a span from 100 to 200
  // lies before the view and gives 100 / 600, about 0.17, which puts its start at the edge.
  if (forceToStart || from < offset) return NumberUtils::RangeCheck(from / overflow, 0, 1);
  // From the start, a span from 700 to 800 lies beyond the view and gives (800 - 400) / 600, about
  // 0.67, which puts its end at the far edge. A span already in view leaves the position alone.
  if (to > offset + visible) return NumberUtils::RangeCheck((to - visible) / overflow, 0, 1);
  return position;
}

}  // namespace

void ScrollBoxContent::Init(ScrollBox& owner, Size size, Engine::ScrollView& scrollRect) {
  NativeSprite::Init(*owner.Owner(), size);
  _scrollBox = &owner;
  _scrollRect = &scrollRect;
  SetName("ScrollContent");
  SetBackColor(Colors::Transparent);
  SetParent(scrollRect.Viewport(), /*useContentSizeFitter=*/true);
  scrollRect.SetContent(SceneObject());
}

Point ScrollBoxContent::ScrollOffset() const {
  const auto scrollRect = _scrollRect.Live();
  // The content can outlive its scroll view, and then reports no offset.
  return scrollRect ? ToPoint(scrollRect->Offset()) : Point::Zero;
}

void ScrollBox::Init(View& owner, Size size, bool scrollHorizontal, bool scrollVertical) {
  ScrollBox::Init(owner, nullptr, size, scrollHorizontal, scrollVertical);
}

void ScrollBox::Init(View& owner, Ref<FontDef> font, Size size, bool scrollHorizontal,
                     bool scrollVertical) {
  NativeControl::Init(owner, CreateImage(), std::move(font));
  SetSize(size);
  _scrollRect = Engine::ScrollView::AddTo(SceneObject());
  _content = Make<ScrollBoxContent>(*this, size, *_scrollRect);

  SetScrollSensitivity(DefaultScrollSensitivity);
  SetScrollHorizontal(scrollHorizontal);
  SetScrollVertical(scrollVertical);
  SetScrollbarSize(DefaultScrollbarSize);
  SetHandlePadding(DefaultHandlePadding);
  SetScrollBackColor(DefaultScrollBackColor);
  SetScrollHandleColor(DefaultScrollHandleColor);
}

void ScrollBox::Clear() {
  if (Destroyed()) return;
  if (_content) _content->Purge();
  // The new content goes into the same scroll view, so directions, colours and bar sizes survive.
  // It starts at the full size of the box, and the update takes off the room for the bars.
  _content = Make<ScrollBoxContent>(*this, GetSize(), *_scrollRect);
  UpdateContent();
}

bool ScrollBox::ScrollHorizontal() const {
  return !IsGone() && _scrollRect->Scrolls(Axis::Horizontal);
}

void ScrollBox::SetScrollHorizontal(bool scrolls) {
  _scrollRect->SetScrolls(Axis::Horizontal, scrolls);
  UpdateContent();
}

bool ScrollBox::ScrollVertical() const {
  return !IsGone() && _scrollRect->Scrolls(Axis::Vertical);
}

void ScrollBox::SetScrollVertical(bool scrolls) {
  _scrollRect->SetScrolls(Axis::Vertical, scrolls);
  UpdateContent();
}

void ScrollBox::SetScrollbarSize(double size) {
  _scrollbarSize = size;
  _scrollRect->SetBarSize(size);
  UpdateContent();
}

void ScrollBox::SetHandlePadding(double padding) {
  _handlePadding = padding;
  for (const Axis axis : Axes) _scrollRect->Bar(axis).SetHandlePadding(padding);
}

Color ScrollBox::ScrollBackColor() const {
  // The setter gives both bars the same colour, so the vertical one answers for both.
  return FromNative(_scrollRect->Bar(Axis::Vertical).Track().GetColor());
}

void ScrollBox::SetScrollBackColor(Color color) {
  for (const Axis axis : Axes) _scrollRect->Bar(axis).Track().SetColor(ToNative(color));
}

Color ScrollBox::ScrollHandleColor() const {
  return FromNative(_scrollRect->Bar(Axis::Vertical).Handle().GetColor());
}

void ScrollBox::SetScrollHandleColor(Color color) {
  for (const Axis axis : Axes) _scrollRect->Bar(axis).Handle().SetColor(ToNative(color));
}

void ScrollBox::SetScrollBack(const Ref<SpriteResource>& picture) {
  const TexturePtr texture = FirstPicture(picture);
  for (const Axis axis : Axes) _scrollRect->Bar(axis).Track().SetTexture(texture);
}

void ScrollBox::SetScrollHandle(const Ref<SpriteResource>& picture) {
  const TexturePtr texture = FirstPicture(picture);
  for (const Axis axis : Axes) _scrollRect->Bar(axis).Handle().SetTexture(texture);
}

void ScrollBox::SetContentFocus(const Rect& contentFocus, bool forceFocusToOrigin) {
  _contentFocus = contentFocus;
  // A later call in the same frame replaces the earlier focus, because the routine reads these
  // fields when it resumes.
  _forceFocusToOrigin = forceFocusToOrigin;
  UpdateNormalizedPosition();
}

void ScrollBox::UpdateNormalizedPosition() {
  // The flag lets one routine run at a time. Without a focus it isn't set, so a later request can
  // still start one.
  if (_contentFocus.IsEmpty() || std::exchange(_positionPending, true)) return;
  Window::RunCoroutine(SetPositionRoutine());
}

Routine ScrollBox::SetPositionRoutine() {
  // Gives changes of size made in this frame time to settle before the overflow is read.
  co_await EndOfFrame();
  if (!Destroyed() && !_contentFocus.IsEmpty()) {
    const Point position = GetNormalizedPosition();
    // GetNormalizedPosition returns Y counted from the bottom, so it is turned round again here:
    // 0.75 from the start comes back as 0.25 and is passed on as 0.75.
    _scrollRect->SetNormalizedPosition({position.X, 1 - position.Y});
  }
  // A focus is used once. Clearing it keeps a later resize from pulling the user back to it.
  _contentFocus = Rect::Empty;
  _positionPending = false;
}

Point ScrollBox::GetNormalizedPosition() const {
  const Engine::Vector2 overflow = _scrollRect->Range();
  if (_contentFocus.IsEmpty() || overflow == Engine::Vector2{}) return Point::Zero;

  const Engine::Vector2 visible = _scrollRect->Viewport()->GetSize();
  const double x = PositionShowing(_contentFocus.X, _contentFocus.Right(), visible.x, overflow.x,
                                   NormalizedPositionX(), _forceFocusToOrigin);
  const double y = PositionShowing(_contentFocus.Y, _contentFocus.Bottom(), visible.y, overflow.y,
                                   NormalizedPositionY(), _forceFocusToOrigin);
  return {x, 1 - y};
}

void ScrollBox::LateUpdate() {
  NativeControl::LateUpdate();
  // The flag is cleared before the work, so a request made during the update is kept for the next
  // one.
  if (std::exchange(_updateContent, false) && !Destroyed() && _content) OnUpdateContent();
}

void ScrollBox::OnBoundsChanged() {
  UpdateContent();
  // Has an effect only while a focus is set; otherwise the box stays where the user scrolled it.
  UpdateNormalizedPosition();
  NativeControl::OnBoundsChanged();
}

bool ScrollBox::ShowsVerticalBar(double contentHeight) const {
  if (IsGone() || !_content) return false;
  // Takes a height the content doesn't have yet, so that a caller can allow for the bar
  // beforehand.
  return _scrollRect->ShowsBar(Axis::Vertical, {_content->Width(), contentHeight});
}

void ScrollBox::OnUpdateContent() {
  // A direction that doesn't scroll is fitted to the box, less the bar of the other direction. A
  // box 300 wide that scrolls vertically with a bar of 20 gets content 280 wide, and the height is
  // left alone.
  if (!ScrollHorizontal()) _content->SetWidth(Width() - (ScrollVertical() ? _scrollbarSize : 0));
  if (!ScrollVertical()) _content->SetHeight(Height() - (ScrollHorizontal() ? _scrollbarSize : 0));
}

}  // namespace Quendry
