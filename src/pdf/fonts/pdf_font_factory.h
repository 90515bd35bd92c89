#pragma once

#include <memory>

#include "pdf/fonts/pdf_abstract_font.h"

namespace Quillet {

enum class DocumentFontType { Predefinedfont, TrueTypeFont };

enum class PredefinedFont {
  Helvetica = 1,
  HelveticaBold,
  HelveticaOblique,
  HelveticaBoldOblique,
  Courier,
  CourierBold,
  CourierOblique,
  CourierBoldOblique,
  Times,
  TimesBold,
  TimesOblique,
  TimesBoldOblique
};

/// Makes fonts. A `fontReference` is a standard font's name or the path of a TrueType file; with
/// `fontData` it is only a name, and the bytes are the metrics text or the font file.
namespace PdfFontFactory {

std::string GetPredefinedFontName(PredefinedFont fontStyle);
bool IsPredefinedFont(std::string_view fontReference);

std::unique_ptr<FontReader> GetFontReader(const std::string& fontReference,
                                          DocumentFontType fontType);
std::unique_ptr<FontReader> GetFontReader(const std::string& fontReference, std::string fontData,
                                          DocumentFontType fontType);

Ref<PdfAbstractFont> GetFontObject(const std::string& fontReference, int fontNumber,
                                   DocumentFontType fontType);
Ref<PdfAbstractFont> GetFontObject(const std::string& fontReference, std::string fontData,
                                   int fontNumber, DocumentFontType fontType);

}  // namespace PdfFontFactory

/// A standard font as a bare object, without metrics. Documents use `PdfAbstractFont` instead.
struct PdfFont {
  /// Empty for a value that names no font.
  static std::string GetFontName(PredefinedFont fontType);

  std::string GetText() const {
    return StandardFontObject(ObjectId, FontNumber, GetFontName(FontStyle));
  }

  PredefinedFont FontStyle;
  int FontNumber = 0;
  int ObjectId = 0;
};

}  // namespace Quillet
