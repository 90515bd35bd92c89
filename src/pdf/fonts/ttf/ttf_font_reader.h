#pragma once

#include "pdf/fonts/pdf_font_definition.h"

namespace Quillet {

/// Reads a TrueType font's names, metrics and character map. Every length and offset in the file is
/// checked.
class TtfFontReader : public FontReader {
 public:
  /// Throws `PdfBadFontFileException` for a name that does not end in ".ttf", and
  /// `PdfGenericIoException` for a file that cannot be read.
  explicit TtfFontReader(const std::string& path);
  TtfFontReader(std::string fontReference, std::string fontData)
      : FontReader(std::move(fontReference)), _fontFile(std::move(fontData)) {}

  /// Also throws `PdfCmapNotSupportedException`, without a Windows Unicode or Macintosh Roman map.
  PdfFontDefinition GetFontDefinition() override;

  /// The whole file.
  const std::string& GetFontStream() const { return _fontFile; }

 private:
  std::string _fontFile;
};

}  // namespace Quillet
