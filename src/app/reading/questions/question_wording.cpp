// What a question page says: the question's paragraphs, the narrator's prompt and the choices.

#include <algorithm>

#include "app/reading/questions/alt_text.h"
#include "app/reading/questions/question_view.h"
#include "app/reading/questions/vocab_question.h"
#include "app/shell/content/story.h"
#include "app/shell/content/story_xml.h"
#include "app/shell/screens/story_view.h"
#include "app/shell/window/vesk_window.h"
#include "base/strings.h"
#include "frame/logs/error.h"

namespace Vesk {
namespace {

using Paragraphs = QuestionView::Paragraphs;

/// The phrases whose id is wanted; empty when there are none, or no paragraph.
template <class Wanted>
Ref<Paragraph> KeepPhrases(const Ref<Paragraph>& paragraph, Wanted wanted) {
  if (!paragraph) return nullptr;
  // The list is a copy, so the paragraph passed in keeps all its phrases for other uses.
  std::vector<Ref<Phrase>> phrases = paragraph->GetPhrases();
  std::erase_if(phrases, [&](const Ref<Phrase>& phrase) { return !wanted(phrase->Id()); });
  if (phrases.empty()) return nullptr;
  return Make<Paragraph>(paragraph->Id(), std::move(phrases), paragraph->Actor());
}

/// The id of the phrases that speak of the opinion which the student does not hold.
std::string OtherOpinion(const VeskWindow& window, const Question& support) {
  const Paragraphs opinions = window.GetAnswered(QuestionType::Opinion);
  const std::string held = opinions.empty() ? "" : opinions.back()->Id();
  if (held.empty()) Error::WriteLine("Opinion missing choice id!{}", support.ToString());
  // A held "A", in either case, gives "B", and any other id gives "A". With no opinion recorded
  // the error is logged and the page carries on as if "A" were held.
  return held.empty() || EqualsIgnoreCase(held, "A") ? "B" : "A";
}

/// The runs of phrases between those with the id. Each is read by itself, which skips the others
/// in the recording.
Paragraphs SplitAround(const Paragraph& question, const std::string& id) {
  // Phrases with the ids x, A, x, B, x, split around B, give two paragraphs: x A x, and x.
  Paragraphs runs;
  std::vector<Ref<Phrase>> run;
  const auto closeRun = [&] {
    if (run.empty()) return;
    runs.push_back(Make<Paragraph>(question.Id(), std::exchange(run, {}), std::string()));
  };
  for (const Ref<Phrase>& phrase : question.GetPhrases()) {
    if (phrase->Id() == id) {
      // The unwanted phrase ends the run and is itself dropped. At the start, or after another
      // such phrase, the run is empty and no paragraph is made.
      closeRun();
    } else {
      run.push_back(phrase);
    }
  }
  // The last run has no unwanted phrase after it to close it.
  closeRun();
  return runs;
}

/// What takes the place of the question's own text; none when that is shown as it is.
Paragraphs Reword(const StoryView& screen, const Ref<Question>& question, QuestionType type,
                  bool test) {
  const VeskWindow& window = screen.GetVeskWindow();
  // If every phrase has the unwanted id the list is empty, and `ProcessQuestion` falls back to the
  // question as it stands.
  if (type == QuestionType::SupportOpinion) {
    return SplitAround(*question, OtherOpinion(window, *question));
  }

  Ref<Paragraph> other;
  // Only a wrong prediction is asked about in other words. If the part has none, the empty
  // paragraph leads back to the question's own text.
  if (type == QuestionType::Prediction && test && !window.IsCorrect(type)) {
    other = screen.GetStory()->CurrentPart()->AltQuestion();
  } else if (type == QuestionType::Solution) {
    other =
        KeepPhrases(question, [](const std::string& id) { return id == StoryXml::Instruction; });
  }
  return other ? Paragraphs{other} : Paragraphs{};
}

// In a test, a question with text needs no prompt, and one without is introduced according to
// whether the prediction was right. At the first asking there is a prompt either way, but beside a
// text it loses its "what_do_you_think" phrases, as the text then does the asking.
Ref<Paragraph> PredictionPrompt(const VeskWindow& window, bool test, bool hasText) {
  const AltText& prompts = *window.GetAltText();
  if (test) {
    if (hasText) return nullptr;
    const bool wasRight = window.IsCorrect(QuestionType::Prediction);
    return prompts.GetParagraph(wasRight ? AltTextKey::YouPredicted
                                         : AltTextKey::NowWhatDoYouThink);
  }

  const Ref<Paragraph> prompt = prompts.GetParagraph(AltTextKey::Prediction);
  if (!hasText) return prompt;
  return KeepPhrases(prompt, [](const std::string& id) { return id != "what_do_you_think"; });
}

struct PlainPrompt {
  QuestionType Type;
  AltTextKey ForOnePart;
  AltTextKey ForSeveralParts;
};

// The prompts that depend on nothing but the number of parts. `GetAltParagraph` deals with
// `Prediction` and `Solution` before it looks here, and a type in neither place has no prompt.
// Where both keys are the same, the parts make no difference.
constexpr PlainPrompt PlainPrompts[] = {
    {QuestionType::SequenceFirst, AltTextKey::Sequence1, AltTextKey::Sequence1Parts},
    {QuestionType::SequenceNext, AltTextKey::Sequence2, AltTextKey::Sequence2},
    {QuestionType::SequenceLast, AltTextKey::Sequence3, AltTextKey::Sequence3},
    {QuestionType::MainIdea, AltTextKey::MainIdea, AltTextKey::MainIdeaParts},
    {QuestionType::MainCharacter, AltTextKey::MainCharacter, AltTextKey::MainCharacterParts},
    {QuestionType::Setting, AltTextKey::Setting, AltTextKey::SettingParts},
    {QuestionType::Problem, AltTextKey::Problem, AltTextKey::ProblemParts},
};

/// The words that are seen, without their pictures; empty when there are none.
Ref<Phrase> WithoutIcons(const Phrase& phrase) {
  std::vector<Ref<Word>> words;
  for (const Ref<Word>& word : phrase.GetWords()) {
    const Ref<TalkingWord> talking = word.As<TalkingWord>();
    // A word that is not a `TalkingWord` is dropped just as a hidden one is.
    if (!talking || talking->HiddenWord()) continue;
    // The picture is taken off a copy, because the story's own word must keep its picture.
    const auto copy = Make<TalkingWord>(*talking);
    copy->SetIcon("", 0, copy->GetIconPlacement(), /*backing=*/false);
    words.push_back(copy);
  }
  if (words.empty()) return nullptr;

  const auto plain = Make<Phrase>(phrase.Id(), phrase.GetTimeCode(), std::move(words),
                                  phrase.NewLine(), phrase.Spacing(), phrase.Indent());
  // Set separately, as it is not among the values handed to the constructor.
  plain->SetSupportsTalkingWord(phrase.SupportsTalkingWord());
  return plain;
}

}  // namespace

// Takes the first source that yields something: the screen's own question, the rewording, a
// vocabulary question led by its introduction, and last the plain question. The order matters,
// since a reworded question must not bring its original text along.
Paragraphs QuestionView::ProcessQuestion(const StoryView& owner, QuestionType type, bool test) {
  if (const auto own = owner.GetOwnQuestion(type); own && own->Asked) return {own->Asked};

  const Ref<Question> question = owner.GetStory()->GetQuestion(type);
  if (!question) return {};
  if (Paragraphs other = Reword(owner, question, type, test); !other.empty()) return other;

  const auto vocabulary = question.As<VocabQuestion>();
  if (vocabulary && vocabulary->Intro()) return {vocabulary->Intro(), question};
  return {question};
}

Ref<Paragraph> QuestionView::GetAltParagraph(const StoryView& owner, QuestionType type, bool test,
                                             bool hasTextAlready, bool& replace) {
  // Reset first, so that no early return leaves the caller with an old value.
  replace = false;
  const Ref<AltText>& prompts = owner.GetVeskWindow().GetAltText();
  if (!prompts) return nullptr;

  if (type == QuestionType::Prediction) {
    // With no text on the page there is nothing to keep beside the prompt, so the prompt takes
    // over.
    replace = !hasTextAlready;
    return PredictionPrompt(owner.GetVeskWindow(), test, hasTextAlready);
  }
  if (type == QuestionType::Solution) {
    const Ref<Question> question = owner.GetStory()->GetQuestion(type);
    const Ref<Paragraph> prompt = prompts->GetParagraph(AltTextKey::Solution);
    // A missing or empty question leaves the whole prompt to stand alone. Beside a question with
    // content, only the phrases that carry an id are kept.
    replace = !question || question->Count() == 0;
    if (replace) return prompt;
    return KeepPhrases(prompt, [](const std::string& id) { return !id.empty(); });
  }

  const auto* keys = std::ranges::find(PlainPrompts, type, &PlainPrompt::Type);
  if (keys == std::end(PlainPrompts)) return nullptr;
  const Ref<Paragraph> forParts = prompts->GetParagraph(keys->ForSeveralParts);
  const bool hasParts = owner.GetStory()->Parts().size() > 1;
  // A wording for several parts is used only if the narrator's file has it. A book of three parts
  // whose file lacks "mainIdeaParts" still gets "mainIdea".
  return hasParts && forParts ? forParts : prompts->GetParagraph(keys->ForOnePart);
}

Paragraphs QuestionView::RemoveIcons(const Paragraphs& choices) {
  Paragraphs plain;
  for (const Ref<Paragraph>& choice : choices) {
    std::vector<Ref<Phrase>> phrases;
    for (const Ref<Phrase>& phrase : choice->GetPhrases()) {
      if (Ref<Phrase> words = WithoutIcons(*phrase)) phrases.push_back(std::move(words));
    }
    // A choice with no visible words left is passed on itself, not copied, so the result has as
    // many choices as the input and in the same order. The copies keep the id and actor of the
    // choice.
    plain.push_back(phrases.empty() ? choice
                                    : Make<Paragraph>(choice->Id(), phrases, choice->Actor()));
  }
  return plain;
}

}  // namespace Vesk
