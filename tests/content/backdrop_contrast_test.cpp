/*
 * Checks that text drawn over the game's pictures stays legible. Each case names a picture, the
 * rectangle that carries the text and the text's colour; the test samples that rectangle, turns
 * each sample into a contrast ratio through relative luminance, and holds the lowest one against
 * the required minimum.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/image/texture.h"

namespace {

// Undoes the sRGB gamma before weighting the channels. The weights add up to 1, so black gives 0
// and white gives 1.
double Luminance(Engine::Pixel pixel) {
  const auto linear = [](uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

double Contrast(Engine::Pixel first, Engine::Pixel second) {
  // The braced list makes minmax return values, not references to temporaries. It also sorts them,
  // so argument order is irrelevant: white and black give 1.05 / 0.05 = 21 either way.
  const auto [dark, light] = std::minmax({Luminance(first), Luminance(second)});
  return (light + 0.05) / (dark + 0.05);
}

TEST(BackdropContrastTest, WhatStandsOnOurPicturesCanBeSeen) {
  constexpr Engine::Pixel White{255, 255, 255, 255};
  constexpr Engine::Pixel Black{0, 0, 0, 255};
  constexpr struct {
    const char* picture;
    int x, y, width, height;
    Engine::Pixel color;
    double contrast;
  } Cases[] = {
      {"Graphics/background2", 0, 0, 1368, 768, White, 4.5},
      {"Graphics/background2", 0, 0, 1368, 768, Black, 3},
      {"Graphics/book", 161, 50, 300, 148, {67, 132, 185, 255}, 3},
      {"Graphics/book", 76, 202, 350, 60, White, 4.5},
      {"Graphics/flashcard", 10, 10, 280, 160, Black, 4.5},
      {"Graphics/Buttons/btnBook", 46, 208, 195, 80, White, 4.5},
      {"Graphics/Buttons/btnBig", 24, 124, 118, 28, {254, 246, 221, 255}, 4.5},
      {"Graphics/Buttons/button", 16, 16, 101, 46, {4, 61, 93, 255}, 4.5},
      {"Embedded/printHeader", 420, 222, 205, 22, White, 4.5},
      {"Embedded/printHeader", 0, 0, 1080, 200, {80, 80, 80, 255}, 4.5},
      {"Embedded/printHeader", 0, 253, 1080, 345, Black, 4.5},
      {"Embedded/printHeader2", 0, 88, 1080, 346, Black, 4.5},
  };
  for (const auto& area : Cases) {
    const auto texture = Engine::Assets::LoadTexture(area.picture);
    ASSERT_TRUE(texture) << area.picture;
    // Starting at the requirement means that a failure reports the worst contrast found.
    double least = area.contrast;
    for (int y = area.y; y < area.y + area.height; y += 2) {
      for (int x = area.x; x < area.x + area.width; x += 2) {
        const Engine::Pixel pixel = texture->GetPixel(x, y);
        // A translucent pixel would let other colours through, and its contrast would mean
        // nothing.
        ASSERT_EQ(pixel.a, 255) << area.picture << " at " << x << ", " << y;
        least = std::min(least, Contrast(pixel, area.color));
      }
    }
    EXPECT_GE(least, area.contrast) << area.picture << " from " << area.x << ", " << area.y;
  }
}

}  // namespace
