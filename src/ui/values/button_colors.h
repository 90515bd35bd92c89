#pragma once

#include <stdexcept>

#include "ui/values/color.h"

namespace Quendry {

/// A colour for each state of a button.
struct ButtonColors {
  Color Up;
  Color Down;
  /// Under the pointer.
  Color Highlight;
  Color Disabled;

  constexpr ButtonColors(Color up, Color down, Color highlight, Color disabled)
      : Up(up), Down(down), Highlight(highlight), Disabled(disabled) {}
  /// The same in every state. Throws `std::invalid_argument` for a fully transparent colour.
  constexpr explicit ButtonColors(Color color) : ButtonColors(color, color, color, color) {
    if (color.A == 0) throw std::invalid_argument("A button's colour cannot be transparent");
  }

  constexpr bool operator==(const ButtonColors&) const = default;
};

}  // namespace Quendry
