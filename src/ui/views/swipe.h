#pragma once

#include <optional>
#include <vector>

#include "ui/values/geometry.h"

namespace Quendry {

enum class SwipeDirection { Left, Right, Up, Down };

/// The direction of a stroke that is long enough and clearly along one axis. On each axis only the
/// direction of the first movement counts: a hand that drifts back does not undo the swipe.
std::optional<SwipeDirection> RecognizeSwipe(const std::vector<Point>& stroke);

}  // namespace Quendry
