/*
 * Chooses the decoder by the signature at the start of the bytes; input that matches neither,
 * empty input included, gives null.
 */
#include "engine/image/image_codec.h"

#include "engine/image/decoders.h"

namespace Engine {

std::shared_ptr<Texture> DecodeImage(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes);
  return nullptr;
}

}  // namespace Engine
