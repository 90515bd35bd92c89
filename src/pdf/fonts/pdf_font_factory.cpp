/*
 * Picks a reader for a font source and builds the font object that suits it. The document type
 * chooses the reader, and the reader's own class then chooses between an embedded TrueType font
 * and a named standard font. Overloads with `fontData` hand the bytes to the reader instead of
 * having it find them by reference.
 */
#include "pdf/fonts/pdf_font_factory.h"

#include <algorithm>

#include "pdf/fonts/afm_font_reader.h"
#include "pdf/fonts/pdf_predefined_font.h"
#include "pdf/fonts/pdf_true_type_font.h"
#include "pdf/fonts/ttf/ttf_font_reader.h"

namespace Quillet {
namespace {

// Indexed by the value of `PredefinedFont`, which starts at 1, so "None" fills place 0. The order
// must follow the enumeration.
constexpr std::array<std::string_view, 13> kPredefinedFontName = {
    "None",       "Helvetica",    "Helvetica-Bold",  "Helvetica-Oblique",   "Helvetica-BoldOblique",
    "Courier",    "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique", "Times-Roman",
    "Times-Bold", "Times-Italic", "Times-BoldItalic"};

Ref<PdfAbstractFont> FontFrom(FontReader& reader, int fontNumber) {
  // Only a TrueType reader has a font stream, which the font needs later to embed its glyphs.
  if (const auto* trueType = dynamic_cast<const TtfFontReader*>(&reader)) {
    return Make<PdfTrueTypeFont>(reader.GetFontDefinition(), fontNumber, trueType->GetFontStream());
  }
  return Make<PdfPredefinedFont>(reader.GetFontDefinition(), fontNumber);
}

}  // namespace

std::string PdfFontFactory::GetPredefinedFontName(PredefinedFont fontStyle) {
  // A value past the table makes `at` throw `std::out_of_range`, and 0 gives "None".
  // `PdfFont::GetFontName` checks the range first and gives the empty text instead.
  return std::string(kPredefinedFontName.at(static_cast<size_t>(fontStyle)));
}

bool PdfFontFactory::IsPredefinedFont(std::string_view fontReference) {
  // Starts at the second entry so that "None" does not count as a font. The match is exact,
  // including case.
  return std::count(kPredefinedFontName.begin() + 1, kPredefinedFontName.end(), fontReference) > 0;
}

std::unique_ptr<FontReader> PdfFontFactory::GetFontReader(const std::string& fontReference,
                                                          DocumentFontType fontType) {
  if (fontType == DocumentFontType::TrueTypeFont) {
    return std::make_unique<TtfFontReader>(fontReference);
  }
  // This constructor fetches the metrics at once, so a missing resource throws here and not when
  // the definition is read.
  return std::make_unique<AfmFontReader>(fontReference);
}

std::unique_ptr<FontReader> PdfFontFactory::GetFontReader(const std::string& fontReference,
                                                          std::string fontData,
                                                          DocumentFontType fontType) {
  if (fontType == DocumentFontType::TrueTypeFont) {
    return std::make_unique<TtfFontReader>(fontReference, std::move(fontData));
  }
  return std::make_unique<AfmFontReader>(fontReference, std::move(fontData));
}

Ref<PdfAbstractFont> PdfFontFactory::GetFontObject(const std::string& fontReference, int fontNumber,
                                                   DocumentFontType fontType) {
  // The reader is destroyed at the end of this statement, so the font must not keep a reference to
  // it.
  return FontFrom(*GetFontReader(fontReference, fontType), fontNumber);
}

Ref<PdfAbstractFont> PdfFontFactory::GetFontObject(const std::string& fontReference,
                                                   std::string fontData, int fontNumber,
                                                   DocumentFontType fontType) {
  return FontFrom(*GetFontReader(fontReference, std::move(fontData), fontType), fontNumber);
}

std::string PdfFont::GetFontName(PredefinedFont fontType) {
  const bool known =
      fontType >= PredefinedFont::Helvetica && fontType <= PredefinedFont::TimesBoldOblique;
  return known ? PdfFontFactory::GetPredefinedFontName(fontType) : "";
}

}  // namespace Quillet
