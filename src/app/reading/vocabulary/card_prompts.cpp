/*
 * Builds the narrator's lines about a card as lists of recordings, without playing them. The
 * longer prompts are put together from the shorter ones, so a change to Teach or Touch also
 * changes TellAnswer and Praise. The mode decides whether the word or its definition is spoken.
 */
#include "app/reading/vocabulary/card_prompts.h"

#include "app/reading/vocabulary/flashcard.h"
#include "app/shell/assets/narrator.h"
#include "talkingbook/document/glossary.h"

namespace Vesk::CardPrompts {
namespace {

PromptPart Definition(const Flashcard& card) {
  // The definition is one range of the entry's own recording, not a separate sound.
  return {card.Entry()->GetSound(), card.Entry()->Definition()->TimeCodeAll()};
}

Prompt Joined(Prompt first, const Prompt& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

Prompt Touch(const Narrator& narrator, const Flashcard& card) {
  return {{narrator.Touch}, {card.GetSound()}};
}

Prompt Ask(const Narrator& narrator, VocabMode mode, const Flashcard& card) {
  if (mode == VocabMode::Id) return Touch(narrator, card);
  // A narrator without the full lead-in falls back to the shorter one.
  const auto& leadIn =
      narrator.TouchTheWordThatMeans ? narrator.TouchTheWordThatMeans : narrator.WhatWordMeans;
  return {{leadIn}, Definition(card)};
}

Prompt Teach(const Narrator& narrator, VocabMode mode, const Flashcard& card) {
  if (mode == VocabMode::Id) return {{narrator.ThisIs}, {card.GetSound()}};
  return {{card.GetSound()}, {narrator.Means}, Definition(card)};
}

Prompt TellAnswer(const Narrator& narrator, VocabMode mode, const Flashcard& card) {
  // In the meaning mode this gives five parts: word, "means", definition, "touch", word.
  return Joined(Teach(narrator, mode, card), Touch(narrator, card));
}

Prompt Praise(Narrator& narrator, VocabMode mode, const Flashcard& card) {
  // Fetching the praise needs a narrator that is not const, unlike the other prompts.
  const PromptPart praise{narrator.NextFeedback()};
  if (mode == VocabMode::Id) return {praise, {narrator.ThatIsTheWord}, {card.GetSound()}};
  return Joined({praise}, Teach(narrator, mode, card));
}

}  // namespace Vesk::CardPrompts
