/*
 * Times the writing of PDF documents with 50 lines of text on each page, by Quillet and by Cairo,
 * for comparison. Both take their text from the same function and put it at the same places, so
 * their times differ by the library and not by the content.
 */
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>

#include <sstream>

#include "pdf/pdf_document.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
constexpr int kLinesOnPage = 50;

std::string Line(int64_t page, int line) {
  return fmt::format("Page {}, line {}: the quick brown fox jumps over the lazy dog by the river.",
                     page, line);
}

void WriteWithQuillet(benchmark::State& state) {
  for (auto _ : state) {
    Quillet::PdfDocument document("Benchmark", "Veskora");
    const auto font = document.GetFontReference(kFontFile);
    for (int64_t number = 0; number < state.range(0); ++number) {
      const auto page = document.AddPage();
      for (int line = 0; line < kLinesOnPage; ++line) {
        // Measured from the bottom of the page: the first line is at 750 and the last at 750 - 14
        // * 49 = 64.
        page->AddText(Line(number, line), 50, 750 - 14 * line, font, 11);
      }
    }
    std::ostringstream file;
    document.CreatePdf(file);
  }
  state.SetLabel(state.range(0) == 100 ? "budget: half of Cairo's" : "budget: 12 times 100 pages");
}
BENCHMARK(WriteWithQuillet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Cairo hands back the pointer given with the stream, here the string that collects the file.
cairo_status_t AppendTo(void* file, const unsigned char* bytes, unsigned length) {
  static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), length);
  return CAIRO_STATUS_SUCCESS;
}

void WriteWithCairo(benchmark::State& state) {
  for (auto _ : state) {
    std::string file;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendTo, &file, 612, 792);
    cairo_t* pen = cairo_create(surface);
    cairo_select_font_face(pen, "Open Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, 11);
    for (int64_t number = 0; number < state.range(0); ++number) {
      for (int line = 0; line < kLinesOnPage; ++line) {
        // Cairo measures from the top of a page 792 high, so 42 is the same height as 750 above.
        cairo_move_to(pen, 50, 42 + 14 * line);
        cairo_show_text(pen, Line(number, line).c_str());
      }
      cairo_show_page(pen);
    }
    cairo_destroy(pen);
    // Finishes the file, so it belongs to the measured time and must come before the string goes.
    cairo_surface_destroy(surface);
  }
}
BENCHMARK(WriteWithCairo)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
