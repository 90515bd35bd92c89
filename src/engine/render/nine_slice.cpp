/*
 * Cuts an image into three rows and three columns and stretches each patch over its own share of a
 * target box. Bands worked out for each axis pair whole source pixels with a stretch of user
 * space, and painting gives each crossing of two bands a surface of its own. The part of the
 * target that some source pixels decide is found from the same bands, so its margin must match how
 * the patches are filtered.
 */
#include "engine/render/nine_slice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "base/numbers.h"
#include "engine/render/cairo_handles.h"

namespace Engine {
namespace {

// Also keeps a zero scale from cairo, which would put the context in an error state.
constexpr double MinBandExtent = 1e-3;

/// One of the three rows or columns.
struct Band {
  int sourceStart;
  int sourceExtent;
  double start;
  double extent;

  bool IsEmpty() const { return sourceExtent <= 0 || extent < MinBandExtent; }
};

// For example, 30 source pixels with borders of 10, sent to 100 to 300 with borders of 20, give
// bands at 100 to 120, 120 to 280 and 280 to 300, each from 10 pixels. `sourceExtent` must be at
// least 1, or the first clamp has its bounds reversed.
std::array<Band, 3> BandsAlong(Axis axis, int sourceExtent, const Insets& sourceBorders,
                               const Box& target, const Insets& targetBorders) {
  const auto trailing = [axis](const Insets& insets) {
    return (insets.Total() - insets.Leading())[axis];
  };
  const int sourceLead = std::clamp(ToInt(sourceBorders.Leading()[axis]), 0, sourceExtent - 1);
  // With 10 pixels and borders of 6 and 4, nothing is left between them, and the middle band takes
  // pixel 6, which the trailing band shows as well.
  const int sourceTrail = std::clamp(ToInt(trailing(sourceBorders)), 0, sourceExtent - sourceLead);
  // Borders that meet leave no middle, so the pixel where they meet is stretched.
  const int sourceMiddle = std::max(1, sourceExtent - sourceLead - sourceTrail);

  const double start = target.Origin()[axis];
  const double extent = target.Size()[axis];
  const double total = targetBorders.Total()[axis];
  // Borders of 20 and 20 on an extent of 30 shrink by 0.75 to 15 each, leaving a middle of about 0
  // that `IsEmpty` drops.
  const double shrink = total > extent ? extent / total : 1;
  const double lead = targetBorders.Leading()[axis] * shrink;
  const double trail = trailing(targetBorders) * shrink;
  return {{{0, sourceLead, start, lead},
           {sourceLead, sourceMiddle, start + lead, extent - lead - trail},
           {sourceExtent - sourceTrail, sourceTrail, start + extent - trail, trail}}};
}

/// A surface over part of another's pixels, so that filtering cannot reach the rest.
SurfaceHandle PatchOf(cairo_surface_t* source, const Band& column, const Band& row) {
  const int stride = cairo_image_surface_get_stride(source);
  const std::ptrdiff_t offset =
      std::ptrdiff_t{row.sourceStart} * stride +
      std::ptrdiff_t{column.sourceStart} * std::ptrdiff_t{sizeof(std::uint32_t)};
  // Shares the source's memory and stride, so it must not outlive the source.
  return SurfaceHandle(cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(source) + offset, cairo_image_surface_get_format(source),
      column.sourceExtent, row.sourceExtent, stride));
}

void PaintPatch(cairo_t* context, cairo_surface_t* source, const Band& column, const Band& row,
                cairo_filter_t filter, double alpha) {
  const SurfaceHandle patch = PatchOf(source, column, row);
  cairo_save(context);
  // The path is fixed in device space as it is added, so the scaling below stretches the picture
  // and not the rectangle.
  cairo_rectangle(context, column.start, row.start, column.extent, row.extent);
  cairo_translate(context, column.start, row.start);
  cairo_scale(context, column.extent / column.sourceExtent, row.extent / row.sourceExtent);
  cairo_set_source_surface(context, patch.get(), 0, 0);
  // Without padding, filtering at the patch's edges would mix in transparent pixels from outside
  // it.
  cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(context), filter);
  if (alpha >= 1) {
    cairo_fill(context);
  } else {
    // A fill takes no opacity, so the rectangle becomes a clip, which the restore lifts again.
    cairo_clip(context);
    cairo_paint_with_alpha(context, alpha);
  }
  cairo_restore(context);
}

/// Where a source edge lands, moved inward by as far as smoothing carries the pixels beyond it.
/// `leading` tells a left or top edge from a right or bottom one.
double InnerEdge(const std::array<Band, 3>& bands, int sourceEdge, bool leading) {
  for (const Band& band : bands) {
    if (band.IsEmpty()) continue;
    const int sourceEnd = band.sourceStart + band.sourceExtent;
    const bool within = leading ? sourceEdge >= band.sourceStart && sourceEdge < sourceEnd
                                : sourceEdge > band.sourceStart && sourceEdge <= sourceEnd;
    if (!within) continue;
    const double scale = band.extent / band.sourceExtent;
    const double edge = band.start + (sourceEdge - band.sourceStart) * scale;
    // A patch is filtered alone, so its own edges draw nothing from beyond them.
    const bool patchEdge = sourceEdge == (leading ? band.sourceStart : sourceEnd);
    // At a scale of 2, source edge 3 of a band from 0 lands at 6, and a leading edge moves on by 2
    // + 1 to 9. When shrinking, the margin is 2.
    const double smoothing = patchEdge ? 0 : std::ceil(std::max(scale, 1.0)) + 1;
    return leading ? edge + smoothing : edge - smoothing;
  }
  // An edge within a dropped band has no place in the target, and the infinities make the caller's
  // box empty.
  return leading ? std::numeric_limits<double>::infinity()
                 : -std::numeric_limits<double>::infinity();
}

}  // namespace

PixelBox NineSlicePart(const PixelBox& source, const Insets& sourceBorders, const Box& target,
                       const Insets& targetBorders, const PixelBox& sourcePart) {
  const PixelBox part = sourcePart.Intersection(source);
  if (part.IsEmpty()) return {};
  const auto columns =
      BandsAlong(Axis::Horizontal, source.width, sourceBorders, target, targetBorders);
  const auto rows = BandsAlong(Axis::Vertical, source.height, sourceBorders, target, targetBorders);
  // Rounding inward leaves out pixels that the part fills only partly.
  const double left = std::ceil(InnerEdge(columns, part.x, true));
  const double top = std::ceil(InnerEdge(rows, part.y, true));
  const double right = std::floor(InnerEdge(columns, part.Right(), false));
  const double bottom = std::floor(InnerEdge(rows, part.Bottom(), false));
  // Tested before the conversion to int, as an infinity has no int value; a NaN also ends here.
  if (!(left < right && top < bottom)) return {};
  return PixelBox::FromEdges(ToInt(left), ToInt(top), ToInt(right), ToInt(bottom));
}

void PaintNineSlice(cairo_t* context, cairo_surface_t* source, const Insets& sourceBorders,
                    const Box& target, const Insets& targetBorders, cairo_filter_t filter,
                    double alpha) {
  const int width = cairo_image_surface_get_width(source);
  const int height = cairo_image_surface_get_height(source);
  if (width <= 0 || height <= 0) return;
  const auto columns = BandsAlong(Axis::Horizontal, width, sourceBorders, target, targetBorders);
  const auto rows = BandsAlong(Axis::Vertical, height, sourceBorders, target, targetBorders);

  cairo_save(context);
  // Smoothed edges would show as seams between the patches.
  if (!sourceBorders.IsZero()) cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
  for (const Band& row : rows) {
    for (const Band& column : columns) {
      if (!row.IsEmpty() && !column.IsEmpty())
        PaintPatch(context, source, column, row, filter, alpha);
    }
  }
  cairo_restore(context);
}

}  // namespace Engine
