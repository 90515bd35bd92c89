/*
 * Ties an object to one scene node: `Init` takes the node and registers the object as its handler,
 * `Purge` only marks the node, and `OnDestroy` records that it has gone. `Destroyed` is therefore
 * true earlier than `IsGone`.
 */
#include "ui/elements/native_object.h"

#include <stdexcept>

#include "base/scope_exit.h"
#include "engine/scene/node.h"
#include "ui/kestro/kestro_event_handler.h"

namespace Quendry {

void NativeObject::Init() {
  Init(Make<Engine::Node>());
}

void NativeObject::Init(Ref<Engine::Node> sceneObject) {
  if (!sceneObject) throw std::invalid_argument("A native object needs a scene object");
  _sceneObject = std::move(sceneObject);
  _sceneObject->Add<KestroEventHandler>()->SetHandler(this);
  // `typeid` sees the most derived class here only because `Init` runs on a finished object, not
  // in a constructor.
  SetName(TypeName(typeid(*this)));
}

bool NativeObject::Destroyed() const {
  return _sceneObject && (_sceneObject->IsMarked() || _sceneObject->Destroyed());
}

std::string NativeObject::Name() const {
  return _gone ? std::string() : _sceneObject->Name();
}

void NativeObject::SetName(std::string name) {
  _sceneObject->SetName(std::move(name));
}

void NativeObject::SetSceneObjectActive(bool active) {
  if (!_gone) _sceneObject->SetActive(active);
}

void NativeObject::Purge() {
  if (!Destroyed()) _sceneObject->Destroy();
}

void NativeObject::OnInitFailed() {
  // `Init` can fail before there is a node to remove.
  if (!_sceneObject) return;
  // An override of `Purge` may stumble over a member that was never set.
  const ScopeExit removeAnyway([this] { NativeObject::Purge(); });
  // If this succeeds, the guard's second `Purge` finds the node marked and does nothing.
  Purge();
}

void NativeObject::OnDestroy() {
  _gone = true;
}

}  // namespace Quendry
