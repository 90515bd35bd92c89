#include "pdf/fonts/pdf_font_factory.h"

#include <algorithm>

#include "pdf/fonts/afm_font_reader.h"
#include "pdf/fonts/pdf_predefined_font.h"
#include "pdf/fonts/pdf_true_type_font.h"
#include "pdf/fonts/ttf/ttf_font_reader.h"

namespace Quillet {
namespace {

constexpr std::array<std::string_view, 13> kPredefinedFontName = {
    "None",       "Helvetica",    "Helvetica-Bold",  "Helvetica-Oblique",   "Helvetica-BoldOblique",
    "Courier",    "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique", "Times-Roman",
    "Times-Bold", "Times-Italic", "Times-BoldItalic"};

Ref<PdfAbstractFont> FontFrom(AfmFontReader reader, int fontNumber) {
  return Make<PdfPredefinedFont>(reader.GetFontDefinition(), fontNumber);
}

Ref<PdfAbstractFont> FontFrom(TtfFontReader reader, int fontNumber) {
  return Make<PdfTrueTypeFont>(reader.GetFontDefinition(), fontNumber, reader.GetFontStream());
}

}  // namespace

std::string PdfFontFactory::GetPredefinedFontName(PredefinedFont fontStyle) {
  return std::string(kPredefinedFontName.at(static_cast<size_t>(fontStyle)));
}

bool PdfFontFactory::IsPredefinedFont(std::string_view fontReference) {
  return std::count(kPredefinedFontName.begin() + 1, kPredefinedFontName.end(), fontReference) > 0;
}

Ref<PdfAbstractFont> PdfFontFactory::GetFontObject(const std::string& fontReference, int fontNumber,
                                                   DocumentFontType fontType) {
  if (fontType == DocumentFontType::TrueTypeFont)
    return FontFrom(TtfFontReader(fontReference), fontNumber);
  return FontFrom(AfmFontReader(fontReference), fontNumber);
}

Ref<PdfAbstractFont> PdfFontFactory::GetFontObject(const std::string& fontReference,
                                                   std::string fontData, int fontNumber,
                                                   DocumentFontType fontType) {
  if (fontType == DocumentFontType::TrueTypeFont) {
    return FontFrom(TtfFontReader(fontReference, std::move(fontData)), fontNumber);
  }
  return FontFrom(AfmFontReader(fontReference, std::move(fontData)), fontNumber);
}

std::string PdfFont::GetFontName(PredefinedFont fontType) {
  const bool known =
      fontType >= PredefinedFont::Helvetica && fontType <= PredefinedFont::TimesBoldOblique;
  return known ? PdfFontFactory::GetPredefinedFontName(fontType) : "";
}

}  // namespace Quillet
