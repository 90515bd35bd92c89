/*
 * Builds words from plain text or from a `word` element, and copies them. The raw text is used
 * twice: the key is made from it with its markers, and the shown text is what remains without
 * them. A `TalkingWord` runs the `Word` part first and then adds its timing, picture, font and
 * glossary data. `Clone` goes through the copying `Init`, so a copy holds just what those methods
 * carry over.
 */
#include "talkingbook/document/word.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "frame/utils/xml_utils.h"
#include "talkingbook/document/ending.h"

namespace Quendry {
namespace {

/// A marker stands before any other that it begins with.
constexpr std::string_view Markers[] = {"^alt1",         "^alt2",      "^alt3",  "^alt",
                                        "^verb_present", "^verb_past", "^verb",  "^noun",
                                        "^adj",          "^adv",       "^french"};

/// Cuts off the name of another recording, but not the punctuation that follows it.
std::string WithoutAlternative(std::string_view text) {
  const size_t marker = text.find("^alt:");
  std::string word(text.substr(0, marker));
  if (marker == std::string_view::npos) return word;
  // Decoded first, so that a mark of several bytes such as "…" is kept whole. "read^alt:red,"
  // gives "read,", and "read^alt:red" gives "read". The text cannot be empty here, as the marker
  // was found in it.
  const char32_t last = ToUtf32(text).back();
  return IsLetterOrDigit(last) ? word : word + ToUtf8(last);
}

}  // namespace

void Word::Init(std::string_view text, bool italic, bool bold) {
  _text = TrimEndFindKey(text);
  _italic = italic;
  _bold = bold;
}

void Word::Init(const Word& clone) {
  Init(clone._text, clone._italic, clone._bold);
  // Must follow `Init`, which makes a key from the shown text: that text has lost its markers, and
  // the original key may have been set by hand.
  _key = clone._key;
  _vocabulary = clone._vocabulary;
  _syllables = clone._syllables;
}

Ref<Word> Word::Clone() const {
  return Make<Word>(*this);
}

std::string Word::TrimEnd(std::string_view text) {
  // Has to run before the loop, which would cut "^alt" out of "^alt:red" and leave ":red" to be
  // shown.
  std::string shown = WithoutAlternative(text);
  // The order of the array matters: with "^alt" first, "lead^alt1" would be shown as "lead1".
  for (const std::string_view marker : Markers) shown = Replace(shown, marker, "");
  return shown;
}

std::string Word::TrimEndFindKey(std::string_view text) {
  // Made from the untrimmed text: "lead^noun" keeps that key while "lead" is returned.
  _key = Vocabulary::CreateKey(text);
  return TrimEnd(text);
}

bool Word::ChangePunctuation(char replacement) {
  if (!Ending::IsOneOf(_text, {".", "!", ",", "?"})) return false;
  // Each of the accepted marks is a single byte, so this cannot split a UTF-8 character. The key
  // stays as it was.
  _text.back() = replacement;
  return true;
}

void TalkingWord::Init(std::string_view text, std::optional<TimeCode> timecode, bool italic,
                       bool bold, bool glossary, std::string id) {
  Word::Init(text, italic, bold);
  _timeCode = timecode;
  _isGlossaryWord = glossary;
  _id = std::move(id);
}

void TalkingWord::Init(pugi::xml_node element, double minAudioStart) {
  using namespace XmlUtils;
  Word::Init(Xml::InnerText(element), HasItalicAttribute(element), HasBoldAttribute(element));
  // The attribute is taken as written, without `CreateKey`; when it is missing, the key made from
  // the text stays.
  SetKey(GetAttribute(element, "key", Key()));
  _id = GetAttribute(element, "id");
  _hiddenWord = GetBoolAttribute(element, "hidden", false);
  _music = GetBoolAttribute(element, "music", false);

  _ignoreTimecode = GetBoolAttribute(element, "ignoreTimecode", false);
  // An ignored time code becomes an empty range at the lower limit, such as 12.5 to 12.5, and the
  // element's own times are not read, so they cannot cause a throw.
  _timeCode = _ignoreTimecode ? TimeCode(minAudioStart, minAudioStart)
                              : TimeCode(element, minAudioStart, TimeCode::OpenEnd);

  if (const auto color = TryGetAttribute(element, "color")) SetColor(Color::Parse(*color));
  _font = GetAttribute(element, "font");
  _fontSize = ToInt(GetDoubleAttribute(element, "font-size", 0));
  _fontOffset = GetDoubleAttribute(element, "font-offset", 0);

  _glossaryAttribute = TryGetAttribute(element, "glossary");
  // A value other than "false" makes it a glossary word; the attribute is kept in either case.
  _isGlossaryWord = _glossaryAttribute && *_glossaryAttribute != "false";
  _underlineAttribute = TryGetAttribute(element, "underline");

  _icon = GetAttribute(element, "icon");
  _iconScale = GetDoubleAttribute(element, "icon_scale", 1);
  _iconPlacement = ParseIconPlacement(element);
}

void TalkingWord::Init(const TalkingWord& clone) {
  // Fields not assigned below keep their defaults, so a new member reaches clones only when it is
  // added here.
  Word::Init(clone);
  _timeCode = clone._timeCode;
  _icon = clone._icon;
  _iconScale = clone._iconScale;
  _iconPlacement = clone._iconPlacement;
  _isGlossaryWord = clone._isGlossaryWord;
  _glossaryAttribute = clone._glossaryAttribute;
  _underlineAttribute = clone._underlineAttribute;
  _music = clone._music;
  _musicSyncFile = clone._musicSyncFile;
}

Ref<Word> TalkingWord::Clone() const {
  return Make<TalkingWord>(*this);
}

bool TalkingWord::HasItalicAttribute(pugi::xml_node element) {
  return XmlUtils::GetAttribute(element, "italic") == "true";
}

bool TalkingWord::HasBoldAttribute(pugi::xml_node element) {
  return XmlUtils::GetAttribute(element, "bold") == "true";
}

IconPlacement TalkingWord::ParseIconPlacement(pugi::xml_node element) {
  // Case does not matter here, and a missing or unknown value gives `Center`.
  const std::string placement = ToLower(XmlUtils::GetAttribute(element, "icon_placement"));
  if (placement == "above") return IconPlacement::Above;
  if (placement == "below") return IconPlacement::Below;
  return placement == "top" ? IconPlacement::Top : IconPlacement::Center;
}

void TalkingWord::SetIcon(std::string icon, double scale, IconPlacement placement, bool backing) {
  _icon = std::move(icon);
  _iconScale = scale;
  _iconPlacement = placement;
  _iconBacking = backing;
}

}  // namespace Quendry
