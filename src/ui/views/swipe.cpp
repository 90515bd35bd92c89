#include "ui/views/swipe.h"

#include <algorithm>
#include <cmath>

namespace Quendry {
namespace {

constexpr double MinimumTravel = 10;
/// How many times farther a swipe goes along its axis than across it.
constexpr double Dominance = 2;

/// Adds a step to the travel along one axis, unless it goes against the steps before it.
void AddStep(double& travel, double step) {
  if (travel * step >= 0) travel += step;
}

}  // namespace

std::optional<SwipeDirection> RecognizeSwipe(const std::vector<Point>& stroke) {
  Point travel;
  for (size_t i = 1; i < stroke.size(); ++i) {
    const Point step = stroke[i] - stroke[i - 1];
    AddStep(travel.X, step.X);
    AddStep(travel.Y, step.Y);
  }

  const double horizontal = std::abs(travel.X);
  const double vertical = std::abs(travel.Y);
  if (std::max(horizontal, vertical) < MinimumTravel) return std::nullopt;
  if (horizontal > Dominance * vertical) {
    return travel.X < 0 ? SwipeDirection::Left : SwipeDirection::Right;
  }
  if (vertical > Dominance * horizontal) {
    return travel.Y < 0 ? SwipeDirection::Up : SwipeDirection::Down;
  }
  return std::nullopt;
}

}  // namespace Quendry
