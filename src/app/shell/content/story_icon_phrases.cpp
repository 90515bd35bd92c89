// Pictures inside a phrase. They are hidden words that end where the phrase starts, so the timing
// of the real words stays as it was.

#include "app/shell/content/story.h"
#include "app/shell/content/story_xml.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "frame/utils/xml_utils.h"

namespace Vesk {
namespace {

// The text keeps an icon word from being empty; `StoryXml::Hidden` is what marks it as not to be
// shown.
constexpr const char* HiddenText = "_";
constexpr const char* SpacerIcon = "_.png";

void FillWord(pugi::xml_node word, const std::string& text, const std::string& frameEnd) {
  word.text().set(text.c_str());
  Xml::SetAttribute(word, StoryXml::FrameEnd, frameEnd);
}

// The new word becomes the first child of the phrase. Its end is `frame`, the phrase's own start,
// so it takes up no time before the word that follows.
pugi::xml_node PrependIconWord(pugi::xml_node phrase, const std::string& icon,
                               const std::string& frame) {
  const pugi::xml_node word = phrase.prepend_child(StoryXml::Word);
  FillWord(word, HiddenText, frame);
  Xml::SetAttribute(word, StoryXml::Icon, icon);
  Xml::SetAttribute(word, StoryXml::Hidden, StoryXml::True);
  return word;
}

void SplitIntoWords(pugi::xml_node phrase, const std::string& frame) {
  // The text is copied out before the children go, since they hold it. Each new word ends at the
  // phrase's start, as bare text carries no timing for single words.
  const std::string text = Xml::InnerText(phrase);
  phrase.remove_children();
  for (const std::string& piece : Split(text, ' ')) {
    FillWord(phrase.append_child(StoryXml::Word), piece, frame);
  }
}

}  // namespace

// Works from back to front, because each new word is put first. With `endSpacer`, the phrase "dog
// runs" becomes spacer, picture, spacer, "dog", "runs"; without it, the spacer between the picture
// and "dog" is left out.
void Story::InsertIconToPhrase(pugi::xml_node phrase, const std::string& icon, bool center,
                               double iconScale, bool endSpacer) {
  const std::string frame = XmlUtils::GetAttribute(phrase, StoryXml::FrameStart, "0");
  // Has to come before the pictures go in: splitting removes all children, and a phrase that
  // already holds a word is not split.
  if (!phrase.child(StoryXml::Word)) SplitIntoWords(phrase, frame);

  if (endSpacer) PrependIconWord(phrase, SpacerIcon, frame);
  const pugi::xml_node picture = PrependIconWord(phrase, icon, frame);
  Xml::SetAttribute(picture, StoryXml::IconScale, FormatNumber(iconScale));
  if (!center) Xml::SetAttribute(picture, StoryXml::IconPlacement, StoryXml::IconPlacementAbove);
  PrependIconWord(phrase, SpacerIcon, frame);
}

pugi::xml_node Story::CreateIconPhrase(pugi::xml_node parent, const std::string& icon,
                                       bool endSpacer, double iconScale, const std::string& term,
                                       bool center) {
  pugi::xml_node phrase = parent.append_child(StoryXml::Phrase);
  Xml::SetAttribute(phrase, StoryXml::FrameStart, "0");
  // Added as a word of its own, the term is not split later, so "ice cream" stays one word.
  if (!term.empty()) FillWord(phrase.append_child(StoryXml::Word), term, "0");
  InsertIconToPhrase(phrase, icon, center, iconScale, endSpacer);
  return phrase;
}

}  // namespace Vesk
