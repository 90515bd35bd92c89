#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace Engine {

/// One pixel's colour with straight (not premultiplied) alpha.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// The edges of a nine-sliced picture that keep their size when it is stretched, in pixels.
struct SliceBorders {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool IsEmpty() const { return *this == SliceBorders{}; }
  bool operator==(const SliceBorders&) const = default;
};

/// A block of pixels that can be read, written and drawn. Row 0 is the top row. Textures are shared
/// by `std::shared_ptr`; one that came from an asset is shared by all its users, so copy it before
/// writing to it.
///
/// Pixels are stored premultiplied: a translucent pixel reads back with rounded channels, and a
/// fully transparent one as all zero.
class Texture {
 public:
  static constexpr int MaxSide = 16384;

  /// A transparent texture. Each side is kept within 1 to `MaxSide`.
  Texture(int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  const SliceBorders& Borders() const { return _borders; }
  void SetBorders(SliceBorders borders);

  /// Never shared with another texture of this run, so it can key a cache.
  uint64_t Id() const { return _id; }
  /// Rises whenever the texture may look different.
  uint64_t Version() const { return _version; }
  /// Whether every pixel has full alpha.
  bool IsOpaque() const;
  /// A block of pixels that all have full alpha, found about the middle: all of them when the
  /// texture is opaque, and empty when the middle pixel is not. Not always the largest such block.
  PixelBox OpaqueCore() const;

  /// Transparent outside the texture.
  Pixel GetPixel(int x, int y) const;
  /// Replaces pixels without blending. Whatever lies outside the texture is left out.
  void SetPixel(int x, int y, Pixel color);
  void FillRect(int x, int y, int width, int height, Pixel color);
  void Fill(Pixel color);
  /// Changes the size, within the constructor's limits, and makes every pixel transparent.
  void Resize(int width, int height);

  /// All rows without gaps, each pixel a premultiplied 0xAARRGGBB.
  std::span<const uint32_t> Data() const { return _pixels; }
  /// The same for writing. The call counts as a change: ask again for each batch of writes.
  std::span<uint32_t> MutableData();

  /// A smoothly filtered copy of the given size.
  std::shared_ptr<Texture> Scaled(int width, int height) const;
  /// A copy of a block of pixels, transparent where the block leaves this texture.
  std::shared_ptr<Texture> Cropped(int x, int y, int width, int height) const;

  /// The same picture at double density, or null. It is loaded when first asked for, and dropped
  /// when this texture's pixels are written.
  std::shared_ptr<Texture> Twin() const;
  void SetTwin(std::shared_ptr<Texture> twin);
  void SetTwinLoader(std::function<std::shared_ptr<Texture>()> loader);

  /// The memory that the pixels take, those of a loaded twin included.
  size_t ByteSize() const;

 private:
  friend class TextureSurface;
  struct SurfaceCache;

  void OnPixelsChanged();

  int _width = 0;
  int _height = 0;
  std::vector<uint32_t> _pixels;
  std::string _name;
  SliceBorders _borders;
  uint64_t _id;
  uint64_t _version = 0;
  mutable uint64_t _opaqueVersion = 0;
  mutable bool _opaque = false;
  mutable uint64_t _coreVersion = std::numeric_limits<uint64_t>::max();
  mutable PixelBox _core;
  mutable std::shared_ptr<Texture> _twin;
  mutable std::function<std::shared_ptr<Texture>()> _twinLoader;
  std::unique_ptr<SurfaceCache> _surface;
};

}  // namespace Engine
