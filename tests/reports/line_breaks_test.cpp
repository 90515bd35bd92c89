/*
 * Compares BreakLines with a table of expected lines, using a fixed-width font so that a width in
 * points translates directly into characters: 60 points hold ten.
 */
#include "reports/results/report/line_breaks.h"

#include <gmock/gmock.h>

#include "reports/print/pdf_print.h"
#include "resources/text_resource.h"
#include "support/test_app.h"

namespace Testing {
namespace {

TEST(LineBreaks, CutsOnlyAWordThatNoLineCanHold) {
  TestApp app;
  PdfPrint job(Make<TextResource>("Lines"), PrintMode::Portrait);
  PdfPrintPage page = job.AddPage();
  page.SetFont(PdfPrintPage::Fonts::Courier, 10);  // Six points a character.
  // The rest of a cut word shares its line with the next word, as "kl ox" does, and a line feed
  // counts as a space. An "é" is one character despite its two bytes, so ten fit. Empty text gives
  // one empty line, even for a negative width.
  const struct {
    std::string text;
    double width;
    std::vector<std::string> lines;
  } cases[] = {
      {"an ox went to the well", 60, {"an ox went", "to the", "well"}},
      {"abcdefghijklmnopqrstuvwxyz", 60, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"an abcdefghijkl ox", 60, {"an", "abcdefghij", "kl ox"}},
      {"abcdefghijk\nox", 60, {"abcdefghij", "k ox"}},
      {"ééééééééééé", 60, {"éééééééééé", "é"}},
      {"", 60, {""}},
      {"", -4, {""}},
      {"ab cd", 5, {"ab", "cd"}},  // Cutting would keep no letter inside the line.
  };
  for (const auto& [text, width, lines] : cases) {
    EXPECT_THAT(BreakLines(page, text, width), testing::ElementsAreArray(lines)) << text;
  }
}

}  // namespace
}  // namespace Testing
