/*
 * Turns hexadecimal digits into integers and integers into the short decimal text that PDF
 * operators take, each constructor handing on to the next until the one with four strings stores
 * the result.
 */
#include "pdf/pdf_color.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "base/numbers.h"

namespace Quillet {
namespace {

int HexByte(std::string_view text, size_t index) {
  // Text that is too short becomes "--", which fails to parse and so meets the same exception as a
  // wrong digit.
  const std::string_view digits = text.size() >= 6 ? text.substr(2 * index, 2) : "--";
  unsigned value = 0;
  if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) {
    throw std::invalid_argument("A colour needs six hexadecimal digits");
  }
  return static_cast<int>(value);
}

}  // namespace

PdfColor::PdfColor(std::string red, std::string green, std::string blue, std::string alpha)
    : _red(std::move(red)),
      _green(std::move(green)),
      _blue(std::move(blue)),
      _alpha(std::move(alpha)) {}

PdfColor::PdfColor(int red, int green, int blue, int alpha)
    : PdfColor(FormatColorComponent(red), FormatColorComponent(green), FormatColorComponent(blue),
               FormatColorComponent(alpha)) {}

PdfColor::PdfColor(std::string_view hexColor)
    : PdfColor(HexByte(hexColor, 0), HexByte(hexColor, 1), HexByte(hexColor, 2), 255) {}

// 13 is 5 percent and gives ".05", where the padding keeps it apart from ".5". Both ends are
// clamped, so an alpha of 254 gives "1" and counts as opaque.
std::string PdfColor::FormatColorComponent(int colorValue) {
  const int percent = Base::RoundToInt(static_cast<float>(colorValue) / 255 * 100);
  if (percent < 1) return "0";
  if (percent > 99) return "1";
  return percent % 10 == 0 ? fmt::format(".{}", percent / 10) : fmt::format(".{:02}", percent);
}

}  // namespace Quillet
