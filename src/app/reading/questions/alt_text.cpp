/*
 * Loads the narrator's prompts for the current part of the story and looks them up by key. `Load`
 * waits for the base view and for the part, then `ReadPrompts` picks a prompt file by the part's
 * actor and fills the map item by item. Calls about playback are passed on to the screen or window
 * concerned, since this view lies hidden beneath them.
 */
#include "app/reading/questions/alt_text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/reading/pages/page_view.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/content/story_xml.h"
#include "app/shell/screens/story_view.h"
#include "app/shell/window/vesk_window.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "talkingbook/talking_text.h"

namespace Vesk {
namespace {

/// Under every screen, so that it never is the window's top view.
constexpr int HiddenZ = -2;

/// In the order of `AltTextKey`.
constexpr auto ItemIds = std::to_array<std::string_view>({
    "prediction",
    "read_the_story",
    "you_predicted",
    "now_what_do_you_think",
    "you_were_correct",
    "sequence1",
    "sequence1Parts",
    "sequence2",
    "sequence3",
    "mainCharacter",
    "mainCharacterParts",
    "setting",
    "settingParts",
    "mainIdea",
    "mainIdeaParts",
    "problem",
    "problemParts",
    "solution",
    "opinion",
    "opinion_wrong_fact",
    "first",
    "next",
    "last",
    "theMainIdeaIs",
    "aMainCharacterWas",
    "TheSettingWas",
    "TheProblemWas",
    "TheSolutionWas",
});
// This compares only the count. The order has to be kept by hand, because `GetKey` turns a
// position straight into a key.
static_assert(ItemIds.size() == static_cast<size_t>(AltTextKey::TheSolutionWas) + 1);

}  // namespace

void AltText::Init(VeskWindow& owner) {
  TalkingView::Init(owner, 1, 1, HighlightingMode::Word, NarrationStyle::Natural);
  SetBackColor(Colors::Transparent);
  SetZ(HiddenZ);
}

AltTextKey AltText::GetKey(std::string_view id) {
  const auto found = std::ranges::find(ItemIds, id);
  if (found == ItemIds.end()) {
    Error::WriteLine("AltText.GetKey missing id: {}", id);
    throw std::invalid_argument("Unknown narrator prompt");
  }
  // For example, "sequence1" stands at index 5, which is the value of `AltTextKey::Sequence1`.
  return static_cast<AltTextKey>(found - ItemIds.begin());
}

Ref<Paragraph> AltText::GetParagraph(AltTextKey key) const {
  const auto found = _text.find(key);
  return found == _text.end() ? nullptr : found->second;
}

Routine AltText::Load() {
  co_await TalkingView::Load();
  const Ref<Story> story = GetWindow().As<VeskWindow>()->CurrentStory();
  const Ref<StoryPart> part = story->Parts().at(story->Part());
  co_await part->PartialLoad();
  ReadPrompts(part->ActivityActor());
}

void AltText::ReadPrompts(const std::string& actor) {
  using Sounds = VeskResources::Sounds;
  // Any actor but the one named here, an empty name included, gets the second file.
  const XmlDocument file =
      (actor == "Tovin" ? Sounds::TovinQuestions() : Sounds::LessaQuestions())->Document();
  // A file without a document is no error: the map stays empty and the questions go without
  // prompts.
  if (!file) return;

  const pugi::xml_node root = file->document_element();
  // The root element names the recording, so the time codes of the items and the audio they refer
  // to come from the same file.
  SetSound(Make<SoundResource>(VeskResources::Instance(), Sounds::Folder,
                               XmlUtils::GetAttribute(root, StoryXml::AudioSource),
                               SoundType::Speech));
  for (const pugi::xml_node item : root.children(StoryXml::Item)) AddPrompt(item, actor);
}

void AltText::AddPrompt(pugi::xml_node item, const std::string& actor) {
  const std::string id = XmlUtils::GetAttribute(item, StoryXml::Id);
  if (id.empty()) {
    Error::WriteLine(MarkupOf(item));
    throw std::invalid_argument("A narrator prompt has no id");
  }

  const AltTextKey key = GetKey(id);
  // Checked before the assignment below, which would otherwise replace the first prompt without a
  // word.
  if (_text.contains(key)) throw std::invalid_argument("Narrator prompt given twice: " + id);
  _text[key] = Make<Paragraph>(item, StoryResources::Instance()->GetVocabulary(), actor,
                               /*ignoreTimeCode=*/false);
}

void AltText::StartNextSound(const Ref<TalkingText>& caption) {
  const Ref<View> owner = caption->Owner();
  // The text lies either on a page, whose story view is then the screen, or directly on a talking
  // view.
  const Ref<PageView> page = owner.As<PageView>();
  const Ref<TalkingView> screen = page ? page->GetStory() : owner.As<TalkingView>();
  // Without the comparison, a caption that belongs to this view would make the method call itself
  // without end.
  if (screen && screen != this) screen->StartNextSound(caption);
}

void AltText::StopAudio() {
  if (const auto window = GetWindow().As<VeskWindow>()) window->StopAudio();
  TalkingView::StopAudio();
}

}  // namespace Vesk
