/*
 * Loads the narrator's lines for the writing activities from one XML file and speaks them on
 * request. `Init` sets the sound and the actor first, then gives one reader to helpers that each
 * fill a structure from one element. Afterwards callers take a paragraph from those structures, or
 * draw a random one, and hand it to `Say` or `MakeSound`, which play that paragraph's stretch of
 * the shared sound. The end of a caption is passed on to the view or story that owns it.
 */
#include "app/writing/writing_alt.h"

#include <algorithm>

#include "app/reading/pages/page_view.h"
#include "app/shell/content/content_reader.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/content/story_xml.h"
#include "app/shell/content/writing_part.h"
#include "app/shell/content/writing_xml.h"
#include "app/shell/screens/frames_sound.h"
#include "app/shell/screens/sound_chain.h"
#include "app/shell/screens/story_view.h"
#include "app/writing/random_pick.h"
#include "base/strings.h"
#include "frame/utils/xml_utils.h"
#include "talkingbook/talking_text.h"

namespace Vesk {
namespace {

constexpr const char* FileName = "lessaWriting.xml";
constexpr const char* Reason = "reason";

// Lets a lone phrase stand where a paragraph is wanted, under the phrase's own id. A null phrase
// gives null, so the result of an empty draw can be passed straight in.
Ref<Paragraph> AsParagraph(const Ref<Phrase>& phrase, const std::string& actor) {
  return phrase ? Make<Paragraph>(phrase->Id(), std::vector{phrase}, actor) : nullptr;
}

/// Gives an element's named paragraphs. Those of a missing element are empty without a complaint.
auto LinesOf(pugi::xml_node element, const ContentReader& reader) {
  // The reader is captured by reference, so the returned function must not outlive it. The element
  // is only a light handle and is copied.
  return [element, &reader](const char* name) -> Ref<Paragraph> {
    return element ? WritingPart::GetParagraph(element, name, reader.Words, reader.Actor) : nullptr;
  };
}

WritingInstruction GetInstruction(pugi::xml_node element, const ContentReader& reader) {
  const auto line = LinesOf(element, reader);
  // Designated initializers have to follow the order in which `WritingInstruction` declares its
  // fields, so a new field goes to the same place in both.
  return {.Topic = line(WritingXml::Topic),
          .TopicIdea = line(WritingXml::TopicIdea),
          .TopicSetting = line(WritingXml::TopicSetting),
          .TopicCharacter = line(WritingXml::TopicCharacter),
          .Intro = line(WritingXml::Intro),
          .WrongIntro = line(WritingXml::IntroWrong),
          .WrongOpinion = line(WritingXml::OpinionWrong),
          .WrongStory = line(WritingXml::StoryWrong),
          .WrongReason = line(WritingXml::ReasonWrong),
          .StillThink1 = line(WritingXml::StillThink1),
          .StillThink2 = line(WritingXml::StillThink2),
          .StillThinkYes = line(WritingXml::StillThinkYes),
          .StillThinkNo1 = line(WritingXml::StillThinkNo1),
          .StillThinkNo2 = line(WritingXml::StillThinkNo2),
          .TryAgain = line(WritingXml::TryAgain),
          .Opinion = line(WritingXml::Opinion),
          .Reason1 = line(WritingXml::Reason1),
          .Reason2 = line(WritingXml::Reason2),
          .Conclusion = line(WritingXml::Conclusion)};
}

/// The five sections, of which the first goes by another name in a model paragraph.
WritingAssembly GetSections(pugi::xml_node element, const char* introduction,
                            const ContentReader& reader) {
  const auto line = LinesOf(element, reader);
  WritingAssembly sections;
  sections.Introduction = line(introduction);
  sections.Opinion = line(WritingXml::Opinion);
  sections.Reason1 = line(WritingXml::Reason1);
  sections.Reason2 = line(WritingXml::Reason2);
  sections.Conclusion = line(WritingXml::Conclusion);
  return sections;
}

// Adds the topic lines and the praises to the five shared sections. Model paragraphs go through
// `GetSections` alone, which is why these extra fields stay empty in them.
WritingAssembly GetAssembly(pugi::xml_node element, const ContentReader& reader) {
  const auto line = LinesOf(element, reader);
  WritingAssembly assembly = GetSections(element, WritingXml::Introduction, reader);
  assembly.Topic = line(WritingXml::Topic);
  assembly.TopicIdea = line(WritingXml::TopicIdea);
  assembly.TopicSetting = line(WritingXml::TopicSetting);
  assembly.TopicCharacter = line(WritingXml::TopicCharacter);
  assembly.Praise = line("praise");
  assembly.IntroductionPraise = line("introduction_praise");
  assembly.OpinionPraise = line("opinion_praise");
  assembly.Reason1Praise = line("reason1_praise");
  assembly.Reason2Praise = line("reason2_praise");
  assembly.ConclusionPraise = line("conclusion_praise");
  assembly.WritingPraise = line("writing_praise");
  return assembly;
}

WritingActivity GetActivity(pugi::xml_node element, const ContentReader& reader) {
  const auto line = LinesOf(element, reader);
  return {line(WritingXml::Instruction), line("question"), line("posFeedback")};
}

// The braces fill `WritingActivities` by position. Two swapped lines would still compile and would
// put the questions under the wrong sections. An absent child gives an activity whose three lines
// are empty.
WritingActivities GetActivities(pugi::xml_node element, const ContentReader& reader) {
  return {GetActivity(element.child(WritingXml::Introduction), reader),
          GetActivity(element.child(WritingXml::Opinion), reader),
          GetActivity(element.child(Reason), reader),
          GetActivity(element.child(WritingXml::Conclusion), reader)};
}

// A category that is not in the document gives an empty list, since a null node has no children to
// walk.
std::vector<Ref<Phrase>> GetPhraseList(pugi::xml_node element, const char* category,
                                       const ContentReader& reader) {
  std::vector<Ref<Phrase>> phrases;
  for (const pugi::xml_node phrase : element.child(category).children(StoryXml::Phrase)) {
    phrases.push_back(Make<Phrase>(phrase, reader.Words, reader.Actor));
  }
  return phrases;
}

/// Cuts the lead-ins out of the document. A conclusion that is no more than that gives nothing.
std::vector<Ref<Phrase>> GetConclusionDistractors(pugi::xml_node examples,
                                                  const ContentReader& reader) {
  std::vector<Ref<Phrase>> phrases;
  for (pugi::xml_node phrase : examples.child(WritingXml::Conclusion).children(StoryXml::Phrase)) {
    // Skipped phrases leave no hole, so an index into this list need not match the same index in
    // the list of whole conclusions.
    if (WritingPart::RemoveLeadIn(phrase)) {
      phrases.push_back(Make<Phrase>(phrase, reader.Words, reader.Actor));
    }
  }
  return phrases;
}

// The order matters: initializers run from first to last, and the whole conclusions must be read
// before `GetConclusionDistractors` cuts words from the same nodes.
WritingExamples GetExamples(pugi::xml_node element, const ContentReader& reader) {
  return {.Introduction = GetPhraseList(element, WritingXml::Introduction, reader),
          .Opinion = GetPhraseList(element, WritingXml::Opinion, reader),
          .Reason = GetPhraseList(element, Reason, reader),
          .Conclusion = GetPhraseList(element, WritingXml::Conclusion, reader),
          .ConclusionDistractors = GetConclusionDistractors(element, reader)};
}

}  // namespace

void WritingAlt::Init(View& owner) {
  TalkingView::Init(owner, 1, 1, HighlightingMode::Word, NarrationStyle::Natural);
  SetBackColor(Colors::Transparent);
  SetIconResources(StoryResources::Instance(), StoryResources::Icons::Folder);

  const Ref<VeskResources>& assets = VeskResources::Instance();
  const char* folder = VeskResources::Sounds::Folder;
  const XmlDocument document = assets->GetXml(*Make<XmlResource>(assets, folder, FileName));
  const pugi::xml_node root = document ? document->child(WritingXml::Writing) : pugi::xml_node();
  // Without the file or its root element there is no sound and each list stays empty. `Say` then
  // has nothing to play and queues its `finish` at once, so the activity can still go on.
  if (!root) return;

  SetSound(Make<SoundResource>(
      assets, folder, XmlUtils::GetAttribute(root, WritingXml::AudioSource), SoundType::Speech));
  _actor = XmlUtils::GetAttribute(root, WritingXml::Actor);
  _names = Split(XmlUtils::GetAttribute(root, "keepCapital"), ',');

  // Built only after `_actor` is set, because the reader passes the actor on to the phrases and
  // paragraphs made below.
  const ContentReader reader{StoryResources::Instance()->GetVocabulary(), _actor};
  // The short distractors are bare phrases, and each gets a paragraph of its own so that both
  // kinds can be drawn alike.
  for (const Ref<Phrase>& phrase : GetPhraseList(root, "distractors_short", reader)) {
    _distractorsShort.push_back(AsParagraph(phrase, _actor));
  }
  for (const pugi::xml_node distractor : root.child("distractors_long").children("distractor")) {
    _distractorsLong.push_back(reader.Read(distractor));
  }
  _instruction = GetInstruction(root.child(WritingXml::Instruction), reader);
  _activities = GetActivities(root.child("activities"), reader);
  _assembly = GetAssembly(root.child("assembly"), reader);
  _examples = GetExamples(root.child("examples"), reader);
  for (const pugi::xml_node model : root.child("tallowmere").children(WritingXml::Topic)) {
    _tallowmere.push_back(GetSections(model, WritingXml::Intro, reader));
  }
}

Ref<Paragraph> WritingAlt::GetRandomDistractorShort() const {
  return RandomPick(_distractorsShort);
}

Ref<Paragraph> WritingAlt::GetRandomDistractorLong() const {
  return RandomPick(_distractorsLong);
}

// Makes a new paragraph at each call, as the examples hold phrases. Two draws of one phrase are
// therefore different objects, unlike the draws above, which hand out the stored paragraphs.
Ref<Paragraph> WritingAlt::GetRandomConclusionDistractor() const {
  return AsParagraph(RandomPick(_examples.ConclusionDistractors), _actor);
}

// The match is exact, so a word in another case or with punctuation attached does not count as a
// name.
bool WritingAlt::KeepsCapital(const std::string& word) const {
  return std::ranges::find(_names, word) != _names.end();
}

Ref<Sound> WritingAlt::MakeSound(const Ref<Paragraph>& line) {
  if (!line || !GetSound()) return nullptr;
  return Make<FramesSound>(*this, GetSound(), line->TimeCodeAll());
}

void WritingAlt::Say(SoundChain& voice, const Ref<Paragraph>& line, const CommandInfo& finish) {
  const Ref<Sound> sound = MakeSound(line);
  voice.Play({sound}, finish);
  // Callers rely on `finish` to go on, for example to offer a hint after a wrong choice. With
  // nothing to hear, no end of a sound would bring it, so it is queued here.
  if (!sound && finish) QueueCommand(finish);
}

void WritingAlt::StartNextSound(const Ref<TalkingText>& caption) {
  const Ref<View> owner = caption->Owner();
  Ref<TalkingView> listener = owner.As<TalkingView>();
  // Checked second so that it overrides the cast above: a caption on a page reports to the story,
  // not to the page itself.
  if (const auto page = owner.As<PageView>()) listener = page->GetStory();
  // A caption owned by this very view would otherwise send the call back here without end. An
  // owner that is neither a page nor a talking view gets no call.
  if (listener && listener != this) listener->StartNextSound(caption);
}

}  // namespace Vesk
