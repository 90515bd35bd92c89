/*
 * Writes a test's document to a PDF in a temporary folder and checks the file with outside
 * command-line readers. A test fills `document` and calls WriteAndCheck, which creates the file
 * and runs the tools on it. Text reads that same file back through pdftotext, so it has something
 * to read only after the writing.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets/assets.h"
#include "pdf/exceptions.h"
#include "pdf/fonts/afm_font_reader.h"
#include "pdf/pdf_document.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace Testing {

using namespace Quillet;

class PdfTest : public ::testing::Test {
 protected:
  static constexpr const char* kMonospacedFont =
      "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  static constexpr const char* kTextFont =
      "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";

  PdfTest() { AfmFontReader::SetResourceLoader(&Engine::Assets::LoadBytes); }

  /// Writes the document, and has four readers go through it without a complaint.
  void WriteAndCheck() {
    document.CreatePdf(file);
    // The switch -dPDFSTOPONWARNING makes Ghostscript stop at a mere warning instead of repairing
    // the file and going on.
    const std::vector<std::vector<std::string>> readers = {
        {"qpdf", "--check", file},
        {"pdftoppm", "-r", "20", file, folder / "poppler"},
        {"mutool", "draw", "-q", "-r", "20", "-o", folder / "mu%d.png", file},
        {"gs", "-q", "-dBATCH", "-dNOPAUSE", "-dPDFSTOPONWARNING", "-sDEVICE=nullpage", file}};
    for (const auto& command : readers) {
      const ToolResult result = RunTool(command);
      EXPECT_EQ(result.exitCode, 0) << command[0] << result.output;
      // Debian's MuPDF says this of itself for every file.
      EXPECT_THAT(result.errors, ::testing::AnyOf("", "warning: ICC support is not available\n"))
          << command[0];
    }
  }

  std::string Text() const { return RunTool({"pdftotext", "-layout", file, "-"}).output; }

  // Must stay above `file`, whose initializer uses it: members are initialized in the order of
  // declaration.
  TempFolder folder;
  const std::filesystem::path file = folder / "test.pdf";
  PdfDocument document{"Results (May)", "Zoë"};
};

}  // namespace Testing
