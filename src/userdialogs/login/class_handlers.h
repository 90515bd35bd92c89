#pragma once

#include <vector>

#include "base/object.h"

namespace Quendry {

class UserIcon;

/// The role of the dialog that opens `LoadClass`.
class ILoadClassHandler {
 public:
  virtual ~ILoadClassHandler() = default;

  /// Receives the members of the chosen group, in their stored order.
  virtual void LoadClass(const std::vector<Ref<UserIcon>>& users) = 0;
  virtual void RefreshClassButtons() = 0;
};

/// The role of the dialog that opens `SaveClass`.
class ISaveClassHandler {
 public:
  virtual ~ISaveClassHandler() = default;

  /// The group has been saved.
  virtual void RefreshClassButtons() = 0;
};

}  // namespace Quendry
