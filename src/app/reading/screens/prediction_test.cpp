/*
 * Runs the prediction step of the tests on a single question page. Main speaks the opening: a
 * lead-in, the recorded prediction and a closing sentence that depends on _correct. The end of
 * that opening comes back as the command _openingOver, which either goes on as if Next were
 * pressed or has the page read. A pick updates _correct, and OnNext then praises and leaves or
 * takes the wrong choice away. StopSound renews _openingOver, so an interrupted opening can no
 * longer steer the screen.
 */
#include "app/reading/screens/prediction_test.h"

#include "app/reading/pages/page_buttons.h"
#include "app/reading/pages/page_progress.h"
#include "app/reading/questions/prediction.h"
#include "app/reading/screens/test.h"
#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/screens/prediction_recap.h"
#include "app/shell/window/vesk_window.h"
#include "frame/logs/error.h"
#include "resources/media/sound.h"

namespace Vesk {
namespace {

using Sounds = VeskResources::Sounds;

constexpr TimeSpan TurnBackTime = TimeSpan::FromSeconds(1);

}  // namespace

// Test adds this number to its dot positions and to the total, and Read uses it to choose between
// the prediction test and the vocabulary test, so a change here moves all of them together.
int PredictionTest::TestProblems() {
  const auto window = Window::MainWindow().As<VeskWindow>();
  return window && window->GetAnswered(QuestionType::Prediction).empty() ? 0 : 1;
}

void PredictionTest::Init(VeskWindow& owner) {
  TestScreen::Init(owner, English::Prediction());
  Make<PageProgress>(*this, Test::TotalTestProblems(), /*canSetPageByClicking=*/false,
                     /*test=*/true);
  _question = GetStory()->GetQuestion(QuestionType::Prediction);
  _correct = owner.IsCorrect(QuestionType::Prediction);
  // Next starts available only if the recorded prediction was right; otherwise it waits for a
  // pick.
  PageButtons::SetAvailable(NextButton(), _correct);
  ShowPage(0);
  SetMainFunction([this] { Main(); });
}

void PredictionTest::ShowPage(int page, std::optional<TransitionType> transition) {
  const Ref<PageView> old = CurrentPage();
  if (old) StopAudio();
  BeginQuestion(page, Make<Prediction>(*this, /*firstTime=*/false, /*test=*/true));
  if (old && transition) {
    CurrentPage()->StartTransition(*transition, old, TurnBackTime);
  } else if (old) {
    old->Purge();
  }
}

void PredictionTest::Main() {
  // The return matters: the closing and the feedback below dereference _question without a check.
  if (!_question) {
    Error::WriteLine("Test skips a missing question type: {}", NameOf(QuestionType::Prediction));
    QueueCommand(VeskCommands::LoadPage(VeskPage::StoryVocabularyTest));
    return;
  }

  const Ref<Paragraph> prediction = Prediction::RetrieveAnswered(*this);
  if (!prediction) return;
  if (GetStory()->UseTextToSpeech()) {
    Error::WriteLine("Prediction TextToSpeech isn't enabled via QUENDRY_TTS");
    return;
  }

  const Ref<Sound> closing = MakeClosing(*prediction);
  // Without a closing sentence the page itself has to ask again, which OnOpeningOver does once the
  // lead-in and the prediction have been said.
  _playNowWhat = !closing;
  Say({PredictionRecap::MakeLeadIn(*this, *GetStory(), *prediction), Narrate(*prediction), closing},
      _openingOver);
}

// The first match wins: right prediction, the question's own second corrective feedback, silence
// if the part has an alternative question, and last the narrator's general question.
Ref<Sound> PredictionTest::MakeClosing(const Paragraph& prediction) {
  if (_correct) return Make<Sound>(*this, Sounds::NarratorFor(_question->Actor()).YouWereCorrect);
  if (_question->CorrectiveFeedback2()) return Narrate(*_question->CorrectiveFeedback2());
  if (GetStory()->CurrentPart()->AltQuestion()) return nullptr;
  return Make<Sound>(*this,
                     Sounds::NarratorFor(prediction.Actor()).NowWhatDoYouThinkTheStoryWasAbout);
}

void PredictionTest::OnOpeningOver() {
  if (_correct) {
    OnNext();
  } else if (_playNowWhat) {
    CurrentPage()->Read();
  } else {
    StartNextSound(nullptr);
  }
}

void PredictionTest::StopSound() {
  TestScreen::StopSound();
  StopAutoReadTimer();
  // HandleCommand compares with the current value, so an end-of-opening command handed out earlier
  // no longer matches and OnOpeningOver is not run for it.
  _openingOver = CommandInfo::New();
}

bool PredictionTest::OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) {
  // This has to come before _correct changes. Otherwise a right pick during the opening would let
  // the end of the opening call OnNext, and the screen would leave without Next being pressed.
  StopSound();
  PageButtons::SetAvailable(NextButton(), true);
  HintButton().SetActive(true);
  _correct = TestScreen::OnSelectAnswer(type, answer);
  return true;
}

bool PredictionTest::HandleCommand(const CommandInfo& command) {
  if (command == NextButton().Command()) {
    OnNext();
  } else if (command == _openingOver) {
    OnOpeningOver();
  } else {
    return TestScreen::HandleCommand(command);
  }
  return true;
}

void PredictionTest::OnNext() {
  StopSound();
  StopAudio();
  PageButtons::SetAvailable(NextButton(), false);
  if (_correct || GetStory()->UseTextToSpeech()) {
    PraiseAndLeave();
  } else if (const Ref<QuestionView> page = CurrentQuestion()) {
    // Next was made unavailable above and stays so until OnSelectAnswer gets another pick, so the
    // same wrong choice cannot be judged twice.
    page->RemoveChoice();
  }
}

Ref<Sound> PredictionTest::MakeFeedback() {
  if (GetStory()->UseTextToSpeech()) return nullptr;
  if (_question->PositiveFeedback()) return Narrate(*_question->PositiveFeedback());
  const auto accolade = GetStory()->CurrentPart()->CorrectAccolade(QuestionType::Prediction);
  return accolade ? Make<Sound>(*this, accolade) : nullptr;
}

void PredictionTest::PraiseAndLeave() {
  const CommandInfo leave = VeskCommands::LoadPage(VeskPage::StoryVocabularyTest);
  HintButton().SetActive(false);
  if (const Ref<Sound> feedback = MakeFeedback()) {
    Narrator& narrator = Sounds::NarratorFor(_question->Actor());
    // The load command travels with the sounds and follows them, while without feedback it is
    // queued at once and the praise is dropped too.
    Say({Make<Sound>(*this, narrator.NextFeedback()), feedback}, leave);
  } else {
    QueueCommand(leave);
  }
}

}  // namespace Vesk
