/*
 * Times the reading aloud on a story's pages. A delayed command, kept in `_autoRead`, comes back
 * through `HandleCommand` and reads either the text it carries or the current page. Page turns and
 * the pause between choices share this one command, so a newly queued reading replaces the one
 * before.
 */
#include "app/shell/screens/story_view.h"

#include "app/reading/questions/alt_text.h"
#include "app/reading/questions/question_view.h"
#include "app/shell/content/story.h"
#include "app/shell/window/vesk_window.h"
#include "talkingbook/talking_sound.h"
#include "talkingbook/talking_text.h"

namespace Vesk {
namespace {

constexpr TimeSpan AutoReadDelay = TimeSpan::FromSeconds(1);
constexpr TimeSpan PauseBetweenChoices = TimeSpan::FromSeconds(0.75);
constexpr TimeSpan JumpTime = TimeSpan::FromMilliseconds(100);

}  // namespace

void StoryView::Init(VeskWindow& window, const Ref<TextResource>& subtitle, bool exitToIntro) {
  Init(window, Make<TextResource>(window.CurrentStory()->Title()), subtitle, exitToIntro);
}

void StoryView::Init(VeskWindow& window, const Ref<TextResource>& title,
                     const Ref<TextResource>& subtitle, bool exitToIntro) {
  BaseView::Init(window, title, /*musicInBackground=*/false,
                 VeskCommands::LoadPage(exitToIntro ? VeskPage::Intro : VeskPage::StoryTitleBack));
  SetSubtitle(subtitle);

  const auto paper = Make<NativeSprite>(*this, PageBounds.GetSize());
  paper->SetBackColor(Colors::White);
  paper->Place(PageBounds.X, PageBounds.Y, 0);
}

void StoryView::TurnFrom(const Ref<PageView>& old, std::optional<TransitionType> transition) {
  if (!old) return;
  // Without a transition the new page fades in within 100 ms; with one it takes 1.5 seconds.
  CurrentPage()->StartTransition(transition.value_or(TransitionType::Fade), old,
                                 transition ? PageTurnTime : JumpTime);
  // The turn's 1500 ms come on top of the usual second, so the reading is due 2.5 seconds from
  // now, when the turn is over.
  if (transition == TransitionType::PageTurn) StartAutoReadTimer(PageTurnMilliseconds);
}

void StoryView::StartAutoReadTimer(int extraDelayInMilliseconds) {
  if (!GetVeskWindow().GetPreferences()->PrefAutoRead()->Value()) return;
  QueueAutoRead(nullptr, AutoReadDelay + TimeSpan::FromMilliseconds(extraDelayInMilliseconds));
}

void StoryView::QueueAutoRead(const Ref<TalkingText>& text, TimeSpan delay) {
  // A new root makes a command still in the queue unequal to `_autoRead`, so an older reading is
  // not carried out when it arrives.
  _autoRead = CommandInfo::New();
  QueueCommand(_autoRead.SubCommand(text), delay);
}

bool StoryView::HandleCommand(const CommandInfo& command) {
  if (command != _autoRead) return BaseView::HandleCommand(command);

  const Ref<TalkingSound>& narration = GetTalkingSound();
  if (narration && narration->IsPlaying()) return false;
  OnAutoRead(command.Info().AsObject<TalkingText>());
  return true;
}

void StoryView::OnAutoRead(const Ref<TalkingText>& sound) {
  if (sound) {
    sound->PlaySpeech();
  } else if (const Ref<PageView> page = CurrentPage()) {
    page->Read();
  }
}

bool StoryView::OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) {
  return GetVeskWindow().SetAnswered(type, answer);
}

void StoryView::StartNextSound(const Ref<TalkingText>& caption) {
  const Ref<QuestionView> page = CurrentPage().As<QuestionView>();
  const Ref<TalkingText> choice = page ? page->GetNextSound(caption) : nullptr;
  // Goes through the same queue as a page's reading, so `StopAutoReadTimer` cancels it too. A null
  // choice, as on a page without questions, ends the series.
  if (choice) QueueAutoRead(choice, PauseBetweenChoices);
}

void StoryView::StopAudio() {
  StopAutoReadTimer();
  BaseView::StopAudio();
  const Ref<VeskWindow> window = GetWindow().As<VeskWindow>();
  // The window may be absent or of another type, and the alt text is made only when a book is
  // loaded.
  if (window && window->GetAltText()) window->GetAltText()->StopAudio();
}

}  // namespace Vesk
