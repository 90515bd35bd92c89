#pragma once

#include "engine/scene/component.h"

namespace Quendry {

/// Orders plain nodes by a z value, above their siblings that have none. Elements have a z of their
/// own and do not need it.
class ZControl final : public Engine::Behaviour {
 public:
  int Z() const { return _z; }
  void SetZ(int z);
  /// Has the siblings sorted in the next update.
  void SetDirty() { _dirty = true; }

  void OnEnable() override { SetDirty(); }
  void OnParentChanged() override { SetDirty(); }
  void Update() override;

 private:
  int _z = 0;
  bool _dirty = false;
};

}  // namespace Quendry
