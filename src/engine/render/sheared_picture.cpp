#include "engine/render/sheared_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {
namespace {

/// Coverage and opacity are counted in 256ths.
constexpr int Whole = 256;
constexpr std::uint32_t OpaqueAlpha = 0xFF000000;
/// Along a row the source is read on a slant, which the processor does not foresee, so it is asked
/// ahead for the pixels a few rows further down, every few columns: a cache line holds 16.
constexpr int PrefetchRows = 4;
constexpr std::ptrdiff_t PrefetchEvery = 4;
/// Source rows are stepped in 1/65536ths of a row.
constexpr int RowFractionBits = 16;
constexpr double RowFraction = 1 << RowFractionBits;

/// Every channel of a premultiplied pixel times `factor` ÷ 256.
std::uint32_t Scale(std::uint32_t pixel, std::uint32_t factor) {
  const std::uint32_t redBlue = ((pixel & 0x00FF00FF) * factor >> 8) & 0x00FF00FF;
  const std::uint32_t alphaGreen = (((pixel >> 8) & 0x00FF00FF) * factor) & 0xFF00FF00;
  return redBlue | alphaGreen;
}

/// `top` laid over `bottom`, both premultiplied.
std::uint32_t Over(std::uint32_t top, std::uint32_t bottom) {
  const std::uint32_t clear = 255 - (top >> 24);
  return top + Scale(bottom, clear + (clear >> 7));
}

/// How much of the pixels from `start` to `start` + 1 lies between `low` and `high`, in 256ths.
int Overlap(int start, double low, double high) {
  const double covered = std::min(start + 1.0, high) - std::max<double>(start, low);
  return static_cast<int>(std::lround(std::clamp(covered, 0.0, 1.0) * Whole));
}

/// The whole number at or below `value`, kept between `low` and `high`.
int FloorWithin(double value, int low, int high) {
  return static_cast<int>(std::floor(std::clamp<double>(value, low, high)));
}

int CeilWithin(double value, int low, int high) {
  return static_cast<int>(std::ceil(std::clamp<double>(value, low, high)));
}

struct Pixels {
  std::uint32_t* data;
  std::ptrdiff_t stride;
  int width;
  int height;
  /// The top byte means nothing and is to be read as full alpha.
  bool opaque;

  static std::optional<Pixels> Of(cairo_surface_t* surface) {
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return std::nullopt;
    cairo_surface_flush(surface);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const Pixels pixels{data, cairo_image_surface_get_stride(surface) / 4,
                        cairo_image_surface_get_width(surface),
                        cairo_image_surface_get_height(surface), format == CAIRO_FORMAT_RGB24};
    if (!data || pixels.width <= 0 || pixels.height <= 0) return std::nullopt;
    return pixels;
  }
};

/// One column of target pixels that the picture reaches.
struct Column {
  /// The source column that it shows.
  int sourceX;
  /// The source row at the middle of target row 0, in fractions of a row.
  std::int64_t sourceY;
  /// The rows that the picture touches, from `top` to before `bottom`, kept within a row of the
  /// clip, and how much it covers of the first, of the last and of the column's width.
  int top;
  int bottom;
  int topCoverage;
  int bottomCoverage;
  int coverage;

  bool HasInside(int y) const { return top < y && y < bottom - 1; }
};

/// Paints the picture in two passes: row by row the pixels that it covers whole, each a look-up
/// in the source and a blend only where the picture is translucent, and then column by column the
/// few pixels along its edges, smoothed.
class ShearedPainter {
 public:
  ShearedPainter(const Pixels& from, const Pixels& to, const PixelBox& clip, int alpha)
      : _source(from.data),
        _sourceStride(from.stride),
        _lastSourceRow(from.height - 1),
        _sourceAlpha(from.opaque ? OpaqueAlpha : 0),
        _target(to.data),
        _targetStride(to.stride),
        _targetAlpha(to.opaque ? OpaqueAlpha : 0),
        _clip(clip),
        _alpha(alpha),
        _copies(alpha == Whole && from.opaque) {}

  void Paint(const Box& box, const Affine& m, int sourceWidth, int sourceHeight) {
    const double edgeA = m.xx * box.x + m.dx;
    const double edgeB = m.xx * box.Right() + m.dx;
    const double left = std::min(edgeA, edgeB);
    const double right = std::max(edgeA, edgeB);
    _firstX = FloorWithin(left, _clip.x, _clip.Right());
    const int endX = CeilWithin(right, _clip.x, _clip.Right());
    const double sourceColumnsPerUnit = sourceWidth / box.width;
    const double sourceRowsPerPixel = sourceHeight / (box.height * m.yy);
    _rowStep = std::llround(sourceRowsPerPixel * RowFraction);
    // Along a row, the picture's top and bottom edges both fall or both rise.
    _edgesFall = (m.yx < 0) == (m.xx > 0);

    _columns.clear();
    for (int x = _firstX; x < endX; ++x) {
      const double u = std::clamp((x + 0.5 - m.dx) / m.xx, box.x, box.Right());
      const double top = m.yx * u + m.yy * box.y + m.dy;
      const double bottom = top + m.yy * box.height;
      Column& column = _columns.emplace_back();
      column.sourceX = std::clamp(FloorWithin((u - box.x) * sourceColumnsPerUnit, 0, sourceWidth),
                                  0, sourceWidth - 1);
      column.top = FloorWithin(top, _clip.y - 1, _clip.Bottom());
      column.bottom = CeilWithin(bottom, _clip.y, _clip.Bottom() + 1);
      column.topCoverage = Overlap(column.top, top, bottom);
      column.bottomCoverage = Overlap(column.bottom - 1, top, bottom);
      column.coverage = Overlap(x, left, right);
      // Far off the clip the number could overflow, and it is never read there.
      column.sourceY = column.top < column.bottom
                           ? std::llround((0.5 - top) * sourceRowsPerPixel * RowFraction)
                           : 0;
    }
    PaintInside();
    PaintEdges();
  }

 private:
  const std::uint32_t* SourcePixel(const Column& column, int y) const {
    const std::int64_t row = std::clamp<std::int64_t>(
        (column.sourceY + y * _rowStep) >> RowFractionBits, 0, _lastSourceRow);
    return _source + row * _sourceStride + column.sourceX;
  }

  std::uint32_t SourceAt(const Column& column, int y) const {
    return *SourcePixel(column, y) | _sourceAlpha;
  }

  void Prefetch(const Column& column, int y) const { __builtin_prefetch(SourcePixel(column, y)); }

  std::uint32_t* TargetRow(int y) const { return _target + y * _targetStride + _firstX; }

  /// The pixels that the picture covers whole, row by row.
  void PaintInside() const {
    // Columns that the picture covers only in part lie at its two ends, and go with the edges.
    const auto whole = [](const Column& column) { return column.coverage == Whole; };
    const auto begin = std::ranges::find_if(_columns, whole);
    const auto end = std::find_if_not(begin, _columns.end(), whole);
    if (begin == end) return;
    // A source one pixel high, such as a shading gradient, gives each column one colour.
    std::vector<std::uint32_t> colors;
    if (_lastSourceRow == 0) {
      const auto alpha = static_cast<std::uint32_t>(_alpha);
      for (auto column = begin; column != end; ++column) {
        colors.push_back(Scale(SourceAt(*column, 0), alpha));
      }
    }

    for (int y = _clip.y; y < _clip.Bottom(); ++y) {
      // Where the edges fall along the row, the columns first lie under the top edge and later
      // over the bottom edge; where they rise, the other way round.
      const auto overBottom = [y](const Column& column) { return column.bottom - 1 > y; };
      const auto underTop = [y](const Column& column) { return column.top < y; };
      const auto runBegin = _edgesFall ? std::partition_point(begin, end, std::not_fn(underTop))
                                       : std::partition_point(begin, end, std::not_fn(overBottom));
      const auto runEnd = _edgesFall ? std::partition_point(runBegin, end, overBottom)
                                     : std::partition_point(runBegin, end, underTop);
      const auto count = runEnd - runBegin;
      std::uint32_t* const pixels = TargetRow(y) + (runBegin - _columns.begin());
      if (!colors.empty()) {
        const std::uint32_t* const color = colors.data() + (runBegin - begin);
        for (std::ptrdiff_t i = 0; i < count; ++i)
          pixels[i] = Over(color[i], pixels[i] | _targetAlpha);
      } else if (_copies) {
        for (std::ptrdiff_t i = 0; i < count; ++i) {
          if (i % PrefetchEvery == 0) Prefetch(runBegin[i], y + PrefetchRows);
          pixels[i] = SourceAt(runBegin[i], y);
        }
      } else {
        const auto alpha = static_cast<std::uint32_t>(_alpha);
        for (std::ptrdiff_t i = 0; i < count; ++i) {
          if (i % PrefetchEvery == 0) Prefetch(runBegin[i], y + PrefetchRows);
          pixels[i] = Over(Scale(SourceAt(runBegin[i], y), alpha), pixels[i] | _targetAlpha);
        }
      }
    }
  }

  /// The smoothed pixels along the picture's edges.
  void PaintEdges() const {
    for (std::size_t i = 0; i < _columns.size(); ++i) {
      const Column& column = _columns[i];
      const int firstY = std::max(column.top, _clip.y);
      const int endY = std::min(column.bottom, _clip.Bottom());
      for (int y = firstY; y < endY; ++y) {
        if (column.coverage == Whole && column.HasInside(y)) {
          y = column.bottom - 2;
          continue;
        }
        int coverage = column.coverage;
        if (y == column.top) {
          coverage = coverage * column.topCoverage >> 8;
        } else if (y == column.bottom - 1) {
          coverage = coverage * column.bottomCoverage >> 8;
        }
        Blend(TargetRow(y)[i], SourceAt(column, y), coverage * _alpha >> 8);
      }
    }
  }

  void Blend(std::uint32_t& pixel, std::uint32_t color, int factor) const {
    if (factor == Whole && color >= OpaqueAlpha) {
      pixel = color;
    } else if (factor > 0) {
      const std::uint32_t top = factor == Whole ? color : Scale(color, factor);
      pixel = Over(top, pixel | _targetAlpha);
    }
  }

  // Copied out of the surfaces' descriptions, so that no store to a pixel can change them.
  const std::uint32_t* _source;
  std::ptrdiff_t _sourceStride;
  std::int64_t _lastSourceRow;
  std::uint32_t _sourceAlpha;
  std::uint32_t* _target;
  std::ptrdiff_t _targetStride;
  std::uint32_t _targetAlpha;
  PixelBox _clip;
  int _alpha;
  bool _copies;

  int _firstX = 0;
  std::int64_t _rowStep = 0;
  bool _edgesFall = false;
  std::vector<Column> _columns;
};

}  // namespace

bool KeepsColumnsUpright(const Affine& transform) {
  const bool finite = std::isfinite(transform.xx) && std::isfinite(transform.yx) &&
                      std::isfinite(transform.yy) && std::isfinite(transform.dx) &&
                      std::isfinite(transform.dy);
  return finite && transform.xy == 0 && transform.xx != 0 && transform.yy > 0;
}

bool PaintShearedPicture(cairo_t* context, cairo_surface_t* source, const Box& target,
                         const Affine& transform, const PixelBox& area, double alpha) {
  cairo_matrix_t user;
  cairo_get_matrix(context, &user);
  const bool shiftsByPixels = user.xx == 1 && user.yy == 1 && user.xy == 0 && user.yx == 0 &&
                              user.x0 == std::round(user.x0) && user.y0 == std::round(user.y0);
  cairo_surface_t* screen = cairo_get_group_target(context);
  double offsetX = 0;
  double offsetY = 0;
  cairo_surface_get_device_offset(screen, &offsetX, &offsetY);
  const std::optional<Pixels> to = Pixels::Of(screen);
  const std::optional<Pixels> from = Pixels::Of(source);
  if (!shiftsByPixels || offsetX != 0 || offsetY != 0 || !KeepsColumnsUpright(transform) || !to ||
      !from) {
    return false;
  }
  const int alpha256 = static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * Whole));
  const PixelBox clip = PixelBox{area.x + static_cast<int>(user.x0),
                                 area.y + static_cast<int>(user.y0), area.width, area.height}
                            .Intersection({0, 0, to->width, to->height});
  if (target.IsEmpty() || alpha256 == 0 || clip.IsEmpty()) return true;

  ShearedPainter(*from, *to, clip, alpha256)
      .Paint(target, Affine::Translation({user.x0, user.y0}) * transform, from->width,
             from->height);
  cairo_surface_mark_dirty(screen);
  return true;
}

}  // namespace Engine
