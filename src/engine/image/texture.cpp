/*
 * Keeps a texture's pixels together with what is derived from them: a Cairo surface, the opacity,
 * the opaque core and the double-density twin. `Resize`, `MutableData` and `ForWriting` go through
 * `OnPixelsChanged`, which raises the version and drops the surface and the twin. Opacity and core
 * instead remember the version they were computed for and are recomputed on demand when it
 * differs. `Scaled` draws through Cairo and `Cropped` copies rows, each into a new texture.
 */
#include "engine/image/texture.h"

#include <cairo.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/image/premultiply.h"
#include "engine/image/texture_surface.h"

namespace Engine {
namespace {

constexpr int BytesPerPixel = 4;

// Ids start at 1, so 0 never names a texture.
uint64_t NextId() {
  static uint64_t last = 0;
  return ++last;
}

/// The part of [start, start + length) that lies in [0, limit).
struct Span {
  int begin;
  int end;

  // `begin` is the lower bound of `end`, so a negative length or a block outside gives an empty
  // span. A start of -3 with length 10 and limit 5 gives [0, 5); a start of 8 gives [5, 5). The
  // sum is 64-bit to avoid overflow.
  Span(int start, int length, int limit)
      : begin(std::clamp(start, 0, limit)),
        end(static_cast<int>(std::clamp<int64_t>(int64_t{start} + length, begin, limit))) {}
};

}  // namespace

// The surface points into the texture's pixel vector without a copy, so it has to be dropped
// before that vector is reallocated.
struct Texture::SurfaceCache {
  cairo_surface_t* surface = nullptr;

  ~SurfaceCache() { Drop(); }

  void Drop() {
    if (surface == nullptr) return;
    // Finishing cuts off any pattern that still refers to the pixels.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    surface = nullptr;
  }

  cairo_surface_t* Get(const Texture& texture, cairo_format_t format) {
    // The format can change without a new version: after `ForWriting`, a texture that was drawn
    // fully opaque is next read as RGB24, which replaces the ARGB32 surface.
    if (surface != nullptr && cairo_image_surface_get_format(surface) == format) return surface;
    Drop();
    // Cairo takes only a mutable pointer, even for a surface that is just read.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(texture._pixels.data()));
    surface = cairo_image_surface_create_for_data(bytes, format, texture._width, texture._height,
                                                  texture._width * BytesPerPixel);
    return surface;
  }
};

// The surface cache has to exist before `Resize`, which drops its surface. `Resize` also raises
// the version to 1, so the initial `_opaqueVersion` of 0 counts as stale.
Texture::Texture(int width, int height) : _id(NextId()), _surface(new SurfaceCache) {
  Resize(width, height);
}

// Defined here, where `SurfaceCache` is a complete type. `_surface` is declared last and so goes
// before the pixels it points to.
Texture::~Texture() = default;

void Texture::SetBorders(SliceBorders borders) {
  _borders = borders;
  // The pixels are the same, so the surface and the twin stay.
  ++_version;
}

bool Texture::IsOpaque() const {
  if (_opaqueVersion != _version) {
    _opaque = std::ranges::all_of(_pixels, [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
    _opaqueVersion = _version;
  }
  return _opaque;
}

PixelBox Texture::OpaqueCore() const {
  if (_coreVersion == _version) return _core;
  _coreVersion = _version;
  const PixelBox whole{0, 0, _width, _height};
  if (IsOpaque()) return _core = whole;

  const auto opaque = [this](int x, int y) {
    return _pixels[static_cast<size_t>(y) * _width + x] >> 24 == 0xFF;
  };
  const int middleX = _width / 2;
  const int middleY = _height / 2;
  // The opaque run of a row through the middle column, within [left, right).
  const auto runOf = [&](int y, int left, int right) {
    // An empty run marks a row whose middle pixel is not fully opaque; the box cannot grow past
    // it.
    if (!opaque(middleX, y)) return std::pair{middleX, middleX};
    int from = middleX;
    int to = middleX + 1;
    while (from > left && opaque(from - 1, y)) --from;
    while (to < right && opaque(to, y)) ++to;
    return std::pair{from, to};
  };
  // Grows from the middle row a row at a time, on the side that stays wider, and keeps the largest
  // box on the way. Each row is read at most twice, and no further than the box is wide.
  auto [left, right] = runOf(middleY, 0, _width);
  int top = middleY;
  int bottom = middleY + 1;
  PixelBox best = left < right ? PixelBox::FromEdges(left, top, right, bottom) : PixelBox{};
  // Each new run lies within the old one, so the box only narrows as it gets taller. The loop ends
  // when both neighbours are blocked or beyond the edge, which makes the run empty.
  while (left < right) {
    const auto up = top > 0 ? runOf(top - 1, left, right) : std::pair{0, 0};
    const auto down = bottom < _height ? runOf(bottom, left, right) : std::pair{0, 0};
    const bool upward = up.second - up.first >= down.second - down.first;
    std::tie(left, right) = upward ? up : down;
    if (upward) {
      --top;
    } else {
      ++bottom;
    }
    const PixelBox box = PixelBox::FromEdges(left, top, right, bottom);
    // Growing can lose area for a while: 10x3 has 30 pixels, 6x4 only 24, but 6x6 has 36 and wins.
    if (Area(box) > Area(best)) best = box;
  }
  return _core = best;
}

Pixel Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
  return Unpremultiply(_pixels[static_cast<size_t>(y) * _width + x]);
}

void Texture::SetPixel(int x, int y, Pixel color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  // Each call raises the version and drops the surface and twin, so take `MutableData` once when
  // writing many pixels.
  MutableData()[static_cast<size_t>(y) * _width + x] = Premultiply(color);
}

void Texture::FillRect(int x, int y, int width, int height, Pixel color) {
  const Span columns(x, width, _width);
  const Span rows(y, height, _height);
  const uint32_t value = Premultiply(color);
  // Counts as a change even if the clipped rectangle is empty.
  uint32_t* pixels = MutableData().data();
  for (int row = rows.begin; row < rows.end; ++row) {
    uint32_t* line = pixels + static_cast<size_t>(row) * _width;
    std::fill(line + columns.begin, line + columns.end, value);
  }
}

void Texture::Fill(Pixel color) {
  FillRect(0, 0, _width, _height, color);
}

void Texture::Resize(int width, int height) {
  // Comes first, so that the surface is finished while the old pixels still exist.
  OnPixelsChanged();
  _width = std::clamp(width, 1, MaxSide);
  _height = std::clamp(height, 1, MaxSide);
  _pixels.assign(static_cast<size_t>(_width) * _height, 0);
}

std::span<uint32_t> Texture::MutableData() {
  OnPixelsChanged();
  return _pixels;
}

// Has to run before the pixels are written. The twin goes too, since it would still show the old
// picture.
void Texture::OnPixelsChanged() {
  ++_version;
  _surface->Drop();
  _twin = nullptr;
  _twinLoader = nullptr;
}

std::shared_ptr<Texture> Texture::Scaled(int width, int height) const {
  auto copy = std::make_shared<Texture>(width, height);
  // The twin's extra detail helps only when enlarging. Compares the copy's sides, which the
  // constructor may have clamped.
  const bool enlarges = copy->_width > _width || copy->_height > _height;
  const std::shared_ptr<Texture> twin = enlarges ? Twin() : nullptr;
  const Texture& source = twin ? *twin : *this;

  cairo_t* context = cairo_create(TextureSurface::ForWriting(*copy));
  // The factor is relative to the source in use: from 100 to 150 pixels with a 200-pixel twin it
  // is 0.75.
  cairo_scale(context, static_cast<double>(copy->_width) / source._width,
              static_cast<double>(copy->_height) / source._height);
  cairo_set_source_surface(context, TextureSurface::ForReading(source), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
  // Repeats the edge pixels outwards; otherwise the filter would mix in transparency along the
  // border.
  cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
  cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
  cairo_paint(context);
  cairo_destroy(context);
  return copy;
}

std::shared_ptr<Texture> Texture::Cropped(int x, int y, int width, int height) const {
  auto copy = std::make_shared<Texture>(width, height);
  const Span columns(x, copy->_width, _width);
  const Span rows(y, copy->_height, _height);
  // With no columns in common, the offset `columns.begin - x` below could point outside the copy's
  // row.
  if (columns.begin == columns.end) return copy;
  for (int row = rows.begin; row < rows.end; ++row) {
    const uint32_t* from = _pixels.data() + static_cast<size_t>(row) * _width;
    uint32_t* to = copy->_pixels.data() + static_cast<size_t>(row - y) * copy->_width;
    // For x = -2 and width 5 on a wide texture, columns 0 to 2 land at 2 to 4, and the first two
    // stay transparent.
    std::copy(from + columns.begin, from + columns.end, to + (columns.begin - x));
  }
  return copy;
}

std::shared_ptr<Texture> Texture::Twin() const {
  // The loader is cleared before it runs, so it is called once even if it gives null or throws.
  if (_twinLoader) _twin = std::exchange(_twinLoader, nullptr)();
  return _twin;
}

void Texture::SetTwin(std::shared_ptr<Texture> twin) {
  _twinLoader = nullptr;
  _twin = std::move(twin);
  // The picture may look different at double density, so caches keyed by version have to notice.
  ++_version;
}

void Texture::SetTwinLoader(std::function<std::shared_ptr<Texture>()> loader) {
  // Removes an earlier twin and raises the version; the loader is set afterwards, because
  // `SetTwin` clears it.
  SetTwin(nullptr);
  _twinLoader = std::move(loader);
}

size_t Texture::ByteSize() const {
  // Does not run a waiting loader, so the size can grow after the first call of `Twin`.
  return _pixels.size() * BytesPerPixel + (_twin ? _twin->ByteSize() : 0);
}

cairo_surface_t* TextureSurface::ForReading(const Texture& texture) {
  const cairo_format_t format = texture.IsOpaque() ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
  return texture._surface->Get(texture, format);
}

cairo_surface_t* TextureSurface::ForWriting(Texture& texture) {
  texture.OnPixelsChanged();
  return texture._surface->Get(texture, CAIRO_FORMAT_ARGB32);
}

}  // namespace Engine
