/*
 * Takes the Pre-Teach lesson through its explanations, yes-or-no practices and vocabulary cards,
 * by touch and by switch. The fixture opens the story, and `Begin` starts the lesson and may jump
 * to a page. `_student` then finds the right or wrong answers, while the tests watch the screen,
 * the recordings being played and the stored results. Much depends on timing, so tests wait for a
 * state before they act on it. Others let a set time pass to show that nothing more happens.
 */
#include "app/reading/preteach/pre_teach.h"

#include <fmt/format.h>

#include <set>

#include "app/reading/vocabulary/card_table.h"
#include "app/shell/assets/vesk_resources.h"
#include "data/store/xml_data_repository.h"
#include "lesson_fixture.h"
#include "support/test_content.h"
#include "talkingbook/talking_text.h"
#include "ui/elements/sprite.h"

namespace Vesk {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

// Page indexes for `ShowPage`. The practices are on pages 2, 4, 6 and 8, with explanations on the
// pages between them.
constexpr int IntroductionPractice = 2;
constexpr int ConclusionPractice = 8;

class PreTeachTest : public LessonFixture {
 protected:
  PreTeachTest() { _app.OpenStory("Side by Side"); }

  // Page 0 is where the lesson opens, so no jump is made for it.
  void Begin(int page = 0) {
    _app.GoTo(VeskPage::PreTeach);
    if (page > 0) Lesson()->ShowPage(page);
  }

  // Looked up anew each time. A reference kept in the fixture would hold the screen alive and make
  // `ExpectCleanLeave` fail.
  Ref<PreTeach> Lesson() const { return _app.Screen<PreTeach>(); }

  // The rings are recognised solely by their red back colour.
  std::vector<Ref<Sprite>> Rings() const {
    std::vector<Ref<Sprite>> rings = _app.FindAll<Sprite>();
    std::erase_if(rings, [](const auto& sprite) { return sprite->BackColor() != Colors::Red; });
    return rings;
  }

  /// The stored lines of a question, counted from 1, on the first page that asked any.
  std::vector<std::string> Stored(int question) const {
    // Item 0 of a page is its title, which is why question 1 is at index 1. The first stored
    // result is read, so a test that stores several sees the first of them here.
    return Lines(_app.StoredResults().at(0)->Items().at(0).As<ResultGroup>()->Items().at(question));
  }
};

// Each of the four practices must hold exactly four samples of its own kind.
TEST_F(PreTeachTest, EachPracticeGetsItsOwnMixOfSamples) {
  const auto content = PreTeachContent::ParseXml(*VeskResources::Sounds::PreTeach());
  std::set<std::string> used;
  for (const std::string id : {"introduction", "opinion", "reason", "conclusion"}) {
    int own = 0;
    for (const Ref<Paragraph>& sample : content.Samples(id)) {
      used.insert(sample->ToString());
      own += PreTeachContent::IsOfKind(*sample, id);
    }
    EXPECT_EQ(own, 4) << id;
  }
  // Ten sentences in each of four practices make 40, so none may appear twice.
  EXPECT_EQ(used.size(), 40);
}

TEST_F(PreTeachTest, AFaultyFileIsLoggedAndKeepsWhatItHas) {
  Testing::TestContent content;
  // The first "reason" has a correction and the second is empty, while "topic" is absent.
  content.Add("builtin/Sounds/faulty.xml", R"(<lesson><activities>
      <item id="reason"><correction><phrase>Wrong.</phrase></correction></item><item id="reason"/>
    </activities></lesson>)");
  // The messages are announced before the parsing that logs them.
  for (const char* line : {"Missing Error! Wrong.", "repeated item: reason", "too few examples",
                           "missing item: topic"}) {
    _app.ExpectLog(line);
  }
  const auto lesson = PreTeachContent::ParseXml(
      *Make<XmlResource>(VeskResources::Instance(), "Sounds", "faulty.xml"));
  // The repeated empty item must not replace the first one's correction. An absent item can still
  // be asked for and is simply empty.
  EXPECT_TRUE(lesson.Item("reason").Correction);
  EXPECT_TRUE(lesson.Item("topic").Instruction.empty());
  EXPECT_TRUE(lesson.Samples("reason").empty());
}

TEST_F(PreTeachTest, IsTakenToItsEndByTouchOrByOneSwitch) {
  Begin();
  _student.TakePreTeachLesson();
  EXPECT_TRUE(_app.Screen<BookLauncher>());

  const Ref<Results> record = _app.StoredResults().at(0);
  EXPECT_EQ(record->Activity(), "Pre-Teach");
  // The practices account for 40 of the 48 points, which leaves 8 for the two vocabulary pages.
  // Equal numbers mean that each answer was right.
  EXPECT_EQ(record->Partial(), 48);
  EXPECT_EQ(record->Total(), 48);
  std::vector<std::string> pages;
  // The first line of a page is its title. Explanations ask nothing and so have no entry.
  for (const Ref<ResultItem>& page : record->Items()) pages.push_back(Lines(page).front());
  EXPECT_THAT(pages, ElementsAre("Introduction", "Opinion", "Reason", "Conclusion", "Vocabulary ID",
                                 "Vocabulary Meaning"));

  // The second run uses one switch with spoken cues and must add a result of its own.
  _app.UseSwitches(ScanType::SingleSwitch, AuditoryCueType::Speech);
  Begin();
  _student.TakePreTeachLesson();
  EXPECT_TRUE(_app.Screen<BookLauncher>());
  EXPECT_EQ(_app.StoredResults().size(), 2);
}

TEST_F(PreTeachTest, EachExplanationFitsItsPageAndIsReadThroughItsBullets) {
  Begin();
  for (const int page : {0, 1, 3, 5, 7}) {
    SCOPED_TRACE(page);
    Lesson()->ShowPage(page);
    // The number of rings to wait for is three on the opening page and two on the other
    // explanations.
    _app.WaitFor([&] { return std::ssize(Rings()) == (page == 0 ? 3 : 2); });
    EXPECT_TRUE(_app.RunUntil([&] { return !_app.Playing().empty(); }, 1));
    for (const Ref<TalkingText>& text : _app.FindAll<TalkingText>()) {
      EXPECT_TRUE(StoryView::PageBounds.Contains(text->ActualBounds())) << text->ToString();
    }
    _app.SaveScreenshot(fmt::format("pre-teach-{}", page));
  }
}

TEST_F(PreTeachTest, OneSwitchReachesEveryPartOfAPracticeInReadingOrder) {
  _app.Prefs().PrefAutoRead()->SetValue(false);
  _app.UseSwitches(ScanType::SingleSwitch);
  Begin();
  for (const int page : {4, 6}) {
    Lesson()->ShowPage(page);
    // Starts from the exit button, so the order that follows is known.
    _app.ScanTo(_app.Find<ExitButton>());
    const std::vector<Ref<IScannable>> order{_app.Find<TalkingText>("this"), Lesson()->Sentence(),
                                             _app.Find<Button>("Yes"), _app.Find<Button>("No"),
                                             _student.NextButton()};
    for (const Ref<IScannable>& next : order) {
      // Remembering the last highlight and waiting for it to change moves on by one stop at a
      // time, so a skipped or extra stop shows up as a mismatch.
      const Ref<IScannable> last = _app.Highlighted();
      _app.WaitFor([&] { return _app.Highlighted() != last; });
      EXPECT_EQ(_app.Highlighted(), next);
    }
    _app.ScanTo(_app.Find<Button>("No"));
    _app.AdvanceSeconds(0.5);
    _app.SaveScreenshot(fmt::format("pre-teach-{}", page));
  }
}

TEST_F(PreTeachTest, AfterAWrongAnswerOnlyTheRightOneIsLeftAndOnlyTheFirstIsRecorded) {
  Begin(IntroductionPractice);
  // Sentence and wrong answer are noted now, because both may differ once the next sentence is
  // shown.
  const std::string sentence = Lesson()->Sentence()->ToString();
  const std::string wrong = _student.WrongChoice();
  _app.Click(wrong);
  _student.AwaitSentence();
  EXPECT_FALSE(_app.Find<Button>(wrong)->Active());
  // The wrong answer must not advance the lesson; the same sentence waits for the right one.
  EXPECT_TRUE(_app.Shows("1 of 10"));
  _app.SaveScreenshot("pre-teach-wrong");

  _app.Click(_student.RightChoice());
  _app.WaitForText("2 of 10");
  // The right answer given afterwards leaves no "+" line, as the first response has settled the
  // question.
  EXPECT_THAT(Stored(1), ElementsAre("1. " + sentence, "-" + wrong));
  EXPECT_TRUE(_app.Find<Button>(wrong)->Active());
}

// Answers "No" for as long as that is right, then "Yes", whose feedback must ring the key words.
TEST_F(PreTeachTest, ARightYesRingsTheKeyWords) {
  Begin(ConclusionPractice);
  while (_student.AwaitSentence() && _student.RightChoice() == "No") _app.Click("No");
  _app.SaveScreenshot("pre-teach-practice");
  _app.Click("Yes");
  _app.WaitFor([&] { return !Rings().empty(); });
  _app.SaveScreenshot("pre-teach-ringed");

  ASSERT_EQ(Rings().size(), 1);
  const auto& words = Lesson()->Sentence()->Segments();
  // One ring has to enclose the words at index 0 and 1 and none of those after them.
  for (size_t word = 0; word < words.size(); ++word) {
    EXPECT_EQ(Rings()[0]->Bounds().Contains(words[word]->Bounds()), word < 2) << word;
  }
}

// Gives no answer at all. The rings appear with the last reminder, when the wrong choice is
// already switched off, and the lesson then moves on by itself.
TEST_F(PreTeachTest, TheThirdReminderGivesTheAnswerAndGoesOn) {
  Begin(IntroductionPractice);
  _app.WaitFor([&] { return !Rings().empty(); });
  EXPECT_FALSE(_app.Find<Button>(_student.WrongChoice())->Active());
  _app.SaveScreenshot("pre-teach-final-hint");
  _app.WaitForText("2 of 10");
  // The first line is the sentence, which varies. Three hints follow, with no line for an answer.
  EXPECT_THAT(Stored(1), ElementsAre(_, "-hint 1", "-hint 2", "-hint 3"));
}

TEST_F(PreTeachTest, InterruptedFeedbackStillLeadsToTheNextSentence) {
  // The feedback is cut short once by having the sentence read again and once by suspending the
  // app.
  const std::function<void()> interruptions[] = {
      [&] { Lesson()->Sentence()->ScanSelect(); },
      [&] {
        _app.Suspend();
        _app.Resume();
      },
  };
  Begin(IntroductionPractice);
  int sentence = 1;
  for (const auto& interrupt : interruptions) {
    _app.Click(_student.RightChoice());
    // The buttons disappear once the answer is taken, so the interruption 0.2 seconds later falls
    // within the feedback.
    _app.WaitUntilGone("Yes");
    _app.AdvanceSeconds(0.2);
    interrupt();
    // The count starts at 1, so the first interruption must lead to "2 of 10" and the second to "3
    // of 10", each within 3 seconds.
    _app.WaitForText(fmt::format("{} of 10", ++sentence), 3);
  }
}

TEST_F(PreTeachTest, AMissedOrWrongCardLeavesOnlyTheAnswer) {
  Begin(PreTeach::VocabIdPage);
  const Ref<Flashcard> first = _student.AwaitCard();
  _app.SaveScreenshot("pre-teach-cards");
  const Ref<Flashcard> wrong = _student.WrongCard();
  _app.Tap(wrong);
  _app.AdvanceSeconds(0.2);
  // The question is repeated after the wrong card: its wording and the word, then the feedback,
  // then the word again.
  EXPECT_THAT(Listen(),
              ElementsAre(HasSubstr("his"), "introduction", HasSubstr("ouch"), "introduction"));
  EXPECT_EQ(CardTable::CountActive(_app.FindAll<Flashcard>()), 1);
  _app.Click(first);

  const Ref<Flashcard> second = _student.AwaitCard();
  _app.WaitFor([&] { return second->IsMagnified(); });
  // Another 20 seconds without a touch must not add a second "-hint" line.
  _app.AdvanceSeconds(20);
  _app.Click(second);
  EXPECT_THAT(Stored(1),
              ElementsAre("1. Touch introduction", "-" + wrong->Word(), "+introduction"));
  EXPECT_THAT(Stored(2), ElementsAre("2. Touch opinion", "-hint", "+opinion"));
}

// Closes the app after a hint but before an answer, then reads the record back from the store.
TEST_F(PreTeachTest, ACardHintIsKeptInTheRecordWhenTheWindowIsClosed) {
  Begin(PreTeach::VocabIdPage);
  const Ref<Flashcard> awaited = _student.AwaitCard();
  _app.WaitFor([&] { return awaited->IsMagnified(); });
  // Fetched before the shutdown, because the results are looked up by user afterwards.
  const Ref<UserIcon> student = _app.Main().User();
  _app.Shutdown();

  const std::vector<Ref<Results>> stored = XmlDataRepository::GetResults(student);
  ASSERT_EQ(stored.size(), 1U);
  stored.front()->Load();
  ASSERT_FALSE(stored.front()->Items().empty());
  EXPECT_THAT(Lines(stored.front()->Items().at(0).As<ResultGroup>()->Items().at(1)),
              ElementsAre("1. Touch introduction", "-hint"));
}

TEST_F(PreTeachTest, AReminderNeverFollowsOntoTheNextPage) {
  _app.Prefs().PrefAutoRead()->SetValue(false);
  Begin(IntroductionPractice);
  Lesson()->Sentence()->Click();
  // Waits until the sentence has been read and it is quiet, so that a sound after the page change
  // could only come from a reminder or the new page.
  Listen();
  Lesson()->ShowPage(ConclusionPractice);
  EXPECT_FALSE(_app.RunUntil([&] { return !_app.Playing().empty(); }, 10));

  Lesson()->ShowPage(PreTeach::VocabIdPage);
  _student.AwaitCard();
  Listen();
  _app.AdvanceSeconds(3);
  Lesson()->NextPage();
  // Checked before the new page has asked for a card: the one awaited on the old page must be
  // forgotten at once.
  EXPECT_FALSE(Lesson()->AwaitedCard());
  _student.AwaitCard();
  // The new page's own question is all that is heard, with nothing left over from the page before.
  EXPECT_THAT(Listen(), ElementsAre(HasSubstr("eans"), HasSubstr("Glossary")));
  _app.SaveScreenshot("pre-teach-10");
}

TEST_F(PreTeachTest, TheGuestMayTakeItAndExitAsksFirst) {
  _app.SignIn("");
  // The story was opened for the student by the fixture, so it is opened again after the change of
  // user.
  _app.OpenStory("Side by Side");
  Begin(IntroductionPractice);
  _app.Click(_student.RightChoice());
  Lesson()->NextPage();
  _app.Click(_app.Find<ExitButton>());
  EXPECT_TRUE(_app.Shows("Are you sure you want to Exit?"));
  _app.Click("Yes");
  _app.WaitFor<BookLauncher>();
}

TEST_F(PreTeachTest, LeavingAtAnyMomentEndsItsSoundAndFreesIt) {
  // Pairs of page and seconds spent there, from leaving at once to 10.5 seconds into a practice,
  // and on both vocabulary pages.
  const std::pair<int, double> moments[] = {{0, 0},   {0, 2}, {2, 3},   {2, 10.5},
                                            {9, 0.7}, {9, 2}, {10, 3.5}};
  for (const auto& [page, seconds] : moments) {
    SCOPED_TRACE(fmt::format("page {} after {} s", page, seconds));
    Begin(page);
    _app.AdvanceSeconds(seconds);
    ExpectCleanLeave();
  }
}

}  // namespace
}  // namespace Vesk
