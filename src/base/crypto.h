#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/namespaces.h"

namespace Base {

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Standard ciphers and encodings over bytes. Ciphers pad by PKCS#7, and throw `CryptoError` for a
/// key of the wrong length or data that does not decipher.
namespace Crypto {

std::string ToBase64(std::string_view bytes);
/// White space is skipped; anything else that is not Base64 gives none.
std::optional<std::string> FromBase64(std::string_view text);
/// In lower case.
std::string ToHex(std::string_view bytes);

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string RandomBytes(size_t count);

/// PBKDF2 (RFC 2898) with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations,
                      size_t length);

std::string EncryptAes256Cbc(std::string_view bytes, std::string_view key, std::string_view iv);
std::string DecryptAes256Cbc(std::string_view bytes, std::string_view key, std::string_view iv);

/// The key has 16 or 24 bytes.
std::string EncryptTripleDesEcb(std::string_view bytes, std::string_view key);
std::string DecryptTripleDesEcb(std::string_view bytes, std::string_view key);

}  // namespace Crypto
}  // namespace Base
