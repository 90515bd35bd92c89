#pragma once

#include <string>
#include <string_view>

namespace Quillet {

/// A colour as four ready-made PDF numbers from 0 to 1. With an empty one it is no colour, and
/// nothing is stroked or filled with it.
class PdfColor {
 public:
  static PdfColor NoColor() { return {"", "", "", ""}; }
  static PdfColor Black() { return {"0", "0", "0", "1"}; }
  static PdfColor White() { return {"1", "1", "1", "1"}; }
  static PdfColor Red() { return {"1", "0", "0", "1"}; }
  static PdfColor LightRed() { return {"1", ".75", ".75", "1"}; }
  static PdfColor DarkRed() { return {".5", "0", "0", "1"}; }
  static PdfColor Orange() { return {"1", ".5", "0", "1"}; }
  static PdfColor LightOrange() { return {"1", ".75", "0", "1"}; }
  static PdfColor DarkOrange() { return {"1", ".25", "0", "1"}; }
  static PdfColor Yellow() { return {"1", "1", ".25", "1"}; }
  static PdfColor LightYellow() { return {"1", "1", ".75", "1"}; }
  static PdfColor DarkYellow() { return {"1", "1", "0", "1"}; }
  static PdfColor Blue() { return {"0", "0", "1", "1"}; }
  static PdfColor LightBlue() { return {".1", ".3", ".75", "1"}; }
  static PdfColor DarkBlue() { return {"0", "0", ".5", "1"}; }
  static PdfColor Green() { return {"0", "1", "0", "1"}; }
  static PdfColor LightGreen() { return {".75", "1", ".75", "1"}; }
  static PdfColor DarkGreen() { return {"0", ".5", "0", "1"}; }
  static PdfColor Cyan() { return {"0", ".5", "1", "1"}; }
  static PdfColor LightCyan() { return {".2", ".8", "1", "1"}; }
  static PdfColor DarkCyan() { return {"0", ".4", ".8", "1"}; }
  static PdfColor Purple() { return {".5", "0", "1", "1"}; }
  static PdfColor LightPurple() { return {".75", ".45", ".95", "1"}; }
  static PdfColor DarkPurple() { return {".4", ".1", ".5", "1"}; }
  static PdfColor Gray() { return {".5", ".5", ".5", "1"}; }
  static PdfColor LightGray() { return {".75", ".75", ".75", "1"}; }
  static PdfColor DarkGray() { return {".25", ".25", ".25", "1"}; }

  /// A value from 0 to 255 in hundredths, such as ".5" for 128.
  static std::string FormatColorComponent(int colorValue);

  PdfColor(std::string red, std::string green, std::string blue, std::string alpha);
  /// From 0 to 255.
  PdfColor(int red, int green, int blue, int alpha);
  /// From "RRGGBB". Throws `std::invalid_argument` for anything else.
  explicit PdfColor(std::string_view hexColor);

  const std::string& RColor() const { return _red; }
  const std::string& GColor() const { return _green; }
  const std::string& BColor() const { return _blue; }
  const std::string& Alpha() const { return _alpha; }

  bool IsColor() const {
    return !_red.empty() && !_green.empty() && !_blue.empty() && !_alpha.empty();
  }
  bool IsOpaque() const { return _alpha == "1"; }

  /// Red, green and blue with blanks between them.
  std::string Components() const { return _red + " " + _green + " " + _blue; }
  /// The operator that selects the colour, without a line end.
  std::string GetText(bool forStroke) const { return Components() + (forStroke ? " RG" : " rg"); }

  bool operator==(const PdfColor&) const = default;

 private:
  std::string _red;
  std::string _green;
  std::string _blue;
  std::string _alpha;
};

}  // namespace Quillet
