/*
 * Keeps a window's views in order and hands its mouse events and capture to the pointer state; the
 * view list and the pointer state both live in `_state`. Adding or removing a view also updates
 * the event manager's links and the user listeners, and marks the z order as stale. The sorting
 * itself waits for ProcessZOrder.
 */
#include "engine/scene/node.h"
#include "frame/events/event_manager.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window_state.h"
#include "ui/views/view.h"

namespace Quendry {

void Window::AddView(View& view) {
  const Ref<View> added = &view;
  // The old container lets go first, since a RemoveView like this window's clears the view's
  // container and would undo the next step.
  if (const Ref<IViewContainer> container = view.ViewContainer()) container->RemoveView(view);
  view.SetViewContainer(this);
  _state->views.Add(view);
  UpdateZOrder();
  if (_scanManager) _scanManager->ResetScanningTimer(ScanningDelay::AfterNewView);
  if (_eventManager) _eventManager->AddLink(added);
  AddUserListener(added.As<IUserListener>());
}

void Window::RemoveView(View& view) {
  // Taken before the removal because the view is still needed below.
  const Ref<View> removed = &view;
  _state->views.Remove(view);
  view.SetViewContainer(nullptr);
  UpdateZOrder();
  if (_eventManager) _eventManager->RemoveLink(removed);
  RemoveUserListener(removed.As<IUserListener>());
}

bool Window::ContainsView(const View& view) const {
  return _state->views.Contains(view);
}

int Window::GetNextViewZ(bool modal) const {
  return _state->views.NextZ(modal);
}

Ref<View> Window::TopView() const {
  return _state->views.Top();
}

Ref<View> Window::TopViewInChildren() const {
  const Ref<View> top = TopView();
  // Without a child view the window's own top view is the answer, and without that the result is
  // null.
  const Ref<View> child = top ? top->TopView() : nullptr;
  return child ? child : top;
}

std::vector<Ref<View>> Window::ReversedViews() const {
  return _state->views.Reversed();
}

Ref<View> Window::GetKeyboard() const {
  return _state->views.Keyboard();
}

bool Window::CanViewAcceptKeydown(const Ref<View>& view) const {
  return _state->views.IsAboveModalBlock(view);
}

void Window::UpdateZOrder() {
  _state->updateZ = true;
}

void Window::ProcessZOrder() {
  // Neither tests nor clears `updateZ`; without a node nothing is sorted.
  if (const Ref<Engine::Node> root = GetNode()) _state->views.Sort(*root);
}

void Window::OnMouseDown(Point mouse) {
  _state->pointer.OnMouseDown(mouse);
}

void Window::OnMouseUp(Point mouse) {
  _state->pointer.OnMouseUp(mouse);
}

void Window::OnMouseMove(Point mouse) {
  _state->pointer.OnMouseMove(mouse);
}

bool Window::CaptureMouse(const Ref<NativeElement>& element) {
  return _state->pointer.CaptureMouse(element);
}

void Window::ReleaseMouseCapture(const Ref<NativeElement>& element) {
  _state->pointer.ReleaseMouseCapture(element);
}

Ref<NativeElement> Window::CapturedMouse() const {
  return _state->pointer.CapturedMouse();
}

}  // namespace Quendry
