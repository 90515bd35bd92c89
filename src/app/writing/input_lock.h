#pragma once

#include "ui/views/view.h"

namespace Vesk {

/// Keeps the pointer and the switches from a view's sprites, or gives them back. The presses that
/// the window polls still reach the view itself, which has to ignore them.
void LockInput(View& view, bool locked);

}  // namespace Vesk
