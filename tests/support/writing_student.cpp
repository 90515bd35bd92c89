/*
 * Plays a student who works through the writing activity by click, drag or switches. Single
 * actions build up to whole steps: a sentence is chosen in the popup, then assembled from cards,
 * and `WriteUntil` alternates the two. Each step waits for the screen to change state, since the
 * next one decides by that state.
 */
#include "support/writing_student.h"

#include "controls/button.h"
#include "talkingbook/controls/play_sprite.h"

namespace Testing {

void WritingStudent::Press(const Target& target) {
  if (_hand == Hand::Switches) {
    _app.SelectWithSwitches(target);
  } else {
    _app.Click(target);
  }
}

void WritingStudent::PressNext() {
  Press(Screen().NextButton());
}

Ref<TalkingRadioButton> WritingStudent::Row(WritingAnswer kind) const {
  for (const auto& row : Popup().Radios()) {
    if (Popup().Judge(*row) == kind) return row;
  }
  return nullptr;
}

void WritingStudent::Give(const Ref<TalkingRadioButton>& row) {
  // A row that is already selected is not pressed again. Switches aim at the row itself, the
  // pointer at its play button.
  if (!row->Selected()) Press(_hand == Hand::Switches ? Target(row) : Target(row->PlayButton()));
  PressNext();
}

void WritingStudent::Put(size_t card, size_t box) {
  const Ref<DragCard> moved = Cards().Cards().at(card);
  const Ref<DragBox> gap = Cards().Targets().at(box);
  if (_hand == Hand::Drags) {
    _app.Drag(moved, gap->ActualBounds().Center());
  } else {
    Press(moved);
    Press(gap);
  }
  // The card must be both registered in the gap and at rest before the next move.
  _app.WaitFor([&] { return Cards().CardIn(gap) == moved && !moved->IsMoving(); });
}

void WritingStudent::Choose() {
  Give(Row(WritingAnswer::Valid));
  _app.WaitFor([this] { return Page().IsMakingSentence(); });
}

void WritingStudent::FillAndGive() {
  for (size_t card = 0; card < Cards().Cards().size(); ++card) {
    // Card n belongs in box n; those already in place are left alone.
    if (Cards().CardIn(Cards().Targets()[card]) != Cards().Cards()[card]) Put(card, card);
  }
  PressNext();
}

void WritingStudent::Assemble() {
  FillAndGive();
  _app.WaitFor([this] { return !Page().IsMakingSentence(); });
}

void WritingStudent::WriteUntil(WritingPages page) {
  // Pages are compared by their order, so a page already reached or passed ends the loop at once.
  while (Screen().Page() < page) {
    if (Page().IsMakingSentence()) {
      Assemble();
    } else if (Screen().Page() == WritingPages::StillThink) {
      Give(Popup().Radios().front());
    } else {
      Choose();
    }
  }
}

}  // namespace Testing
