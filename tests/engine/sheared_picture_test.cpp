/*
 * Paints pictures through PaintShearedPicture onto cairo image surfaces and judges the result
 * pixel by pixel. The first test paints the same noise over two copies of one background, once
 * with the function and once with plain cairo calls, and counts the pixels that differ. The second
 * adds up the light that a white picture leaves on black and compares it with the area of the
 * mapped box. The third checks that painting keeps to the given area, and that a refused mapping
 * returns false and leaves the target untouched.
 */
#include "engine/render/sheared_picture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/random.h"
#include "engine/render/cairo_handles.h"

namespace Engine {
namespace {

using Base::RandomGenerator;

constexpr int ScreenWidth = 200;
constexpr int ScreenHeight = 160;

std::uint32_t* PixelsOf(cairo_surface_t* surface) {
  // The pointer belongs to the surface and ends with it. Cairo has to be told of direct writes
  // with cairo_surface_mark_dirty, as the helpers below do.
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
}

/// Random premultiplied pixels, opaque or of any alpha.
SurfaceHandle Noise(int width, int height, bool opaque, RandomGenerator& random) {
  SurfaceHandle surface(
      cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height));
  std::uint32_t* pixels = PixelsOf(surface.get());
  // Cairo gives the stride in bytes, while the pixel pointer steps by four bytes.
  const int stride = cairo_image_surface_get_stride(surface.get()) / 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto alpha = static_cast<std::uint32_t>(opaque ? 255 : random.Next(256));
      // Scaling by alpha keeps a channel from exceeding it, as premultiplied pixels require: a
      // random 200 with alpha 128 gives 200 * 128 / 255 = 100. With alpha 255 the value is
      // unchanged.
      const auto channel = [&] {
        return static_cast<std::uint32_t>(random.Next(256)) * alpha / 255;
      };
      pixels[y * stride + x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

SurfaceHandle Filled(cairo_format_t format, int width, int height, std::uint32_t pixel) {
  SurfaceHandle surface(cairo_image_surface_create(format, width, height));
  // One run over width * height pixels works only for formats of four bytes a pixel, whose rows
  // cairo stores without padding. A narrower format would be overrun.
  std::fill_n(PixelsOf(surface.get()), width * height, pixel);
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

/// Cairo's way to the same picture: the mapped box filled with the nearest source pixels.
void PaintWithCairo(cairo_t* context, cairo_surface_t* source, const Box& box, const Affine& m,
                    double alpha) {
  cairo_save(context);
  const cairo_matrix_t matrix{m.xx, m.yx, m.xy, m.yy, m.dx, m.dy};
  cairo_transform(context, &matrix);
  cairo_rectangle(context, box.x, box.y, box.width, box.height);
  // The clip is set while the mapping is in force, so its outline is the sheared box, and cairo
  // smooths the edges there. The paint below has no outline of its own.
  cairo_clip(context);
  cairo_translate(context, box.x, box.y);
  // Stretches the source over the box: 100 rows on a box 120 high give a factor of 1.2, and a
  // single row gives 120.
  cairo_scale(context, box.width / cairo_image_surface_get_width(source),
              box.height / cairo_image_surface_get_height(source));
  cairo_set_source_surface(context, source, 0, 0);
  // Samples that land just outside the source take its border pixel. Without this they would be
  // transparent and the edges would fade.
  cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
  cairo_paint_with_alpha(context, alpha);
  cairo_restore(context);
}

// Gives the largest difference among the three colour channels. The top byte is left out because
// it has no meaning in RGB24. For 0xFF102030 and 0xFF142028 the differences are 8, 0 and 4, so the
// result is 8, which still passes a tolerance of 8.
int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (int shift : {0, 8, 16}) {
    const int difference =
        std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    largest = std::max(largest, difference);
  }
  return largest;
}

TEST(ShearedPicture, ShowsTheSamePixelsAsCairo) {
  struct Case {
    const char* name;
    Affine transform;
    double alpha;
    bool opaque;
    int sourceHeight;
  };
  // No case sets xy, because a mapping with a non-zero xy is refused, as the last test shows. The
  // stretched case also runs off the screen: its left edge ends at 7 + 1.371 * 120 = 171.5, below
  // the 160 rows.
  const Case cases[] = {
      {"a page lifting from its own half",
       {.xx = 0.7931, .yx = -0.1473, .dx = 40, .dy = 30},
       1,
       true,
       100},
      {"a page coming down on the other half",
       {.xx = 0.6187, .yx = 0.1911, .dx = 30, .dy = 5},
       1,
       true,
       100},
      {"mirrored", {.xx = -0.8513, .yx = 0.1203, .dx = 170, .dy = 12}, 1, true, 100},
      {"stretched, so that rows repeat",
       {.xx = 1.113, .yx = -0.0637, .yy = 1.371, .dx = 9, .dy = 7},
       1,
       true,
       80},
      {"translucent", {.xx = 0.9127, .yx = 0.0871, .dx = 21, .dy = 11}, 0.55, false, 100},
      {"a shading gradient one pixel high",
       {.xx = -0.7541, .yx = 0.2011, .dx = 160, .dy = 9},
       0.43,
       false,
       1},
  };
  constexpr Box Page{0, 0, 140, 120};
  // Cairo smooths edges in steps and rounds the mapping, so a few pixels along them differ.
  constexpr int Tolerance = 8;
  constexpr double MismatchesPerEdgePixel = 0.5;

  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Seeding anew for each case makes its pixels independent of the cases before it, so a failure
    // can be repeated alone.
    RandomGenerator random(3);
    const SurfaceHandle source = Noise(140, test.sourceHeight, test.opaque, random);
    // A background of noise shows up wrong blending as well as writes outside the picture, which a
    // plain colour could hide.
    const SurfaceHandle ours = Noise(ScreenWidth, ScreenHeight, true, random);
    const SurfaceHandle cairos(cairo_surface_create_similar_image(ours.get(), CAIRO_FORMAT_RGB24,
                                                                  ScreenWidth, ScreenHeight));
    std::copy_n(PixelsOf(ours.get()), ScreenWidth * ScreenHeight, PixelsOf(cairos.get()));
    cairo_surface_mark_dirty(cairos.get());

    const ContextHandle context(cairo_create(ours.get()));
    ASSERT_TRUE(PaintShearedPicture(context.get(), source.get(), Page, test.transform,
                                    {0, 0, ScreenWidth, ScreenHeight}, test.alpha));
    const ContextHandle reference(cairo_create(cairos.get()));
    PaintWithCairo(reference.get(), source.get(), Page, test.transform, test.alpha);
    // Cairo may hold back drawing until a flush, so this must come before the pixels are read
    // directly.
    cairo_surface_flush(cairos.get());

    int mismatches = 0;
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
      if (ChannelDifference(PixelsOf(ours.get())[i], PixelsOf(cairos.get())[i]) > Tolerance) {
        ++mismatches;
      }
    }
    const Box bounds = test.transform.Bounds(Page);
    // The outline of the bounding box stands in for the length of the sheared edges. In the
    // stretched case it is 2 * (155.8 + 173.4) = 658 pixels, so fewer than about 329 of the 32000
    // may differ.
    const double edgePixels = 2 * (bounds.width + bounds.height);
    EXPECT_LT(mismatches, MismatchesPerEdgePixel * edgePixels);
  }
}

TEST(ShearedPicture, SmoothsItsEdgesByWhatItCovers) {
  constexpr Box Page{0, 0, 60, 50};
  const SurfaceHandle white = Filled(CAIRO_FORMAT_RGB24, 60, 50, 0xFFFFFFFF);
  for (const Affine& transform :
       {Affine{.xx = 0.8371, .yx = -0.2113, .dx = 30.4, .dy = 40.3},
        Affine{.xx = -1.2417, .yx = 0.0931, .yy = 1.17, .dx = 130.7, .dy = 20.6}}) {
    const SurfaceHandle screen = Filled(CAIRO_FORMAT_RGB24, ScreenWidth, ScreenHeight, 0);
    const ContextHandle context(cairo_create(screen.get()));
    ASSERT_TRUE(PaintShearedPicture(context.get(), white.get(), Page, transform,
                                    {0, 0, ScreenWidth, ScreenHeight}, 1));
    double covered = 0;
    int smoothed = 0;
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
      // White over black leaves the covered share in each channel, so one channel is enough.
      const std::uint32_t green = (PixelsOf(screen.get())[i] >> 8) & 0xFF;
      covered += green / 255.0;
      if (green > 0 && green < 255) ++smoothed;
    }
    // A shear keeps the area, so only the two scales count, and the mirrored case needs the
    // absolute value: 1.2417 * 60 * 1.17 * 50 = 4358, give or take 8.7. Both shapes must lie
    // wholly on the screen, or the sum would fall short.
    const double area = std::abs(transform.xx) * Page.width * transform.yy * Page.height;
    EXPECT_NEAR(covered, area, 0.002 * area);
    // Every column crosses the top and the bottom edge.
    EXPECT_GT(smoothed, std::abs(transform.xx) * Page.width);
  }
}

TEST(ShearedPicture, StaysInItsAreaAndLeavesOtherMappingsToCairo) {
  RandomGenerator random(5);
  const SurfaceHandle source = Noise(50, 50, true, random);
  const Affine sheared{.xx = 0.9, .yx = 0.2, .dx = 10, .dy = 10};
  // A picture of part of the screen: the context is shifted, and the target has alpha.
  const SurfaceHandle part = Filled(CAIRO_FORMAT_ARGB32, 60, 60, 0);
  const ContextHandle context(cairo_create(part.get()));
  // The area is given in the shifted coordinates, so its corner at 30, 25 lands on pixel 10, 10 of
  // the part. The sheared picture covers the whole area, which is why full alpha is expected
  // throughout it.
  cairo_translate(context.get(), -20, -15);
  ASSERT_TRUE(PaintShearedPicture(context.get(), source.get(), {0, 0, 50, 50}, sheared,
                                  {30, 25, 20, 20}, 1));
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      const bool inArea = x >= 10 && x < 30 && y >= 10 && y < 30;
      EXPECT_EQ(PixelsOf(part.get())[y * 60 + x] >> 24, inArea ? 255u : 0u) << x << ", " << y;
    }
  }

  const SurfaceHandle screen = Filled(CAIRO_FORMAT_RGB24, 60, 60, 0);
  const ContextHandle plain(cairo_create(screen.get()));
  EXPECT_FALSE(PaintShearedPicture(plain.get(), source.get(), {0, 0, 50, 50},
                                   {.xx = 0.9, .yx = 0.2, .xy = 0.1, .yy = 1}, {0, 0, 60, 60}, 1));
  // The mapping accepted above is now refused because of the context's own scale.
  cairo_scale(plain.get(), 2, 2);
  EXPECT_FALSE(
      PaintShearedPicture(plain.get(), source.get(), {0, 0, 50, 50}, sheared, {0, 0, 60, 60}, 1));
  EXPECT_EQ(std::count(PixelsOf(screen.get()), PixelsOf(screen.get()) + 3600, 0u), 3600);
}

}  // namespace
}  // namespace Engine
