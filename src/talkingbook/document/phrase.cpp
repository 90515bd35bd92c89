/*
 * Turns a phrase element or plain text into words with style, timing and recordings. An element
 * with word children yields talking words that each carry a range, and their ends are chained to
 * find the end of the phrase. Any other element is split at blanks and dashes and is timed only as
 * a whole, unless it is a single word. Both ways of parsing also set whether the words can be
 * highlighted one by one, so the order in which they run matters.
 */
#include "talkingbook/document/phrase.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "talkingbook/document/ending.h"

namespace Quendry {
namespace {

struct WordStyle {
  bool bold = false;
  bool italic = false;
  Color color = Colors::Transparent;
};

struct StyleSwitch {
  std::string_view tag;
  bool WordStyle::* flag;
  bool value;
};

// No tag is the start or end of another, so at most one of them matches at either end of a piece.
constexpr StyleSwitch StyleSwitches[] = {{"<i>", &WordStyle::italic, true},
                                         {"</i>", &WordStyle::italic, false},
                                         {"<b>", &WordStyle::bold, true},
                                         {"</b>", &WordStyle::bold, false}};

void ApplyLeadingSwitch(std::string_view piece, WordStyle& style) {
  for (const StyleSwitch& change : StyleSwitches) {
    if (piece.starts_with(change.tag)) style.*change.flag = change.value;
  }
}

void ApplyTrailingSwitch(std::string_view piece, WordStyle& style) {
  for (const StyleSwitch& change : StyleSwitches) {
    if (piece.ends_with(change.tag)) style.*change.flag = change.value;
  }
}

// Removes the tags wherever they stand in the piece, and keeps the blank at its end.
std::string WithoutSwitches(std::string_view piece) {
  std::string text(piece);
  for (const StyleSwitch& change : StyleSwitches) text = Replace(text, change.tag, "");
  return text;
}

/// Up to and including the first blank or dash.
std::string_view FirstPiece(std::string_view text) {
  // The prefix grows byte by byte, so a longer dash matches once its last byte is in. Starting at
  // 1 keeps the piece from being empty, which lets the caller's loop end. "well-known" gives
  // "well-" first.
  for (size_t length = 1; length < text.size(); ++length) {
    const std::string_view piece = text.substr(0, length);
    if (Ending::IsOneOf(piece, {" ", "-", "–", "—"})) return piece;
  }
  return text;
}

WordStyle ReadStyle(pugi::xml_node phrase) {
  const std::string color = XmlUtils::GetAttribute(phrase, "color");
  // Transparent stands for no colour of its own.
  return {XmlUtils::GetBoolAttribute(phrase, "bold", false),
          XmlUtils::GetBoolAttribute(phrase, "italic", false),
          color.empty() ? Colors::Transparent : Color::Parse(color)};
}

/// Unlike a word's times, a phrase's are never an error.
std::optional<double> ReadSeconds(pugi::xml_node phrase, const char* milliseconds,
                                  const char* frames) {
  // Milliseconds win when both are given; if their text cannot be parsed, the frames are not
  // tried.
  const bool inMilliseconds = phrase.attribute(milliseconds);
  const auto value = ParseInt(phrase.attribute(inMilliseconds ? milliseconds : frames).value());
  if (!value) return std::nullopt;
  return *value / (inMilliseconds ? 1000 : TimeCode::FramesPerSecond);
}

void FindRecordings(Word& word, const Ref<Vocabulary>& vocabulary, std::string_view actor) {
  if (!vocabulary) return;
  word.SetVocabulary(vocabulary->GetSound(actor, word.Key()));
  word.SetSyllables(vocabulary->GetSyllable(word.Key()));
}

// Needs FindRecordings to have run, because it looks at the recording stored in the word.
void FindMusicSyncFile(TalkingWord& word) {
  if (word.GetVocabulary()) {
    word.SetMusicSyncFile(Vocabulary::GetMusicSyncFile(word.GetVocabulary()));
  } else {
    Error::WriteLine("Phrase.ParseWords word.Music missing vocabulary file!" + word.Key());
  }
}

Ref<TalkingWord> ReadWord(pugi::xml_node element, double minStart, const WordStyle& style,
                          const Ref<Vocabulary>& vocabulary, std::string_view actor) {
  auto word = Make<TalkingWord>(element, minStart);
  // The phrase can only add bold or italic; a word that has them keeps them. Its colour fills in
  // only where the word's is fully transparent.
  if (style.bold) word->SetBold(true);
  if (style.italic) word->SetItalic(true);
  if (word->GetColor().A == 0) word->SetColor(style.color);
  // A hidden word gets recordings only if it has an icon.
  if (vocabulary && (!word->HiddenWord() || !word->Icon().empty())) {
    FindRecordings(*word, vocabulary, actor);
    if (word->Music()) FindMusicSyncFile(*word);
  }
  return word;
}

Ref<Word> WithRange(const Word& word, TimeCode range) {
  // The constructor takes neither key nor colour, so both are carried over by hand. Recordings are
  // not, and must be looked up afterwards.
  const auto timed = Make<TalkingWord>(word.Text(), range, word.Italic(), word.Bold(), false, "");
  timed->SetKey(word.Key());
  timed->SetColor(word.GetColor());
  return timed;
}

}  // namespace

void Phrase::Init(pugi::xml_node phrase, const Ref<Vocabulary>& vocabulary, std::string_view actor,
                  bool ignoreTimeCode) {
  using namespace XmlUtils;
  _id = GetAttribute(phrase, "id");
  _spacing = GetDoubleAttribute(phrase, "spacing", 1);
  const bool bullet = GetBoolAttribute(phrase, "bullet", false);
  // Without either attribute the value stays unset and the justification decides. A bullet forces
  // a new line and an indent; otherwise an indent needs a new line.
  if (bullet || phrase.attribute("newLine")) {
    _newLine = bullet || GetBoolAttribute(phrase, "newLine", false);
    _indent = bullet || (*_newLine && GetBoolAttribute(phrase, "indent", false));
  }
  // This call also sets the range and SupportsTalkingWord.
  _words =
      ParseWords(phrase, vocabulary, GetAttribute(phrase, "actor", actor), bullet, ignoreTimeCode);
}

void Phrase::Init(std::string id, std::optional<TimeCode> timecode, std::vector<Ref<Word>> words,
                  std::optional<bool> line, double spacing, bool indent) {
  _id = std::move(id);
  _timeCode = timecode;
  _words = std::move(words);
  _newLine = line;
  _spacing = spacing;
  _indent = indent;
  // Taken for granted for the words handed in; none of them is checked.
  _supportsTalkingWord = true;
}

void Phrase::Init(std::string id, std::optional<TimeCode> timecode, std::string_view text,
                  const Ref<Vocabulary>& vocabulary, std::string_view actor) {
  _id = std::move(id);
  _timeCode = timecode;
  _words = ParseWords(text, vocabulary, actor, false, false, Colors::Transparent, false);
}

void Phrase::Init(const Phrase& clone) {
  std::vector<Ref<Word>> words;
  for (const Ref<Word>& word : clone._words) words.push_back(word->Clone());
  Init(clone._id, clone._timeCode, std::move(words), clone._newLine, clone._spacing, clone._indent);
  // The Init above has set this to true, so the original's value must be put back after it.
  _supportsTalkingWord = clone._supportsTalkingWord;
}

Ref<Phrase> Phrase::Clone() const {
  return Make<Phrase>(*this);
}

std::vector<Ref<Word>> Phrase::ParseWords(std::string_view caption,
                                          const Ref<Vocabulary>& vocabulary, std::string_view actor,
                                          bool bold, bool italic, Color color, bool bullet) {
  _supportsTalkingWord = false;
  std::vector<Ref<Word>> words;
  if (bullet) words.push_back(Make<Word>(Bullet, false, bold));

  WordStyle style{bold, italic, color};
  while (!caption.empty()) {
    const std::string_view piece = FirstPiece(caption);
    caption.remove_prefix(piece.size());

    // Trimmed so that a closing tag is found in front of the blank that ends the piece. In
    // "<i>cat</i> " the leading tag makes the word italic, and the trailing one switches that off
    // for the next word.
    const std::string trimmed = Trim(piece);
    ApplyLeadingSwitch(trimmed, style);
    const auto word = Make<Word>(WithoutSwitches(piece), style.italic, style.bold);
    word->SetColor(color);
    FindRecordings(*word, vocabulary, actor);
    words.push_back(word);
    ApplyTrailingSwitch(trimmed, style);
  }
  return words;
}

std::vector<Ref<Word>> Phrase::ParseWords(pugi::xml_node element, const Ref<Vocabulary>& vocabulary,
                                          std::string_view actor, bool bullet,
                                          bool ignoreTimeCode) {
  const WordStyle style = ReadStyle(element);
  const double start =
      ignoreTimeCode ? 0 : ReadSeconds(element, "AudioStart", "FrameStart").value_or(0);
  double end = start;
  std::vector<Ref<Word>> words;

  if (element.child("word")) {
    _supportsTalkingWord = true;
    if (bullet) {
      // The bullet gets an empty range at the start, so that it too has one and takes no time.
      words.push_back(
          Make<TalkingWord>(Bullet, TimeCode(start, start), false, style.bold, false, ""));
    }
    for (const pugi::xml_node child : element.children("word")) {
      // The end of one word is the earliest start handed to the next, so words must stand in
      // spoken order. The phrase ends where its last word does, and its own end attribute is not
      // read.
      const Ref<TalkingWord> word = ReadWord(child, end, style, vocabulary, actor);
      end = word->GetTimeCode()->AudioEnd();
      words.push_back(word);
    }
  } else {
    end = ReadSeconds(element, "AudioEnd", "FrameEnd").value_or(start);
    // No vocabulary is passed, as the recordings are looked up once below. This call also clears
    // SupportsTalkingWord, so it must come before that is set to true.
    words = ParseWords(Trim(Base::Xml::InnerText(element)), nullptr, actor, style.bold,
                       style.italic, style.color, bullet);
    // The phrase's range can serve as the word's own only if there is just one word; a bullet
    // counts as another. The swap comes before the lookup so that the new word gets its
    // recordings.
    if (words.size() == 1 && start < end) {
      words.front() = WithRange(*words.front(), {start, end});
      _supportsTalkingWord = true;
    }
    for (const Ref<Word>& word : words) FindRecordings(*word, vocabulary, actor);
  }

  // Comes last, because whether a bad range is logged depends on SupportsTalkingWord.
  TakeRange(element, {start, end});
  return words;
}

void Phrase::TakeRange(pugi::xml_node element, TimeCode range) {
  // A bad range leaves the phrase without one, and it then does not talk.
  _timeCode = range.Valid() ? std::optional(range) : std::nullopt;
  if (!_timeCode && range.AudioEnd() > 0 && _supportsTalkingWord) {
    Error::WriteLine("TimeCode error");
    Error::WriteLine("{} > {}", range.AudioEnd(), range.AudioStart());
    Error::WriteLine(Base::Xml::InnerText(element));
  }
}

std::string Phrase::ToString() const {
  std::string text;
  for (const Ref<Word>& word : _words) {
    const auto talking = word.As<TalkingWord>();
    if (talking && talking->HiddenWord()) continue;
    text += word->Text();
    // Words read from an element may carry no blank, while split pieces keep theirs. "well-" and
    // "known" join without a gap, and the final blank is trimmed.
    if (!Ending::IsOneOf(word->Text(), {"-", " "})) text += ' ';
  }
  return Trim(text);
}

}  // namespace Quendry
