#pragma once

#include "pdf/fonts/pdf_abstract_font.h"

namespace Quillet {

/// One of the twelve fonts that every reader has. It is named, never embedded.
class PdfPredefinedFont : public PdfAbstractFont {
 public:
  PdfPredefinedFont(PdfFontDefinition definition, int fontNumber)
      : PdfAbstractFont(std::move(definition), fontNumber, DocumentFontEncoding::WinAnsiEncoding) {}

  std::string GetText() const override;
  /// Latin-1 as single bytes, and the rest of WinAnsiEncoding as octal escapes.
  std::string EncodeText(std::string_view text) const override;
  std::string ShownText(std::string_view text) const override;

 protected:
  bool CanShow(char16_t unit) const override;
  int WidthOf(char16_t unit) const override {
    return CanShow(unit) ? PdfAbstractFont::WidthOf(unit) : 0;
  }
};

}  // namespace Quillet
