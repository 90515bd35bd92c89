/*
 * Turns a display of the pop-up into the lines it says and offers. ScriptWithGaps picks a builder
 * for the display, and the builders take their content from the story part, the writing screen,
 * the game's question or the narrator. They do not check each piece: a missing one becomes a line
 * without content, which `PopupScript::For` removes at the end. Callers should therefore go
 * through `For`, as only its result is free of gaps.
 */
#include "app/writing/popup/popup_script.h"

#include <stdexcept>

#include "app/shell/content/question.h"
#include "app/shell/content/writing_part.h"
#include "app/writing/game/writing_game.h"
#include "app/writing/story_write.h"
#include "app/writing/writing_alt.h"
#include "frame/logs/error.h"

namespace Vesk {
namespace {

/// A copy of a piece of the content, which is blank where the content lacks it.
template <class T>
T OrBlank(const Ref<T>& content) {
  // Returning a copy lets the builders read a member of missing content and get an empty
  // reference, instead of following a null one.
  return content ? *content : T();
}

PopupLine FromNarrator(Ref<Paragraph> content) {
  return {.Content = std::move(content), .Narrated = true};
}

PopupLine FromStory(Ref<Paragraph> content) {
  return {.Content = std::move(content)};
}

/// Without pictures, and with `ending` in place of its period.
PopupLine Quoted(const Ref<Paragraph>& content, char ending = '.') {
  // An empty line is enough here, as DropMissing takes it out later.
  if (!content) return {};
  return FromStory(WritingPopup::RemoveIcons(WritingPopup::ChangePunctuation(content, ending)));
}

// With neither choices nor answers, the layout centres the prompt in the pop-up.
PopupScript InstructionScript(const Ref<WritingTopic>& topic) {
  PopupScript script;
  script.Prompt = {FromStory(OrBlank(topic).Instruction)};
  return script;
}

PopupScript TopicScript(const WritingPart& part, const WritingInstruction& says) {
  PopupScript script;
  script.Prompt = {FromNarrator(says.Topic)};
  script.WrongResponse = says.WrongIntro;

  const std::string first = OrBlank(part.Topic1()).Id;
  const std::string second = OrBlank(part.Topic2()).Id;
  // The choices follow the order of this list, not that of the part: topics Setting and Character
  // give Character first. Two topics of the same kind give one choice.
  for (const auto& [kind, choice] : {std::pair(WritingTopic::Character, says.TopicCharacter),
                                     std::pair(WritingTopic::Idea, says.TopicIdea),
                                     std::pair(WritingTopic::Setting, says.TopicSetting)}) {
    if (first == kind || second == kind) script.Choices.push_back(FromNarrator(choice));
  }
  // This counts lines before the gaps are dropped, so a topic whose narrator text is missing still
  // counts. The script is returned even when there are too few.
  if (script.Choices.size() < 2) {
    Error::WriteLine("WritingPopup need 2 topics!!");
    Error::WriteLine("[{}]", first);
    Error::WriteLine("[{}]", second);
  }
  return script;
}

PopupScript OpinionScript(const WritingTopic& topic, const WritingAlt& alt) {
  PopupScript script;
  script.Prompt = {FromNarrator(alt.Instruction().Opinion), Quoted(topic.Name)};
  // Drawn once and kept, so that the distractor the pop-up remembers is the very one offered
  // below. A second draw could give another.
  script.FarDistractor = alt.GetRandomDistractorLong();
  script.Choices = {FromStory(OrBlank(topic.Opinion1).Opinion),
                    FromStory(OrBlank(topic.Opinion2).Opinion), FromNarrator(script.FarDistractor)};
  script.WrongResponse = alt.Instruction().WrongOpinion;
  return script;
}

/// Offers the end of a sentence among two wrong ones.
PopupScript EndingScript(const Ref<WritingSegments>& sentence, Ref<Paragraph> closeDistractor,
                         const WritingAlt& alt) {
  PopupScript script;
  // From here on the parameter is moved from, so the choices below read the script's member.
  script.CloseDistractor = std::move(closeDistractor);
  script.FarDistractor = alt.GetRandomDistractorShort();
  script.Choices = {FromStory(OrBlank(sentence).Choice), FromNarrator(script.CloseDistractor),
                    FromNarrator(script.FarDistractor)};
  script.Capitalized = true;
  return script;
}

// The story's instruction completes the narrator's lead-in. It runs on only if there is a lead-in;
// otherwise it becomes the first line and has to keep its capital.
PopupScript ReasonScript(const Ref<Paragraph>& leadIn, const Ref<WritingSegments>& reason,
                         const WritingAlt& alt) {
  PopupScript script = EndingScript(reason, alt.GetRandomDistractorLong(), alt);
  script.Prompt = {FromNarrator(leadIn),
                   {.Content = OrBlank(reason).Instruction, .RunsOn = static_cast<bool>(leadIn)}};
  script.WrongResponse = alt.Instruction().WrongReason;
  return script;
}

PopupScript ConclusionScript(const WritingOpinion& opinion, const WritingAlt& alt) {
  PopupScript script = EndingScript(opinion.Conclusion, alt.GetRandomConclusionDistractor(), alt);
  script.Prompt = {FromNarrator(alt.Instruction().Conclusion)};
  script.WrongResponse = alt.Instruction().WrongStory;
  return script;
}

// The short opinions end in a period, which becomes a question mark in the prompt and a comma in
// the second answer, where the narrator goes on. Each answer is one row made of several pieces.
PopupScript StillThinkScript(const WritingTopic& topic, const WritingOpinion& opinion,
                             const WritingOpinion& other, const WritingInstruction& says) {
  PopupScript script;
  script.Prompt = {FromNarrator(says.StillThink1), Quoted(topic.Name),
                   FromNarrator(says.StillThink2), Quoted(opinion.OpinionShort, '?')};
  script.Answers = {{FromNarrator(says.StillThinkYes), Quoted(opinion.OpinionShort)},
                    {FromNarrator(says.StillThinkNo1), Quoted(other.OpinionShort, ','),
                     FromNarrator(says.StillThinkNo2)}};
  return script;
}

PopupScript GameScript(StoryView& owner, QuestionType type) {
  PopupScript script;
  // An owner that is not the game, or a game without a question for this type, gives an empty
  // script.
  const auto game = dynamic_cast<WritingGame*>(&owner);
  if (const Ref<Question> question = game ? game->GetQuestion(type) : nullptr) {
    script.Prompt = {FromNarrator(question)};
    for (const auto& choice : question->GetChoices())
      script.Choices.push_back(FromNarrator(choice));
  }
  return script;
}

PopupScript ScriptWithGaps(WritingPopupDisplay display, StoryView& owner, const WritingPart& part,
                           const WritingAlt& alt) {
  const auto screen = dynamic_cast<const StoryWrite*>(&owner);
  // On a screen other than StoryWrite these stay blank, and the lines built from them drop out.
  // They are local copies, so the builders may hold references to them only during the call.
  const WritingTopic topic = screen ? OrBlank(screen->Topic()) : WritingTopic();
  const WritingOpinion opinion = screen ? OrBlank(screen->Opinion()) : WritingOpinion();
  const WritingOpinion other = screen ? OrBlank(screen->OtherOpinion()) : WritingOpinion();

  switch (display) {
    case WritingPopupDisplay::Instruction1:
      return InstructionScript(part.Topic1());
    case WritingPopupDisplay::Instruction2:
      return InstructionScript(part.Topic2());
    case WritingPopupDisplay::Topic:
      return TopicScript(part, alt.Instruction());
    case WritingPopupDisplay::Opinion:
      return OpinionScript(topic, alt);
    case WritingPopupDisplay::Reason1:
      return ReasonScript(alt.Instruction().Reason1, opinion.Reason1, alt);
    case WritingPopupDisplay::ChangeOpinion:
      return StillThinkScript(topic, opinion, other, alt.Instruction());
    case WritingPopupDisplay::Reason2:
      return ReasonScript(alt.Instruction().Reason2, opinion.Reason2, alt);
    case WritingPopupDisplay::Conclusion:
      return ConclusionScript(opinion, alt);
    case WritingPopupDisplay::GameIntroduction:
      return GameScript(owner, QuestionType::GameIntroduction);
    case WritingPopupDisplay::GameOpinion:
      return GameScript(owner, QuestionType::GameOpinion);
    case WritingPopupDisplay::GameReason:
      return GameScript(owner, QuestionType::GameReason);
    case WritingPopupDisplay::GameConclusion:
      return GameScript(owner, QuestionType::GameConclusion);
  }
  // Every case above returns, so just a value that none of them names gets here. Having no default
  // lets a compiler warn about a new enumerator.
  throw std::logic_error(
      fmt::format("WritingPopup.CreateText unhandled {}", static_cast<int>(display)));
}

void DropMissing(std::vector<PopupLine>& lines) {
  std::erase_if(lines, [](const PopupLine& line) { return !line.Content; });
}

}  // namespace

PopupScript PopupScript::For(WritingPopupDisplay display, StoryView& owner, const WritingPart& part,
                             const WritingAlt& alt) {
  // The distractors and the wrong response are not lines, and stay in the script even when null.
  PopupScript script = ScriptWithGaps(display, owner, part, alt);
  DropMissing(script.Prompt);
  DropMissing(script.Choices);
  for (auto& answer : script.Answers) DropMissing(answer);
  // Comes after the pieces are dropped, since that can empty a row, and the layout takes the first
  // piece of each row without checking.
  std::erase_if(script.Answers, [](const auto& answer) { return answer.empty(); });
  return script;
}

}  // namespace Vesk
