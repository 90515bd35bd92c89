#pragma once

#include "guide/screen.h"

namespace Guide {

/// Runs the real app without a display, first as a teacher and then as a student, and photographs
/// the screens on the way. Throws `Testing::TestStuck` when a control is not where it was.
Screens TakeTour();

}  // namespace Guide
