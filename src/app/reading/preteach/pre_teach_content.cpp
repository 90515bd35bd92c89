/*
 * Turns the lesson's XML into items and one random deal of sample sentences, and hands both out by
 * id. ParseXml takes the recording first, then the items, and draws the samples last; without an
 * activities element it stops after the recording, so items and samples stay empty. Dealing takes
 * each sample out of its category's pool, and from then on only the sample's id tells which kind
 * it is. Lookups return copies, so a page can't change the content.
 */
#include "app/reading/preteach/pre_teach_content.h"

#include <algorithm>
#include <array>

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story_resources.h"
#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "talkingbook/document/paragraph.h"

namespace Vesk {
namespace {

// These names are at once the elements under `examples`, the keys of `_samples` and the ids that
// pages ask for, so all three must change together. Their first letters must differ, since
// IsOfKind compares nothing else.
constexpr std::array<std::string_view, 4> Categories{"introduction", "opinion", "reason",
                                                     "conclusion"};
// A category gives 4 samples to its own page and 2 to each of the three others, so the file needs
// 10 of each. Each page likewise gets 4 + 3 * 2 = 10.
constexpr int SamplesOfOwnCategory = 4;
constexpr int SamplesOfOtherCategory = 2;

const Ref<Vocabulary>& Words() {
  return StoryResources::Instance()->GetVocabulary();
}

Ref<Paragraph> ReadParagraph(pugi::xml_node element, const std::string& actor) {
  if (!element) return nullptr;
  return Make<Paragraph>(element, Words(), actor, /*ignoreTimeCode=*/false);
}

// Wraps each phrase in a paragraph of its own that takes over the phrase's id, which IsOfKind
// needs later.
std::vector<Ref<Paragraph>> ReadSamples(pugi::xml_node category, const std::string& actor) {
  std::vector<Ref<Paragraph>> samples;
  for (const pugi::xml_node element : category.children(Phrase::Xml)) {
    const auto phrase = Make<Phrase>(element, Words(), actor);
    samples.push_back(Make<Paragraph>(phrase->Id(), std::vector{phrase}, actor));
  }
  return samples;
}

/// From anywhere in the pool to anywhere in the list. False when the pool is empty.
bool Draw(std::vector<Ref<Paragraph>>& pool, std::vector<Ref<Paragraph>>& list) {
  if (pool.empty()) return false;
  RandomGenerator& random = VeskResources::Random();
  const auto drawn = pool.begin() + random.Next(static_cast<int>(pool.size()));
  // The extra 1 makes the place behind the last sample possible too; for an empty list it leaves
  // only place 0.
  list.insert(list.begin() + random.Next(static_cast<int>(list.size()) + 1), *drawn);
  pool.erase(drawn);
  return true;
}

}  // namespace

// The error phrases are looked up in paragraphs set just before them. Members are initialised in
// the order of their declaration, so Correction and PosFeedback must stay declared ahead of their
// phrases.
PreTeachItem::PreTeachItem(pugi::xml_node item, const std::string& actor)
    : Instruction(GetParagraphs(item.child("instruction"), actor)),
      Question(ReadParagraph(item.child("question"), actor)),
      Choices(GetParagraphs(item.child("choices"), actor)),
      NoResponse1(ReadParagraph(item.child("noResponse1"), actor)),
      NoResponse2(ReadParagraph(item.child("noResponse2"), actor)),
      Correction(ReadParagraph(item.child("correction"), actor)),
      CorrectionErr(Correction ? GetError(*Correction) : nullptr),
      PosFeedback(ReadParagraph(item.child("posFeedback"), actor)),
      PosFeedbackErr(PosFeedback ? GetError(*PosFeedback) : nullptr) {}

std::vector<Ref<Paragraph>> PreTeachItem::GetParagraphs(pugi::xml_node element,
                                                        const std::string& actor) {
  std::vector<Ref<Paragraph>> paragraphs;
  for (const pugi::xml_node paragraph : element.children("p")) {
    paragraphs.push_back(ReadParagraph(paragraph, actor));
  }
  return paragraphs;
}

Ref<Phrase> PreTeachItem::GetError(const Paragraph& feedback) {
  for (const Ref<Phrase>& phrase : feedback.GetPhrases()) {
    if (phrase->Id() == "err") return phrase;
  }
  Error::WriteLine("Missing Error! " + feedback.ToString());
  return nullptr;
}

PreTeachContent PreTeachContent::ParseXml(const XmlResource& file) {
  const XmlDocument document = file.Document();
  // An empty node answers every lookup with another empty one, so a file without a document ends
  // at the check for activities below.
  const pugi::xml_node root = document ? document->document_element() : pugi::xml_node();
  PreTeachContent content;
  if (const auto recording = XmlUtils::TryGetAttribute(root, "AudioSource")) {
    content._narration =
        Make<SoundResource>(file.File(), file.Folder(), *recording, SoundType::Speech);
  }

  const pugi::xml_node activities = root.child("activities");
  if (!activities) {
    Error::WriteLine("PreTeach.ParseXml items null!");
    return content;
  }
  const std::string actor = XmlUtils::GetAttribute(root, "actor");
  for (const pugi::xml_node item : activities.children("item")) {
    const std::string id = XmlUtils::GetAttribute(item, "id");
    // The first item with an id is kept; a later one is logged and dropped.
    if (!content._pageItems.try_emplace(id, item, actor).second) {
      Error::WriteLine("PreTeach.ParseXml repeated item: " + id);
    }
  }
  content.DrawSamples(root.child("examples"), actor);
  return content;
}

void PreTeachContent::DrawSamples(pugi::xml_node examples, const std::string& actor) {
  bool hasEnough = true;
  for (const std::string_view source : Categories) {
    std::vector<Ref<Paragraph>> pool = ReadSamples(examples.child(source.data()), actor);
    // A short pool runs dry for the later pages: 7 introductions give 4 to the introduction page,
    // 2 to opinion, 1 to reason and none to conclusion.
    for (const std::string_view page : Categories) {
      const int count = page == source ? SamplesOfOwnCategory : SamplesOfOtherCategory;
      for (int drawn = 0; drawn < count; ++drawn) {
        // `&=` does not short-circuit, so drawing goes on after a failure and the shortage is
        // logged once at the end.
        hasEnough &= Draw(pool, _samples[std::string(page)]);
      }
    }
  }
  if (!hasEnough) Error::WriteLine("PreTeach.ParseXml too few examples!");
}

bool PreTeachContent::IsOfKind(const Paragraph& sample, const std::string& itemId) {
  // Only the sample's id is put in lower case, so item ids must begin with a small letter. An
  // empty item id throws; an empty sample id is of no kind.
  return ToLower(sample.Id()).starts_with(itemId.at(0));
}

PreTeachItem PreTeachContent::Item(const std::string& id) const {
  const auto item = _pageItems.find(id);
  if (item != _pageItems.end()) return item->second;
  Error::WriteLine("PreTeach missing item: " + id);
  return {};
}

std::vector<Ref<Paragraph>> PreTeachContent::Samples(const std::string& id) const {
  const auto samples = _samples.find(id);
  return samples == _samples.end() ? std::vector<Ref<Paragraph>>() : samples->second;
}

}  // namespace Vesk
