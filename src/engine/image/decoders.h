#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/image/texture.h"

namespace Engine {

/// Whether a picture of the size that a file claims may be allocated. The limit admits a camera's
/// photograph and keeps a few forged bytes from taking a gigabyte.
constexpr bool IsDecodableSize(uint64_t width, uint64_t height) {
  constexpr uint64_t MaxPixels = 64'000'000;
  return width >= 1 && height >= 1 && width <= Texture::MaxSide && height <= Texture::MaxSide &&
         width * height <= MaxPixels;
}

/// The two halves of `DecodeImage`; null for a file that cannot be decoded.
std::shared_ptr<Texture> DecodePng(std::string_view bytes);
std::shared_ptr<Texture> DecodeJpeg(std::string_view bytes);

}  // namespace Engine
