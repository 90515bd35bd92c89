#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Engine {
class Texture;
}

namespace Quendry {

class FontDef;

/// Prints through the browser: a web page with a canvas for each sheet, and a script that draws on
/// them. Drawing starts on the first sheet.
class WebPrint {
 public:
  static constexpr char Filename[] = "tmpData.html";

  /// Each canvas has `width` by `height` pixels, and is printed at the size given in inches.
  WebPrint(std::string_view title, int width, int height, double widthInches, double heightInches,
           int pageCount);

  /// Such as `18px Lato`.
  static std::string GetWebPrintFont(const FontDef& font);
  /// A string literal such as `"#FF8000"`, without the opacity.
  static std::string GetWebPrintColor(Color color);

  /// Appends a line as it is.
  void Add(std::string_view line);
  /// Counted from 0.
  void SetPage(int pos);
  void TranslateTransform(double x, double y);
  /// In degrees.
  void RotateTransform(double angle);

  /// From its top-left corner. `bold` is not used.
  void DrawString(std::string_view text, double x, double y, std::string_view fontName,
                  double fontSize, bool bold, Color color);
  /// Throws `std::out_of_range` without points, and when the two lists differ in length.
  void DrawPolygon(std::span<const float> pointsX, std::span<const float> pointsY, bool isClosed,
                   Color color, double thickness, Color fill);
  void DrawEllipse(const Rect& bounds, Color color, double thickness, Color fill);
  /// False, and logged, when the texture cannot be encoded.
  bool DrawImage(const Engine::Texture& texture, Rect bounds, bool keepAspectRatio);

  /// Saves the page in the data folder, which may throw `FileError`, and has the system open it.
  void FinishAndPrint(bool closeAndPrintAfterLaunch);

 private:
  std::string _output;
};

}  // namespace Quendry
