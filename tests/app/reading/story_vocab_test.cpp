/*
 * Checks vocabulary practice and the vocabulary test of a story, from the layout of the cards to
 * the stored results. Practise or GoTo opens the screen, and the lesson fixture's student then
 * waits for the card asked for, touches right or wrong ones, or answers everything to the end. The
 * words answered are compared with the story's glossary, each repeated as often as the activity
 * should ask it. Other cases skip, leave or close the app midway and check what is kept.
 */
#include "app/reading/vocabulary/story_vocab.h"

#include "app/reading/pages/page_progress.h"
#include "app/reading/screens/test.h"
#include "app/reading/vocabulary/card_table.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/screens/intro.h"
#include "data/store/xml_data_repository.h"
#include "lesson_fixture.h"
#include "talkingbook/document/glossary.h"
#include "ui/text/text.h"

namespace Vesk {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

class StoryVocabTest : public LessonFixture {
 protected:
  void Practise(const std::string& title = "Side by Side") {
    _app.OpenStory(title);
    _app.GoTo(VeskPage::StoryVocabulary);
  }

  // Repeats each glossary key the given number of times. The result comes grouped by word, so
  // compare it without regard to order.
  std::vector<std::string> Words(int times) const {
    std::vector<std::string> words;
    for (const std::string& key : _app.Main().CurrentStory()->GetGlossary()->Keys()) {
      words.insert(words.end(), times, key);
    }
    return words;
  }

  int ActiveCards() const { return CardTable::CountActive(_app.FindAll<Flashcard>()); }
};

TEST(CardTableTest, SpreadsUpToFourCardsOverTwoRows) {
  // The places fit cards of 300 by 180. Across, (901 - 600) / 3 gives gaps of 100, hence x at 100
  // + 100 = 200 and 200 + 300 + 100 = 600. Down, one row starts at 50 + (600 - 180) / 2 = 260, and
  // two rows leave gaps of (600 - 360) / 3 = 80, hence 130 and 390.
  const Rect area(100, 50, 901, 600);
  EXPECT_THAT(CardTable::Places(area, 0), ElementsAre());
  EXPECT_THAT(CardTable::Places(area, 2), ElementsAre(Point(200, 260), Point(600, 260)));
  // A third card is alone in its row and centred: 100 + (901 - 300) / 2 is 400 once the half is
  // dropped.
  EXPECT_THAT(CardTable::Places(area, 3),
              ElementsAre(Point(200, 130), Point(600, 130), Point(400, 390)));
  // Six cards still get only four places.
  EXPECT_THAT(CardTable::Places(area, 6),
              ElementsAre(Point(200, 130), Point(600, 130), Point(200, 390), Point(600, 390)));
}

TEST_F(StoryVocabTest, APracticeAsksEveryWordAndMeaningByTouchOrByOneSwitch) {
  for (const ScanType scanning : {ScanType::Disabled, ScanType::SingleSwitch}) {
    _app.UseSwitches(scanning, AuditoryCueType::Speech);
    Practise("Radio Nine");
    EXPECT_EQ(_app.Find<PageProgress>()->Max(), 2);
    // Two answers for each word, one by name and one by meaning, match the two steps of the
    // progress dots.
    EXPECT_THAT(_student.AnswerAllCards(), UnorderedElementsAreArray(Words(2)));
    EXPECT_TRUE(_app.Screen<BookLauncher>());
    EXPECT_TRUE(_app.Main().VocabFinished());
    // Practice marks the vocabulary as finished but stores no results, unlike the test.
    EXPECT_TRUE(_app.StoredResults().empty());
  }
}

TEST_F(StoryVocabTest, APlainStoryTeachesEachWordTwiceBeforeItAsks) {
  _app.OpenFixtureStory();
  _app.GoTo(VeskPage::StoryVocabulary);
  EXPECT_TRUE(_student.AwaitCard()->IsMagnified());
  // While a word is being taught, its card is magnified and is the only active one.
  EXPECT_EQ(ActiveCards(), 1);
  _app.SaveScreenshot("vocab-teaching");
  EXPECT_THAT(_student.AnswerAllCards(), UnorderedElementsAreArray(Words(6)));
}

TEST_F(StoryVocabTest, AWrongCardShowsTheAnswerAndRemindersRepeatUntilItIsTouched) {
  Practise();
  const Ref<Flashcard> answer = _student.AwaitCard();
  const std::string word = answer->Word();
  // The fragments leave out the first letter, so they match whether or not the word is
  // capitalised.
  EXPECT_THAT(Listen(), ElementsAre(HasSubstr("ouch"), word));
  _app.SaveScreenshot("vocab-question");

  _app.Tap(_student.WrongCard());
  // A wrong touch brings the answer first and then the request again. From then on only the
  // answer's card is active.
  EXPECT_THAT(Listen(), ElementsAre(HasSubstr("his"), word, HasSubstr("ouch"), word));
  EXPECT_TRUE(answer->IsMagnified());
  EXPECT_EQ(ActiveCards(), 1);
  _app.SaveScreenshot("vocab-answer-shown");
  // Nothing was touched since the last check, so this is the reminder coming round by itself.
  EXPECT_THAT(Listen(), ElementsAre(HasSubstr("ouch"), word));

  _app.Tap(answer);
  EXPECT_THAT(Listen(), ElementsAre(_, HasSubstr("hat"), word));
  // A new word is asked for. The old card has shrunk again, and four cards can be touched once
  // more.
  EXPECT_NE(_student.AwaitCard(), answer);
  EXPECT_FALSE(answer->IsMagnified());
  EXPECT_EQ(ActiveCards(), 4);
}

TEST_F(StoryVocabTest, WithOneSwitchTheReminderWaitsForAWholeScan) {
  Practise();
  const Ref<Flashcard> answer = _student.AwaitCard();
  const auto screen = _app.Screen<StoryVocab>();
  const Flashcards cards = _app.FindAll<Flashcard>();
  // Without scanning, the reminder is due after 5 seconds. This is the figure that the single
  // switch must stretch.
  EXPECT_EQ(CardTable::ReminderDelay(*screen, cards).TotalSeconds(), 5);

  _app.Prefs().SetAutoScanDelay(2);
  _app.UseSwitches(ScanType::SingleSwitch);
  // With 2 seconds for each scan step, the reminder must stay away for 60 seconds and then come
  // within 5 more, when the scan reaches the answer.
  EXPECT_FALSE(_app.RunUntil([&] { return answer->IsMagnified(); }, 60));
  _app.WaitFor([&] { return answer->IsMagnified(); }, 5);
  EXPECT_EQ(_app.Highlighted(), answer);
}

TEST_F(StoryVocabTest, SkippingDropsThePassAtAnyMoment) {
  _app.OpenStory("Side by Side");
  // Send is used here so that Skip comes immediately after the request for the page, before
  // anything has settled. The first pass must still appear afterwards.
  _app.Send(VeskCommands::LoadPage(VeskPage::StoryVocabulary));
  _app.Screen<StoryVocab>()->Skip();
  _app.Settle();
  _student.AwaitCard();
  EXPECT_TRUE(_app.Shows("Vocabulary ID"));

  _app.Click(_student.NextButton());
  EXPECT_TRUE(_app.Shows("Vocabulary Meaning"));
  EXPECT_EQ(_app.Find<PageProgress>()->Current(), 1);
  _student.AwaitCard();
  _app.Click(_student.NextButton());
  // The second skip drops the last pass, which ends the practice.
  EXPECT_TRUE(_app.Screen<BookLauncher>());

  _app.Prefs().PrefAllowSkip()->SetValue(false);
  _app.GoTo(VeskPage::StoryVocabulary);
  // With skipping disallowed, the button is missing altogether.
  EXPECT_FALSE(_student.NextButton());
}

TEST_F(StoryVocabTest, ASwipeOrTheFollowingDotSkipsToo) {
  _app.OpenFixtureStory();
  _app.GoTo(VeskPage::StoryVocabulary);
  _student.AwaitCard();
  const auto dots = _app.Find<PageProgress>();
  const auto dot = [&](int index) { return dots->ChildElements().at(index); };

  // The dot two steps ahead does nothing. Only the one right after the current step skips, and a
  // swipe to the left does the same.
  _app.Click(dot(2)->ActualBounds().Center());
  EXPECT_EQ(dots->Current(), 0);
  _app.Click(dot(1)->ActualBounds().Center());
  EXPECT_EQ(dots->Current(), 1);
  _app.Drag(Point(1000, 110), Point(400, 110));
  _app.AdvanceSeconds(0.5);
  EXPECT_EQ(dots->Current(), 2);
}

TEST_F(StoryVocabTest, TheTestIsTakenByOneSwitch) {
  _app.UseSwitches(ScanType::SingleSwitch);
  _app.OpenFixtureStory();
  _app.GoTo(VeskPage::StoryVocabularyTest);
  EXPECT_THAT(_student.AnswerAllCards(), UnorderedElementsAreArray(Words(2)));
  // The partial score equals the number of questions, two for each word, so each was answered
  // right.
  EXPECT_EQ(_app.StoredResults().at(0)->Partial(), std::ssize(Words(2)));
}

TEST_F(StoryVocabTest, TheTestRepeatsItsQuestionAndRecordsOneTryForEach) {
  _app.OpenFixtureStory();
  _app.GoTo(VeskPage::StoryVocabularyTest);
  // The word is noted before any touch, because the stored line for a wrong answer names both the
  // touched word and the one asked for.
  const std::string asked = _student.AwaitCard()->Word();
  const std::vector<std::string> question = Listen();
  // Listening a second time without touching anything must bring the same question, with all four
  // cards still active.
  EXPECT_EQ(Listen(), question);
  EXPECT_EQ(ActiveCards(), 4);
  _app.SaveScreenshot("vocab-test");

  const Ref<Flashcard> wrong = _student.WrongCard();
  _app.Click(wrong);
  std::vector<std::string> lines{"2. Vocabulary ID", "-" + wrong->Word() + " (" + asked + ")"};
  for (const std::string& word : _student.AnswerAllCards()) {
    // The second heading is due once the first heading and one line for each word are in. With
    // four words that is at 5 lines: the heading, the wrong answer and three right ones. A word
    // answered wrongly is not asked again.
    if (lines.size() == Words(1).size() + 1) lines.push_back("3. Vocabulary Meaning");
    lines.push_back("+" + word);
  }
  EXPECT_TRUE(_app.Screen<Vesk::Test>());

  const std::vector<Ref<Results>> records = _app.StoredResults();
  ASSERT_EQ(records.size(), 1);
  // Group 1 holds the answers by name and group 2 those by meaning, joined here in the order they
  // were asked.
  std::vector<std::string> stored = Lines(records[0]->Items().at(1));
  std::ranges::copy(Lines(records[0]->Items().at(2)), std::back_inserter(stored));
  EXPECT_EQ(stored, lines);
  // Two headings are added to the two answers for each word.
  EXPECT_EQ(stored.size(), Words(2).size() + 2);
}

TEST_F(StoryVocabTest, WrongAnswersAreKeptInTheRecordWhenTheTestIsLeft) {
  // The group of each mode, and the records stored once the test has been left in that mode.
  const std::vector<std::tuple<std::string, int, int>> cases{{"Vocabulary ID", 1, 1},
                                                             {"Vocabulary Meaning", 2, 2}};
  for (const auto& [mode, group, records] : cases) {
    SCOPED_TRACE(mode);
    _app.OpenFixtureStory();
    _app.GoTo(VeskPage::StoryVocabularyTest);
    // One right answer comes first, so the wrong one is not the first entry. For the second mode
    // the loop below goes on answering until that mode appears.
    _app.Click(_student.AwaitCard());
    while (!_app.Shows(mode)) _app.Click(_student.AwaitCard());
    const std::string asked = _student.AwaitCard()->Word();
    const Ref<Flashcard> wrong = _student.WrongCard();
    _app.Click(wrong);
    // Waiting for the next card lets the wrong answer be dealt with before the test is left.
    _student.AwaitCard();
    _app.Click(_app.Find<ExitButton>());
    _app.Click("Yes");
    _app.WaitFor<Intro>();

    const std::vector<Ref<Results>> stored = _app.StoredResults();
    // The app lives through both rounds, so the second finds the first record too. The count below
    // therefore asks for exactly one record with this round's wrong answer.
    EXPECT_EQ(stored.size(), records);
    EXPECT_EQ(std::ranges::count_if(stored,
                                    [&](const Ref<Results>& record) {
                                      return std::ranges::count(
                                                 Lines(record->Items().at(group)),
                                                 "-" + wrong->Word() + " (" + asked + ")") == 1;
                                    }),
              1);
  }
}

TEST_F(StoryVocabTest, WrongAnswersAreKeptInTheRecordWhenTheWindowIsClosed) {
  _app.OpenFixtureStory();
  _app.GoTo(VeskPage::StoryVocabularyTest);
  _app.Click(_student.AwaitCard());
  const std::string asked = _student.AwaitCard()->Word();
  const Ref<Flashcard> wrong = _student.WrongCard();
  _app.Click(wrong);
  _student.AwaitCard();
  // The user is fetched while the app still runs, since the results are looked up by it after the
  // shutdown.
  const Ref<UserIcon> student = _app.Main().User();
  _app.Shutdown();

  const std::vector<Ref<Results>> stored = XmlDataRepository::GetResults(student);
  ASSERT_EQ(stored.size(), 1U);
  // The record is loaded before its items are read.
  stored.front()->Load();
  EXPECT_EQ(std::ranges::count(Lines(stored.front()->Items().at(1)),
                               "-" + wrong->Word() + " (" + asked + ")"),
            1);
}

TEST_F(StoryVocabTest, AStoryWithoutRecordingsGoesOnSilently) {
  _app.OpenStory(
      Make<Story>(StoryResources::Instance(), "The Lost Kite", /*useTextToSpeech=*/true));
  _app.GoTo(VeskPage::StoryVocabulary);
  EXPECT_FALSE(_student.AwaitCard()->IconSprite());
  // Nothing plays even though a card is being asked for, and the practice can still be answered to
  // its end.
  EXPECT_THAT(_app.Playing(), ElementsAre());
  EXPECT_THAT(_student.AnswerAllCards(), UnorderedElementsAreArray(Words(6)));
}

TEST_F(StoryVocabTest, EveryShelvedWordHasItsPictureAndRecordingAndFitsItsCard) {
  for (const Ref<Story>& story : StoryResources::Stories()) {
    // Parts are opened one by one because the glossary checked is that of the part just opened.
    for (int part = 0; part < std::ssize(story->Parts()); ++part) {
      _app.OpenStory(story, part);
      const auto screen = _app.Screen<BaseView>();
      const Flashcards cards = CardTable::CreateCards(*screen, *story->GetGlossary());
      EXPECT_GE(cards.size(), 4) << story->Title();
      for (const Ref<Flashcard>& card : cards) {
        // Each failure names its word and the loop goes on, so one run lists all cards that lack
        // something or whose caption sticks out.
        EXPECT_TRUE(card->GetSound() && card->IconSprite()) << card->Word();
        EXPECT_TRUE(Rect(card->GetSize()).Contains(card->CaptionText()->Bounds())) << card->Word();
      }
    }
  }
}

TEST_F(StoryVocabTest, LeavingAtAnyMomentEndsItsSoundAndFreesIt) {
  _app.OpenStory("Side by Side");
  // The delays fall at different stages of the practice, from the moment the screen is reached to
  // well after the first question. Each round enters the screen anew.
  for (const double seconds : {0.0, 0.7, 2.5, 3.6, 4.3, 10.5}) {
    SCOPED_TRACE(seconds);
    _app.GoTo(VeskPage::StoryVocabulary);
    _app.AdvanceSeconds(seconds);
    ExpectCleanLeave();
  }
}

}  // namespace
}  // namespace Vesk
