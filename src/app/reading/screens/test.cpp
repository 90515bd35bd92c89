/*
 * Asks the comprehension questions one page each and goes to the results after the last. A page
 * number is an index into QuestionTypes, and ShowPage moves past types the story has no question
 * for. A pick is only kept in _choices; OnNext has JudgeChoice record it and decide whether the
 * screen stays. If it moves on, the feedback is spoken first and its end arrives as _cmdNextPage,
 * or NextPage runs at once when there is none.
 */
#include "app/reading/screens/test.h"

#include "app/reading/pages/page_buttons.h"
#include "app/reading/pages/page_progress.h"
#include "app/reading/questions/alt_text.h"
#include "app/reading/questions/question_view.h"
#include "app/reading/screens/prediction_test.h"
#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/screens/frames_sound.h"
#include "app/shell/window/vesk_window.h"
#include "frame/logs/error.h"
#include "frame/scanning/scan_group.h"

namespace Vesk {
namespace {

/// The narrator's words before a right answer is repeated.
std::optional<AltTextKey> LeadInOf(QuestionType type) {
  static const std::map<QuestionType, AltTextKey> leadIns{
      {QuestionType::SequenceFirst, AltTextKey::First},
      {QuestionType::SequenceNext, AltTextKey::Next},
      {QuestionType::SequenceLast, AltTextKey::Last},
      {QuestionType::MainIdea, AltTextKey::TheMainIdeaIs},
      {QuestionType::MainCharacter, AltTextKey::AMainCharacterWas},
      {QuestionType::Setting, AltTextKey::TheSettingWas},
      {QuestionType::Problem, AltTextKey::TheProblemWas},
      {QuestionType::Solution, AltTextKey::TheSolutionWas},
  };
  // A type that is not in the map has no lead-in, and MakeFeedback then repeats the answer alone.
  const auto found = leadIns.find(type);
  return found == leadIns.end() ? std::nullopt : std::optional(found->second);
}

Narrator& NarratorOf(const Question& question) {
  return VeskResources::Sounds::NarratorFor(question.Actor());
}

}  // namespace

std::vector<QuestionType> Test::QuestionTypes() {
  using enum QuestionType;
  std::vector types{SequenceFirst, SequenceNext, SequenceLast, LiteralRecall,
                    Inferential,   MainIdea,     Application,  Analysis,
                    MainCharacter, Setting,      Problem,      Solution};
  const auto window = Window::MainWindow().As<VeskWindow>();
  // The opinion types go at the end, so the indices of the other twelve are the same with and
  // without them.
  if (window && window->HasOpinionQuestions()) types.insert(types.end(), {Opinion, SupportOpinion});
  return types;
}

// Types the story lacks are counted too. With a prediction made and no opinion questions, the
// total is 1 + VocabularySteps + 12.
int Test::TotalTestProblems() {
  return PredictionTest::TestProblems() + VocabularySteps +
         static_cast<int>(QuestionTypes().size());
}

void Test::Init(VeskWindow& owner) {
  TestScreen::Init(owner, TextResource::Empty());
  // With text to speech the preference is overruled: a wrong answer passes, and no feedback is
  // spoken.
  _mustAnswerCorrect =
      owner.GetPreferences()->MustAnswerCorrect() && !GetStory()->UseTextToSpeech();
  _progress = Make<PageProgress>(*this, TotalTestProblems(), /*canSetPageByClicking=*/false,
                                 /*test=*/true);
  SetMainFunction([this] { StartAutoReadTimer(); });
}

Routine Test::Load() {
  ShowPage(0);
  co_await TestScreen::Load();
}

bool Test::OffersHints() const {
  return !GetStory()->UseTextToSpeech();
}

void Test::ShowPage(int page, std::optional<TransitionType> transition) {
  const std::vector<QuestionType> types = QuestionTypes();
  // The page after the last type skips the loop and leads straight to the results. If only type 4
  // is missing, a call with 4 shows page 5, so the dots jump by two.
  for (; page < std::ssize(types); ++page) {
    if (GetStory()->GetQuestion(types.at(page))) {
      ShowQuestion(page, types[page], transition);
      return;
    }
    Error::WriteLine("Test skips a missing question type: {}", NameOf(types[page]));
  }
  QueueCommand(VeskCommands::LoadPage(VeskPage::Results));
}

void Test::ShowQuestion(int page, QuestionType type, std::optional<TransitionType> transition) {
  StopAudio();
  StopGlossary();

  // The dot counts from 0 for the progress row, while the question view gets it counted from 1.
  // Page 3 after a made prediction has dot 1 + VocabularySteps + 3.
  const int dot = PredictionTest::TestProblems() + VocabularySteps + page;
  const Ref<PageView> old = CurrentPage();
  BeginQuestion(page, Make<QuestionView>(*this, type, _choices[type], dot + 1, /*test=*/true));
  TurnFrom(old, transition);

  _progress->UpdateProgress(dot);
  SetSubtitle(English::GetTypeCaption(type));
  SetRightActive(false);
}

void Test::OnQuestionLoaded() {
  TestScreen::OnQuestionLoaded();
  // ShowQuestion left Next unavailable, and it opens here only if the loaded page already has an
  // answer.
  if (const Ref<QuestionView> page = CurrentQuestion()) SetRightActive(page->HasAnswer());
}

void Test::NextPage() {
  NextButton().SetActive(false);
  // OnNext switches the hint off while the praise is spoken, so it has to come back for the next
  // question.
  HintButton().SetActive(true);
  ShowPage(Page() + 1, TransitionType::PageTurn);
}

void Test::SetRightActive(bool active) {
  if (CurrentQuestion()) PageButtons::SetAvailable(NextButton(), active);
}

bool Test::OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) {
  StopSound();
  SetRightActive(true);
  // Nothing is recorded yet, so the student may change the pick freely until Next.
  _choices[type] = answer;
  return true;
}

bool Test::HandleCommand(const CommandInfo& command) {
  if (command == NextButton().Command()) {
    // OnNext makes the button inactive at once, so a second Next command that arrives during the
    // praise is swallowed here.
    if (NextButton().Active()) OnNext();
  } else if (command == _cmdNextPage) {
    NextPage();
  } else {
    return TestScreen::HandleCommand(command);
  }
  return true;
}

bool Test::OnSwipe(SwipeDirection direction) {
  if (direction == SwipeDirection::Left) PageButtons::ClickIfAvailable(NextButton());
  return TestScreen::OnSwipe(direction);
}

void Test::OnNext() {
  NextButton().SetActive(false);
  const Ref<QuestionView> page = CurrentQuestion();
  if (page && !JudgeChoice(*page)) return;

  std::vector<Ref<Sound>> feedback;
  // Feedback is made only when wrong answers are held back. Where they may pass, the page turns
  // without a word and no wrong answer is praised.
  if (page && _mustAnswerCorrect) feedback = MakeFeedback(*page->GetQuestion());
  if (feedback.empty()) {
    NextPage();
    return;
  }

  // The page is surely set here, because feedback is filled only when there is one.
  const auto praise = Make<Sound>(*this, NarratorOf(*page->GetQuestion()).NextFeedback());
  feedback.insert(feedback.begin(), praise);
  HintButton().SetActive(false);
  Say(std::move(feedback), _cmdNextPage);
}

// True means that the screen may move on, not that the choice was right: it is also the result
// without a choice, for a wrong one that is allowed to pass, and when no choices are left.
bool Test::JudgeChoice(QuestionView& page) {
  const QuestionType type = page.GetQuestionType();
  // Taking the choice out of _choices means that each pick is recorded once, and that after a
  // wrong one Next needs a new pick.
  const Ref<Paragraph> choice = std::exchange(_choices[type], nullptr);
  if (!choice) return true;

  StopAudio();
  if (StoryView::OnSelectAnswer(type, choice)) {
    // Another pick during the praise would be recorded over the right one, and cost its point.
    page.SetIgnoreMouse(true);
    page.Scanning()->SetWantsToScan(false);
    return true;
  }
  if (!_mustAnswerCorrect || type == QuestionType::Opinion) return true;

  SetRightActive(false);
  if (!page.RemoveChoice()) {
    Error::WriteLine("Test._rightCommand all choices have been removed?? Moving to next page...");
    return true;
  }
  HelpAfterWrongChoice(page);
  return false;
}

void Test::HelpAfterWrongChoice(const QuestionView& page) {
  // A fact that does not support the opinion gets a spoken explanation in place of a hint. For
  // other types the hint comes only while more than one choice is left.
  if (page.GetQuestionType() == QuestionType::SupportOpinion) {
    const Narrator& narrator = NarratorOf(*page.GetQuestion());
    Say({Make<Sound>(*this, narrator.ThatFactDoesNotSupportYourOpinion)}, nullptr);
  } else if (page.ChoicesLeft() > 1 && HintButton().Visible() && HintButton().Active()) {
    // A click so soon after that on Next would be taken for a bounce.
    QueueCommand(HintButton().Command());
  }
}

// The first source that fits wins: the question's own feedback, the question with its answer, the
// part's accolade, then the answer behind a lead-in. A Setting question with none of the first
// three says TheSettingWas and the answer, a LiteralRecall question just the answer.
std::vector<Ref<Sound>> Test::MakeFeedback(const Question& question) {
  const Ref<Paragraph>& answer = question.Answer();
  if (question.PositiveFeedback()) return {Narrate(*question.PositiveFeedback())};
  if (question.PlayInFeedback() && answer) return {Narrate(question), Narrate(*answer)};

  const auto accolade = GetStory()->CurrentPart()->CorrectAccolade(question.Type());
  if (accolade && accolade->IsValid()) return {Make<Sound>(*this, accolade)};
  if (!answer) return {};

  const std::optional<AltTextKey> key = LeadInOf(question.Type());
  if (!key) return {Narrate(*answer)};
  const Ref<AltText>& prompts = GetVeskWindow().GetAltText();
  const Ref<Paragraph> leadIn = prompts ? prompts->GetParagraph(*key) : nullptr;
  // An empty list makes OnNext turn the page at once, so without the lead-in's text both the
  // praise and the answer go unsaid.
  if (!leadIn) return {};
  return {Make<FramesSound>(*this, prompts->GetSound(), leadIn->TimeCodeAll()), Narrate(*answer)};
}

}  // namespace Vesk
