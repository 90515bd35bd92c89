#pragma once

#include "app/reading/vocabulary/prompt.h"

namespace Vesk {

class Flashcard;
class Narrator;

/// Whether a card is asked for by its word or by its meaning.
enum class VocabMode { Id, Meaning };

/// What a narrator says about a flash card.
namespace CardPrompts {

/// "Touch owl."
Prompt Touch(const Narrator& narrator, const Flashcard& card);
/// The same, or "Touch the word that means ...".
Prompt Ask(const Narrator& narrator, VocabMode mode, const Flashcard& card);
/// "This is owl", or "Owl means ...".
Prompt Teach(const Narrator& narrator, VocabMode mode, const Flashcard& card);
/// `Teach` and then `Touch`.
Prompt TellAnswer(const Narrator& narrator, VocabMode mode, const Flashcard& card);
/// The narrator's next praise, and then "That is the word owl" or the meaning.
Prompt Praise(Narrator& narrator, VocabMode mode, const Flashcard& card);

}  // namespace CardPrompts
}  // namespace Vesk
