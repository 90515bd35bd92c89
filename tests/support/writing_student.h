#pragma once

#include "app/writing/cards/drag_box.h"
#include "app/writing/cards/drag_card.h"
#include "app/writing/cards/drag_handler.h"
#include "app/writing/story_write.h"
#include "app/writing/writing_popup.h"
#include "app/writing/writing_view.h"
#include "support/vesk_app.h"

namespace Testing {

/// How a student works the controls. The switches must have been set up with `UseSwitches`.
enum class Hand { Drags, Taps, Switches };

/// Works on the writing screen that is open, as a student would.
class WritingStudent {
 public:
  explicit WritingStudent(VeskApp& app, Hand hand = Hand::Taps) : _app(app), _hand(hand) {}

  StoryWrite& Screen() const { return *_app.Screen<StoryWrite>(); }
  WritingPopup& Popup() const { return *Screen().Popup(); }
  WritingView& Page() const { return *Screen().SentencePage(); }
  DragHandler& Cards() const { return *Page().Drag(); }

  void Press(const Target& target);
  void PressNext();

  /// The first row of that kind, or empty.
  Ref<TalkingRadioButton> Row(WritingAnswer kind) const;
  /// Selects the row unless it is selected, and presses Next.
  void Give(const Ref<TalkingRadioButton>& row);
  /// Both are counted from 0, in the order of the sentence.
  void Put(size_t card, size_t box);

  /// Gives a valid choice, and waits for the cards.
  void Choose();
  /// Puts every card into its own box, and presses Next.
  void FillAndGive();
  /// The same, and waits for the next page.
  void Assemble();
  /// Goes on without a mistake, and keeps the opinion, until that page is shown.
  void WriteUntil(WritingPages page);

 private:
  VeskApp& _app;
  Hand _hand;
};

}  // namespace Testing
