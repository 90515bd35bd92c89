// A student who has nothing but one switch goes through a whole story part.

#include <gmock/gmock.h>

#include "app/reading/preteach/pre_teach.h"
#include "app/reading/reading_app.h"
#include "app/reading/screens/read.h"
#include "app/reading/vocabulary/story_vocab.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/screens/book_launcher.h"
#include "app/shell/screens/intro.h"
#include "app/shell/screens/toc_button.h"
#include "controls/effects/firework.h"
#include "controls/exit_button.h"
#include "data/tree/results.h"
#include "reports/results/view_results_dialog.h"
#include "support/lesson_student.h"
#include "support/writing_student.h"

namespace Vesk {
namespace {

using Testing::Hand;

// Puts the whole journey in the hands of one switch: the constructor turns on single-switch
// scanning with spoken cues before a test body runs. Members are built in the order of their
// declaration, so `_app` has to stay above `_lessons`, which is made from it.
class OneSwitchTest : public testing::Test {
 protected:
  OneSwitchTest() { _app.UseSwitches(ScanType::SingleSwitch, AuditoryCueType::Speech); }

  /// From the first page to the Write button, turning every page with the switch.
  void ReadToTheEnd() {
    const auto screen = _app.WaitFor<Read>();
    // The Next button is looked up again for each page. A page with neither Next nor Write throws
    // at once, because the loop would then have nothing to press and no way to end.
    while (!_app.Shows("Write")) {
      const Ref<Button> next = _app.Next();
      if (!next) throw Testing::TestStuck("The reading has neither Next nor Write");
      _app.SelectWithSwitches(next);
    }
    _app.SelectWithSwitches("Write");
  }

  /// From the title page to the shelf, through the reading, the writing and the results.
  void ReadAndWrite() {
    _app.SelectWithSwitches("Read & Write");
    ReadToTheEnd();
    Testing::WritingStudent writer(_app, Hand::Switches);
    _app.WaitFor<StoryWrite>();
    writer.WriteUntil(WritingPages::Read);
    // The last Next is pressed only when the firework has appeared, and the results dialog is
    // awaited after that.
    _app.WaitFor([&] { return static_cast<bool>(_app.Find<Firework>()); });
    writer.PressNext();

    _app.WaitFor<ViewResultsDialog>();
    _app.SelectWithSwitches("OK");
    _app.WaitFor<Intro>();
  }

  Testing::ReadingApp _app;
  Testing::LessonStudent _lessons{_app};
};

TEST_F(OneSwitchTest, TakesAStudentFromTheShelfThroughAPartAndBack) {
  _app.SelectWithSwitches("Radio Nine");
  _app.SelectWithSwitches(_app.FindAll<TocButton>().at(0));
  _app.WaitForText("Vocabulary");

  _app.SelectWithSwitches("Vocabulary");
  _app.WaitFor<StoryVocab>();
  EXPECT_FALSE(_lessons.AnswerAllCards().empty());
  ASSERT_TRUE(_app.Screen<BookLauncher>());

  _app.SelectWithSwitches("Pre-Teach");
  _app.WaitFor<PreTeach>();
  _lessons.TakePreTeachLesson();
  ASSERT_TRUE(_app.Screen<BookLauncher>());

  ReadAndWrite();

  // Keyed by activity and therefore sorted, which is the order `ElementsAre` compares in. It also
  // demands exactly these two activities, so the vocabulary cards must not store a record under a
  // name of their own.
  std::map<std::string, int> scores;
  for (const Ref<Results>& record : _app.StoredResults()) {
    EXPECT_EQ(record->Partial(), record->Total()) << record->Activity();
    scores[record->Activity()] = record->Total();
  }
  EXPECT_THAT(scores, testing::ElementsAre(testing::Pair("Pre-Teach", 48),
                                           testing::Pair("Radio Nine", 10)));
}

class EveryPartTest : public OneSwitchTest, public testing::WithParamInterface<int> {
 public:
  static constexpr int PartsOfAStory = 3;
};

TEST_P(EveryPartTest, IsReadAndWrittenWithOneSwitch) {
  // The parameter counts parts across all stories: 7 gives 7 / 3 = 2 and 7 % 3 = 1, the second
  // part of the third story. `at` throws if the shelf has too few stories.
  const Ref<Story> story = StoryResources::Stories().at(GetParam() / PartsOfAStory);
  _app.OpenStory(story, GetParam() % PartsOfAStory);
  ReadAndWrite();
  const auto records = _app.StoredResults();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->Activity(), story->MainTitle());
  EXPECT_EQ(records[0]->Partial(), 10);
}

// The end of the range is excluded, so 0 to 23 covers three parts of each of eight stories.
// Another story needs three more.
INSTANTIATE_TEST_SUITE_P(Journeys, EveryPartTest, testing::Range(0, 24));

}  // namespace
}  // namespace Vesk
