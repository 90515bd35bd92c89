#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quendry {

/// A colour of four bytes, alpha first. Whole-number arguments are bytes (0..255); floating-point
/// arguments are fractions (0..1).
struct Color {
  std::uint8_t A = 0;
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;

  static constexpr float Max = 255;

  constexpr Color() = default;
  constexpr Color(int a, int r, int g, int b)
      : A(static_cast<std::uint8_t>(a)),
        R(static_cast<std::uint8_t>(r)),
        G(static_cast<std::uint8_t>(g)),
        B(static_cast<std::uint8_t>(b)) {}
  constexpr Color(int r, int g, int b) : Color(255, r, g, b) {}
  constexpr Color(double a, double r, double g, double b)
      : Color(ToByte(a), ToByte(r), ToByte(g), ToByte(b)) {}
  constexpr Color(double r, double g, double b) : Color(1.0, r, g, b) {}

  static constexpr Color FromArgb(int a, int r, int g, int b) { return {a, r, g, b}; }
  static constexpr Color FromArgb(double a, double r, double g, double b) { return {a, r, g, b}; }
  static constexpr Color FromRgb(int r, int g, int b) { return {r, g, b}; }
  static constexpr Color FromRgb(double r, double g, double b) { return {r, g, b}; }
  /// From a word written 0xAARRGGBB.
  static constexpr Color FromArgb(std::uint32_t argb) {
    return {int(argb >> 24), int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF)};
  }

  /// Reads "#RGB", "#RRGGBB", "#AARRGGBB", "rgb(r,g,b)" (bytes or percentages) or a colour name.
  /// Anything else gives `Colors::Transparent`.
  static Color Parse(std::string_view text);
  /// The channel for a text such as "50%"; 0 when it is no percentage.
  static std::uint8_t ParsePercent(std::string_view text);

  /// A fraction limited to 0..1 as a channel, rounded down.
  static constexpr std::uint8_t ToByte(double fraction) {
    if (fraction >= 1) return 255;
    return fraction > 0 ? static_cast<std::uint8_t>(static_cast<float>(fraction) * Max) : 0;
  }

  [[nodiscard]] constexpr Color Alpha(int a) const { return {a, R, G, B}; }
  [[nodiscard]] constexpr Color Alpha(double a) const { return Alpha(ToByte(a)); }
  /// Moved toward white (up to 1) or black (down to -1).
  [[nodiscard]] Color Brightness(double value) const;

  /// Two thirds of the way to white.
  static Color DisabledColor(Color color);
  /// A lighter tint.
  static Color AccentColor(Color color);
  /// A darker shade.
  static Color ShadowColor(Color color);
  /// An opaque gray of about the same lightness.
  static Color ColorToGrayscale(Color color);

  std::string ToString() const;
  constexpr bool operator==(const Color&) const = default;
};

namespace Colors {

/// Transparent white: what "no colour" means everywhere.
inline constexpr Color Transparent = Color::FromArgb(0x00FFFFFF);
inline constexpr Color Shadow = Color::FromArgb(0x80000000);
inline constexpr Color White = Color::FromArgb(0xFFFFFFFF);
inline constexpr Color Cream = Color::FromArgb(0xFFF6F3F1);
inline constexpr Color LightGray = Color::FromArgb(0xFFD0D0D0);
inline constexpr Color Gray = Color::FromArgb(0xFF808080);
inline constexpr Color DarkGray = Color::FromArgb(0xFF404040);
inline constexpr Color Black = Color::FromArgb(0xFF000000);
inline constexpr Color JetBlack = Color::FromArgb(0xFF202020);
inline constexpr Color Blue = Color::FromArgb(0xFF0000FF);
inline constexpr Color DarkBlue = Color::FromArgb(0xFF4C6084);
inline constexpr Color SkyBlue = Color::FromArgb(0xFF3FA9F5);
inline constexpr Color LightBlue = Color::FromArgb(0xFFADD8E6);
inline constexpr Color Cyan = Color::FromArgb(0xFF00FFFF);
inline constexpr Color Brown = Color::FromArgb(0xFFA52A2A);
inline constexpr Color Green = Color::FromArgb(0xFF008000);
inline constexpr Color LightGreen = Color::FromArgb(0xFF90EE90);
inline constexpr Color Magenta = Color::FromArgb(0xFFFF00FF);
inline constexpr Color Orange = Color::FromArgb(0xFFFFA500);
inline constexpr Color Purple = Color::FromArgb(0xFF800080);
inline constexpr Color Red = Color::FromArgb(0xFFFF0000);
inline constexpr Color Yellow = Color::FromArgb(0xFFFFFF00);
inline constexpr Color HighlightYellow = Color::FromArgb(0xFFFAFA4A);
inline constexpr Color Gold = Color::FromArgb(0xFFFFD700);
inline constexpr Color LightYellow = Color::FromArgb(0xFFFFFFE0);

}  // namespace Colors
}  // namespace Quendry
