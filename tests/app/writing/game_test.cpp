/*
 * Plays the writing game from its first question back to the title page, once by answering and
 * once by listening. The fixture opens a story before the game, because the game page needs one.
 * Both tests look at the popup's two answer rows, and the first checks that the game leaves no
 * stored results.
 */
#include <gmock/gmock.h>

#include "app/shell/content/question.h"
#include "app/shell/screens/book_launcher.h"
#include "app/shell/screens/small_button.h"
#include "app/writing/game/game_view.h"
#include "app/writing/game/writing_game.h"
#include "app/writing/writing_popup.h"
#include "support/vesk_app.h"
#include "talkingbook/controls/play_sprite.h"

namespace Vesk {
namespace {

class WritingGameTest : public testing::Test {
 protected:
  WritingGameTest() {
    _app.OpenStory("Side by Side");
    _app.GoTo(VeskPage::GameTest);
  }

  WritingGame& Game() const { return *_app.Screen<WritingGame>(); }
  Ref<Button> Next() const { return _app.Find<SmallButton>(); }

  // Gives a right or a wrong answer through the row's play button and Next, and returns the row so
  // that the caller can see what became of it.
  Ref<TalkingRadioButton> Answer(bool rightly) {
    const auto question = Game().GetQuestion(WritingGame::GameQuestionTypes.at(Game().Page()));
    const auto rows = _app.FindAll<TalkingRadioButton>();
    // With two rows, looking at the first is enough. If it is correct and a wrong answer is
    // wanted, true == false picks index 1.
    const auto row = rows.at(question->IsCorrect(rows.at(0)->Reference()) == rightly ? 0 : 1);
    _app.Click(row->PlayButton());
    _app.Click(Next());
    return row;
  }

  Testing::VeskApp _app;
};

TEST_F(WritingGameTest, AsksFourQuestionsAndSavesNothing) {
  for (int page = 0; page < 4; ++page) {
    _app.WaitFor([&] { return Game().Page() == page; });
    // Next without a choice must not select a row or count as an answer.
    _app.Click(Next());
    EXPECT_FALSE(_app.Find<WritingPopup>()->SelectedRadio());
    EXPECT_FALSE(Next()->Active());

    EXPECT_FALSE(Answer(false)->Active());
    EXPECT_FALSE(Next()->Active());
    const auto right = Answer(true);
    EXPECT_TRUE(std::ranges::any_of(right->Segments(), [](const auto& word) {
      return word->TextBackground() == Colors::Yellow;
    }));
    // After a right answer a tap on the page moves on; the loop then waits for the next page
    // number.
    _app.Tap(StoryView::PageBounds.Center());
  }
  _app.WaitFor<BookLauncher>();
  EXPECT_THAT(_app.StoredResults(), testing::IsEmpty());
}

TEST_F(WritingGameTest, ReadsTheInstructionAndThenOnlyTheLitParts) {
  Game().ShowPage(2);
  std::vector<Ref<TalkingText>> heard;
  // 120 steps of a quarter second listen for 30 seconds.
  for (int step = 0; step < 120; ++step) {
    _app.AdvanceSeconds(0.25);
    for (const auto& text : _app.FindAll<TalkingText>()) {
      // A text is noted only when it differs from the last one, so one spoken over many steps
      // counts once.
      if (text->IsSpeechPlaying() && (heard.empty() || heard.back() != text)) heard.push_back(text);
    }
  }
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0], _app.Find<GameView>()->Instruction());
  for (const auto& reason : {heard[1], heard[2]}) {
    EXPECT_THAT(reason->ToString(), testing::HasSubstr("because"));
    EXPECT_EQ(reason->Segments().front()->TextBackground(), Colors::Cyan);
  }
}

}  // namespace
}  // namespace Vesk
