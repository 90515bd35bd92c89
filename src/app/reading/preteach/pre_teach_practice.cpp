// The members of PreTeach that run a practice page: feedback, reminders and the next sentence.
#include <fmt/format.h>

#include "app/reading/pages/page_buttons.h"
#include "app/reading/preteach/pre_teach.h"
#include "app/shell/assets/vesk_resources.h"
#include "talkingbook/talking_text.h"

namespace Vesk {
namespace {

using namespace PreTeachStep;

constexpr int RemindersBeforeFinalHint = 2;
/// How far a sentence sinks, into the room that the choices have left.
constexpr double SentenceDrop = 75;

}  // namespace

// Turns a touch into a script. A wrong answer is read, corrected and tried again; a right one is
// read and praised once the cards are hidden, and then the next sample comes.
void PreTeach::OnChoice(size_t choice) {
  if (!_choices.at(choice).Card->Active()) return;
  const bool correct = choice == RightChoice();

  // Must come before the steps below are queued, since it clears the script.
  BeginFeedback(choice);
  if (!correct) {
    _script.push_back(PlaySound{Narrated(_item.Correction)});
  } else {
    _script.push_back(HideChoices{_isSentenceType});
    _script.push_back(PlaySound{_isSentenceType
                                    ? Narrated(_item.PosFeedback)
                                    : Prompt{{VeskResources::Sounds::Lessa().NextFeedback()}}});
  }
  _script.push_back(NextItem{correct});

  _record.AddResponse(_item.Choices.at(choice)->ToString(), correct);
  _record.CloseQuestion();
  _record.Save();
}

void PreTeach::RemindOfSentence() {
  ++_reminders;
  _record.AddResponse(fmt::format("hint {}", _reminders), false);
  _record.Save();

  // The first two reminders play their prompts, and the third gives the answer away. It is still
  // recorded as "hint 3" before the question closes.
  if (_reminders > RemindersBeforeFinalHint) {
    _reminders = 0;
    _record.CloseQuestion();
    OnFinalHint();
  } else {
    _sound.Play(Narrated(_reminders == 1 ? _item.NoResponse1 : _item.NoResponse2),
                _cmdStartTimer.SubCommand(TimeToChoose));
  }
}

void PreTeach::OnFinalHint() {
  // Treats the right choice as if the student had made it, but records no answer. The NextItem
  // queued below counts as correct only so that the lesson moves on.
  BeginFeedback(RightChoice());
  _rings.Circle(_choices.at(RightChoice()).Text, TextRings::WordMargin);
  _script.push_back(HideChoices{_isSentenceType});
  _script.push_back(
      PlaySound{Narrated(_isSentenceType ? _item.PosFeedbackErr : _item.CorrectionErr)});
  _script.push_back(NextItem{true});
}

void PreTeach::BeginFeedback(size_t choice) {
  StopLesson();
  _isGivingFeedback = true;
  _question->SetIgnoreMouse(true);
  _sentence->SetIgnoreMouse(true);
  for (size_t each = 0; each < _choices.size(); ++each) {
    // The choice being read keeps its look, while the others show that they are out; none of them
    // takes a touch.
    if (each != choice) PageButtons::SetAvailable(*_choices[each].Card, false);
    _choices[each].Card->SetIgnoreMouse(true);
  }
  _script.push_back(ReadText{_choices.at(choice).Text});
  ContinueAfter();
}

void PreTeach::Run(const HideChoices& step) {
  for (const Choice& choice : _choices) choice.Card->SetVisible(false);
  if (step.ShowKeyWords) {
    _sentence->MoveTo(_sentence->X(), _sentence->Y() + SentenceDrop, ShortPause, _cmdCircleWords);
  }
  // The script does not wait for the sentence to sink, so the praise can start during the move.
  ContinueAfter();
}

void PreTeach::NextListItem(bool correct) {
  StopScript();
  CancelReminders();
  // A new command keeps a circling still due for the old sentence from being taken for one of the
  // next.
  _cmdCircleWords = CommandInfo::New();
  _rings.PurgeCircles();
  // The position moves only after a correct item, so a wrong answer keeps the sample. With 10
  // samples, the tenth success makes it 10 and ends the page with the choices still hidden.
  if (correct && ++_listPos >= _list.size()) {
    FinishPage();
    return;
  }

  _isGivingFeedback = false;
  _question->SetIgnoreMouse(false);
  _sentence->SetIgnoreMouse(false);
  for (size_t each = 0; each < _choices.size(); ++each) {
    _choices[each].Card->SetVisible(true);
    // After a wrong answer only the right choice comes back.
    PageButtons::SetAvailable(*_choices[each].Card, correct || each == RightChoice());
  }
  if (correct) {
    ShowSentence();
    // Starts the reading of the new sample as a touch on it would. After a wrong answer nothing is
    // read again.
    _sentence->Click();
  }
}

Prompt PreTeach::Narrated(const Ref<Paragraph>& paragraph) const {
  // A paragraph missing from the file gives an empty part, so the steps that follow it in the
  // script can stay the same.
  return {paragraph ? PromptPart{_content.Narration(), paragraph->TimeCodeAll()} : PromptPart()};
}

Prompt PreTeach::Narrated(const Ref<Phrase>& phrase) const {
  // A phrase can exist without a time code, and then there is no stretch of the recording to play.
  const bool isTimed = phrase && phrase->GetTimeCode();
  return {isTimed ? PromptPart{_content.Narration(), phrase->GetTimeCode()} : PromptPart()};
}

}  // namespace Vesk
