/*
 * Reads colours from text and derives tints, shades and grays from them. `Parse` picks the hex,
 * rgb or name reader by how the text begins and ends, and text that cannot be read gives a
 * transparent colour. The derived colours work channel by channel in whole bytes, so their results
 * are cut, not exact.
 */
#include "ui/values/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/numbers.h"
#include "base/strings.h"
#include "frame/logs/error.h"

namespace Quendry {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t argb;
};

// Names must be in lower case here, since `ParseName` lowers the text before it looks for an exact
// match.
constexpr NamedColor NamedColors[] = {
    {"black", 0xFF000000},  {"white", 0xFFFFFFFF},       {"gray", 0xFF808080},
    {"silver", 0xFFC0C0C0}, {"green", 0xFF008000},       {"dark-green", 0xFF006400},
    {"lime", 0xFF00FF00},   {"red", 0xFFFF0000},         {"dark-red", 0xFF8B0000},
    {"orange", 0xFFFFA500}, {"dark-orange", 0xFFFF8C00}, {"maroon", 0xFF800000},
    {"yellow", 0xFFFFFF00}, {"olive", 0xFF808000},       {"blue", 0xFF0000FF},
    {"navy", 0xFF000080},   {"dark-blue", 0xFF00008B},   {"teal", 0xFF008080},
    {"aqua", 0xFF00FFFF},   {"purple", 0xFF800080},      {"fuchsia", 0xFFFF00FF},
};

constexpr std::string_view RgbPrefix = "rgb(";

// Alpha is kept as it is. The results are cast to bytes without a check, so `map` must stay within
// 0..255.
template <class Mapping>
Color MapChannels(Color color, Mapping map) {
  return {color.A, map(color.R), map(color.G), map(color.B)};
}

Color LogMalformed(std::string_view text) {
  Error::WriteLine("Color.Parse error: {}", text);
  return Colors::Transparent;
}

std::optional<Color> ParseHexDigits(std::string_view digits) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // Parsing stops at the first character that is no hex digit, so the whole text is valid only if
  // the end was reached. Empty or overlong text is turned away by its length below.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;

  const auto doubledDigit = [value](int shift) {
    // Times 17 repeats a hex digit: in "#F80", F becomes 255 (FF) and 8 becomes 136 (88).
    return static_cast<int>(value >> shift & 15) * 17;
  };
  switch (digits.size()) {
    case 3:
      return Color(doubledDigit(8), doubledDigit(4), doubledDigit(0));
    case 6:
      // Six digits leave the alpha byte 0, which would make the colour transparent.
      return Color::FromArgb(value).Alpha(255);
    case 8:
      return Color::FromArgb(value);
    default:
      return std::nullopt;
  }
}

std::optional<int> PercentChannel(std::string_view text) {
  const std::optional<double> percent = ParseDouble(text.substr(0, text.size() - 1));
  if (!percent) return std::nullopt;
  // Percentages beyond the range are limited, so "150%" gives 255.
  return std::clamp(ToInt(*percent * 255 / 100), 0, 255);
}

std::optional<int> ParseChannel(std::string_view text) {
  if (text.ends_with('%')) return PercentChannel(text);
  const std::optional<int> value = ParseInt(text);
  // An empty optional compares less than 0 and so fails too. Unlike a percentage, a plain number
  // out of range is refused: "300" gives nothing.
  return value >= 0 && value <= 255 ? value : std::nullopt;
}

Color ParseRgb(std::string_view text) {
  // The caller has checked the prefix and the closing bracket, so the length cannot fall below
  // zero; "rgb()" leaves an empty list.
  const std::string_view list = text.substr(RgbPrefix.size(), text.size() - RgbPrefix.size() - 1);
  const std::vector<std::string> parts = Split(list, ',');
  if (parts.size() != 3) return Colors::Transparent;

  const std::optional<int> red = ParseChannel(parts[0]);
  const std::optional<int> green = ParseChannel(parts[1]);
  const std::optional<int> blue = ParseChannel(parts[2]);
  return red && green && blue ? Color(*red, *green, *blue) : LogMalformed(text);
}

Color ParseName(std::string_view text) {
  const std::string name = ToLower(text);
  const auto* named = std::ranges::find(NamedColors, name, &NamedColor::name);
  if (named != std::end(NamedColors)) return Color::FromArgb(named->argb);
  Error::WriteLine("SVGUtils.ParseColor Unsupported color: {}", text);
  return Colors::Transparent;
}

}  // namespace

Color Color::Parse(std::string_view text) {
  if (text.empty()) return LogMalformed(text);
  if (text.starts_with('#')) {
    const std::optional<Color> color = ParseHexDigits(text.substr(1));
    return color ? *color : LogMalformed(text);
  }
  return text.starts_with(RgbPrefix) && text.ends_with(')') ? ParseRgb(text) : ParseName(text);
}

std::uint8_t Color::ParsePercent(std::string_view text) {
  return static_cast<std::uint8_t>(PercentChannel(text).value_or(0));
}

Color Color::Brightness(double value) const {
  const auto amount = static_cast<float>(std::clamp(value, -1.0, 1.0));
  return MapChannels(*this, [amount](int channel) {
    const float fraction = static_cast<float>(channel) / Max;
    // A positive amount covers that part of the way to white, a negative one takes that part away.
    // At 0.5 a channel of 0 becomes 127; at -0.5, 255 becomes 127.
    return ToByte(amount >= 0 ? fraction + amount * (1 - fraction) : (1 + amount) * fraction);
  });
}

Color Color::DisabledColor(Color color) {
  // Divides the distance to white by three: 0 becomes 170, and 255 stays.
  return MapChannels(color, [](int channel) { return 255 - (255 - channel) / 3; });
}

Color Color::AccentColor(Color color) {
  // Squeezes the channel into the upper half: 0 becomes 128, and 255 stays.
  return MapChannels(color, [](int channel) { return channel / 2 + 128; });
}

Color Color::ShadowColor(Color color) {
  return MapChannels(color, [](int channel) { return channel / 2; });
}

Color Color::ColorToGrayscale(Color color) {
  // Two percent of white are mixed in.
  const int average = (color.R + color.G + color.B) / 3;
  // Black becomes 5 rather than 0, while white stays 255. The source's alpha is dropped.
  const int gray = (average * 98 + 255 * 2) / 100;
  return {gray, gray, gray};
}

std::string Color::ToString() const {
  return fmt::format("[Color: A={}, R={}, G={}, B={}]", A, R, G, B);
}

}  // namespace Quendry
