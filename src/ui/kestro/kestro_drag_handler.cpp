/*
 * Passes the three engine drag events on through one template, `Forward`, which converts the
 * position once and invokes a matching pair of member functions. `ConfigureNative` must have tied
 * the component to an element before a manager hears anything. Target and manager are independent:
 * either may be absent.
 */
#include "ui/kestro/kestro_drag_handler.h"

#include "engine/scene/node.h"
#include "ui/elements/native_element.h"
#include "ui/values/engine_values.h"
#include "ui/widgets/drag_manager.h"

namespace Quendry {

Ref<KestroDragHandler> KestroDragHandler::ConfigureNative(NativeElement& native,
                                                          Ref<DragManager> manager) {
  Ref<KestroDragHandler> handler = native.SceneObject()->Find<KestroDragHandler>();
  if (!handler) handler = native.SceneObject()->Add<KestroDragHandler>();
  handler->_native = &native;
  // Each call overwrites the target and the manager, so a target set by `SetDragTarget` is lost
  // and an omitted manager clears the earlier one.
  handler->_dragTarget = Ref(&native).As<IDragTarget>();
  handler->_dragManager = std::move(manager);
  return handler;
}

template <class TargetCall, class ManagerCall>
void KestroDragHandler::Forward(const Engine::PointerEvent& event, TargetCall targetCall,
                                ManagerCall managerCall) {
  const Point point = ToPoint(event.position);
  if (const auto target = _dragTarget.Live()) std::invoke(targetCall, *target, point);

  // Read after the target's call, so that changes it made count. The local reference keeps the
  // manager alive during its own call.
  const Ref<DragManager> manager = _dragManager;
  const auto native = _native.Live();
  if (manager && native) std::invoke(managerCall, *manager, *native, point);
}

void KestroDragHandler::OnBeginDrag(const Engine::PointerEvent& event) {
  Forward(event, &IDragTarget::OnBeginDrag, &DragManager::BeginDrag);
}

void KestroDragHandler::OnDrag(const Engine::PointerEvent& event) {
  Forward(event, &IDragTarget::OnDrag, &DragManager::Drag);
}

void KestroDragHandler::OnEndDrag(const Engine::PointerEvent& event) {
  Forward(event, &IDragTarget::OnEndDrag, &DragManager::EndDrag);
}

}  // namespace Quendry
