#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace Quendry {

class DragManager;
class IDragTarget;
class NativeElement;

/// Hands the engine's drag events on an element, in window coordinates, first to a drag target and
/// then to a drag manager. The element and the target are held weakly.
class KestroDragHandler final : public Engine::Component, public Engine::IDragHandler {
 public:
  /// Makes `native` draggable, or reconfigures it when it already is. It is its own drag target
  /// when it plays that role.
  static Ref<KestroDragHandler> ConfigureNative(NativeElement& native,
                                                Ref<DragManager> manager = {});

  Ref<NativeElement> Native() const { return _native.Lock(); }
  Ref<IDragTarget> DragTarget() const { return _dragTarget.Lock(); }
  void SetDragTarget(Weak<IDragTarget> target) { _dragTarget = std::move(target); }
  const Ref<DragManager>& GetDragManager() const { return _dragManager; }

  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;
  void OnDestroy() override { _dragManager.Reset(); }

 private:
  template <class TargetCall, class ManagerCall>
  void Forward(const Engine::PointerEvent& event, TargetCall targetCall, ManagerCall managerCall);

  Weak<NativeElement> _native;
  Weak<IDragTarget> _dragTarget;
  Ref<DragManager> _dragManager;
};

}  // namespace Quendry
