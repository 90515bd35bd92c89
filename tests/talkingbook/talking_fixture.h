/*
 * Gives tests of narrated text a page in a running app, along with content they write themselves.
 * A test first writes tones through the content folder, then builds paragraphs from timed words
 * and shows them as texts on the page. Stepping the app moves narration and highlighting along.
 * What happened is read back in two ways: from the lit segments on screen, and from the finished
 * texts and the word count that the page notes.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/strings.h"
#include "base/xml.h"
#include "resources/addressable_resource_file.h"
#include "support/test_app.h"
#include "support/test_content.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"

namespace Testing {

using Strings = std::vector<std::string>;

/// Notes what its texts tell it.
class Page : public TalkingView {
 public:
  void Init(Window& window) {
    TalkingView::Init(window, 900, 600, HighlightingMode::Word, NarrationStyle::Natural);
  }
  // This override does not call the base class. It only records the text, so nothing here starts
  // another sound, and a test sees one entry per call, in order.
  void StartNextSound(const Ref<TalkingText>& finished) override {
    Finished.push_back(finished->ToString());
  }
  void StartingVocabulary(const Ref<TalkingText>&, const Ref<Sound>&) override { ++WordsPlayed; }

  Strings Finished;
  int WordsPlayed = 0;
};

/// A page, with content of the test's own in "builtin/" and "bundles/Stories/".
class TalkingFixture : public testing::Test {
 protected:
  /// A `phrase` element whose words follow one another from `start`, `step` milliseconds each.
  static std::string Timed(const std::string& words, int start, int step = 400,
                           const std::string& attributes = "") {
    // Timed("a b", 250, 250) gives a phrase that starts at 250, with "a" from 250 to 500 and "b"
    // from 500 to 750. The phrase tag must be written before the loop, because the loop moves
    // `start` on.
    std::string xml = fmt::format("<phrase AudioStart='{}' {}>", start, attributes);
    for (const std::string& word : Split(words, ' ')) {
      xml +=
          fmt::format("<word AudioStart='{}' AudioEnd='{}'>{}</word>", start, start + step, word);
      start += step;
    }
    return xml + "</phrase>";
  }

  Ref<Paragraph> Read(const std::string& phrases, const std::string& attributes = "") {
    const XmlDocument document = Xml::Parse(fmt::format("<p {}>{}</p>", attributes, phrases));
    const auto vocabulary = Make<Vocabulary>(_builtIn, "Words", "Ann");
    return Make<Paragraph>(document->document_element(), vocabulary, "", false);
  }

  /// Each new text lies below the last.
  Ref<TalkingText> AddText(const std::string& phrases, double width = 600,
                           TalkingJustify justify = TalkingJustify::LeftNoIndent) {
    // The first text lies at 100 and the next at 200. Each is 100 high, so their boxes do not
    // overlap.
    _nextY += 100;
    auto text = Make<TalkingText>(*_page, _font, Read(phrases), Rect(Left, _nextY, width, 100),
                                  justify, TalkingVerticalJustify::Top);
    _app.Step();
    return text;
  }

  void AddNarration(double seconds = 8) {
    // The tone is written before the resource that names it is made.
    _content.AddTone("builtin/narration.wav", seconds);
    _page->SetSound(Make<SpeechResource>(_builtIn, "", "narration.wav"));
  }
  /// Each lasts 0.3 seconds.
  void AddRecordings(const std::string& words) {
    for (const std::string& word : Split(words, ' ')) {
      _content.AddTone("builtin/Words/Ann/" + word + ".wav", 0.3);
    }
  }

  /// The lit words of all texts on screen, joined with blanks.
  std::string Lit() const {
    Strings lit;
    for (const auto& segment : _app.FindAll<TalkingSegment>()) {
      if (segment->Highlight()) lit.push_back(segment->ToString());
    }
    return Join(lit, " ");
  }

  /// What lights up in turn over that time.
  Strings Watch(double seconds) {
    Strings seen;
    // Lit words are read before each step, so the first entry can be what was lit at the call.
    // Repeats in a row are noted once, and dark frames are skipped: "a", nothing, "a", "b" gives
    // "a", "b".
    for (int ms = 0; ms < seconds * 1000; ms += TestApp::FrameMilliseconds) {
      const std::string lit = Lit();
      if (!lit.empty() && (seen.empty() || seen.back() != lit)) seen.push_back(lit);
      _app.Step();
    }
    return seen;
  }

  static constexpr double Left = 100;

  // Members are built in this order and destroyed in reverse. The page needs the app, so `_app`
  // must stay above `_page`.
  TestContent _content;
  TestApp _app;
  Ref<ResourceFile> _builtIn = Make<ResourceFile>("App//Resources");
  Ref<AddressableResourceFile> _bundles = Make<AddressableResourceFile>("Stories");
  Ref<FontDef> _font = FontDef::ItcStone18();
  Ref<Page> _page = _app.Show<Page>();
  double _nextY = 0;
};

}  // namespace Testing
