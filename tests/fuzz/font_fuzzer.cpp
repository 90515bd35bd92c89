/*
 * Reads input that begins with "Start" as an AFM font, and other input as a TrueType font with
 * which a whole PDF is then written.
 */
#include <sstream>

#include "fuzz/fuzz_target.h"
#include "pdf/exceptions.h"
#include "pdf/fonts/afm_font_reader.h"
#include "pdf/pdf_document.h"

void Fuzz(std::string_view bytes) {
  using namespace Quillet;
  try {
    if (bytes.starts_with("Start")) {
      AfmFontReader("font", std::string(bytes)).GetFontDefinition();
      return;
    }
    PdfDocument document("Title", "Author");
    document.AddTrueTypeFont("font", std::string(bytes));
    // Å lies outside ASCII, so the text also needs a less common glyph.
    document.AddPage()->AddParagraph("AB Å", 0, 0, document.GetFontReference("font"), 12, 14, 20);
    std::ostringstream file;
    document.CreatePdf(file);
  } catch (const PdfException& refusal) {
    static_cast<void>(refusal);  // Refusing a font is the right answer to most inputs.
  }
}
