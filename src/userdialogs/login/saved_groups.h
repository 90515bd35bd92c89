#pragma once

#include "base/object.h"

namespace Quendry {

class ScrollList;
class Text;
class View;

/// The list of the device's stored groups and its caption, both still to be placed.
struct SavedGroups {
  static constexpr int ListZ = 1000;

  explicit SavedGroups(View& dialog);

  Ref<Text> Caption;
  Ref<ScrollList> List;
};

}  // namespace Quendry
