#include "base/log.h"
#include "frame/logs/error.h"
#include "fuzz/fuzz_target.h"
#include "resources/resource_file.h"
#include "support/test_app.h"
#include "support/test_content.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/document/time_code.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"
#include "ui/text/font_def.h"

// A paragraph of talking text, read with per-word recordings and laid out on a page, and the same
// bytes read as a glossary.
namespace {

using namespace Testing;

class Page : public TalkingView {
 public:
  void Init(Window& window) {
    TalkingView::Init(window, 900, 600, HighlightingMode::Word, NarrationStyle::Natural);
  }
};

/// Made once: a window, and content with one word's recording.
struct Program {
  Program() {
    content.AddTone("builtin/Words/Ann/kite.wav", 0.3);
    words = Make<Vocabulary>(builtIn, "Words", "Ann");
    Base::SetLogSink([](Base::LogLevel, const std::string&) {});
    Error::SetObserver(nullptr);
  }

  TestContent content;
  TestApp app;
  Ref<ResourceFile> builtIn = Make<ResourceFile>("App//Resources");
  Ref<FontDef> font = FontDef::ItcStone18();
  Ref<Vocabulary> words;
};

Program& TheProgram() {
  static auto* program = new Program;  // Never deleted, so that no check of the ending runs.
  return *program;
}

void LayOut(Program& program, const Ref<Paragraph>& paragraph) {
  const auto page = program.app.Show<Page>();
  Make<TalkingText>(*page, program.font, paragraph, Rect(100, 100, 600, 400), TalkingJustify::Left,
                    TalkingVerticalJustify::Top);
  program.app.Step();
  page->Close();
  program.app.Step();
}

}  // namespace

void Fuzz(std::string_view bytes) {
  Program& program = TheProgram();
  XmlDocument document;
  try {
    document = Xml::Parse(bytes);
  } catch (const XmlError&) {
    return;
  }

  try {
    const auto paragraph = Make<Paragraph>(document->document_element(), program.words, "", false);
    paragraph->Clone()->ToString();
    paragraph->TimeCodeAll();
    LayOut(program, paragraph);
  } catch (const TimeCodeError&) {
    // A word's range that cannot be read refuses the paragraph.
  }

  program.content.Add("builtin/glossary.xml", bytes);
  const auto glossary =
      Make<Glossary>(program.builtIn, "", "glossary.xml", program.words, program.font, false);
  for (const std::string& key : glossary->Keys()) glossary->GetEntry(key)->Definition()->ToString();
}
