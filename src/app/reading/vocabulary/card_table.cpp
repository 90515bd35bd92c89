/*
 * Creates the cards of a lesson, computes where a deck lies, and switches whole groups of cards
 * between their states. LayOut takes its places from Places, which in turn spreads cards evenly
 * over each row and over the rows. The state helpers rely on Flashcard::SetReady undimming a card,
 * so they call SetDimmed after it. Nothing is stored here: the caller owns the cards and passes
 * them in.
 */
#include "app/reading/vocabulary/card_table.h"

#include <algorithm>
#include <cmath>

#include "app/shell/screens/base_view.h"
#include "app/shell/window/vesk_window.h"
#include "frame/scanning/scan_manager.h"
#include "talkingbook/document/glossary.h"
#include "ui/elements/placement_utils.h"

namespace Vesk::CardTable {
namespace {

constexpr double TableMargin = 70;
constexpr size_t CardsPerRow = 2;
constexpr int MillisecondsPerSecond = 1000;

/// Where the item at `index` begins when `count` of them share `room` with equal gaps.
double Spread(double room, double length, size_t count, size_t index) {
  // The gap is cut to a whole number, and what is left over falls after the last item. Two cards
  // of 300 in a room of 860 get a gap of trunc(260 / 3) = 86 and begin at 86 and 472.
  const double gap = std::trunc((room - length * count) / (count + 1));
  return gap + (gap + length) * index;
}

}  // namespace

Flashcards CreateCards(BaseView& screen, const Glossary& glossary) {
  Flashcards cards;
  for (const std::string& key : glossary.Keys()) {
    cards.push_back(Make<Flashcard>(screen, glossary.GetEntry(key)));
    cards.back()->SetVisible(false);
    cards.back()->SetZ(CardZ);
  }
  return cards;
}

std::vector<Point> Places(const Rect& area, size_t cards) {
  const size_t count = std::min(cards, DeckSize);
  const size_t rows = count > CardsPerRow ? 2 : 1;
  std::vector<Point> places;
  for (size_t place = 0; place < count; ++place) {
    const size_t row = place / CardsPerRow;
    // A row that is not full is spread by its own count: with three cards the second row holds
    // min(2, 3 - 2) = 1, which lands in the middle.
    const size_t inRow = std::min(CardsPerRow, count - row * CardsPerRow);
    places.emplace_back(
        area.X + Spread(area.Width, Flashcard::CardSize.Width, inRow, place % CardsPerRow),
        area.Y + Spread(area.Height, Flashcard::CardSize.Height, rows, row));
  }
  return places;
}

std::vector<Point> LayOut(const View& screen, const Flashcards& cards) {
  const Rect area = screen.SafeBounds().InflateRect(-TableMargin, -TableMargin);
  const std::vector<Point> places = Places(area, cards.size());
  // There are never more places than cards, so the index is valid. Cards beyond the deck keep
  // their location.
  for (size_t place = 0; place < places.size(); ++place) cards[place]->SetLocation(places[place]);
  return places;
}

Point BelowScreen(const View& screen) {
  return {RectUtils::Centered(Flashcard::CardSize.Width, screen.Width()), screen.Height()};
}

Ref<Flashcard> CardOf(const Flashcards& cards, const CommandInfo& command) {
  // SetReady gives a card a new command, so a tap queued before that finds no card here.
  const auto card = std::ranges::find(cards, command, &Flashcard::Command);
  return card == cards.end() ? nullptr : *card;
}

int CountActive(const Flashcards& cards) {
  return static_cast<int>(std::ranges::count_if(cards, &Flashcard::Active));
}

void Reset(const Flashcards& cards) {
  for (const Ref<Flashcard>& card : cards) {
    card->SetIsMagnified(false);
    card->SetReady(false);
  }
}

void SingleOut(const Flashcards& cards, const Ref<Flashcard>& kept, bool ready) {
  for (const Ref<Flashcard>& card : cards) {
    card->SetReady(ready && card == kept);
    // This must follow SetReady, which undims the card; the other way round, no card would stay
    // dimmed.
    card->SetDimmed(card != kept);
  }
}

void ShowAnswer(const View& screen, const Flashcards& cards, const Ref<Flashcard>& answer) {
  // The answer is not armed anew, which would lose a tap on it that is under way.
  for (const Ref<Flashcard>& card : cards) {
    if (card == answer) continue;
    card->SetReady(false);
    card->SetDimmed(true);
  }
  answer->SetIsMagnified(true);
  // Under a dialog the highlight is the dialog's.
  if (screen.IsActive()) {
    screen.GetWindow()->GetScanManager()->ScanHighlightIfScanningEnabled(answer);
  }
}

TimeSpan ReminderDelay(const BaseView& screen, const Flashcards& cards) {
  const VeskPreferences& preferences = *screen.GetVeskWindow().GetPreferences();
  const int delay = preferences.TimeDelay();
  // Without single-switch scanning the preferred delay is used as it is.
  if (preferences.GetScanType() != ScanType::SingleSwitch) return TimeSpan::FromMilliseconds(delay);

  // The division drops the fraction before one is added. A delay of 5000 ms and a scan delay of 2
  // give (5 + 1) * 2 = 12 seconds per step; with four active cards that makes 12 * 5 = 60 seconds,
  // and the longer of 60 and 5 is used.
  const int secondsPerStep = (delay / MillisecondsPerSecond + 1) * preferences.AutoScanDelay();
  return std::max(TimeSpan::FromMilliseconds(delay),
                  TimeSpan::FromSeconds(secondsPerStep * (1 + CountActive(cards))));
}

}  // namespace Vesk::CardTable
