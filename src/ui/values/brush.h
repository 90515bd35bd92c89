#pragma once

#include "engine/geometry.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Quendry {

/// The vocabulary in which drawing code describes a fill. Brushes keep no state.
class Brush {};

class SolidColorBrush : public Brush {
 public:
  constexpr explicit SolidColorBrush(Color /*color*/) {}
};

class LinearGradientBrush : public Brush {
 public:
  constexpr LinearGradientBrush(Color /*color1*/, double /*stop1*/, Color /*color2*/,
                                double /*stop2*/, Point /*gradientStart*/, Point /*gradientEnd*/,
                                bool /*userSpace*/) {}
  constexpr LinearGradientBrush(Color /*color1*/, double /*stop1*/, Color /*color2*/,
                                double /*stop2*/, Engine::Vector2 /*gradientStart*/,
                                Engine::Vector2 /*gradientEnd*/, bool /*userSpace*/) {}
};

class RadialGradientBrush : public Brush {
 public:
  constexpr RadialGradientBrush(Color /*color1*/, Color /*color2*/, Point /*center*/,
                                double /*radius*/) {}
  constexpr RadialGradientBrush(Color /*color1*/, double /*stop1*/, Color /*color2*/,
                                double /*stop2*/, Engine::Vector2 /*center*/, double /*radius*/) {}
};

namespace Brushes {

inline constexpr SolidColorBrush Transparent{Colors::Transparent};
inline constexpr SolidColorBrush White{Colors::White};
inline constexpr SolidColorBrush LightGray{Colors::LightGray};
inline constexpr SolidColorBrush Gray{Colors::Gray};
inline constexpr SolidColorBrush DarkGray{Colors::DarkGray};
inline constexpr SolidColorBrush Black{Colors::Black};
inline constexpr SolidColorBrush Blue{Colors::Blue};
inline constexpr SolidColorBrush LightBlue{Colors::LightBlue};
inline constexpr SolidColorBrush Brown{Colors::Brown};
inline constexpr SolidColorBrush Cyan{Colors::Cyan};
inline constexpr SolidColorBrush Green{Colors::Green};
inline constexpr SolidColorBrush Magenta{Colors::Magenta};
inline constexpr SolidColorBrush Orange{Colors::Orange};
inline constexpr SolidColorBrush Purple{Colors::Purple};
inline constexpr SolidColorBrush Red{Colors::Red};
inline constexpr SolidColorBrush Yellow{Colors::Yellow};
inline constexpr SolidColorBrush LightYellow{Colors::LightYellow};

}  // namespace Brushes
}  // namespace Quendry
