#pragma once

#include <deque>
#include <variant>

#include "app/reading/vocabulary/card_prompts.h"
#include "app/reading/vocabulary/flashcard.h"

namespace Vesk {

/// The steps of the flash-card lesson, which `StoryVocab` runs one after the other.
namespace VocabStep {

/// These cards take the place of those on the screen.
struct SetDeck {
  Flashcards Deck;
};
/// The deck gathers in a pile.
struct ShuffleDeck {};
/// The cards fly from the pile to the places, in this order.
struct ShuffleShow {
  Flashcards Order;
};
struct EnlargeCard {
  Ref<Flashcard> Card;
};
struct PlaySound {
  Prompt Said;
};
/// Prepares the question that the next waiting step asks.
struct SetReminder {
  Prompt Said;
};
/// Every card of the deck can be touched, and this one is the answer.
struct WaitForCard {
  Ref<Flashcard> Card;
};
struct WaitForOnlyCard {
  Ref<Flashcard> Card;
};
struct ResetCards {};
/// Begins a pass over all cards.
struct UpdateProgress {
  int Pass;
};
/// From words to meanings.
struct UpdateMode {};

using Any = std::variant<SetDeck, ShuffleDeck, ShuffleShow, EnlargeCard, PlaySound, SetReminder,
                         WaitForCard, WaitForOnlyCard, ResetCards, UpdateProgress, UpdateMode>;

}  // namespace VocabStep

using VocabScript = std::deque<VocabStep::Any>;

struct VocabPlan {
  /// In each mode, two passes that show the answer come before the one that asks for it.
  bool Teaches = false;
  bool Praises = false;
};

/// Goes through the cards deck by deck, first by word and then by meaning. Every random order and
/// every praise is drawn here.
VocabScript CreateScript(const Flashcards& cards, Narrator& narrator, VocabPlan plan);

}  // namespace Vesk
