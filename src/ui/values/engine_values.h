#pragma once

#include "engine/geometry.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

// Conversions between the framework's values and the engine's. An `Empty` size, rectangle or
// padding becomes zero.

namespace Quendry {

constexpr Engine::Vector2 ToNative(Point point) {
  return {point.X, point.Y};
}
constexpr Engine::Vector2 ToNative(Size size) {
  return size.IsEmpty() ? Engine::Vector2{} : Engine::Vector2{size.Width, size.Height};
}
constexpr Engine::Box ToNative(const Rect& rect) {
  return rect.IsEmpty() ? Engine::Box{} : Engine::Box{rect.X, rect.Y, rect.Width, rect.Height};
}
/// Each side is cut to a whole number.
inline Engine::Insets ToNative(const Padding& padding) {
  const Padding whole = padding.RectOffset();
  return {whole.Left, whole.Top, whole.Right, whole.Bottom};
}
constexpr Engine::Rgba ToNative(Color color) {
  return {color.R, color.G, color.B, color.A};
}

constexpr Point ToPoint(Engine::Vector2 vector) {
  return {vector.x, vector.y};
}
constexpr Size ToSize(Engine::Vector2 vector) {
  return {vector.x, vector.y};
}
constexpr Rect FromNative(const Engine::Box& box) {
  return {box.x, box.y, box.width, box.height};
}
constexpr Padding FromNative(const Engine::Insets& insets) {
  return {insets.left, insets.top, insets.right, insets.bottom};
}
constexpr Color FromNative(Engine::Rgba color) {
  return {color.a, color.r, color.g, color.b};
}

}  // namespace Quendry
