/*
 * Keeps a scene's behaviours in two lists, those on the root and the rest, and runs the frame's
 * passes over them. A behaviour's pending `Start` is delivered by `Prepare` before any pass calls
 * it.
 */
#include "engine/scene/behaviour_list.h"

#include "base/log.h"

namespace Engine {

void BehaviourList::Add(Ref<Behaviour> behaviour, bool onRoot) {
  (onRoot ? _onRoot : _others).push_back(std::move(behaviour));
}

void BehaviourList::RemoveDestroyed() {
  const auto destroyed = [](const Ref<Behaviour>& behaviour) { return behaviour->Destroyed(); };
  std::erase_if(_onRoot, destroyed);
  std::erase_if(_others, destroyed);
}

void BehaviourList::StartNew() {
  for (const auto* list : {&_onRoot, &_others}) {
    for (size_t i = 0; i < list->size(); ++i) Prepare(*(*list)[i]);
  }
}

void BehaviourList::Update() {
  for (const auto* list : {&_onRoot, &_others}) {
    // Counted only when this list's turn comes: if the root's updates add two behaviours to five
    // others, seven are called. One added to the list being walked waits.
    const size_t count = list->size();
    for (size_t i = 0; i < count; ++i) Call(*(*list)[i], &Behaviour::Update);
  }
}

void BehaviourList::LateUpdate() {
  for (const auto* list : {&_others, &_onRoot}) {
    for (size_t i = 0; i < list->size(); ++i) Call(*(*list)[i], &Behaviour::LateUpdate);
  }
}

bool BehaviourList::Prepare(Behaviour& behaviour) {
  if (behaviour.IsRunning() && !behaviour._started) {
    behaviour._started = true;
    Guarded([&behaviour] { behaviour.Start(); });
  }
  // Asked afresh, because `Start` may have disabled it.
  return behaviour.IsRunning();
}

void BehaviourList::Call(Behaviour& behaviour, void (Behaviour::*call)()) {
  if (Prepare(behaviour)) Guarded([&behaviour, call] { (behaviour.*call)(); });
}

}  // namespace Engine
