#pragma once

#include "base/object.h"

namespace Quendry {

/// The role of one step of a `Script`.
class IScriptable {
 public:
  virtual ~IScriptable() = default;

  virtual void Start() = 0;
  virtual void Stop() = 0;
  /// Asked once a heartbeat while the step runs; it may release what it has finished with.
  virtual bool IsFinished() = 0;
};

/// A step that has finished as soon as it has started.
class ImmediateScript : public Object, public IScriptable {
 public:
  void Stop() final {}
  bool IsFinished() final { return true; }
};

}  // namespace Quendry
