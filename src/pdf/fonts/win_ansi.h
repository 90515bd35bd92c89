#pragma once

#include <optional>
#include <string_view>

namespace Quillet {

/// A character's byte in WinAnsiEncoding, which is Windows code page 1252.
constexpr std::optional<int> WinAnsiCode(char16_t unit) {
  // The characters of the codes 128 to 159, with a blank for each code that has none.
  constexpr std::u16string_view kHighCodes = u"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
  static_assert(kHighCodes.size() == 32);
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
  const size_t index = kHighCodes.find(unit);
  if (index == std::u16string_view::npos) return std::nullopt;
  return 0x80 + static_cast<int>(index);
}

}  // namespace Quillet
