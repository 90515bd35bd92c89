/*
 * Cleans, measures and crops text one UTF-16 unit at a time, asking the derived font through
 * `CanShow` and `WidthOf`.
 */
#include "pdf/fonts/pdf_abstract_font.h"

#include "base/unicode.h"
#include "pdf/file_structure.h"

namespace Quillet {

std::string PdfAbstractFont::CleanText(std::string_view text) const {
  std::u16string units = ToUtf16(text);
  std::erase_if(units, [this](char16_t unit) { return !CanShow(unit); });
  return ToUtf8(units);
}

int PdfAbstractFont::GetWordWidth(std::string_view word, int fontSize) const {
  double width = 0;
  for (const char16_t unit : ToUtf16(word)) width += WidthOf(unit);
  // Rounds once, after summing, so errors do not add up: five units of 600 at size 12 give 36.
  return RoundToInt(width * fontSize / 1000);
}

std::string PdfAbstractFont::CropWord(std::string_view word, int maxLength, int fontSize) const {
  std::string clean = CleanText(word);
  if (GetWordWidth(clean, fontSize) <= maxLength) return clean;
  std::string cropped;
  // Grows the start until it no longer fits. With every unit 600 wide at size 10, eight letters in
  // 40 points keep three: six units take 36 and a seventh would take 42.
  for (int length = 1; length <= Utf16Length(clean); ++length) {
    std::string longer = Utf16Substring(clean, 0, length) + "...";
    if (GetWordWidth(longer, fontSize) > maxLength) break;
    cropped = std::move(longer);
  }
  return cropped;
}

void PdfAbstractFont::WriteObjects(ObjectWriter& writer) const {
  // Writes one object, matching the default `ObjectCount`; a font that overrides one must override
  // both.
  writer.Write(GetText());
}

}  // namespace Quillet
