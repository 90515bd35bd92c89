#pragma once

#include "engine/scene/component.h"

namespace Quendry {

class NativeObject;

/// Forwards a node's frame calls to the framework object that owns it, and keeps that object alive
/// until the node is destroyed.
class KestroEventHandler final : public Engine::Behaviour {
 public:
  /// Calls that come before this are dropped.
  void SetHandler(Ref<NativeObject> handler) { _handler = std::move(handler); }
  const Ref<NativeObject>& Handler() const { return _handler; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Ref<NativeObject> _handler;
};

}  // namespace Quendry
