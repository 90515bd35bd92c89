#include "base/random.h"

#include <fmt/format.h>

#include "base/crypto.h"

namespace Base {

RandomGenerator& RandomGenerator::Shared() {
  static RandomGenerator generator(std::random_device{}());
  return generator;
}

int RandomGenerator::Next(int first, int limit) {
  if (limit <= first) return first;
  return std::uniform_int_distribution<int>(first, limit - 1)(_engine);
}

double RandomGenerator::NextDouble() {
  return static_cast<double>(_engine() >> 11) * 0x1p-53;
}

std::string NewCompactGuid() {
  std::string bytes = Crypto::RandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4: random.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // The variant of RFC 4122.
  return Crypto::ToHex(bytes);
}

std::string NewGuid() {
  const std::string digits = NewCompactGuid();
  return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4),
                     digits.substr(12, 4), digits.substr(16, 4), digits.substr(20));
}

}  // namespace Base
