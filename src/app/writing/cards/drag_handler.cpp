/*
 * Tracks which card lies in which box and moves the cards to match. `Init` must come before any
 * card or box is made, because these take their view from the handler and then add themselves.
 * Selection is kept on the cards, and `SetSelectedCard` keeps it to one at a time; `_drops` holds
 * the filled boxes alone. Drags and scanned boxes both end in `OnDrop`, and the view learns of
 * changes through queued commands.
 */
#include "app/writing/cards/drag_handler.h"

#include <algorithm>

#include "app/writing/cards/drag_box.h"
#include "app/writing/cards/drag_card.h"
#include "ui/moves/move_to.h"
#include "ui/views/view.h"

namespace Vesk {
namespace {

constexpr int CardAboveBox = 10;
constexpr TimeSpan SnapTime = TimeSpan::FromMilliseconds(10);

}  // namespace

void DragHandler::Init(View& view) {
  _view = &view;
}

void DragHandler::Clear() {
  for (const auto& card : std::exchange(_cards, {})) card->Purge();
  for (const auto& box : std::exchange(_targets, {})) box->Purge();
  _drops.clear();
}

Ref<DragCard> DragHandler::SelectedCard() const {
  const auto selected = std::ranges::find_if(_cards, &DragCard::Selected);
  return selected == _cards.end() ? nullptr : *selected;
}

void DragHandler::SetSelectedCard(const Ref<DragCard>& card) {
  for (const auto& each : _cards) each->SetSelected(each == card);
  // An empty card clears the selection and queues nothing. Selecting the same card again does
  // queue the command again.
  if (SelectedCard()) _view->QueueCommand(_selectionCommand.SubCommand(card));
}

Ref<DragCard> DragHandler::CardIn(const Ref<DragBox>& box) const {
  const auto drop = _drops.find(box->Id());
  return drop == _drops.end() ? nullptr : drop->second;
}

// The card must not be empty, or the first free box would match it.
Ref<DragBox> DragHandler::FindDrop(const Ref<DragCard>& card) const {
  const auto box =
      std::ranges::find_if(_targets, [&](const auto& each) { return CardIn(each) == card; });
  return box == _targets.end() ? nullptr : *box;
}

Ref<DragBox> DragHandler::FindDropTarget(const DragCard& card, Point point) const {
  std::vector<Ref<DragBox>> touched;
  for (const auto& box : _targets) {
    if (box->Bounds().Contains(point)) return box;
    if (box->Bounds().IntersectsWith(card.Bounds())) touched.push_back(box);
  }
  // A card that touches two boxes while the pointer is in neither has no clear target, so it gets
  // none.
  return touched.size() == 1 ? touched.front() : nullptr;
}

void DragHandler::OnDrop(const Ref<DragCard>& card, Point point) {
  const Ref<DragBox> target = FindDropTarget(*card, point);
  const Ref<DragBox> former = FindDrop(card);
  // Must come before the target is filled. When a card is dropped on the box it already lies in,
  // it would otherwise be found there as the displaced card and be sent home.
  if (former) _drops.erase(former->Id());

  if (target) {
    // Only a drop on a box ends the selection; after a miss the card stays selected.
    SetSelectedCard(nullptr);
    // For a free box `[]` makes an empty entry, which the exchange fills at once, so nothing is
    // displaced.
    if (const auto displaced = std::exchange(_drops[target->Id()], card)) displaced->MoveHome();
    card->SetZ(target->Z() + CardAboveBox);
    card->MoveTo(target->X(), target->Y(), SnapTime);
  } else {
    card->MoveHome();
  }
  if (target || former) _view->QueueCommand(_dropCommand);
}

bool DragHandler::Validate() {
  bool right = true;
  // Walks over a copy, because erasing from the map being walked would break the loop. Empty boxes
  // are not looked at, so the result is also true when no card lies in a box; `IsComplete` tells
  // that apart.
  for (const auto& [boxId, card] : std::map(_drops)) {
    if (card->Id() == boxId) continue;
    card->MoveHome();
    _drops.erase(boxId);
    right = false;
  }
  return right;
}

}  // namespace Vesk
