/*
 * Builds the text of PDF objects: streams, a standard font and the numbers of a rotation. Each
 * object starts with Lines::Dictionary, which leaves the dictionary open for the caller to add
 * entries and close.
 */
#include "pdf/object_text.h"

#include <cmath>
#include <numbers>

#include "base/numbers.h"
#include "pdf/text_adapter.h"

namespace Quillet {

Lines Lines::Dictionary(int objectId) {
  Lines lines;
  lines.Add("{} 0 obj", objectId).Add("<<");
  return lines;
}

std::string PlainStreamObject(int objectId, std::string_view content,
                              std::string_view afterContent) {
  Lines object = Lines::Dictionary(objectId);
  // The length covers `content` alone; `afterContent` comes after the counted bytes.
  object.Add("/Length {}", content.size()).Add(">>").Add("stream");
  return object.Append(content).Append(afterContent).Add("endstream").Add("endobj").Take();
}

std::string HexStreamObject(int objectId, std::string_view content) {
  Lines object = Lines::Dictionary(objectId);
  // Two hex digits for each byte and one for the closing ">": 3 bytes give 7.
  object.Add("/Filter [/ASCIIHexDecode]").Add("/Length {}", 2 * content.size() + 1).Add(">>");
  object.Add("stream").Append(TextAdapter::HexFormatter(content)).Add(">");
  return object.Add("endstream").Add("endobj").Take();
}

std::string StandardFontObject(int objectId, int fontNumber, std::string_view fontName) {
  return Lines::Dictionary(objectId)
      .Add("/Type /Font")
      .Add("/Subtype /Type1")
      .Add("/Name /F{}", fontNumber)
      .Add("/BaseFont /{}", TextAdapter::CheckName(fontName))
      .Add("/Encoding /WinAnsiEncoding")
      .EndObject();
}

std::string RotationMatrix(int degrees) {
  const double radians = degrees / 180.0 * std::numbers::pi;
  const double cosine = Round(std::cos(radians), 3);
  const double sine = Round(std::sin(radians), 3);
  // The cosine serves as first and last number. 30 degrees give 0.866, -0.5, 0.5 and 0.866, which
  // in PDF's matrix order turns clockwise.
  return fmt::format("{0} {1} {2} {0}", FormatNumber(cosine), FormatNumber(-sine),
                     FormatNumber(sine));
}

}  // namespace Quillet
