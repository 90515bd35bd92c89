#pragma once

#include <vector>

#include "app/shell/assets/vesk_resources.h"

namespace Vesk {

/// Any one of the items; an empty value when there are none.
template <class T>
T RandomPick(const std::vector<T>& items) {
  return items.empty() ? T() : items[VeskResources::Random().Next(static_cast<int>(items.size()))];
}

}  // namespace Vesk
