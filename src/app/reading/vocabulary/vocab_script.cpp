/*
 * Writes the whole flash-card lesson in advance as one flat queue of steps. `CreateScript` goes
 * through the two modes, and `ScriptWriter` breaks each pass into decks and each deck into cards,
 * appending to the same `Script`. `Passes` keeps counting across both modes.
 */
#include "app/reading/vocabulary/vocab_script.h"

#include <algorithm>

#include "app/reading/vocabulary/card_table.h"

namespace Vesk {
namespace {

using namespace VocabStep;

// With teaching, each mode has 2 + 1 passes, so the passes are numbered 0 to 5. Without it they
// are 0 and 1.
constexpr int LearningPasses = 2;

struct ScriptWriter {
  void AddPass(const Flashcards& cards, VocabMode mode, bool learning) {
    Script.push_back(UpdateProgress{Passes++});
    for (size_t first = 0; first < cards.size(); first += CardTable::DeckSize) {
      // The last deck may be smaller than `DeckSize`. Without cards a pass is just its
      // `UpdateProgress`.
      const size_t end = std::min(first + CardTable::DeckSize, cards.size());
      AddDeck({cards.begin() + first, cards.begin() + end}, mode, learning);
    }
  }

  void AddDeck(const Flashcards& deck, VocabMode mode, bool learning) {
    Script.push_back(SetDeck{deck});
    // This shuffle sets the order of the questions, with each card of the deck asked once. The one
    // inside the loop lays the deck out anew for every question.
    for (const Ref<Flashcard>& card : Flashcard::ShuffleCards(deck)) {
      Script.push_back(ShuffleDeck{});
      Script.push_back(ShuffleShow{Flashcard::ShuffleCards(deck)});
      if (learning) {
        AddTeaching(card, mode);
      } else {
        AddQuestion(card, mode);
      }
      if (Praises) Script.push_back(PlaySound{CardPrompts::Praise(Voice, mode, *card)});
      Script.push_back(ResetCards{});
    }
  }

  void AddTeaching(const Ref<Flashcard>& card, VocabMode mode) {
    Script.push_back(EnlargeCard{card});
    Script.push_back(PlaySound{CardPrompts::Teach(Voice, mode, *card)});
    // Must come after the teaching sound, because both prepare the same player and the waiting
    // step plays what was prepared last.
    Script.push_back(SetReminder{CardPrompts::Touch(Voice, *card)});
    Script.push_back(WaitForOnlyCard{card});
  }

  void AddQuestion(const Ref<Flashcard>& card, VocabMode mode) {
    Script.push_back(SetReminder{CardPrompts::Ask(Voice, mode, *card)});
    Script.push_back(WaitForCard{card});
  }

  Narrator& Voice;
  bool Praises;
  VocabScript Script = {};
  int Passes = 0;
};

}  // namespace

VocabScript CreateScript(const Flashcards& cards, Narrator& narrator, VocabPlan plan) {
  ScriptWriter writer{narrator, plan.Praises};
  for (const VocabMode mode : {VocabMode::Id, VocabMode::Meaning}) {
    if (mode == VocabMode::Meaning) writer.Script.push_back(UpdateMode{});
    for (int pass = 0; plan.Teaches && pass < LearningPasses; ++pass) {
      writer.AddPass(cards, mode, /*learning=*/true);
    }
    writer.AddPass(cards, mode, /*learning=*/false);
  }
  // A member is not moved implicitly on return, so without `std::move` the queue would be copied.
  return std::move(writer.Script);
}

}  // namespace Vesk
