// The members of PreTeach that run its two pages of flash cards.
#include <fmt/format.h>

#include "app/reading/preteach/pre_teach.h"
#include "app/reading/vocabulary/card_table.h"
#include "app/shell/assets/vesk_resources.h"
#include "talkingbook/document/glossary.h"

namespace Vesk {
namespace {

using namespace PreTeachStep;

Narrator& Voice() {
  return VeskResources::Sounds::Lessa();
}

// Makes the wording for the record only; what the student hears comes from CardPrompts.
std::string QuestionText(VocabMode mode, const GlossaryEntry& entry) {
  if (mode == VocabMode::Id) return "Touch " + entry.Key();
  return "Touch the word that means: " + entry.Definition()->ToString();
}

/// The card and as many others as fit, in a random order.
Flashcards DeckWith(const Ref<Flashcard>& card, const Flashcards& cards) {
  Flashcards deck = Flashcard::ShuffleCards(cards);
  // A draw that hits the wanted card removes nothing and the loop simply draws again, so the
  // answer stays in the deck whatever the random numbers are. A list that already fits is only
  // shuffled.
  while (deck.size() > CardTable::DeckSize) {
    const auto drawn = deck.begin() + VeskResources::Random().Next(static_cast<int>(deck.size()));
    if (*drawn != card) deck.erase(drawn);
  }
  return deck;
}

}  // namespace

// Queues the whole page at once, six steps for each card. Five of them go on by themselves or when
// their sound ends; WaitForCard is where the script stands still until OnFlashcard gets the right
// answer. The praise is queued behind that wait, so it can't be heard early.
void PreTeach::CreateVocabScript() {
  for (size_t index = 0; index < _flashcards.size(); ++index) {
    const Ref<Flashcard>& card = _flashcards[index];
    _script.push_back(SetStatus{index, _flashcards.size()});
    _script.push_back(ShuffleShow{card});
    _script.push_back(StartResultQuestion{
        fmt::format("{}. {}", index + 1, QuestionText(CardMode(), *card->Entry()))});
    _script.push_back(SetReminder{CardPrompts::Ask(Voice(), CardMode(), *card)});
    _script.push_back(WaitForCard{card});
    _script.push_back(PlaySound{CardPrompts::Praise(Voice(), CardMode(), *card)});
  }
  ContinueAfter();
}

void PreTeach::Run(const ShuffleShow& step) {
  // Each question draws its own deck, so cards of the last one that are not drawn again must go
  // first.
  HideCards();
  const Flashcards deck = DeckWith(step.Card, _flashcards);
  // From the last, since each is scanned before those that were added earlier.
  for (size_t place = deck.size(); place-- > 0;) {
    const Ref<Flashcard>& card = deck[place];
    const Point target = _cardPositions.at(place);
    card->SetLocation(CardTable::BelowScreen(*this));
    card->SetVisible(true);
    card->MoveTo(target.X, target.Y, CardTable::FlightTime);
    AddScanningAfterExit(card);
  }
  ContinueAfter(CardTable::FlightPause);
}

void PreTeach::Run(const StartResultQuestion& step) {
  _record.OpenQuestion(step.Text);
  ContinueAfter();
}

void PreTeach::Run(const SetReminder& step) {
  // Only prepares the question; WaitForCard plays it once the cards can be touched.
  _sound.CreateSound(step.Said, _cmdStartTimer);
  ContinueAfter();
}

// The one step here that does not call ContinueAfter: OnFlashcard moves the script on instead.
void PreTeach::Run(const WaitForCard& step) {
  // Only the cards dealt for this question are visible, so the rest of the list stays out of play.
  for (const Ref<Flashcard>& card : _flashcards) card->SetReady(card->Visible());
  _waitForCard = step.Card;
  _sound.Play();
}

void PreTeach::OnFlashcard(const Ref<Flashcard>& card) {
  if (!_waitForCard || !card->Active()) return;
  const bool correct = card == _waitForCard;
  card->SetDimmed(true);
  CancelReminders();
  _record.AddResponse(card->Word(), correct);
  _record.Save();

  if (correct) {
    // Closing the question before the script moves on makes OnFlashcard ignore further touches
    // during the praise.
    _waitForCard = nullptr;
    CardTable::SingleOut(_flashcards, card, /*ready=*/false);
    NextScript();
  } else {
    // The wrong touch is already in the record, so the help that follows it is not counted as
    // well.
    RemindOfCard(/*skipResult=*/true);
  }
}

void PreTeach::RemindOfCard(bool skipResult) {
  // With a single active card left there is nothing more to narrow down, so the student is just
  // asked to touch it. This path records no hint, whatever `skipResult` says.
  if (CardTable::CountActive(_flashcards) == 1) {
    _sound.Play(CardPrompts::Touch(Voice(), *_waitForCard), _cmdStartTimer);
    return;
  }
  if (!skipResult) _record.AddResponse("hint", false);
  CardTable::ShowAnswer(*this, _flashcards, _waitForCard);
  _sound.Play(CardPrompts::TellAnswer(Voice(), CardMode(), *_waitForCard), _cmdStartTimer);
}

}  // namespace Vesk
