#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/image/texture.h"

namespace Engine {

/// A colour as a texture stores it: 0xAARRGGBB, the channels multiplied by alpha.
constexpr uint32_t Premultiply(Pixel color) {
  const uint32_t alpha = color.a;
  const auto scale = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | scale(color.r) << 16 | scale(color.g) << 8 | scale(color.b);
}

constexpr Pixel Unpremultiply(uint32_t stored) {
  const uint32_t alpha = stored >> 24;
  if (alpha == 0) return {};
  const auto channel = [=](int shift) {
    const uint32_t value = (stored >> shift) & 0xFF;
    return static_cast<uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace Engine
