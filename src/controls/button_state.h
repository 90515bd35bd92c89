#pragma once

#include "base/namespaces.h"
#include "base/time_span.h"
#include "ui/values/button_colors.h"

namespace Quendry {

/// How a button looks: which picture, scale and caption colours it shows.
enum class ButtonState { Up, Down, Rollover, Disabled };

constexpr Color ColorForState(const ButtonColors& colors, ButtonState state) {
  switch (state) {
    case ButtonState::Down:
      return colors.Down;
    case ButtonState::Rollover:
      return colors.Highlight;
    case ButtonState::Disabled:
      return colors.Disabled;
    default:
      return colors.Up;
  }
}

/// A button's scale in each state, and how long it takes to get there.
struct ButtonScaleState {
  double Normal;
  double Down;
  double Rollover;
  TimeSpan NormalDuration = TimeSpan::FromMilliseconds(100);
  TimeSpan DownDuration = TimeSpan::FromMilliseconds(100);
  TimeSpan RolloverDuration = TimeSpan::FromMilliseconds(250);

  constexpr ButtonScaleState(double normal, double down, double rollover)
      : Normal(normal), Down(down), Rollover(rollover) {}
};

}  // namespace Quendry
