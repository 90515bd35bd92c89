// The members of StoryVocab that run its script.
#include <algorithm>

#include "app/reading/pages/page_progress.h"
#include "app/reading/screens/prediction_test.h"
#include "app/reading/vocabulary/card_table.h"
#include "app/reading/vocabulary/story_vocab.h"
#include "app/shell/assets/english.h"
#include "app/shell/window/vesk_window.h"
#include "frame/scanning/scan_group.h"
#include "ui/elements/placement_utils.h"

namespace Vesk {
namespace {

using namespace VocabStep;

// The wait after steps that change the cards at once, such as setting, enlarging or resetting
// them. Flights use `CardTable::FlightPause` instead.
constexpr TimeSpan ShortPause = TimeSpan::FromSeconds(0.25);
/// From the screen's middle to the pile's lowest card, and from each card to the next.
constexpr double PileOffset = -6;
// Lifts each higher card further right and down: cards at levels 0, 1 and 2 lie at -6, -3 and 0
// from the middle.
constexpr double PileFan = 3;

// Tells `Skip` where to stop. `UpdateMode` counts too, because it stands before the
// `UpdateProgress` of its pass and would otherwise be erased with the steps before it.
bool BeginsPass(const Any& step) {
  return std::holds_alternative<UpdateProgress>(step) || std::holds_alternative<UpdateMode>(step);
}

}  // namespace

// Takes the step off the queue before running it, so `_script` holds just the steps still to come.
// An empty queue is the normal end of the lesson.
void StoryVocab::NextScript() {
  if (_script.empty()) {
    EndLesson();
    return;
  }
  const Any step = std::move(_script.front());
  _script.pop_front();
  std::visit([this](const auto& each) { Run(each); }, step);
}

// Stores the new command before queueing it, since `PlaySound` later hands the stored one to its
// sound.
void StoryVocab::ContinueAfter(TimeSpan delay) {
  _cmdNextScript = CommandInfo::New();
  QueueCommand(_cmdNextScript, delay);
}

// Drops the steps up to the next pass or mode change. With none left the whole script goes, so the
// lesson ends after the cards are reset.
void StoryVocab::Skip() {
  if (_hasEnded) return;
  CloseQuestion();
  _script.erase(_script.begin(), std::ranges::find_if(_script, BeginsPass));
  Run(ResetCards{});
}

void StoryVocab::EndLesson() {
  // Set first, so that `Skip` does nothing from here on.
  _hasEnded = true;
  StoreResults();
  _results = nullptr;
  if (!IsTest()) GetVeskWindow().SetVocabFinished(true);
  QueueCommand(VeskCommands::LoadPage(IsTest() ? VeskPage::StoryTest : VeskPage::StoryTitle2));
}

// With `_textToSpeech` a default `Prompt` replaces the recorded one, but `finish` is still passed
// on.
void StoryVocab::PreparePrompt(const Prompt& prompt, const CommandInfo& finish) {
  _sound.CreateSound(_textToSpeech ? Prompt() : prompt, finish);
}

// Plays what `SetReminder` prepared. It queues no next step, so the script rests here.
void StoryVocab::OpenQuestion(const Ref<Flashcard>& answer) {
  _waitForCard = answer;
  _sound.Play();
}

void StoryVocab::Run(const SetDeck& step) {
  _deck = step.Deck;
  // Goes through all flashcards, not just the deck, to hide those of the deck before.
  for (const Ref<Flashcard>& card : _flashcards) {
    card->SetVisible(std::ranges::count(_deck, card) > 0);
    card->SetLocation(CardTable::BelowScreen(*this));
  }
  ContinueAfter(ShortPause);
}

void StoryVocab::Run(const ShuffleDeck& /*step*/) {
  const Rect middle = RectUtils::Centered(Flashcard::CardSize, Rect(GetSize()));
  int level = 0;
  for (const Ref<Flashcard>& card : _deck) {
    const double offset = PileOffset + PileFan * level;
    card->SetZ(CardTable::CardZ + level++);
    card->MoveTo(middle.X + offset, middle.Y + offset, CardTable::FlightTime);
  }
  ContinueAfter(CardTable::FlightPause);
}

void StoryVocab::Run(const ShuffleShow& step) {
  // `Order` must not be longer than `_cardPositions`. Cards join the scan group in the order of
  // their places.
  for (size_t place = 0; place < step.Order.size(); ++place) {
    const Point target = _cardPositions.at(place);
    step.Order[place]->MoveTo(target.X, target.Y, CardTable::FlightTime);
    Scanning()->Add(step.Order[place]);
  }
  ContinueAfter(CardTable::FlightPause);
}

void StoryVocab::Run(const EnlargeCard& step) {
  CardTable::SingleOut(_deck, step.Card, /*ready=*/false);
  step.Card->SetIsMagnified(true);
  ContinueAfter(ShortPause);
}

// Has no `ContinueAfter`: the sound's finish command carries the script on.
void StoryVocab::Run(const PlaySound& step) {
  PreparePrompt(step.Said, _cmdNextScript);
  _sound.Play();
}

void StoryVocab::Run(const SetReminder& step) {
  PreparePrompt(step.Said, _cmdStartTimer);
  ContinueAfter();
}

void StoryVocab::Run(const WaitForCard& step) {
  for (const Ref<Flashcard>& card : _deck) card->SetReady(true);
  OpenQuestion(step.Card);
}

void StoryVocab::Run(const WaitForOnlyCard& step) {
  CardTable::SingleOut(_deck, step.Card, /*ready=*/true);
  OpenQuestion(step.Card);
}

void StoryVocab::Run(const ResetCards& /*step*/) {
  CardTable::Reset(_deck);
  ContinueAfter(ShortPause);
}

void StoryVocab::Run(const UpdateProgress& step) {
  // Passes count from 0. In a test they follow the prediction problems.
  _progress->UpdateProgress(step.Pass + (IsTest() ? PredictionTest::TestProblems() : 0));
  ContinueAfter();
}

void StoryVocab::Run(const UpdateMode& /*step*/) {
  // Stores the answers of the first mode before the mode changes and new results start.
  StoreResults();
  _mode = VocabMode::Meaning;
  StartResults();
  SetSubtitle(English::VocabularyMeaning());
  ContinueAfter();
}

}  // namespace Vesk
