/*
 * Holds the text of a page as a list of phrases, with its pictures and layout settings. Reading an
 * element makes the phrases, which parse their own words, and keeps a total word count beside
 * them. Phrases and illustrations are shared references, so copies made with Create see each
 * other's changes, while cloning gives the copy its own phrases. Questions about speech and timing
 * are answered by asking the phrases.
 */
#include "talkingbook/document/paragraph.h"

#include <algorithm>
#include <stdexcept>

#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "talkingbook/document/illustration.h"

namespace Quendry {
namespace {

constexpr std::pair<std::string_view, ParagraphLayout> LayoutNames[] = {
    {"top", ParagraphLayout::Top},
    {"left", ParagraphLayout::Left},
    {"right", ParagraphLayout::Right},
    {"bottom", ParagraphLayout::Bottom},
    {"top-left", ParagraphLayout::TopLeft},
    {"top-right", ParagraphLayout::TopRight},
    {"bottom-left", ParagraphLayout::BottomLeft},
    {"bottom-right", ParagraphLayout::BottomRight},
};

// Names must match exactly; anything else, a missing attribute included, gives None.
ParagraphLayout ParseLayout(std::string_view text) {
  for (const auto& [name, layout] : LayoutNames) {
    if (name == text) return layout;
  }
  return ParagraphLayout::None;
}

// Unlike the layout names, these ignore case. Anything but the two known names means Left.
TalkingJustify ParseJustify(std::string_view text) {
  if (EqualsIgnoreCase(text, "center")) return TalkingJustify::Center;
  return EqualsIgnoreCase(text, "left-flush") ? TalkingJustify::LeftNoIndent : TalkingJustify::Left;
}

}  // namespace

void Paragraph::Init(pugi::xml_node paragraph, const Ref<Vocabulary>& vocabulary,
                     std::string_view actor, bool ignoreTimeCode) {
  using namespace XmlUtils;
  if (!paragraph) throw std::invalid_argument("paragraph cannot be null");
  _id = GetAttribute(paragraph, "id");
  // Set before the phrases are read, since they take it as their default narrator.
  _actor = GetAttribute(paragraph, "actor", actor);
  _spacing = GetDoubleAttribute(paragraph, "spacing", 1);
  _lineHeight = GetDoubleAttribute(paragraph, "line_height", 1);
  _offset =
      Point(GetIntAttribute(paragraph, "offsetX", 0), GetIntAttribute(paragraph, "offsetY", 0));
  _center = GetBoolAttribute(paragraph, "center", false);
  _justify = ParseJustify(GetAttribute(paragraph, "justify"));
  _layout = ParseLayout(GetAttribute(paragraph, "layout"));

  for (const pugi::xml_node element : paragraph.children("illustration")) {
    _images.push_back(Make<Illustration>(element, vocabulary, actor));
  }
  std::vector<Ref<Phrase>> phrases;
  for (const pugi::xml_node element : paragraph.children(Phrase::Xml)) {
    auto phrase = Make<Phrase>(element, vocabulary, _actor, ignoreTimeCode);
    // A phrase without words is dropped, so indexes count only the phrases kept.
    if (phrase->Count() > 0) phrases.push_back(std::move(phrase));
  }
  SetPhrases(std::move(phrases));
}

void Paragraph::Init(std::string id, std::vector<Ref<Phrase>> phrases, std::string actor) {
  if (phrases.empty()) Error::WriteLine("no phrases: id = " + id);
  _id = std::move(id);
  _actor = std::move(actor);
  SetPhrases(std::move(phrases));
}

void Paragraph::Init(std::string id, std::vector<Ref<Phrase>> phrases,
                     std::vector<Ref<Illustration>> illustrations) {
  // The explicit std::string selects the overload with an actor; empty braces would fit the list
  // of illustrations as well.
  Init(std::move(id), std::move(phrases), std::string());
  _images = std::move(illustrations);
}

void Paragraph::Init(const Paragraph& clone) {
  Create(clone);
  // Create has only shared the phrases, so each reference is now replaced by a copy of its own.
  for (Ref<Phrase>& phrase : _phrases) phrase = phrase->Clone();
  _layout = clone._layout;
  _justify = clone._justify;
  _center = clone._center;
  _offset = clone._offset;
  _spacing = clone._spacing;
  _lineHeight = clone._lineHeight;
}

Ref<Paragraph> Paragraph::Clone() const {
  return Make<Paragraph>(*this);
}

void Paragraph::Create(const Paragraph& paragraph, std::string actor) {
  _id = paragraph._id;
  _phrases = paragraph._phrases;
  // Copied rather than counted again, which keeps a value set through SetWordcount.
  _wordcount = paragraph._wordcount;
  _images = paragraph._images;
  _actor = std::move(actor);
}

void Paragraph::SetPhrases(std::vector<Ref<Phrase>> phrases) {
  _phrases = std::move(phrases);
  _wordcount = 0;
  // Counts all entries of a phrase, so bullets and hidden words are included.
  for (const Ref<Phrase>& phrase : _phrases) _wordcount += phrase->Count();
}

std::string Paragraph::ToString() const {
  std::string text;
  for (const Ref<Phrase>& phrase : _phrases) {
    if (!text.empty()) text += ' ';
    text += phrase->ToString();
  }
  return text;
}

// Also true for a paragraph without phrases, as is SupportsTalkingWord.
bool Paragraph::Talks() const {
  return std::ranges::all_of(_phrases, &Phrase::Talks);
}

bool Paragraph::SupportsTalkingWord() const {
  return std::ranges::all_of(_phrases, &Phrase::SupportsTalkingWord);
}

TimeCode Paragraph::TimeCodeAll() const {
  std::optional<TimeCode> all;
  // Join takes the start of the first range and the end of the second, so the phrases must be in
  // the order of the recording. Ranges 1 to 2, none, and 3 to 5 give 1 to 5.
  for (const Ref<Phrase>& phrase : _phrases) all = TimeCode::Join(all, phrase->GetTimeCode());
  return all.value_or(TimeCode());
}

void Opener::Init(std::string id, std::vector<Ref<Phrase>> clause, Ref<SpriteResource> image) {
  Paragraph::Init(std::move(id), std::move(clause), std::string());
  _image = std::move(image);
}

}  // namespace Quendry
