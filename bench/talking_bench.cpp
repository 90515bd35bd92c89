/*
 * Times the building of one TalkingText for a page of 60 words that were not used before. Each
 * pass makes a fresh paragraph with the clock stopped, builds the text with it running, then stops
 * it again to purge the text and step the app. Parsing and clean-up therefore stay out of the
 * figure.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/xml.h"
#include "resources/addressable_resource_file.h"
#include "support/test_app.h"
#include "support/test_content.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"

namespace Testing {
namespace {

constexpr int WordsOnPage = 60;
constexpr int WordsPerIcon = 3;

/// Its words occur on no other page, so that nothing about them has been measured before.
Ref<Paragraph> MakePage(int page) {
  std::string xml = "<p line_height='3'><phrase>";
  for (int i = 0; i < WordsOnPage; ++i) {
    // Words 0, 3, 6 and so on get the picture, which makes 20 of the 60.
    const char* icon = i % WordsPerIcon == 0 ? "icon='symbol.png' icon_placement='top'" : "";
    // Numbering runs on from page to page: page 1 holds w60 to w119, page 2 w120 to w179.
    xml += fmt::format("<word AudioEnd='{}' {}>w{}</word>", (i + 1) * 300, icon,
                       page * WordsOnPage + i);
  }
  const XmlDocument document = Xml::Parse(xml + "</phrase></p>");
  return Make<Paragraph>(document->document_element(), nullptr, "", false);
}

void LayOutPage(benchmark::State& state) {
  TestContent content;
  content.AddPicture("bundles/Stories/Icons/symbol.png", 144, 144);
  TestApp app;
  const auto view =
      app.Show<TalkingView>(850, 560, HighlightingMode::Word, NarrationStyle::Natural);
  view->SetIconResources(Make<AddressableResourceFile>("Stories"), "Icons");

  int page = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Ref<Paragraph> paragraph = MakePage(++page);
    state.ResumeTiming();
    const auto text =
        Make<TalkingText>(*view, FontDef::ItcStone18(), paragraph, 750, Colors::Black);
    state.PauseTiming();
    text->Purge();
    app.Step(2);
    state.ResumeTiming();
  }
}
BENCHMARK(LayOutPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Testing
