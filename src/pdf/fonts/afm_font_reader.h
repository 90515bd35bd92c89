#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "pdf/fonts/pdf_font_definition.h"

namespace Quillet {

/// One character line of a metrics text.
struct PdfCharacterMetric {
  std::string CharName;
  /// The UTF-16 unit that the name stands for; 0 for an unknown name.
  int CharIndex = 0;
  int CharWidth = 0;
};

/// Reads the Adobe Font Metrics text of a standard font.
class AfmFontReader : public FontReader {
 public:
  /// Gives the bytes of one of the program's resources, such as "PdfFonts/Courier.afm", or none.
  using ResourceLoader = std::function<std::optional<std::string>(const std::string& path)>;

  /// The program must hand this in before it uses a standard font.
  static void SetResourceLoader(ResourceLoader loader);

  /// Throws `PdfBadFontFileException`.
  static PdfCharacterMetric GetCharacterMetric(std::string_view line);

  /// Throws `PdfGenericIoException` when the program has no metrics for the font.
  explicit AfmFontReader(const std::string& fontReference);
  AfmFontReader(std::string fontReference, std::string fontData)
      : FontReader(std::move(fontReference)), _text(std::move(fontData)) {}

  PdfFontDefinition GetFontDefinition() override;

 private:
  std::string _text;
};

}  // namespace Quillet
