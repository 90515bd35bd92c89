#pragma once

#include "base/routine.h"

namespace Quendry {

/// The role of an object whose assets arrive over several frames. It registers with
/// `View::AddLoadable`, and the view loads it before it is first shown.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  /// Loads what is still lacking, and ends when that is there or has been given up.
  virtual Routine Load() = 0;
  /// True when no loading is pending.
  virtual bool IsLoaded() const = 0;
};

}  // namespace Quendry
