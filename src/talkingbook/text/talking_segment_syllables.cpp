// The members of TalkingSegment that show a word syllable by syllable.
#include <utility>

#include "base/unicode.h"
#include "frame/logs/error.h"
#include "talkingbook/text/talking_segment.h"
#include "ui/look_and_feel.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// Gives the syllable the capital that the word has there, perhaps behind an opening quote.
void TakeCapital(std::u32string& syllable, std::u32string_view piece) {
  // The size test leaves a lone quote in place, so the piece is never emptied here.
  if (piece.size() > 1 && piece.front() == U'“') piece.remove_prefix(1);
  // The piece is empty only when the syllable is, so this test also guards front() of the
  // syllable. For “Apple with the syllable "ap" the piece is “A, and the result is "Ap".
  if (!piece.empty() && IsUpper(piece.front()) && ToLower(piece.front()) == syllable.front()) {
    syllable.front() = piece.front();
  }
}

/// The syllables as they are shown for a word. Those that the word is too short for are left out.
std::vector<std::string> SpellSyllables(const std::vector<std::string>& syllables,
                                        const std::string& text, bool endsSentence) {
  // UTF-32 makes the lengths count code points. In UTF-8 an é takes two bytes, and the offsets
  // into the word would drift.
  const std::u32string word = ToUtf32(text);
  std::vector<std::string> shown;
  size_t start = 0;
  for (const std::string& entry : syllables) {
    const size_t marker = entry.find('^');
    // Drops the marker and what follows it: "ab^cd" gives "ab". An entry that begins with the
    // marker is kept whole.
    std::u32string syllable = ToUtf32(marker == 0 ? entry : entry.substr(0, marker));
    const size_t end = start + syllable.size();
    if (end > word.size()) {
      Error::WriteLine("HighlightSyllable index out of range! {} in {}", ToUtf8(syllable), text);
      break;
    }
    TakeCapital(syllable, std::u32string_view(word).substr(start, syllable.size()));
    // Every earlier entry was added, or the loop would have ended, so the number shown is also the
    // index of this one.
    const bool isLast = shown.size() + 1 == syllables.size();
    // The punctuation is not part of the syllables. For "Hello." with "hel" and "lo" the last one
    // ends at 5, one short of the 6 characters, and becomes "lo.".
    if (isLast && endsSentence && end + 1 == word.size()) syllable += word.back();
    shown.push_back(ToUtf8(syllable));
    start = end;
  }
  return shown;
}

}  // namespace

// The first call builds the syllables and later calls just move the light. An index that matches
// none, such as -1, leaves them all unlit.
void TalkingSegment::HighlightSyllable(int index) {
  namespace Theme = LookAndFeel::Colors::TalkingText;
  if (!Syllables() || Destroyed()) return;
  if (!_showsSyllables) ShowSyllables();
  const Color lit = Theme::SingleWordHighlighting().value_or(Theme::Highlighting());
  for (size_t i = 0; i < _syllableSegments.size(); ++i) {
    _syllableSegments[i]->SetBackColor(std::cmp_equal(i, index) ? lit : Colors::Transparent);
  }
}

void TalkingSegment::ShowSyllables() {
  // Has to come before the flag is set: it also hides syllables, and would otherwise undo this
  // state.
  SetHighlight(false);
  _showsSyllables = true;
  double totalWidth = 0;
  for (std::string& syllable : SpellSyllables(Syllables()->Syllables, ToString(), EndsSentence())) {
    // Takes the colour of the word while it is still visible; it turns transparent at the end.
    auto text = Make<Text>(*Owner(), Make<TextResource>(std::move(syllable)), Font(), GetColor());
    totalWidth += text->Width();
    _syllableSegments.push_back(std::move(text));
  }

  // Centres the row over the word. Separate pieces may be wider than the whole: 104 over a word of
  // 100 starts at -2.
  double x = (Width() - totalWidth) / 2;
  for (const Ref<Text>& text : _syllableSegments) {
    text->MoveWith(this, x, 0, 0);
    x += text->Width();
  }
  // If no syllable fitted, the word itself stays visible.
  if (!_syllableSegments.empty()) SetColor(Colors::Transparent);
}

void TalkingSegment::HideSyllables() {
  // Without syllables on show this returns before the colour is touched.
  if (!std::exchange(_showsSyllables, false)) return;
  for (const Ref<Text>& text : std::exchange(_syllableSegments, {})) text->Purge();
  SetColor(_color);
}

}  // namespace Quendry
