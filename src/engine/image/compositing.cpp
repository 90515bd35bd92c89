/*
 * Draws one texture over another with a tint, in integer arithmetic. `DrawModulated` clips the
 * source's rectangle to the target and passes each pair of overlapping pixels to `Blend`.
 */
#include "engine/image/compositing.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr uint32_t Full = 255;

/// Both pixels are premultiplied 0xAARRGGBB.
uint32_t Blend(uint32_t below, uint32_t above, Pixel tint) {
  const uint32_t coverage = above >> 24;
  const uint32_t alpha = coverage * tint.a / Full;
  const auto over = [&](int shift, uint32_t value) {
    // `value` is at most `alpha`, and the rest at most 255 - `alpha`, so the sum fits its byte and
    // cannot carry into the next channel.
    return (value + (below >> shift & Full) * (Full - alpha) / Full) << shift;
  };
  const auto tinted = [&](int shift, uint32_t factor) {
    // A channel of 100 stays 100 at factor 128 and becomes 200 at 255. The cap at `coverage` keeps
    // the pixel validly premultiplied.
    const uint32_t value = std::min(coverage, (above >> shift & Full) * factor * 2 / Full);
    return over(shift, value * tint.a / Full);
  };
  return over(24, alpha) | tinted(16, tint.r) | tinted(8, tint.g) | tinted(0, tint.b);
}

}  // namespace

void DrawModulated(Texture& target, const Texture& source, int x, int y, Pixel tint) {
  // In 64 bits, because x plus the width could overflow an int.
  const int64_t right = std::min<int64_t>(target.Width(), int64_t{x} + source.Width());
  const int64_t bottom = std::min<int64_t>(target.Height(), int64_t{y} + source.Height());
  const std::span<const uint32_t> above = source.Data();
  const std::span<uint32_t> below = target.MutableData();
  for (int64_t row = std::max(y, 0); row < bottom; ++row) {
    for (int64_t column = std::max(x, 0); column < right; ++column) {
      uint32_t& pixel = below[row * target.Width() + column];
      pixel = Blend(pixel, above[(row - y) * source.Width() + column - x], tint);
    }
  }
}

}  // namespace Engine
