/*
 * Plays three sounds in a row: a lead-in, the narration of the prediction and an invitation to
 * read. `Play` checks that there is a narration before it hands the chain over.
 */
#include "app/shell/screens/prediction_recap.h"

#include <utility>

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/question.h"
#include "app/shell/content/story.h"
#include "app/shell/screens/frames_sound.h"
#include "frame/logs/error.h"

namespace Vesk {

Ref<Sound> PredictionRecap::MakeLeadIn(View& owner, const Story& story,
                                       const Paragraph& prediction) {
  const Ref<Question> question = story.GetQuestion(QuestionType::Prediction);
  // The question's feedback goes first, then the current part's text. If neither exists, or the
  // story has no audio, the narrator's stock sentence is used.
  const Ref<Paragraph> words = question && question->CorrectiveFeedback1()
                                   ? question->CorrectiveFeedback1()
                                   : story.CurrentPart()->AltPredicted();
  if (words && story.Audio()) return Make<FramesSound>(owner, story.Audio(), words->TimeCodeAll());
  const Narrator& narrator = VeskResources::Sounds::NarratorFor(prediction.Actor());
  return Make<Sound>(owner, narrator.YouPredictedTheStoryWouldBeAbout);
}

void PredictionRecap::Play(View& owner, const Story& story, const Paragraph& prediction,
                           CommandInfo done) {
  if (story.UseTextToSpeech()) {
    Error::WriteLine("BookLauncher TTS not enabled via QUENDRY_TTS!");
    return;
  }
  const TimeCode range = prediction.TimeCodeAll();
  // An end of 0 or less counts as no narration. On this return, `done` is dropped and an earlier
  // chain plays on.
  if (!story.Audio() || range.AudioEnd() <= 0) return;

  const Narrator& narrator = VeskResources::Sounds::NarratorFor(prediction.Actor());
  _sounds.Play(
      {MakeLeadIn(owner, story, prediction), Make<FramesSound>(owner, story.Audio(), range),
       Make<Sound>(owner, narrator.ReadTheStoryToFindOut)},
      std::move(done));
}

}  // namespace Vesk
