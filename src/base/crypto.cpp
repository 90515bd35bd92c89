#include "base/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <algorithm>
#include <memory>

namespace Base::Crypto {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, algorithm, nullptr)) {
    throw CryptoError("The digest is not available");
  }
  return digest;
}

std::string RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view bytes,
                      std::string_view key, std::string_view iv) {
  if (Length(key) != EVP_CIPHER_get_key_length(cipher) ||
      Length(iv) != EVP_CIPHER_get_iv_length(cipher)) {
    throw CryptoError("The key has the wrong length");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv),
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), Writable(result), &body, Bytes(bytes), Length(bytes)) ||
      !EVP_CipherFinal_ex(context.get(), Writable(result) + body, &tail)) {
    throw CryptoError("The data does not fit the cipher or its key");
  }
  result.resize(body + tail);
  return result;
}

const EVP_CIPHER* TripleDesFor(std::string_view key) {
  return key.size() == 16 ? EVP_des_ede_ecb() : EVP_des_ede3_ecb();
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
  if (padding > 2 || std::ranges::count(digits, '=') != static_cast<ptrdiff_t>(padding)) {
    return std::nullopt;
  }
  std::string bytes(digits.size(), '\0');
  const int length = EVP_DecodeBlock(Writable(bytes), Bytes(digits), Length(digits));
  if (length != Length(digits) / 4 * 3 || digits.size() % 4 != 0) return std::nullopt;
  bytes.resize(length - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string Md5(std::string_view bytes) {
  return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
  return Digest(EVP_sha256(), bytes);
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (getrandom(bytes.data(), count, 0) != static_cast<ssize_t>(count)) {
    throw CryptoError("The system gave no random bytes");
  }
  return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations,
                      size_t length) {
  std::string key(length, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), Bytes(salt), Length(salt),
                              iterations, Length(key), Writable(key))) {
    throw CryptoError("No key could be derived");
  }
  return key;
}

std::string EncryptAes256Cbc(std::string_view bytes, std::string_view key, std::string_view iv) {
  return RunCipher(EVP_aes_256_cbc(), Direction::Encrypt, bytes, key, iv);
}

std::string DecryptAes256Cbc(std::string_view bytes, std::string_view key, std::string_view iv) {
  return RunCipher(EVP_aes_256_cbc(), Direction::Decrypt, bytes, key, iv);
}

std::string EncryptTripleDesEcb(std::string_view bytes, std::string_view key) {
  return RunCipher(TripleDesFor(key), Direction::Encrypt, bytes, key, {});
}

std::string DecryptTripleDesEcb(std::string_view bytes, std::string_view key) {
  return RunCipher(TripleDesFor(key), Direction::Decrypt, bytes, key, {});
}

}  // namespace Base::Crypto
