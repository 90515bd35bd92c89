/*
 * Lays words on a card and turns taps, switches and drags into calls on its handler. A tap and a
 * switch both go through `ScanSelect`, which makes this the selected card. A drag moves the card
 * along with the pointer, and its end passes the point to `DragHandler::OnDrop`, which decides
 * between a box and the home location. The card itself does not know which box it is in.
 */
#include "app/writing/cards/drag_card.h"

#include "app/writing/cards/drag_handler.h"
#include "base/strings.h"
#include "ui/elements/placement_utils.h"
#include "ui/kestro/kestro_drag_handler.h"
#include "ui/moves/move_to.h"
#include "ui/views/view.h"

namespace Vesk {
namespace {

constexpr Color RestingBorder{100, 0, 0, 0};
constexpr TimeSpan WayHome = TimeSpan::FromSeconds(0.25);

// Shrinks in steps of a tenth until the words fit into 190. A width of 220 gives 198, then 178.2,
// so the scale is 0.81. The last step goes from about 0.53 to 0.48, where shrinking ends even if
// the words are still too wide.
double ScaleToFitCard(double width) {
  constexpr double Room = DragCard::CardWidth - 10;
  constexpr double Step = 0.9;
  constexpr double SmallEnough = 0.5;
  double scale = 1;
  while (scale * width > Room && scale > SmallEnough) scale *= Step;
  return scale;
}

}  // namespace

void DragCard::Init(DragHandler& handler, std::vector<Ref<TalkingSegment>> words, int id) {
  DragObject::Init(handler, id, CardWidth, Colors::Gold);
  _textList = std::move(words);
  handler.Add(Ref(this));
  KestroDragHandler::ConfigureNative(*this);
  SetBorder(RestingBorder);
  PlaceWords();
}

void DragCard::PlaceWords() {
  double width = 0;
  for (const auto& word : _textList) width += word->Width();
  const double scale = ScaleToFitCard(width);

  // The words are laid edge to edge from here. With 178.2 of scaled width on a card of 200, the
  // first starts at 10.9.
  double x = RectUtils::Centered(scale * width, Width());
  for (const auto& word : _textList) {
    word->SetScale(scale);
    word->MoveWith(this, x, RectUtils::Centered(scale * word->Height(), Height()), 1);
    x += scale * word->Width();
  }
}

std::string DragCard::ToString() const {
  std::vector<std::string> words;
  for (const auto& word : _textList) words.push_back(word->ToString());
  return Join(words, " ");
}

TimeCode DragCard::TimeCodeAll() const {
  // A card without words gets an empty time code.
  return TalkingSegment::RangeOf(_textList).value_or(TimeCode());
}

void DragCard::SetHomeLocation(double x, double y, int z) {
  _homeLocation = {x, y};
  Place(x, y, z);
}

void DragCard::MoveHome() {
  MoveTo(_homeLocation.X, _homeLocation.Y, WayHome);
}

void DragCard::SetSelected(bool selected) {
  // The handler calls this on all its cards for each selection, so the frame is touched only when
  // the state really changes.
  if (std::exchange(_selected, selected) != selected) {
    SetBorder(selected ? Colors::Black : RestingBorder);
  }
}

void DragCard::OnMouseUp(Point mouse) {
  ScanSelect();
  DragObject::OnMouseUp(mouse);
}

bool DragCard::WantsToScan() const {
  return Handler() && !Handler()->SelectedCard();
}

void DragCard::ScanSelect() {
  if (const auto handler = Handler()) handler->SetSelectedCard(this);
}

void DragCard::OnBeginDrag(Point point) {
  _drag = point;
  _start = Location();
}

void DragCard::OnDrag(Point point) {
  // Adds the pointer's whole way to the starting place, so the card stays under the finger where
  // it was gripped. A card at (300, 400), gripped at (320, 410), lies at (330, 420) when the
  // pointer is at (350, 430).
  if (!IgnoreMouse()) SetLocation(_start + (point - _drag));
}

void DragCard::OnEndDrag(Point point) {
  // The card or its handler may be gone by the time the pointer is released.
  if (Destroyed() || !Handler()) return;
  // The boxes' bounds are relative to the view, so the view's own place is taken off the
  // pointer's.
  Handler()->OnDrop(this, point - Owner()->AbsoluteLocation());
}

}  // namespace Vesk
