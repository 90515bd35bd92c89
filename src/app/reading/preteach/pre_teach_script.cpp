// The members of PreTeach that pace its script and its reminders.
#include "app/reading/preteach/pre_teach.h"
#include "app/shell/window/vesk_window.h"
#include "talkingbook/talking_sound.h"
#include "talkingbook/talking_text.h"

namespace Vesk {
namespace {

/// Added to the student's time delay when a reminder would interrupt a reading.
constexpr TimeSpan ListeningAllowance = TimeSpan::FromSeconds(2);

}  // namespace

void PreTeach::NextScript() {
  if (_script.empty()) {
    // With choices still there the page stays open: the script simply runs dry, and a later script
    // can go on from here.
    if (_choices.empty()) FinishPage();
    return;
  }
  // The step is moved out and popped before it runs, so a step that clears or refills the queue
  // cannot destroy the object it is running from.
  const PreTeachStep::Any step = std::move(_script.front());
  _script.pop_front();
  std::visit([this](const auto& each) { Run(each); }, step);
}

void PreTeach::StopScript() {
  _script.clear();
  // A sound or the queue may still hold the old command. A fresh one sets the two apart.
  _cmdNextScript = CommandInfo::New();
}

void PreTeach::ContinueAfter(TimeSpan delay) {
  QueueCommand(_cmdNextScript, delay);
}

void PreTeach::Run(const PreTeachStep::PlaySound& step) {
  _sound.Play(step.Said, _cmdNextScript);
}

void PreTeach::Run(const PreTeachStep::ReadText& step) {
  _sound.PurgeSound();
  step.Text->Click();
  // The next step is timed by the text's duration here, whereas `PlaySound` hands the command to
  // the sound itself.
  ContinueAfter(step.Text->Duration().Duration() + ShortPause);
}

void PreTeach::Run(const PreTeachStep::SetStatus& step) {
  ShowStatus(step.Index, step.Count);
  ContinueAfter(ShortPause);
}

void PreTeach::QueueReminder(TimeSpan delay) {
  _cmdReminder = CommandInfo::New();
  QueueCommand(_cmdReminder, delay);
}

void PreTeach::CancelReminders() {
  _cmdReminder = CommandInfo::New();
  _cmdStartTimer = CommandInfo::New();
}

void PreTeach::OnReminderDue() {
  const Ref<TalkingSound>& narration = GetTalkingSound();
  // While the narration plays the reminder is put off, then checked anew. A time delay of 5000 ms
  // makes that 7 seconds.
  if (narration && narration->IsPlaying()) {
    const int timeDelay = GetVeskWindow().GetPreferences()->TimeDelay();
    QueueReminder(TimeSpan::FromMilliseconds(timeDelay) + ListeningAllowance);
  } else if (_waitForCard) {
    RemindOfCard(/*skipResult=*/false);
  } else if (_sentence && !_isGivingFeedback) {
    RemindOfSentence();
  }
}

}  // namespace Vesk
