/*
 * Plays the student in a flash card or pre-teach lesson. The methods wait until the app is ready
 * for an answer, work out the right control from what is on screen, and pick it through Choose.
 */
#include "support/lesson_student.h"

#include <array>

#include "app/reading/preteach/pre_teach.h"
#include "app/reading/vocabulary/story_vocab.h"
#include "app/shell/screens/small_button.h"
#include "base/strings.h"
#include "talkingbook/talking_text.h"

namespace Testing {

void LessonStudent::Choose(const Target& target) {
  if (_app.Prefs().GetScanType() == ScanType::Disabled) {
    _app.Click(target);
  } else {
    _app.SelectWithSwitches(target);
  }
}

Ref<Flashcard> LessonStudent::AwaitCard() {
  Ref<Flashcard> card;
  _app.WaitFor([&] {
    const auto cards = _app.Screen<StoryVocab>();
    const auto lesson = _app.Screen<PreTeach>();
    // With neither screen up the lesson has been left, and the wait ends with an empty card.
    if (!cards && !lesson) return true;
    card = cards ? cards->AwaitedCard() : lesson->AwaitedCard();
    return static_cast<bool>(card);
  });
  return card;
}

// Waits for the question first, since until then no card counts as the answer.
Ref<Flashcard> LessonStudent::WrongCard() {
  const Ref<Flashcard> answer = AwaitCard();
  for (const Ref<Flashcard>& card : _app.FindAll<Flashcard>()) {
    if (card != answer && card->Active()) return card;
  }
  throw TestStuck("No wrong card can be chosen");
}

// The empty card that AwaitCard gives on leaving ends the loop.
std::vector<std::string> LessonStudent::AnswerAllCards() {
  std::vector<std::string> words;
  while (const Ref<Flashcard> card = AwaitCard()) {
    words.push_back(card->Word());
    Choose(card);
  }
  _app.Settle();
  return words;
}

bool LessonStudent::AwaitSentence() {
  const auto lesson = _app.Screen<PreTeach>();
  // The wait also ends when the sentence is gone, which is how a turned page shows.
  _app.WaitFor([&] { return !lesson->Sentence() || !lesson->Sentence()->IgnoreMouse(); });
  return static_cast<bool>(lesson->Sentence());
}

std::string LessonStudent::RightChoice() const {
  constexpr std::array KeyWords{"about", "I think", "because", "In conclusion"};
  const auto lesson = _app.Screen<PreTeach>();
  // Two pages share a key word: pages 2 and 3 give index 0, pages 8 and 9 index 3. Outside 2 to 9,
  // `at` throws.
  return Contains(lesson->Sentence()->ToString(), KeyWords.at(lesson->Page() / 2 - 1)) ? "Yes"
                                                                                       : "No";
}

Ref<Button> LessonStudent::NextButton() const {
  return _app.Find<SmallButton>();
}

void LessonStudent::TakePreTeachLesson() {
  const auto lesson = _app.Screen<PreTeach>();
  while (lesson->Page() < PreTeach::VocabIdPage) {
    // A page without a sentence is passed with the next button. The inner loop then judges
    // sentences until none is left.
    if (!lesson->Sentence()) Choose(NextButton());
    while (AwaitSentence()) Choose(_app.Find<Button>(RightChoice()));
  }
  AnswerAllCards();
}

}  // namespace Testing
