/*
 * Drives the running app from the shelf to a book's title page and back, with clicks, taps and
 * switches, and checks what is shown, spoken and logged. The tests work on a fixture whose own app
 * starts anew with each test, so state carries over only between the steps of one test. Speech is
 * watched through the talking texts on screen, while music and cue sounds are checked by file
 * name. Several tests depend on elapsed app time, so the order of advancing, acting and checking
 * matters.
 */
#include <gmock/gmock.h>

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/question.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/content/writing.h"
#include "app/shell/screens/book_launcher.h"
#include "app/shell/screens/intro.h"
#include "app/shell/screens/toc_button.h"
#include "controls/dialogs/modal_dialog.h"
#include "controls/exit_button.h"
#include "data/tree/results.h"
#include "frame/scanning/scan_manager.h"
#include "support/vesk_app.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/talking_text.h"

namespace Vesk {
namespace {

class TitlePageTest : public testing::Test {
 protected:
  // Asks the talking texts on screen, so music alone never counts as reading.
  bool IsReading() const {
    return std::ranges::any_of(_app.FindAll<TalkingText>(),
                               [](const auto& text) { return text->IsSpeechPlaying(); });
  }
  // Returns as soon as a text speaks. Where a test expects false, the whole limit of 3 has to pass
  // in silence.
  bool StartsReading() {
    return _app.RunUntil([this] { return IsReading(); }, 3);
  }
  // If no exit button is on screen, at() throws and the test ends here instead of going on from
  // the wrong page.
  void ClickExit() { _app.Click(_app.FindAll<ExitButton>().at(0)); }

  Testing::VeskApp _app;
};

TEST_F(TitlePageTest, AStudentPicksABookAndAChapterAndLeavesTheSameWay) {
  _app.SaveScreenshot("shelf");
  _app.Click("Radio Nine");
  EXPECT_EQ(_app.FindAll<TocButton>().size(), 5U);
  EXPECT_FALSE(_app.Shows("Vocabulary"));
  EXPECT_TRUE(StartsReading());
  _app.SaveScreenshot("title-chapters");

  _app.Tap("Big News");
  // The lesson takes the chapter's words from its glossary as soon as it can be chosen.
  _app.WaitFor([&] { return _app.Shows("Vocabulary"); });
  // CurrentStory must already be the chosen chapter here, since its glossary is what the lesson
  // takes its words from.
  EXPECT_FALSE(_app.Main().CurrentStory()->GetGlossary()->Keys().empty());
  _app.WaitForText("Vocabulary");
  EXPECT_TRUE(_app.Screen<BookLauncher>()->GlossarySound());
  EXPECT_EQ(_app.Main().OpenResults()->Activity(), "Radio Nine");
  EXPECT_EQ(_app.Main().OpenResults()->Category(), "Chapters 3 & 4");
  _app.AdvanceSeconds(0.5);
  // An exact match in either order: a third sound, such as one left over from the chapter list,
  // would fail.
  EXPECT_THAT(_app.Playing(),
              testing::UnorderedElementsAre("vesk-loop.mp3", "Chapters 3 & 4 - audio.mp3"));
  _app.SaveScreenshot("title-activities");

  // Exit climbs one level at a time: the first press returns to the five chapters, the second to
  // the shelf.
  ClickExit();
  EXPECT_EQ(_app.FindAll<TocButton>().size(), 5U);
  ClickExit();
  EXPECT_TRUE(_app.Screen<Intro>());
}

TEST_F(TitlePageTest, EveryPartOfEveryStoryLoadsWithoutAComplaint) {
  for (const Ref<Story>& story : StoryResources::Stories()) {
    for (int part = 0; part < std::ssize(story->Parts()); ++part) {
      // The part has to be opened first, because PageCount and CurrentWritingPart below answer for
      // the part that is current.
      _app.OpenStory(story, part);
      EXPECT_GE(story->PageCount(), 8) << story->Title();
      EXPECT_TRUE(story.As<Writing>()->CurrentWritingPart()->Topic2()->Opinion2->Conclusion);
    }
  }
}

TEST_F(TitlePageTest, SwitchesReachABookAChapterAndAnActivity) {
  _app.UseSwitches(ScanType::DoubleSwitch, AuditoryCueType::Speech);
  _app.SelectWithSwitches("Red Dust");
  // Scanning to a chapter only lights it. The speech cue then plays its audio, and the chapter
  // opens with the selection further down.
  _app.ScanTo("The Storm");
  _app.AdvanceSeconds(0.5);
  _app.SaveScreenshot("title-scanning");
  EXPECT_THAT(_app.Playing(), testing::Contains("Chapters 8 - 10 - audio.mp3"));
  _app.SelectWithSwitches("The Storm");
  EXPECT_FALSE(IsReading());
  // Parts count from zero, so this is the fourth chapter of the list.
  EXPECT_EQ(_app.Main().CurrentStory()->Part(), 3);

  _app.SelectWithSwitches("Read & Write");
  _app.WaitFor([this] { return !_app.Screen<BookLauncher>(); }, 5);
}

class TitleScanTest : public TitlePageTest, public testing::WithParamInterface<ScanType> {};

// The title is read aloud and asks for the highlight, but is not among the page's scannables.
TEST_P(TitleScanTest, ATitleReadAloudLightsNothingThatTheScanDidNotStepTo) {
  _app.UseSwitches(GetParam());
  _app.Click("Radio Nine");
  // Each highlight comes with the command of the step that made it, dispatched a frame later.
  Ref<IScannable> litBefore;
  // Counts the checks in which something was lit that the latest scan step had not named.
  int framesUnannounced = 0;
  // Compares the highlight seen by the previous call with the newest command, which allows for the
  // frame of delay. If X was lit last time and the last command names X, nothing is counted; with
  // no command at all, announced is null and the count goes up by one. It returns false so that
  // RunUntil keeps calling it.
  const auto check = [&] {
    const std::vector<CommandInfo> steps = _app.Dispatched(ScanManager::ScanCommand());
    const Ref<IScannable> announced =
        steps.empty() ? nullptr : steps.back().Info().AsObject<IScannable>();
    if (litBefore && litBefore != announced) ++framesUnannounced;
    litBefore = _app.Highlighted();
    return false;
  };
  // Three stretches are sampled: until the reading starts, until it ends, and a little beyond.
  // check() stands first in each condition so that it is not skipped by the short circuit.
  ASSERT_TRUE(_app.RunUntil([&] { return check() || IsReading(); }, 3));
  (void)_app.RunUntil([&] { return check() || !IsReading(); }, 10);
  (void)_app.RunUntil(check, 1);
  EXPECT_EQ(framesUnannounced, 0);
  // What follows holds for two switches, where nothing is lit until the user steps.
  if (GetParam() == ScanType::SingleSwitch) return;

  EXPECT_FALSE(_app.Highlighted());
  // Selecting with nothing lit must choose nothing, so the chapter list is still there two seconds
  // later.
  _app.PressSelectSwitch();
  _app.AdvanceSeconds(2);
  EXPECT_EQ(_app.FindAll<TocButton>().size(), 5U);
  _app.SelectWithSwitches("The Flood");
  EXPECT_EQ(_app.Main().CurrentStory()->Part(), 3);
}

INSTANTIATE_TEST_SUITE_P(Switches, TitleScanTest,
                         testing::Values(ScanType::SingleSwitch, ScanType::DoubleSwitch),
                         [](const auto& info) {
                           // The returned name becomes the end of the test's name, where only
                           // letters, digits and underscores may stand.
                           return info.param == ScanType::SingleSwitch ? "One" : "Two";
                         });

TEST_F(TitlePageTest, TheTitleIsReadOnceForEachOpeningAndATapSilencesIt) {
  _app.OpenStory("The Wolves Come Back");
  ASSERT_TRUE(StartsReading());
  _app.SaveScreenshot("title-single");
  _app.Tap({50, 700});
  EXPECT_FALSE(IsReading());

  // Coming back to the title page is not a new opening, so it stays silent, while opening the same
  // story again reads the title again.
  _app.GoTo(VeskPage::StoryTitleBack);
  EXPECT_FALSE(StartsReading());
  _app.OpenStory("The Wolves Come Back");
  EXPECT_TRUE(StartsReading());
}

TEST_F(TitlePageTest, LeavingAsksFirstOnceThereAreAnswers) {
  const auto story = _app.OpenFixtureStory();
  _app.SaveScreenshot("title-plain");
  // One recorded answer is enough to make Exit ask before it leaves.
  _app.Main().SetAnswered(QuestionType::Setting,
                          story->GetQuestion(QuestionType::Setting)->Answer());

  ClickExit();
  // "No" keeps the page and its answers, so the next Exit has to ask again.
  _app.Click("No");
  EXPECT_TRUE(_app.Screen<BookLauncher>());
  ClickExit();
  _app.Click("Yes");
  EXPECT_TRUE(_app.Screen<Intro>());
}

TEST_F(TitlePageTest, TheRecapOfAPredictionLeadsIntoTheReadingUnlessItIsStopped) {
  const auto story = _app.OpenFixtureStory();
  _app.Main().SetAnswered(QuestionType::Prediction,
                          story->GetQuestion(QuestionType::Prediction)->Answer());
  const auto hasLeft = [this] { return !_app.Screen<BookLauncher>(); };

  _app.GoTo(VeskPage::StoryTitle2);
  _app.AdvanceSeconds(1);
  // Stopping the recap must also cancel the move to the reading, hence the long wait in which the
  // page may not change.
  _app.Main().StopAudio();
  EXPECT_FALSE(_app.RunUntil(hasLeft, 20));

  _app.GoTo(VeskPage::StoryTitle2);
  // Left alone, the recap must last longer than 4 and lead on within 4 + 16 = 20, the same span
  // that passed without a move after the stop.
  EXPECT_FALSE(_app.RunUntil(hasLeft, 4));
  EXPECT_TRUE(_app.RunUntil(hasLeft, 16));
}

TEST_F(TitlePageTest, AStoryWithAMissingFileLeadsBackToTheShelf) {
  const auto& file = StoryResources::Instance();
  // The log lines are announced before the stories load, since the loading itself writes them.
  _app.ExpectLog("Lost Chapter.xml");
  _app.ExpectLog("The Lost Kite - writing.xml");
  _app.AllowLog("glossary - writing.xml");

  // The first story lacks one chapter of two, the second its own file, so both ways of failing are
  // covered.
  const std::vector<std::string> chapters{"Chapters 1 & 2", "Lost Chapter"};
  for (const Ref<Story> story :
       {Make<Writing>(file, "Radio Nine", chapters, false), Make<Writing>(file, "The Lost Kite")}) {
    _app.Send(VeskCommands::LoadBook(story));
    // The title page appears before the failure is noticed, so the way back starts from an open
    // page.
    ASSERT_TRUE(_app.Screen<BookLauncher>());
    _app.WaitFor([this] { return static_cast<bool>(_app.Screen<Intro>()); }, 10);
    _app.Settle();
    EXPECT_FALSE(_app.Find<ModalDialog>() || _app.Find<BookLauncher>());
    EXPECT_EQ(_app.FindAll<Intro>().size(), 1U);
  }
  // A sound book must still open after two failures.
  _app.Click("Side by Side");
  EXPECT_TRUE(_app.Shows("Read & Write"));
}

TEST_F(TitlePageTest, LeavingWhileItLoadsLeavesNoDialogBehind) {
  // The counter sets both how many frames the loading gets and which book is loaded: 9 runs nine
  // frames on book 9 % 8 = 1. At 0 the app leaves with no frame run in between.
  for (int frames = 0; frames < 12; ++frames) {
    _app.Send(VeskCommands::LoadBook(StoryResources::Stories().at(frames % 8)));
    _app.Step(frames);
    _app.GoTo(VeskPage::Intro);
    EXPECT_EQ(_app.Main().TopView(), _app.Screen<Intro>()) << frames;
    EXPECT_FALSE(_app.Find<ModalDialog>() || _app.Find<BookLauncher>()) << frames;
  }
}

TEST_F(TitlePageTest, LeavingAtAnyMomentSilencesItAndFreesIt) {
  const auto music = VeskResources::Sounds::Music::Loop()->Filename();
  // Three states to leave from: the chapter list, the second title page of a chapter, and the
  // recap of a recorded prediction.
  const std::function<void()> openings[] = {
      [&] { _app.Click("Radio Nine"); },
      [&] { _app.OpenStory("Radio Nine", 1), _app.GoTo(VeskPage::StoryTitle2); },
      [&] {
        const auto story = _app.OpenFixtureStory();
        _app.Main().SetAnswered(QuestionType::Prediction,
                                story->GetQuestion(QuestionType::Prediction)->Answer());
        _app.GoTo(VeskPage::StoryTitle2);
      },
  };
  for (const auto& open : openings) {
    for (const double seconds : {0.0, 0.5, 1.5, 4.0}) {
      open();
      _app.AdvanceSeconds(seconds);
      // Held weakly, because a Ref kept here would itself keep the page alive and the last
      // expectation could not hold.
      const Weak<BookLauncher> page = _app.Screen<BookLauncher>();
      ASSERT_FALSE(page.Expired()) << seconds;
      // Back to the chapters first, and asked first once there are answers.
      while (_app.Screen<BookLauncher>()) {
        ClickExit();
        if (_app.Shows("Are you sure you want to Exit?")) _app.Click("Yes");
      }
      _app.AdvanceSeconds(3);
      EXPECT_TRUE(_app.Screen<Intro>()) << seconds;
      // The music must be the one sound left, so speech or a cue that outlives the page fails
      // here.
      EXPECT_THAT(_app.Playing(), testing::ElementsAre(music)) << seconds;
      EXPECT_TRUE(page.Expired()) << seconds;
    }
  }
}

}  // namespace
}  // namespace Vesk
