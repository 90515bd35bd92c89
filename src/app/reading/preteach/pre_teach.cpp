// The lesson's screen: its making, its page changes and its commands.
#include "app/reading/preteach/pre_teach.h"

#include <algorithm>

#include "app/reading/pages/page_buttons.h"
#include "app/reading/pages/page_progress.h"
#include "app/reading/vocabulary/card_table.h"
#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/window/vesk_window.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/talking_text.h"
#include "ui/elements/sprite.h"

namespace Vesk {
namespace {

constexpr const char* GlossaryFile = "lessaGlossaryGame.xml";

}  // namespace

// The order matters: ShowPage clears the cards, enables the arrow and moves the progress mark, so
// all three must exist before it is called.
void PreTeach::Init(VeskWindow& owner) {
  StoryView::Init(owner, English::PreTeach(), TextResource::Empty(), /*exitToIntro=*/false);
  _sound.Attach(*this, "PreTeach");
  _content = PreTeachContent::ParseXml(*VeskResources::Sounds::PreTeach());
  SetSound(_content.Narration());

  CreateFlashcards();
  _right = PageButtons::AddNext(*this);
  _progress = Make<PageProgress>(*this, NumberPages, /*canSetPageByClicking=*/false, /*test=*/true);

  ShowPage(0);
  // ShowPage has just started the timer. It is stopped here and started again by the main function
  // set below.
  StopAutoReadTimer();
  _record.Start(owner);
  SetMainFunction([this] { StartAutoReadTimer(); });
}

// The positions are taken from the layout once and kept beside the cards.
void PreTeach::CreateFlashcards() {
  const auto glossary =
      Make<Glossary>(VeskResources::Instance(), VeskResources::Sounds::Folder, GlossaryFile,
                     StoryResources::Instance()->GetVocabulary(), VeskResources::Fonts::Glossary(),
                     /*ignoreTimeCode=*/false);
  _flashcards = CardTable::CreateCards(*this, *glossary);
  _cardPositions = CardTable::LayOut(*this, _flashcards);
}

void PreTeach::Purge() {
  _record.Finish();
  _sound.PurgeSound();
  StoryView::Purge();
}

void PreTeach::OnSuspend() {
  _record.Save();
  StoryView::OnSuspend();
}

// A page out of range is ignored and the present one goes on. Otherwise the old page is silenced
// before its texts and cards are purged, and the new one is built before the arrow and the timer
// are switched on.
void PreTeach::ShowPage(int page, std::optional<TransitionType> /*transition*/) {
  if (page < 0 || page >= NumberPages) return;
  StopLesson();
  _record.Save();
  ClearPage();

  _page = page;
  BuildPage();
  _right->SetActive(true);
  _progress->UpdateProgress(page);
  StartAutoReadTimer();
}

void PreTeach::StopLesson() {
  StopScript();
  CancelReminders();
  // Fresh commands replace the old ones, so one that is still queued from the page being left no
  // longer matches in HandleCommand and cannot turn a page or draw rings on the new one.
  _cmdNextPage = CommandInfo::New();
  _cmdCircleWords = CommandInfo::New();
  _waitForCard = nullptr;
  _sound.PurgeSound();
  StopAudio();
}

// Members are emptied by the exchange before their old contents are purged, so nothing reached
// during a purge finds a half-removed object in them. The flashcards are reset and hidden instead,
// since they serve the whole lesson.
void PreTeach::ClearPage() {
  StopGlossary();
  HideCards();
  _rings.PurgeCircles();
  if (const auto status = std::exchange(_listStatus, nullptr)) status->Purge();
  if (const auto icon = std::exchange(_icon, nullptr)) icon->Purge();
  for (const Ref<TalkingText>& text : std::exchange(_text, {})) text->Purge();
  for (const Choice& choice : std::exchange(_choices, {})) {
    choice.Text->Purge();
    choice.Card->Purge();
  }
  _question = nullptr;
  _sentence = nullptr;
  _listPos = 0;
  _reminders = 0;
  _isGivingFeedback = false;
}

void PreTeach::HideCards() {
  CardTable::Reset(_flashcards);
  for (const Ref<Flashcard>& card : _flashcards) card->SetVisible(false);
}

// The arrow goes off first and ShowPage turns it on again. After the last page it stays off, so
// another press cannot ask for the title page a second time.
void PreTeach::NextPage() {
  _right->SetActive(false);
  if (_page + 1 < NumberPages) {
    ShowPage(_page + 1);
  } else {
    StopLesson();
    QueueCommand(VeskCommands::LoadPage(VeskPage::StoryTitleBack));
  }
}

void PreTeach::FinishPage() {
  // A click on the button would be dropped within half a second of any other.
  _right->PlayClickSound();
  QueueCommand(_cmdNextPage);
}

// The lesson's own commands are tried first, then the choices, then the flashcards; whatever is
// left goes to the base class. An arrow press counts only while the arrow is active.
bool PreTeach::HandleCommand(const CommandInfo& command) {
  const auto chosen = std::ranges::find_if(
      _choices, [&](const Choice& choice) { return command == choice.Card->Command(); });

  if (command == _cmdNextScript) {
    NextScript();
  } else if (command == _cmdNextPage || (command == _right->Command() && _right->Active())) {
    NextPage();
  } else if (command == _cmdCircleWords) {
    _rings.CircleWords(_sentence, _contains);
  } else if (command == _cmdReminder) {
    OnReminderDue();
  } else if (command == _cmdStartTimer) {
    // A command may carry its own delay; without one, the delay is worked out from the cards.
    QueueReminder(
        command.Info().As<TimeSpan>().value_or(CardTable::ReminderDelay(*this, _flashcards)));
  } else if (chosen != _choices.end()) {
    OnChoice(chosen - _choices.begin());
  } else if (const Ref<Flashcard> card = CardTable::CardOf(_flashcards, command)) {
    OnFlashcard(card);
  } else {
    return StoryView::HandleCommand(command);
  }
  return true;
}

// A left swipe acts as the arrow, and the base class still gets the swipe afterwards.
bool PreTeach::OnSwipe(SwipeDirection direction) {
  if (direction == SwipeDirection::Left) PageButtons::ClickIfAvailable(*_right);
  return StoryView::OnSwipe(direction);
}

// Neither the type nor the answer is looked at: any answer opens the way to the next page.
bool PreTeach::OnSelectAnswer(QuestionType /*type*/, const Ref<Paragraph>& /*answer*/) {
  _right->SetActive(true);
  return true;
}

void PreTeach::OnAutoRead(const Ref<TalkingText>& sound) {
  // An empty sound is replaced by the page's first text; a page without texts passes the empty one
  // on.
  StoryView::OnAutoRead(sound || _text.empty() ? sound : _text.front());
}

bool PreTeach::IsBullet(const Ref<TalkingText>& text) {
  return text && text->ToString().starts_with(Phrase::Bullet);
}

// Bullets are read as a chain: each is ringed, then the next text is clicked. With three texts,
// the first is 3 from the end and goes on, while the last is 1 from the end and stops. A caption
// not in the list is 0 from it and stops too. After the sentence, the wait for a choice begins.
void PreTeach::StartNextSound(const Ref<TalkingText>& caption) {
  if (IsBullet(caption)) {
    _rings.Circle(caption, TextRings::BulletMargin);
    const auto bullet = std::ranges::find(_text, caption);
    if (_text.end() - bullet > 1) (*std::next(bullet))->Click();
  } else if (caption == _sentence) {
    QueueReminder(TimeToChoose);
  }
}

// The lesson has a sound of its own beside the base class's, so both have to be stopped.
void PreTeach::StopAudio() {
  StoryView::StopAudio();
  _sound.CutShort();
}

}  // namespace Vesk
