#include "app/shell/screens/prediction_recap.h"

#include <utility>

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/question.h"
#include "app/shell/content/story.h"
#include "app/shell/screens/frames_sound.h"
#include "frame/logs/error.h"

namespace Vesk {
namespace {

/// "You predicted...", in the story's own words where it has them.
Ref<Sound> MakeLeadIn(View& owner, const Story& story, const Narrator& narrator) {
  const Ref<Question> question = story.GetQuestion(QuestionType::Prediction);
  const Ref<Paragraph> words = question && question->CorrectiveFeedback1()
                                   ? question->CorrectiveFeedback1()
                                   : story.CurrentPart()->AltPredicted();
  if (words) return Make<FramesSound>(owner, story.Audio(), words->TimeCodeAll());
  return Make<Sound>(owner, narrator.YouPredictedTheStoryWouldBeAbout);
}

}  // namespace

void PredictionRecap::Play(View& owner, const Story& story, const Paragraph& prediction,
                           CommandInfo done) {
  if (story.UseTextToSpeech()) {
    Error::WriteLine("BookLauncher TTS not enabled via QUENDRY_TTS!");
    return;
  }
  const TimeCode range = prediction.TimeCodeAll();
  if (!story.Audio() || range.AudioEnd() <= 0) return;

  const Narrator& narrator = VeskResources::Sounds::NarratorFor(prediction.Actor());
  const Ref<Sound> leadIn = MakeLeadIn(owner, story, narrator);
  const Ref<Sound> choice = Make<FramesSound>(owner, story.Audio(), range);
  const Ref<Sound> invitation = Make<Sound>(owner, narrator.ReadTheStoryToFindOut);
  _sounds = {leadIn, choice, invitation};

  leadIn->SetNext(choice);
  choice->SetNext(invitation);
  invitation->SetFinishCommand(std::move(done));
  leadIn->Play();
}

void PredictionRecap::Stop() {
  for (const Ref<Sound>& sound : std::exchange(_sounds, {})) {
    sound->Stop();
    sound->Purge();
  }
}

}  // namespace Vesk
