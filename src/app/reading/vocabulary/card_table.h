#pragma once

#include <vector>

#include "app/reading/vocabulary/flashcard.h"

namespace Quendry {
class Glossary;
}

/// How the lessons lay out their flash cards and ask for one of them.
namespace Vesk::CardTable {

/// The most cards that lie on the screen together.
inline constexpr size_t DeckSize = 4;
inline constexpr int CardZ = 100;
/// How long cards fly, and how long a lesson waits from when they set off.
inline constexpr TimeSpan FlightTime = TimeSpan::FromSeconds(1);
inline constexpr TimeSpan FlightPause = TimeSpan::FromSeconds(1.5);

/// A hidden card for each key, in the glossary's order.
Flashcards CreateCards(BaseView& screen, const Glossary& glossary);

/// The places of a deck of `cards` in `area`, row by row: one row for up to two, else two rows.
std::vector<Point> Places(const Rect& area, size_t cards);
/// Puts the first cards on their places in the screen's safe area, and gives those places.
std::vector<Point> LayOut(const View& screen, const Flashcards& cards);
/// Out of sight under the middle of the bottom edge, from where cards fly in.
Point BelowScreen(const View& screen);

/// The card that queued the command; may be empty.
Ref<Flashcard> CardOf(const Flashcards& cards, const CommandInfo& command);
int CountActive(const Flashcards& cards);

/// At their normal size, undimmed and disarmed.
void Reset(const Flashcards& cards);
/// Disarms and dims all but `kept`, which is undimmed and, as `ready` says, armed.
void SingleOut(const Flashcards& cards, const Ref<Flashcard>& kept, bool ready);
/// Leaves only the answer to be touched, magnified and under the scan highlight.
void ShowAnswer(const View& screen, const Flashcards& cards, const Ref<Flashcard>& answer);

/// How long the student has for a card. With one switch it covers a whole scan over the cards.
TimeSpan ReminderDelay(const BaseView& screen, const Flashcards& cards);

}  // namespace Vesk::CardTable
