#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture;

/// Decodes the bytes of a PNG or JPEG file, whichever they are. Gives null, without logging, for
/// anything else, for a damaged file and for a picture too large to hold.
std::shared_ptr<Texture> DecodeImage(std::string_view bytes);

/// The bytes of a PNG file with the texture's colours and alpha.
std::string EncodePng(const Texture& texture);

/// The bytes of a baseline RGB JPEG file; quality runs from 1 to 100. JPEG has no alpha, so
/// translucent pixels are laid over white.
std::string EncodeJpeg(const Texture& texture, int quality = 75);

}  // namespace Engine
