/*
 * Asks for the prediction, and later narrows the choices by what was predicted. `Init` passes the
 * earlier answer on as the selection, and must do so before it removes the recorded ones.
 * `AddContent` lets the base make the radios first, since it works on those and on the one
 * selected.
 */
#include "app/reading/questions/prediction.h"

#include "app/shell/screens/story_view.h"
#include "app/shell/window/vesk_window.h"

namespace Vesk {

void Prediction::Init(StoryView& owner, bool firstTime, bool test) {
  _firstTime = firstTime;
  QuestionView::Init(owner, QuestionType::Prediction, firstTime ? nullptr : RetrieveAnswered(owner),
                     /*pageNum=*/firstTime ? 0 : 1, test);
  if (!test) owner.GetVeskWindow().RemoveAnswer(QuestionType::Prediction);
}

Ref<Paragraph> Prediction::RetrieveAnswered(const StoryView& owner) {
  const Paragraphs predictions = owner.GetVeskWindow().GetAnswered(QuestionType::Prediction);
  return predictions.empty() ? nullptr : predictions.back();
}

void Prediction::AddContent() {
  QuestionView::AddContent();
  const Ref<TalkingRadioButton> predicted = SelectedRadio();
  if (_firstTime || !predicted) return;

  const auto isRight = [this](const Ref<TalkingRadioButton>& radio) {
    return Question::AreSameChoices(radio->Reference(), GetQuestion()->Answer());
  };
  // With A right among A, B and C, a prediction of B takes away B alone, while a prediction of A
  // takes away B and C.
  for (const Ref<TalkingRadioButton>& radio : Radios()) {
    if (isRight(radio)) {
      // A student who picked it and then changed their mind must be able to come back to it.
      if (!radio->Active()) radio->SetActive(true);
    } else if (radio == predicted || isRight(predicted)) {
      radio->SetActive(false);
    }
  }
}

}  // namespace Vesk
