/*
 * Decodes and encodes JPEG through libjpeg. `Decoder` and `Encoder` keep the codec and its buffers
 * as members, so these outlive a jump out of a method and are released by the destructors.
 * Decoding reads the header first, so that the size is checked before a texture is allocated, and
 * then writes rows straight into that texture. Encoding lays each row over white before handing it
 * to libjpeg.
 */
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// These two need <cstdio> first, and this order.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "engine/image/decoders.h"
#include "engine/image/image_codec.h"

namespace Engine {
namespace {

/// From this quality on, colour is kept at full resolution, which keeps thin lines clean in print.
constexpr int FullColorQuality = 90;

/// libjpeg reports failure by a jump, so the functions that call `setjmp` own nothing that has a
/// destructor.
struct ErrorTrap : jpeg_error_mgr {
  std::jmp_buf failed;

  ErrorTrap() {
    // Fills in every handler, so the two replacements have to follow it. The standard `error_exit`
    // would end the process.
    jpeg_std_error(this);
    error_exit = Fail;
    emit_message = OnMessage;
  }

  [[noreturn]] static void Fail(j_common_ptr codec) {
    // The cast holds because `Decoder` and `Encoder` point `err` at their own `ErrorTrap`.
    std::longjmp(static_cast<ErrorTrap*>(codec->err)->failed, 1);
  }

  /// A file that ends early is only a warning to libjpeg, which would fill the rest with grey.
  static void OnMessage(j_common_ptr codec, int) {
    // Other warnings and trace messages are dropped, so a file that causes only those still
    // decodes.
    if (codec->err->msg_code == JWRN_JPEG_EOF) Fail(codec);
  }
};

struct Decoder {
  ErrorTrap trap;
  jpeg_decompress_struct codec{};

  // Set before the codec is created, since creation already reports its errors through `err`.
  Decoder() { codec.err = &trap; }
  // Also runs when creation failed; the zeroed codec then has nothing to release.
  ~Decoder() { jpeg_destroy_decompress(&codec); }

  bool ReadHeader(std::string_view bytes) {
    if (setjmp(trap.failed)) return false;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return jpeg_read_header(&codec, TRUE) == JPEG_HEADER_OK;
  }

  // Call after `ReadHeader` has succeeded, with room for width times height pixels.
  bool ReadPixels(uint32_t* pixels) {
    // Set anew, because the jump target from `ReadHeader` became invalid when that method
    // returned.
    if (setjmp(trap.failed)) return false;
    // Has to come after the header, which sets a default, and before decompression starts. This
    // format fills alpha with 0xFF, so the pixels need no premultiplying.
    codec.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&codec);
    while (codec.output_scanline < codec.output_height) {
      uint32_t* line = pixels + size_t{codec.output_scanline} * codec.output_width;
      auto* row = reinterpret_cast<JSAMPROW>(line);
      jpeg_read_scanlines(&codec, &row, 1);
    }
    return true;
  }
};

uint32_t OverWhite(uint32_t premultiplied) {
  // Adds the missing coverage to all four bytes at once: 0x80400000 lacks 0x7F and becomes
  // 0xFFBF7F7F. No byte overflows, as a premultiplied channel never exceeds alpha.
  const uint32_t uncovered = 0xFF - (premultiplied >> 24);
  return premultiplied + uncovered * 0x01010101;
}

struct Encoder {
  ErrorTrap trap;
  jpeg_compress_struct codec{};
  // Allocated by libjpeg with `malloc`, hence the `free` in the destructor.
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // A member rather than a local of `Write`, where a jump would skip its destructor.
  std::vector<uint32_t> line;

  Encoder() { codec.err = &trap; }
  ~Encoder() {
    jpeg_destroy_compress(&codec);
    std::free(bytes);
  }

  bool Write(const Texture& texture, int quality) {
    if (setjmp(trap.failed)) return false;
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &bytes, &size);
    codec.image_width = texture.Width();
    codec.image_height = texture.Height();
    codec.input_components = 4;
    codec.in_color_space = JCS_EXT_BGRX;
    // Derives its settings from the input colour space, so that comes before it; quality and
    // sampling come after it, or they would be overwritten.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    if (quality >= FullColorQuality) {
      // The default samples brightness 2x2 against 1x1 for colour. Making both 1x1 stops colour
      // from being halved.
      codec.comp_info[0].h_samp_factor = 1;
      codec.comp_info[0].v_samp_factor = 1;
    }

    jpeg_start_compress(&codec, TRUE);
    line.resize(codec.image_width);
    while (codec.next_scanline < codec.image_height) {
      const auto source = texture.Data().subspan(codec.next_scanline * line.size(), line.size());
      std::ranges::transform(source, line.begin(), OverWhite);
      auto* row = reinterpret_cast<JSAMPROW>(line.data());
      jpeg_write_scanlines(&codec, &row, 1);
    }
    // Only now does `size` hold the length of the finished file.
    jpeg_finish_compress(&codec);
    return true;
  }
};

}  // namespace

std::shared_ptr<Texture> DecodeJpeg(std::string_view bytes) {
  Decoder decoder;
  if (!decoder.ReadHeader(bytes)) return nullptr;
  if (!IsDecodableSize(decoder.codec.image_width, decoder.codec.image_height)) return nullptr;
  auto texture = std::make_shared<Texture>(decoder.codec.image_width, decoder.codec.image_height);
  return decoder.ReadPixels(texture->MutableData().data()) ? texture : nullptr;
}

std::string EncodeJpeg(const Texture& texture, int quality) {
  Encoder encoder;
  if (!encoder.Write(texture, std::clamp(quality, 1, 100))) {
    throw std::runtime_error("Cannot encode a JPEG picture");
  }
  // Copies the bytes before `encoder` goes and frees them.
  return {reinterpret_cast<const char*>(encoder.bytes), encoder.size};
}

}  // namespace Engine
