/*
 * Draws a shaped text onto a Cairo context in one of two ways. Under an upright, even scale the
 * origin is rounded to a whole device pixel and the colour is painted through a coverage mask,
 * which the layout keeps for its next drawing. Under any other matrix, or when the mask would be
 * too large, the outlines are filled directly. Pictures follow in both cases, under the matrix
 * that the glyph step leaves behind.
 */
#include "engine/text/text_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/image/texture.h"
#include "engine/image/texture_surface.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

/// Room for stacked accents, and for the slant and tails of italics.
constexpr double OverhangInEm = 0.35;
/// A longer text is drawn from its outlines, the visible lines only.
constexpr double MaxMaskPixels = 2'000'000;
constexpr double MaxMaskSide = 16'000;
constexpr double ScaleTolerance = 1e-6;

bool IsUprightAndEven(const cairo_matrix_t& matrix) {
  return matrix.xx > 0 && std::abs(matrix.xx - matrix.yy) < ScaleTolerance &&
         std::abs(matrix.xy) < ScaleTolerance && std::abs(matrix.yx) < ScaleTolerance;
}

/// Glyphs are filled as paths because Cairo's own glyph drawing rounds each one to a whole pixel,
/// which spaces small letters unevenly.
void FillRun(cairo_t* context, const ShapedText::Run& run) {
  cairo_set_scaled_font(context, run.font.get());
  cairo_glyph_path(context, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
  cairo_fill(context);
}

/// With a positive `snapScale`, each baseline moves onto a pixel edge of that scale.
void FillVisibleRuns(cairo_t* context, const ShapedText& shaped, double snapScale) {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  cairo_clip_extents(context, &left, &top, &right, &bottom);
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_DEFAULT);

  for (const ShapedText::Run& run : shaped.runs) {
    // Skips runs outside the clip, allowing one em below the baseline and two above it: with an em
    // of 10, a baseline at 50 is drawn when the clip reaches into 30 to 60.
    if (run.baseline + shaped.em < top || run.baseline - 2 * shaped.em > bottom) continue;
    cairo_save(context);
    if (snapScale > 0) {
      // At scale 1.5 a baseline of 13 falls on pixel 19.5, is rounded to 20 and so moves down by a
      // third of a unit.
      cairo_translate(context, 0, std::round(run.baseline * snapScale) / snapScale - run.baseline);
    }
    FillRun(context, run);
    cairo_restore(context);
  }
}

/// The layout's coverage at a scale, or null when that would be too large to keep.
cairo_surface_t* MaskOf(const TextLayout& layout, double scale) {
  ShapedText::Mask& mask = layout.Shaped().mask;
  // A layout keeps one mask, so a new scale replaces the old one. The initial scale of 0 matches
  // nothing, as the scales that arrive here are positive.
  if (mask.scale == scale) return mask.surface.get();

  // A whole number of pixels keeps the mask in line with the device's pixels: an em of 14 at scale
  // 2 overhangs by 9.8 and gets 9.
  const double margin = std::floor(InkOverhang(layout) * scale);
  const double width = std::ceil(layout.Width() * scale) + 2 * margin;
  const double height = std::ceil(layout.Height() * scale) + 2 * margin;
  if (width * height > MaxMaskPixels || std::max(width, height) > MaxMaskSide) return nullptr;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(width),
                                                        static_cast<int>(height));
  cairo_surface_set_device_offset(surface, margin, margin);
  cairo_t* context = cairo_create(surface);
  cairo_scale(context, scale, scale);
  FillVisibleRuns(context, layout.Shaped(), scale);
  cairo_destroy(context);
  // The layout now owns the surface; the pointer returned is borrowed and lasts until another
  // scale is asked for.
  mask = {scale, {surface, cairo_surface_destroy}};
  return surface;
}

void DrawSnappedGlyphs(cairo_t* context, const TextLayout& layout, const cairo_matrix_t& matrix) {
  cairo_identity_matrix(context);
  cairo_translate(context, std::floor(matrix.x0 + 0.5), std::floor(matrix.y0 + 0.5));
  cairo_surface_t* mask = MaskOf(layout, matrix.xx);
  if (mask != nullptr) cairo_mask_surface(context, mask, 0, 0);
  // Pictures are placed in layout units, so the scale must be back even after a mask was painted.
  cairo_scale(context, matrix.xx, matrix.xx);
  if (mask == nullptr) FillVisibleRuns(context, layout.Shaped(), matrix.xx);
}

void DrawPicture(cairo_t* context, const ShapedText::Picture& picture, double em, double alpha) {
  double deviceWidth = em;
  double deviceHeight = 0;
  cairo_user_to_device_distance(context, &deviceWidth, &deviceHeight);
  // The length of the transformed em also holds under rotation: an em of 20 at scale 4 covers 80
  // pixels, so a texture 72 wide gives way to its twin, if it has one.
  const bool enlarged = std::hypot(deviceWidth, deviceHeight) > picture.texture->Width();
  const std::shared_ptr<Texture> twin = enlarged ? picture.texture->Twin() : nullptr;
  const Texture& texture = twin ? *twin : *picture.texture;

  cairo_save(context);
  cairo_translate(context, picture.x, picture.y);
  cairo_scale(context, em / texture.Width(), em / texture.Height());
  cairo_set_source_surface(context, TextureSurface::ForReading(texture), 0, 0);
  cairo_paint_with_alpha(context, alpha);
  cairo_restore(context);
}

}  // namespace

double InkOverhang(const TextLayout& layout) {
  return layout.Shaped().em * OverhangInEm;
}

void DrawText(cairo_t* context, const TextLayout& layout, double x, double y, double red,
              double green, double blue, double alpha) {
  const ShapedText& shaped = layout.Shaped();
  if (shaped.runs.empty() && shaped.pictures.empty()) return;

  // Saving the context does not cover the path, and glyph outlines are added to it, so a path left
  // by the caller would be filled too.
  cairo_new_path(context);
  cairo_save(context);
  cairo_translate(context, x, y);
  cairo_set_source_rgba(context, red, green, blue, alpha);
  cairo_matrix_t matrix;
  cairo_get_matrix(context, &matrix);
  if (IsUprightAndEven(matrix)) {
    DrawSnappedGlyphs(context, layout, matrix);
  } else {
    FillVisibleRuns(context, shaped, 0);
  }
  for (const ShapedText::Picture& picture : shaped.pictures) {
    DrawPicture(context, picture, shaped.em, alpha);
  }
  cairo_restore(context);
}

}  // namespace Engine
