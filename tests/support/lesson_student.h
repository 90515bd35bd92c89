#pragma once

#include <string>
#include <vector>

#include "app/reading/vocabulary/flashcard.h"
#include "support/vesk_app.h"

namespace Testing {

/// Takes the flash cards or the pre-teach lesson that is on screen: with the switches when the
/// user scans, and else by touch.
class LessonStudent {
 public:
  explicit LessonStudent(VeskApp& app) : _app(app) {}

  void Choose(const Target& target);

  /// Waits until a card is asked for, and gives it. Empty when the lesson has been left instead.
  Ref<Flashcard> AwaitCard();
  /// A card that can be chosen and is not the answer.
  Ref<Flashcard> WrongCard();
  /// Chooses the right cards until the lesson has been left, and gives their words.
  std::vector<std::string> AnswerAllCards();

  /// Waits until a sample sentence can be judged. False when the page has turned instead.
  bool AwaitSentence();
  /// "Yes" or "No", by the key words of the sample that is shown.
  std::string RightChoice() const;
  std::string WrongChoice() const { return RightChoice() == "Yes" ? "No" : "Yes"; }

  Ref<Button> NextButton() const;
  /// From its first page to the title page, without a mistake.
  void TakePreTeachLesson();

 private:
  VeskApp& _app;
};

}  // namespace Testing
