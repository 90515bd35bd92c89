// The flash-card screen, and how it answers the student. Its script runs in story_vocab_steps.cpp.
#include "app/reading/vocabulary/story_vocab.h"

#include <fmt/format.h>

#include "app/reading/pages/page_buttons.h"
#include "app/reading/pages/page_progress.h"
#include "app/reading/screens/prediction_test.h"
#include "app/reading/screens/test.h"
#include "app/reading/vocabulary/card_table.h"
#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/window/vesk_window.h"
#include "base/strings.h"
#include "data/tree/result_group.h"
#include "frame/scanning/scan_group.h"
#include "talkingbook/document/glossary.h"

namespace Vesk {

void StoryVocab::Init(VeskWindow& owner, StoryVocabType type) {
  // The type comes first, because IsTest decides the exit, the results, the controls and the
  // script below.
  _type = type;
  BaseView::Init(owner, Make<TextResource>(owner.CurrentStory()->Title()),
                 /*musicInBackground=*/false,
                 VeskCommands::LoadPage(IsTest() ? VeskPage::Intro : VeskPage::StoryTitleBack));
  SetSubtitle(English::VocabularyId());

  const Ref<Glossary> glossary = GetStory()->GetGlossary();
  _narrator = EqualsIgnoreCase(glossary->Actor(), "lessa") ? &VeskResources::Sounds::Lessa()
                                                           : &VeskResources::Sounds::Tovin();
  if (GetStory()->UseTextToSpeech()) _textToSpeech = owner.GetTextToSpeechVoice();
  _sound.Attach(*this, "StoryVocab");
  StartResults();

  CreateControls();
  // A writing story keeps the glossary's order; the others are shuffled.
  CreateFlashcards(*glossary, /*shuffle=*/!IsWriting());
  _script = CreateScript(_flashcards, *_narrator,
                         {.Teaches = !IsTest() && UseZeroTimeDelay(), .Praises = !IsTest()});
  SetMainFunction([this] { ContinueAfter(); });
}

void StoryVocab::CreateControls() {
  if (IsTest()) {
    _progress = Make<PageProgress>(*this, Test::TotalTestProblems(),
                                   /*canSetPageByClicking=*/false, /*test=*/true);
    // The row of dots is shared by the tests, so this one starts after those of the prediction
    // check.
    _progress->UpdateProgress(PredictionTest::TestProblems());
    return;
  }

  const bool maySkip = GetVeskWindow().GetPreferences()->PrefAllowSkip()->Value();
  _progress = Make<PageProgress>(*this, UseZeroTimeDelay() ? NormalProblems : TestProblems, maySkip,
                                 /*test=*/false);
  if (maySkip) {
    // Next exists only in a practice that may be skipped, so other code checks `_right` before
    // using it.
    _right = PageButtons::AddNext(*this);
    AddScanningBeforeExit(_right);
  }
}

void StoryVocab::CreateFlashcards(const Glossary& glossary, bool shuffle) {
  _flashcards = CardTable::CreateCards(*this, glossary);
  for (const Ref<Flashcard>& card : _flashcards) Scanning()->Add(card);
  if (shuffle) _flashcards = Flashcard::ShuffleCards(_flashcards);
  _cardPositions = CardTable::LayOut(*this, _flashcards);
}

void StoryVocab::Purge() {
  // The tries are stored while the screen is still whole, before the base class purges it.
  StoreWaitingTries();
  _sound.PurgeSound();
  BaseView::Purge();
}

void StoryVocab::OnSuspend() {
  StoreWaitingTries();
  BaseView::OnSuspend();
}

bool StoryVocab::HandleCommand(const CommandInfo& command) {
  // Commands are compared with the current members. Giving a member a new command therefore
  // cancels whatever was queued under the old one.
  if (command == _cmdNextScript) {
    NextScript();
  } else if (_right && command == _right->Command()) {
    Skip();
  } else if (command == _cmdReminder) {
    OnReminder();
  } else if (command == _cmdStartTimer) {
    ArmReminder();
  } else if (const Ref<Flashcard> card = CardTable::CardOf(_deck, command)) {
    OnFlashcard(card);
  } else {
    return BaseView::HandleCommand(command);
  }
  return true;
}

bool StoryVocab::OnSwipe(SwipeDirection direction) {
  if (direction == SwipeDirection::Left && _right) PageButtons::ClickIfAvailable(*_right);
  return BaseView::OnSwipe(direction);
}

void StoryVocab::ShowPage(int page) {
  if (!IsTest() && page == _progress->Current() + 1) Skip();
}

// A right answer closes the question and moves the script on. In the test a wrong one does so too,
// after being recorded; in a practice the question stays open and the student gets help.
void StoryVocab::OnFlashcard(const Ref<Flashcard>& card) {
  const Ref<Flashcard> answer = _waitForCard;
  // Taps between questions, or on a card that is dimmed or disarmed, are dropped.
  if (!answer || !card->Active()) return;
  // A wrong card can't be picked again, and no longer counts as active when OnReminder chooses its
  // help.
  card->SetDimmed(true);

  if (card == answer) {
    // This undims the answer again but leaves it disarmed, while the rest of the deck is dimmed.
    CardTable::SingleOut(_deck, card, /*ready=*/false);
    if (_results) _results->AddResponse(card->Word(), true);
    StoreResults();
  } else if (IsTest()) {
    // The entry names the picked word and then the wanted one: "fox (owl)" when fox was touched
    // for owl.
    _results->AddResponse(fmt::format("{} ({})", card->Word(), answer->Word()), false);
    _hasWaitingTries = true;
  } else {
    // The prompt being said would end by starting the timer. With a new command that end is
    // ignored, and only the help prompt starts it.
    _cmdStartTimer = CommandInfo::New();
    OnReminder();
    return;
  }
  CloseQuestion();
  NextScript();
}

void StoryVocab::CloseQuestion() {
  _waitForCard = nullptr;
  // Purging queues nothing, so the caller has to move the script on itself.
  _sound.PurgeSound();
  _cmdStartTimer = CommandInfo::New();
  _cmdReminder = CommandInfo::New();
}

void StoryVocab::ArmReminder() {
  // A reminder armed earlier is void from here, so only the latest one can fire.
  _cmdReminder = CommandInfo::New();
  QueueCommand(_cmdReminder, CardTable::ReminderDelay(*this, _deck));
}

void StoryVocab::OnReminder() {
  _cmdReminder = CommandInfo::New();
  if (!_waitForCard) return;

  // With only the answer left to touch, a short "touch" prompt will do. In a practice with two
  // cards this happens right after a wrong pick; with four, three are still active and the answer
  // is shown instead.
  if (CardTable::CountActive(_deck) == 1) {
    PreparePrompt(CardPrompts::Touch(*_narrator, *_waitForCard), _cmdStartTimer);
  } else if (!IsTest() || !_sound.HasSound()) {
    CardTable::ShowAnswer(*this, _deck, _waitForCard);
    PreparePrompt(CardPrompts::TellAnswer(*_narrator, _mode, *_waitForCard), _cmdStartTimer);
  }
  if (!_textToSpeech) _sound.Play();
}

QuestionType StoryVocab::CurrentQuestionType() const {
  return _mode == VocabMode::Id ? QuestionType::VocabularyId : QuestionType::VocabularyMeaning;
}

void StoryVocab::StartResults() {
  // In a practice `_results` stays empty, which is what the later checks for it rely on.
  if (!IsTest()) return;
  _results = Make<ResultGroup>();
  _results->AddItem(GetVeskWindow().TestQuestionWithNumber(CurrentQuestionType()));
}

void StoryVocab::StoreResults() {
  // The results are filed under the current mode, so they must be stored before the mode changes.
  if (_results) GetVeskWindow().SetResultData(CurrentQuestionType(), _results, /*save=*/true);
  _hasWaitingTries = false;
}

void StoryVocab::StoreWaitingTries() {
  // A wrong answer waits for the next right one to be stored, and would leave with the screen.
  if (_hasWaitingTries) StoreResults();
}

}  // namespace Vesk
