#pragma once

#include "base/object.h"

namespace Quendry {

/// The control that holds the keyboard focus, which plays `IKeyDownHandler`; or empty.
Ref<Object> KeyFocusHolder();

}  // namespace Quendry
