/*
 * Walks through the eight stories and lays out each text that can be written about them, checking
 * that rows, boxes and cards do not overlap and that each reason has a hint. It calls the screen
 * directly instead of playing the lesson, which skips the waiting for speech. For one text it goes
 * page by page: show the question, measure it, select the choice, then build and measure the
 * sentence. The selections add up, so that the final page can show the whole text.
 */
#include <gmock/gmock.h>

#include "app/shell/content/story_resources.h"
#include "app/shell/content/writing.h"
#include "app/writing/writing_target.h"
#include "support/writing_student.h"

namespace Vesk {
namespace {

/// Lays out every page of every text that can be written about one story of the shelf.
class StoryFitTest : public testing::TestWithParam<int> {
 protected:
  void ExpectQuestionFits() {
    const WritingPopup& popup = _ann.Popup();
    // The lowest answer row must end inside the popup, and the checklist rows must end above it.
    EXPECT_LT(popup.Radios().back()->Bounds().Bottom(), popup.Height());
    for (const auto& row : _ann.Page().GetSprites()) {
      // Rows that are already destroyed can still be listed, so they are left out of the
      // measuring.
      if (row.Is<WritingTarget>() && !row->Destroyed())
        EXPECT_LT(row->Bounds().Bottom(), popup.Y());
    }
  }

  void ExpectSentenceFits(WritingPages section) {
    _ann.Screen().CreateWriting(/*showCurrent=*/true, /*checkMarks=*/true);
    _ann.Page().AssembleSentence(section, _ann.Popup(), std::nullopt, /*tryAgain=*/false);
    // Names the sentence in a failure, which otherwise would not tell which of the many texts was
    // too long.
    SCOPED_TRACE(_ann.Screen().SentenceOf(section)->ToString());
    ASSERT_TRUE(_ann.Page().IsMakingSentence());

    const DragCard& card = *_ann.Cards().Cards().front();
    EXPECT_GT(card.X(), 0);
    // The last box must end above the first card, or the cards would cover the sentence.
    EXPECT_LT(_ann.Cards().Targets().back()->Bounds().Bottom(), card.Y());
  }

  void ExpectTextFits(const WritingTopic& topic, const WritingOpinion& opinion) {
    StoryWrite& screen = _ann.Screen();
    // The map is sorted by page, so the questions are visited in the order of the enum. StillThink
    // has no choice of its own: its question is measured and nothing is selected.
    const std::map<WritingPages, Ref<Paragraph>> choices{
        {WritingPages::Topic, Make<Paragraph>(topic.Id, topic.Name->GetPhrases(), "")},
        {WritingPages::Opinion, opinion.Opinion},
        {WritingPages::Reason1, opinion.Reason1->Choice},
        {WritingPages::StillThink, nullptr},
        {WritingPages::Reason2, opinion.Reason2->Choice},
        {WritingPages::Conclusion, opinion.Conclusion->Choice}};
    for (const auto& [page, choice] : choices) {
      screen.ShowPage(static_cast<int>(page));
      ExpectQuestionFits();
      if (!choice) continue;

      if (page == WritingPages::Reason1 || page == WritingPages::Reason2) {
        // A negative page would mean that a wrong reason has no proof to open.
        EXPECT_GE(screen.GetStory()->GetHintPage(screen.SentenceOf(page)->Id()), 0);
      }
      // Must come before the sentence is built, which is put together from the selected choice.
      screen.OnSelectWriting(choice);
      ExpectSentenceFits(page);
    }
    screen.ShowPage(static_cast<int>(WritingPages::Read));
    _app.Step();
    EXPECT_EQ(_app.FindAll<TalkingText>().size(), 5u);
  }

  Testing::VeskApp _app;
  Testing::WritingStudent _ann{_app};
};

TEST_P(StoryFitTest, EveryTextHasCardsHintsAndRoomOnItsPages) {
  const auto story = StoryResources::Stories().at(GetParam()).As<Writing>();
  for (int part = 0; part < std::ssize(story->Parts()); ++part) {
    _app.OpenStory(story, part);
    _app.GoTo(VeskPage::StoryWrite);
    const WritingPart& content = *story->CurrentWritingPart();
    // Two topics with two opinions each make four texts for a part.
    for (const auto& topic : {content.Topic1(), content.Topic2()}) {
      for (const auto& opinion : {topic->Opinion1, topic->Opinion2}) {
        SCOPED_TRACE(opinion->Opinion->ToString());
        ExpectTextFits(*topic, *opinion);
      }
    }
  }
}

// The end is not included, so the stories are 0 to 7; at() throws if the shelf holds fewer.
INSTANTIATE_TEST_SUITE_P(Writing, StoryFitTest, testing::Range(0, 8));

}  // namespace
}  // namespace Vesk
