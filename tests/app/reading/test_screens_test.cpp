/*
 * Drives the reading part of the app from the prediction to the results, and checks what the
 * student sees, hears and gets recorded. Set-up turns on the preference for correct answers and
 * opens the fixture story before a test body starts. The helpers build on that: they store a
 * prediction, jump to a question, answer it and wait for the next one. The finished record is read
 * back from its file with xmllint.
 */
#include <gmock/gmock.h>

#include "app/reading/pages/page_progress.h"
#include "app/reading/questions/prediction.h"
#include "app/reading/screens/prediction_test.h"
#include "app/reading/screens/preview.h"
#include "app/reading/screens/read.h"
#include "app/reading/screens/test.h"
#include "app/shell/screens/intro.h"
#include "base/strings.h"
#include "data/tree/results.h"
#include "reading_app.h"
#include "support/run_tool.h"

namespace Vesk {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* Narration = "The Lost Kite - audio.mp3";
constexpr const char* Prompts = "tovinQuestions - audio.mp3";
constexpr const char* RightPrediction = "A kite that gets stuck.";
constexpr const char* WrongPrediction = "A birthday cake.";

class TestScreensTest : public testing::Test {
 protected:
  void SetUp() override {
    _app.Prefs().PrefMustAnswerCorrect()->SetValue(true);
    _story = _app.OpenFixtureStory();
  }

  // Puts a prediction on record without showing its screen. A text that matches no choice records
  // nothing and raises no error, so it must be exactly the story's own.
  void Predict(const std::string& text) {
    for (const auto& choice : _story->GetQuestion(QuestionType::Prediction)->GetChoices()) {
      if (choice->ToString() == text) _app.Main().SetAnswered(QuestionType::Prediction, choice);
    }
  }

  // Takes a page index of the test, counted from 0. The screen is loaded only when it isn't up
  // yet, so a loop can jump from 0 to 3 to 7 on one screen.
  void StartAt(int question) {
    // Vesk::Test must be spelled out: inside a fixture the plain name Test is testing::Test,
    // inherited from the base class.
    if (!_app.Screen<Vesk::Test>()) _app.GoTo(VeskPage::StoryTest);
    _app.Screen<StoryView>()->ShowPage(question);
    _app.Settle();
  }

  void Answer(const Ref<TalkingRadioButton>& choice) {
    _app.Pick(choice);
    _app.Click(_app.Next());
  }
  void Answer(const std::string& text) { Answer(_app.Choice(text)); }

  // No question is asked while a hint is shown, so Asked() can be null and is tested before its
  // type.
  void WaitForQuestion(QuestionType type) {
    _app.WaitFor([&] { return _app.Asked() && _app.Asked()->GetQuestionType() == type; });
    _app.Settle();
  }

  // Answers from the current question to the given type, both included. A question must be on
  // screen when this is called, since Asked() is used before the first wait, and the skipping
  // relies on enum values that rise in test order.
  void AnswerRightlyUpTo(QuestionType last) {
    for (const QuestionType type : Vesk::Test::QuestionTypes()) {
      if (type < _app.Asked()->GetQuestionType() || type > last) continue;
      WaitForQuestion(type);
      Answer(_app.RightChoice());
    }
  }

  bool HasDimmedWords() const {
    const auto isDimmed = [](const auto& word) { return word->GetColor() == Colors::DarkGray; };
    return std::ranges::any_of(_app.FindAll<TalkingSegment>(), isDimmed);
  }

  /// What xmllint finds in the file of the student's only record.
  std::string Query(const std::string& xpath) const {
    // The record's id is the stem of its file name, which is how the file is found below the data
    // folder. A failed EXPECT doesn't stop the function, so an empty list can get as far as at(0),
    // which throws.
    const auto records = _app.StoredResults();
    EXPECT_EQ(records.size(), 1U);
    for (const auto& file : std::filesystem::recursive_directory_iterator(_app.DataFolder())) {
      if (file.path().stem() != records.at(0)->Id()) continue;
      const auto run = Testing::RunTool({"xmllint", "--xpath", xpath, file.path().string()});
      EXPECT_EQ(run.exitCode, 0) << run.errors;
      return std::string(Trim(run.output));
    }
    // Matches no expected value, so a file that isn't found fails the caller's comparison.
    return "no file";
  }

  // Declared before the story, so that it is destroyed after the story reference has been let go.
  Testing::ReadingApp _app;
  Ref<Story> _story;
};

TEST_F(TestScreensTest, TheFixtureStoryRunsFromPreviewToResults) {
  // Everything is within reach in a 4:3 window too.
  _app.Resize(1024, 768);
  _app.Click("Prediction");
  _app.WaitFor<Prediction>();
  _app.SaveScreenshot("prediction-1024");
  _app.Pick(WrongPrediction);
  _app.Click(_app.Next());

  _app.WaitFor<Read>();
  while (_app.Next()) _app.Click(_app.Next());
  _app.SaveScreenshot("read-last-page-1024");
  _app.Click("Test");
  ASSERT_TRUE(_app.Screen<PredictionTest>());
  _app.SaveScreenshot("prediction-check-1024");
  Answer(RightPrediction);
  _app.WaitFor([&] { return !_app.Screen<PredictionTest>(); });

  _app.GoTo(VeskPage::StoryTest);
  EXPECT_EQ(_app.Find<PageProgress>()->Max(), 17);
  EXPECT_EQ(_app.Find<PageProgress>()->Current(), 3);
  AnswerRightlyUpTo(QuestionType::SequenceLast);
  WaitForQuestion(QuestionType::LiteralRecall);
  _app.SaveScreenshot("test-question-1024");
  Answer("A bag.");
  _app.SaveScreenshot("test-hint-1024");
  _app.Click("Test");
  AnswerRightlyUpTo(QuestionType::Solution);
  WaitForQuestion(QuestionType::Opinion);
  Answer("No, she was not careful.");
  Answer("She tied on a thick new string.");
  EXPECT_THAT(_app.Playing(), ElementsAre(HasSubstr("Support")));
  Answer("She did not stop when dark clouds came.");
  _app.WaitFor<Intro>();

  EXPECT_EQ(Query("string(/result/@activity)"), "The Lost Kite");
  EXPECT_EQ(Query("count(/result/data)"), "17");
  // Of the 17 entries the prediction counts for nothing, 0:0, which leaves 16. The two vocabulary
  // entries were never answered, and the recall question and the supporting fact were wrong at the
  // first try, so 16 - 4 = 12.
  EXPECT_EQ(Query("string(/result/@score)"), "12:16");
  EXPECT_EQ(Query("/result/data[@score='0:1']/text/text()"),
            "2. Vocabulary ID\n3. Vocabulary Meaning\n7. Literal Recall\n17. Support Opinion");
  EXPECT_EQ(Query("/result/data[1][@score='0:0']/responses/text()"),
            "A birthday cake. (incorrect)\nA kite that gets stuck.");
  EXPECT_EQ(Query("/result/data[7]/responses/text()"),
            "What did Mia use to make the kite?\nHint used\nA bag.\nRed paper.");
}

// The wrong prediction stored first must not narrow the choices: three are offered at the end.
// Page 0 is still up after 3.8 seconds and page 1 is up after 3.8 + 5.4 = 9.2, without a sound.
TEST_F(TestScreensTest, ThePreviewTurnsSilentlyAndThenAsksAfresh) {
  Predict(WrongPrediction);
  _app.GoTo(VeskPage::StoryPreview);
  const auto preview = _app.Screen<Preview>();
  EXPECT_FALSE(_app.Next());
  EXPECT_THAT(_app.ListenFor(3.8), IsEmpty());
  EXPECT_EQ(preview->Page(), 0);
  EXPECT_THAT(_app.ListenFor(5.4), IsEmpty());
  EXPECT_EQ(preview->Page(), 1);

  EXPECT_THAT(_app.SoundsUntil([&] { return _app.Asked() && !_app.Page()->IsTransitioning(); }),
              IsEmpty());
  EXPECT_EQ(preview->Page(), 5);
  EXPECT_FALSE(_app.Next()->Active());
  EXPECT_EQ(_app.Asked()->ChoicesLeft(), 3);
  EXPECT_THAT(_app.ListenFor(30), testing::SizeIs(4));

  _app.Pick(RightPrediction);
  EXPECT_EQ(PredictionTest::TestProblems(), 0);
  _app.Click(_app.Next());
  EXPECT_TRUE(_app.Main().IsCorrect(QuestionType::Prediction));
}

TEST_F(TestScreensTest, ARightPredictionIsConfirmedAndLeadsOnByItself) {
  Predict(RightPrediction);
  _app.GoTo(VeskPage::StoryPredictionTest);
  EXPECT_EQ(_app.Asked()->ChoicesLeft(), 1);
  EXPECT_THAT(_app.SoundsUntil([&] { return !_app.Screen<PredictionTest>(); }),
              ElementsAre(HasSubstr("Predicted"), Narration, HasSubstr("YouWereCorrect")));
}

TEST_F(TestScreensTest, AWrongPredictionIsAskedAgainUntilItIsRight) {
  Predict(WrongPrediction);
  _app.GoTo(VeskPage::StoryPredictionTest);
  EXPECT_FALSE(_app.Next()->Active());
  EXPECT_THAT(_app.ListenFor(30), testing::UnorderedElementsAre(_app.Choice(RightPrediction),
                                                                _app.Choice("A trip on a boat.")));

  // The right choice is picked and then dropped for a wrong one, so it has already been selected
  // once before it is finally answered.
  _app.Pick(RightPrediction);
  Answer("A trip on a boat.");
  EXPECT_FALSE(_app.Next()->Active());
  EXPECT_EQ(_app.Asked()->ChoicesLeft(), 1);

  // As on coming back from a hint: the right choice has been picked before, and must stay.
  _app.Screen<StoryView>()->ShowPage(0, TransitionType::PageTurn);
  _app.Settle();
  Answer(RightPrediction);
  EXPECT_FALSE(_app.Screen<PredictionTest>());
}

// The first wrong try shows a hint with no dimmed words, the second a hint with dimmed words, and
// the third stays on the question with just the right choice left.
TEST_F(TestScreensTest, EachWrongTryBringsAStrongerHint) {
  StartAt(3);
  Answer("A bag.");
  ASSERT_FALSE(_app.Asked());
  EXPECT_FALSE(HasDimmedWords());
  EXPECT_FALSE(_app.Next());
  _app.Click("Test");
  EXPECT_FALSE(_app.Choice("A bag.")->Active());
  EXPECT_FALSE(_app.Next()->Active());

  Answer("An old coat.");
  EXPECT_TRUE(HasDimmedWords());
  _app.Click("Test");

  Answer("Green leaves.");
  ASSERT_TRUE(_app.Asked());
  EXPECT_EQ(_app.Asked()->ChoicesLeft(), 1);

  _app.Pick("Red paper.");
  // Opening the hint by hand must keep the pick, so Next is active on return.
  _app.Click("Hint");
  _app.Click("Test");
  EXPECT_EQ(_app.Asked()->SelectedRadio(), _app.RightChoice());
  EXPECT_TRUE(_app.Next()->Active());
}

TEST_F(TestScreensTest, PraiseIsFollowedByWhatTheStoryHasForTheQuestion) {
  // Page index and the sounds expected after Next, in order. The first matcher accepts any sound,
  // for the praise itself; what follows depends on the question.
  const std::vector<std::pair<int, std::vector<testing::Matcher<std::string>>>> cases{
      {0, {_, Prompts, Narration}},
      {3, {_, Narration}},
      {7, {_, "analysis.mp3"}},
  };
  for (const auto& [question, expected] : cases) {
    StartAt(question);
    _app.Pick(_app.RightChoice());
    _app.Send(_app.Next()->Command());
    EXPECT_THAT(_app.SoundsUntil([&] { return _app.Screen<Vesk::Test>()->Page() > question; }),
                testing::ElementsAreArray(expected));
  }
}

TEST_F(TestScreensTest, NoSwitchCanSpoilARightAnswerDuringItsPraise) {
  _app.UseSwitches(ScanType::DoubleSwitch);
  StartAt(3);
  _app.SelectWithSwitches(_app.RightChoice());
  _app.SelectWithSwitches(_app.Next());
  // While the praise plays, the switch may reach the exit or nothing, so neither another choice
  // nor Next can be selected.
  for (int step = 0; step < 6; ++step) {
    _app.PressNextSwitch();
    EXPECT_TRUE(!_app.Highlighted() || _app.Highlighted() == _app.Exit());
  }
  WaitForQuestion(QuestionType::Inferential);
  _app.SelectWithSwitches(_app.RightChoice());
  EXPECT_TRUE(_app.Asked()->HasAnswer());
}

TEST_F(TestScreensTest, WithoutCorrectionAWrongAnswerTurnsThePageAtOnce) {
  // Changed after set-up has opened the story, so the preference must not be fixed at that point.
  // The wrong answer is kept as the one try, and no hint comes between.
  _app.Prefs().PrefMustAnswerCorrect()->SetValue(false);
  StartAt(3);
  Answer("A bag.");
  EXPECT_EQ(_app.Asked()->GetQuestionType(), QuestionType::Inferential);
  EXPECT_EQ(_app.Main().GetAnswered(QuestionType::LiteralRecall).size(), 1U);
}

TEST_F(TestScreensTest, AStoryWithoutRecordingsHasNoHintsAndNoFeedback) {
  // The same story file is opened for synthesised speech. Correction is still switched on here,
  // yet a wrong answer leads straight to the next question.
  _app.OpenStory(Make<Story>(_story->File(), _story->MainTitle(), /*useTextToSpeech=*/true));
  StartAt(3);
  EXPECT_FALSE(_app.Shows("Hint"));
  Answer("A bag.");
  EXPECT_EQ(_app.Asked()->GetQuestionType(), QuestionType::Inferential);
}

TEST_F(TestScreensTest, APartWithoutQuestionsIsLoggedAndPassedThrough) {
  _app.OpenStory("Side by Side");
  // The line for Solution must appear; lines for other types are allowed but not required.
  _app.ExpectLog("Test skips a missing question type: Solution");
  _app.AllowLog("Test skips a missing question type");
  _app.GoTo(VeskPage::StoryTest);
  _app.WaitFor<Intro>();
}

TEST_F(TestScreensTest, LeavingAtAnyMomentEndsTheSoundAndThePages) {
  using enum VeskPage;
  for (const VeskPage page : {StoryRead, StoryPreview, StoryPredictionTest, StoryTest}) {
    // Four pages and four moments make 16 departures. At 0.0 the page is left straight after its
    // command, with no time to settle.
    for (const double seconds : {0.0, 0.5, 2.5, 5.5}) {
      Predict(WrongPrediction);
      _app.Send(VeskCommands::LoadPage(page));
      _app.AdvanceSeconds(seconds);
      // Held weakly, so that the test itself doesn't keep the page alive and hide a leftover
      // reference.
      const Weak<PageView> shown = _app.Page();
      // Here Intro is the page value: using enum hides the screen class of the same name.
      _app.GoTo(Intro);
      _app.AdvanceSeconds(3);
      EXPECT_THAT(_app.Playing(), ElementsAre(VeskResources::Sounds::Music::Loop()->Filename()));
      EXPECT_TRUE(shown.Expired());
    }
  }
}

}  // namespace
}  // namespace Vesk
