/*
 * Carries the values for stroking and filling a shape and picks among three such sets by control
 * state.
 */
#pragma once

#include "ui/values/color.h"

namespace Quendry {

struct ShapeStyle {
  Color Stroke = Colors::Transparent;
  double StrokeThickness = 0;
  Color Fill = Colors::Transparent;
  double LateralOffset = 0;
  double SegmentationMultiuplier = 1;
  double LandscapeDepth = 0;

  constexpr ShapeStyle(Color stroke, double strokeThickness, Color fill = Colors::Transparent)
      : Stroke(stroke), StrokeThickness(strokeThickness), Fill(fill) {}
  // A lone colour is the fill, leaving the stroke transparent with thickness 0. `explicit` keeps a
  // colour from turning into a style unnoticed.
  constexpr explicit ShapeStyle(Color fill) : Fill(fill) {}

  /// Neither stroked nor filled.
  static constexpr ShapeStyle EmptyStyle() { return ShapeStyle(Colors::Transparent); }
};

enum class StyleType { Up, Focus, Down };

/// A shape's style in each state of a control.
struct StateStyle {
  ShapeStyle Up;
  ShapeStyle Focus;
  ShapeStyle Down;

  static constexpr StateStyle EmptyState() {
    return {ShapeStyle::EmptyStyle(), ShapeStyle::EmptyStyle(), ShapeStyle::EmptyStyle()};
  }

  // Any type but Down and Focus gets `Up`. The reference points into this object and must not
  // outlive it.
  constexpr const ShapeStyle& GetShapeStyle(StyleType type) const {
    if (type == StyleType::Down) return Down;
    return type == StyleType::Focus ? Focus : Up;
  }
};

}  // namespace Quendry
