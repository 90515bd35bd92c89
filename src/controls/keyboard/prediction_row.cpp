/*
 * Offers completions for the last word of a text in a fixed set of text views. Init creates the
 * views once, hidden, and ShowGuesses refills, shows and spreads them as the text changes. A press
 * raises Chosen with the word, and Complete builds the text that results from accepting it.
 */
#include "controls/keyboard/prediction_row.h"

#include "base/strings.h"
#include "base/unicode.h"
#include "controls/keyboard/keyboard_dictionary.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr int WordCount = 6;
constexpr int FontSize = 14;
constexpr Padding WordPadding{12, 6};
constexpr double Gap = 2;
constexpr int WordZ = 1;

Ref<KeyboardDictionary> SharedDictionary() {
  // Held weakly, so the dictionary goes away with the last row that uses it, and a later row makes
  // a new one.
  static Weak<KeyboardDictionary> dictionaryHold;
  Ref<KeyboardDictionary> dictionary = dictionaryHold.Lock();
  if (!dictionary) dictionaryHold = dictionary = Make<KeyboardDictionary>();
  return dictionary;
}

size_t LastWordStart(const std::string& text) {
  const size_t separator = text.find_last_of(" \n");
  // "see you" gives 4. "see " also gives 4, which is its length, so the last word is then empty.
  return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

void PredictionRow::Init(View& keyboard, const Ref<FontDef>& font, Color background) {
  _dictionary = SharedDictionary();
  _width = keyboard.Width();
  const auto smallFont = Make<FontDef>(font, FontSize);
  for (int index = 0; index < WordCount; ++index) {
    const auto text = Make<Text>(keyboard, TextResource::Empty(), smallFont, Colors::White);
    text->SetPadding(WordPadding);
    text->SetBackColor(background);
    text->SetVisible(false);
    // Reads the word at the moment of the press, since the same view shows different words over
    // time.
    text->MouseDown.Add(this, [this, index](NativeElement&, Point, int) {
      Chosen(_prediction.at(index)->ToString());
    });
    _prediction.push_back(text);
  }
}

double PredictionRow::Height() const {
  return _prediction.front()->Height();
}

void PredictionRow::ShowGuesses(const std::string& text) {
  if (!_dictionary->Loaded()) return;
  const std::vector<std::string> matches =
      _dictionary->FindBestMatches(Trim(text.substr(LastWordStart(text))), WordCount);

  std::vector<Ref<Text>> shown;
  double x = 0;
  for (size_t index = 0; index < _prediction.size(); ++index) {
    const Ref<Text>& word = _prediction[index];
    const bool hasMatch = index < matches.size();
    // The value has to be set before Width() is asked, as the width depends on it.
    word->SetValue(hasMatch ? Make<TextResource>(matches[index]) : nullptr);
    const bool fits = hasMatch && x + word->Width() < _width;
    word->SetVisible(fits);
    // Goes on to the next match, as a shorter word may still fit.
    if (!fits) continue;
    word->Place(x, Gap, WordZ);
    x += word->Width() + Gap;
    shown.push_back(word);
  }

  // Shares the space left over equally around the words. Three words of 100 in a width of 600
  // leave 296, so the share is 74 and the words move from 0, 102 and 204 to 74, 250 and 426.
  const double share = (_width - (x - Gap)) / (shown.size() + 1);
  for (size_t index = 0; index < shown.size(); ++index) {
    shown[index]->Place(shown[index]->X() + share * (index + 1), Gap);
  }
}

std::string PredictionRow::Complete(const std::string& text, const std::string& word) {
  const size_t start = LastWordStart(text);
  const std::u32string replaced = ToUtf32(text.substr(start));
  std::u32string chosen = ToUtf32(word);
  // "Hel" completed with "hello" gives "Hello ". A suggestion of one character keeps its own case.
  if (!replaced.empty() && IsUpper(replaced.front()) && chosen.size() > 1) {
    chosen.front() = ToUpper(chosen.front());
  }
  return text.substr(0, start) + ToUtf8(chosen) + " ";
}

}  // namespace Quendry
