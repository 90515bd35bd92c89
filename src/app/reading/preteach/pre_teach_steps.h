#pragma once

#include <string>
#include <variant>

#include "app/reading/vocabulary/flashcard.h"
#include "app/reading/vocabulary/prompt.h"

namespace Quendry {
class TalkingText;
}

/// The steps of the feedback and of the card questions, which `PreTeach` runs one after the other.
namespace Vesk::PreTeachStep {

struct PlaySound {
  Prompt Said;
};
struct ReadText {
  Ref<TalkingText> Text;
};
struct HideChoices {
  /// Also lowers the sentence and rings its key words.
  bool ShowKeyWords;
};
/// Goes on to the next sentence, or else offers the right choice alone.
struct NextItem {
  bool Correct;
};
struct SetStatus {
  size_t Index;
  size_t Count;
};
/// Deals a deck that has this card in it.
struct ShuffleShow {
  Ref<Flashcard> Card;
};
struct StartResultQuestion {
  std::string Text;
};
/// Prepares the question that `WaitForCard` asks.
struct SetReminder {
  Prompt Said;
};
struct WaitForCard {
  Ref<Flashcard> Card;
};

using Any = std::variant<PlaySound, ReadText, HideChoices, NextItem, SetStatus, ShuffleShow,
                         StartResultQuestion, SetReminder, WaitForCard>;

}  // namespace Vesk::PreTeachStep
