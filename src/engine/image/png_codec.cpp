/*
 * Reads and writes PNG through libpng's simplified interface, converting between its straight
 * alpha and the texture's premultiplied pixels. Decoding checks the size from the header, reads
 * into the new texture and premultiplies in place. Encoding converts into a separate buffer, so
 * the texture stays unchanged. A failure gives null when decoding and throws when encoding.
 */
#include <png.h>

#include <bit>
#include <stdexcept>

#include "engine/image/decoders.h"
#include "engine/image/image_codec.h"
#include "engine/image/premultiply.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "BGRA bytes must read as 0xAARRGGBB");

// Frees libpng's state on every way out, such as the early return for a picture that is too large.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(this); }
};

void PremultiplyAll(std::span<uint32_t> pixels) {
  for (uint32_t& pixel : pixels) {
    const auto alpha = static_cast<uint8_t>(pixel >> 24);
    // Full alpha leaves the channels as they are.
    if (alpha == 0xFF) continue;
    pixel = Premultiply({static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                         static_cast<uint8_t>(pixel), alpha});
  }
}

}  // namespace

std::shared_ptr<Texture> DecodePng(std::string_view bytes) {
  PngImage image;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  if (!IsDecodableSize(image.width, image.height)) return nullptr;

  auto texture = std::make_shared<Texture>(image.width, image.height);
  const std::span<uint32_t> pixels = texture->MutableData();
  // Set after the header has been read, because that step stores the file's own format here.
  image.format = PNG_FORMAT_BGRA;
  // Takes 16-bit files without colour information as sRGB; libpng would otherwise assume linear
  // light and change their brightness.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return nullptr;
  PremultiplyAll(pixels);
  return texture;
}

std::string EncodePng(const Texture& texture) {
  std::vector<Pixel> pixels(texture.Data().size());
  std::ranges::transform(texture.Data(), pixels.begin(), Unpremultiply);

  PngImage image;
  image.width = texture.Width();
  image.height = texture.Height();
  image.format = PNG_FORMAT_RGBA;
  // An upper bound for the file. The write replaces `size` with the true length, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("Cannot encode a PNG picture: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace Engine
