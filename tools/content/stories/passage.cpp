/*
 * Cuts a source line into phrases and words and gives them back as shown text, card text or
 * speech. ParsePassage takes one word at a time off the front of the text with WordPattern, lets
 * MakeWord fill in its forms and CardTracker follow the brackets, and asks EndsSentence whether
 * the next word opens a new phrase. Text that the pattern cannot match at that spot throws a
 * SourceError instead of being skipped.
 */
#include "content/stories/passage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

#include "content/core/source_text.h"

namespace Content {
namespace {

constexpr std::string_view BulletMark = "- ";

/// The groups of `WordPattern`.
enum Piece {
  // Entry 0 of a match is the whole match, so the groups count from 1, in the order of the
  // pattern's opening parentheses. A group added there needs its place here.
  PhraseId = 1,
  CardStart,
  OpenQuote,
  Letters,
  Respelling,
  Symbol,
  CardEnd,
  Mark,
  CloseQuote
};

const std::regex& WordPattern() {
  // Matches one word with the spaces after it. The order of the marks is fixed, so a full stop
  // goes outside the bracket, as in "[big dog].", and a space or the end must follow, so "cat,dog"
  // is refused.
  static const std::regex pattern(
      R"((?:<(\w+)> +)?(\[)?(")?([A-Za-z0-9](?:['-]?[A-Za-z0-9])*))"
      R"((?:\(([a-z][a-z' -]*)\))?(?:\{([a-z0-9]*)\})?(\])?([.,!?:;])?(")?(?: +|$))");
  return pattern;
}

/// Titles, whose full stop ends no sentence, with their spoken forms.
const std::map<std::string, std::string>& Titles() {
  static const std::map<std::string, std::string> titles = {
      {"dr", "doctor"}, {"mr", "mister"}, {"mrs", "missus"}, {"ms", "miz"}};
  return titles;
}

std::string Without(std::string text, std::string_view characters) {
  std::erase_if(text,
                [&](char character) { return characters.find(character) != characters.npos; });
  return text;
}

std::string ShownText(const std::smatch& match) {
  std::string shown = match[OpenQuote].matched ? "“" : "";
  for (char character : match.str(Letters)) {
    shown += character == '\'' ? std::string("’") : std::string(1, character);
  }
  return shown + match.str(Mark) + (match[CloseQuote].matched ? "”" : "");
}

Word MakeWord(const std::smatch& match, const SourceLocation& where) {
  Word word;
  word.shown = ShownText(match);
  word.spoken = ToLower(match.str(Letters));
  word.plain = Without(word.spoken, "-");
  word.key = word.plain;
  word.pause = match[Mark];
  if (match[Symbol].matched) word.chosenSymbol = match[Symbol];

  if (match[Respelling].matched) {
    word.spoken = match[Respelling];
    // Two ways to say one spelling need two recordings: "read(red)" keeps the plain word "read"
    // but gets the key "read^red".
    word.key += '^' + Without(word.spoken, " -'");
  } else if (const auto title = Titles().find(word.plain); title != Titles().end()) {
    word.spoken = title->second;
    // With no pause left, EndsSentence sees no full stop and "Mr. Fox" stays in one sentence,
    // while the shown text keeps its mark.
    word.pause.clear();
  } else if (word.plain.find_first_of("0123456789") != std::string::npos) {
    throw SourceError(where, fmt::format("say how {0} is spoken: {0}(words)", word.plain));
  }
  std::ranges::replace(word.spoken, '-', ' ');
  return word;
}

/// A mark ends the sentence unless it runs on, as in: "Stop!" she said.
bool EndsSentence(const Word& word, std::string_view rest) {
  if (word.pause != "." && word.pause != "!" && word.pause != "?") return false;
  return rest.empty() || std::islower(static_cast<unsigned char>(rest.front())) == 0;
}

/// Follows the square brackets from word to word.
class CardTracker {
 public:
  explicit CardTracker(const SourceLocation& where) : _where(where) {}

  bool IsOnCard(const std::smatch& match) {
    if (match[CardStart].matched) {
      // A word records only whether it is on a card, so Cards() would join two neighbouring cards
      // into one.
      if (_previousOnCard) throw SourceError(_where, "keep a word between two cards");
      _open = true;
    }
    // Saved before a closing bracket is handled, so that the word with the "]" still counts as on
    // the card.
    _previousOnCard = _open;
    if (match[CardEnd].matched) {
      if (!_open) throw SourceError(_where, "a \"]\" has no \"[\"");
      _open = false;
    }
    return _previousOnCard;
  }

  void Finish() const {
    if (_open) throw SourceError(_where, "a \"[\" has no \"]\"");
  }

 private:
  const SourceLocation& _where;
  bool _open = false;
  bool _previousOnCard = false;
};

std::string JoinShown(const std::vector<Word>& words) {
  std::string text;
  for (const Word& word : words) text += (text.empty() ? "" : " ") + word.shown;
  return text;
}

}  // namespace

std::string Phrase::Text() const {
  return JoinShown(words);
}

std::string Passage::Text() const {
  return JoinShown(Words());
}

std::vector<Word> Passage::Words() const {
  std::vector<Word> words;
  for (const Phrase& phrase : phrases) {
    words.insert(words.end(), phrase.words.begin(), phrase.words.end());
  }
  return words;
}

std::vector<std::string> Passage::Cards() const {
  std::vector<std::string> cards;
  bool previousOnCard = false;
  for (const Word& word : Words()) {
    if (word.onCard && previousOnCard) {
      cards.back() += ' ' + word.shown;
    } else if (word.onCard) {
      cards.push_back(word.shown);
    }
    previousOnCard = word.onCard;
  }
  return cards;
}

Passage ParsePassage(std::string_view text, const SourceLocation& where) {
  Passage passage{where, text.starts_with(BulletMark), {}};
  std::string rest(Trim(text.substr(passage.isBullet ? BulletMark.size() : 0)));
  if (rest.empty()) throw SourceError(where, "the text is missing");

  CardTracker cards(where);
  bool sentenceEnded = true;
  while (!rest.empty()) {
    std::smatch match;
    if (!std::regex_search(rest, match, WordPattern(), std::regex_constants::match_continuous)) {
      throw SourceError(where, fmt::format("cannot read \"{}\": use plain letters and quotes",
                                           SplitWords(rest).front()));
    }
    // An id in the middle of a sentence splits it: with one before "dogs" in "You think dogs
    // bark.", the phrase "You think" does not end the sentence and "dogs bark." does.
    if (!sentenceEnded && match[PhraseId].matched) passage.phrases.back().endsSentence = false;
    if (sentenceEnded || match[PhraseId].matched)
      passage.phrases.emplace_back().id = match[PhraseId];

    Word& word = passage.phrases.back().words.emplace_back(MakeWord(match, where));
    word.onCard = cards.IsOnCard(match);
    // This replaces the text that match points into, so everything read from match comes before
    // it. EndsSentence comes after, because it looks at what follows the word.
    rest = match.suffix();
    sentenceEnded = EndsSentence(word, rest);
  }
  cards.Finish();
  return passage;
}

Passage ParsePassage(const Outline& line) {
  return ParsePassage(line.text, line.where);
}

std::string SpokenText(const Word& word) {
  return word.spoken + word.pause;
}

std::string SpokenText(const Passage& passage) {
  std::vector<std::string> words;
  // "Mr. Fox ran." becomes "mister fox ran.", each mark staying attached to its word.
  for (const Word& word : passage.Words()) words.push_back(SpokenText(word));
  return fmt::format("{}", fmt::join(words, " "));
}

}  // namespace Content
