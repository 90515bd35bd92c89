/*
 * Checks how a student's answers turn into the stored record of a run. Answer looks up a choice by
 * its text and hands it to the main window, which judges it and updates the record; Stored and
 * LinesOf then read that record back as plain lines. Opening a story starts a fresh run, so the
 * fixture opens one before each of its tests. The last two tests check text functions alone,
 * without the app.
 */
#include <gmock/gmock.h>

#include "app/shell/content/question.h"
#include "app/shell/window/answer_report.h"
#include "data/tree/results.h"
#include "support/vesk_app.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using enum QuestionType;

/// Each line of a group, with its points when it has any.
std::vector<std::string> LinesOf(const Results& record, int group) {
  std::vector<std::string> lines;
  for (const auto& item : record.Items().at(group).As<ResultGroup>()->Items()) {
    // The response is null for an item of another kind. An entry worth nothing, such as a
    // prediction, gets no brackets, which tells "Unanswered" from "Unanswered [0]".
    const auto response = item.As<ResultResponse>();
    const bool scored = response && response->Total() > 0;
    lines.push_back(scored ? fmt::format("{} [{}]", item->Text(), response->Partial())
                           : item->Text());
  }
  return lines;
}

class AnswersTest : public testing::Test {
 protected:
  void SetUp() override { _app.OpenFixtureStory(); }

  // Returns the verdict on the choice, and throws on a text the question doesn't offer, so that a
  // misspelt text can't pass as a wrong answer.
  bool Answer(QuestionType type, const std::string& text) {
    for (const auto& choice : _app.Main().CurrentStory()->GetQuestion(type)->GetChoices()) {
      if (choice->ToString() == text) return _app.Main().SetAnswered(type, choice);
    }
    throw std::out_of_range("No such choice: " + text);
  }

  Ref<Results> Stored() {
    const auto records = _app.StoredResults();
    EXPECT_EQ(records.size(), 1U);
    return records.at(0);
  }

  Testing::VeskApp _app;
};

TEST_F(AnswersTest, ARunHasOneRecordWhichKeepsItsStartTime) {
  _app.AdvanceSeconds(10);
  EXPECT_TRUE(Answer(LiteralRecall, "Red paper."));
  _app.AdvanceSeconds(20);
  EXPECT_FALSE(Answer(Setting, "A beach."));

  const auto record = Stored();
  EXPECT_EQ(record->Activity(), "The Lost Kite");
  // 10 + 20 seconds: the time runs from the opening of the story, not from the first answer, and
  // the second answer must not restart it.
  EXPECT_GE(record->TimeTaken(), 30'000);
  ASSERT_EQ(record->Items().size(), 17U);
  // One right answer of 16, since the prediction among the 17 groups earns nothing: 6.25.
  EXPECT_DOUBLE_EQ(record->Score(), 100.0 / 16);
  EXPECT_THAT(LinesOf(*record, 0), ElementsAre("1. Prediction", "Unanswered"));
  EXPECT_THAT(LinesOf(*record, 1), ElementsAre("2. Vocabulary ID", "Unanswered [0]"));
  EXPECT_THAT(
      LinesOf(*record, 6),
      ElementsAre("7. Literal Recall", "What did Mia use to make the kite?", "Red paper. [1]"));
  EXPECT_THAT(LinesOf(*record, 12),
              ElementsAre("13. Setting", "A beach. [0]", "Correct Answer: A park."));

  _app.OpenFixtureStory();
  EXPECT_FALSE(_app.Main().HasAnswers());
  Answer(Setting, "A park.");
  EXPECT_EQ(_app.StoredResults().size(), 2U);
}

// The point hangs on the first try: "A beach. [0]" settles it, and the later right answer shows no
// points although IsCorrect turns true. Two uses of the hint leave one line.
TEST_F(AnswersTest, OnlyAFirstTryEarnsThePointAndPredictionsEarnNone) {
  Answer(Setting, "A beach.");
  _app.Main().SetHintUsed(Setting);
  _app.Main().SetHintUsed(Setting);
  EXPECT_FALSE(_app.Main().IsCorrect(Setting));
  EXPECT_TRUE(Answer(Setting, "A park."));
  EXPECT_TRUE(_app.Main().IsCorrect(Setting));
  Answer(Prediction, "A birthday cake.");
  Answer(Prediction, "A kite that gets stuck.");

  EXPECT_THAT(LinesOf(*Stored(), 12),
              ElementsAre("13. Setting", "Hint used", "A beach. [0]", "A park."));
  EXPECT_THAT(LinesOf(*Stored(), 0), ElementsAre("1. Prediction", "A birthday cake. (incorrect)",
                                                 "A kite that gets stuck."));
}

// The opinion must be answered first, because it decides which fact is right and is put before the
// question in the record.
TEST_F(AnswersTest, AFactIsJudgedByTheStudentsOwnOpinion) {
  EXPECT_TRUE(Answer(Opinion, "No, she was not careful."));
  EXPECT_FALSE(Answer(SupportOpinion, "She tied on a thick new string."));
  EXPECT_TRUE(Answer(SupportOpinion, "She did not stop when dark clouds came."));

  const auto lines = LinesOf(*Stored(), 16);
  EXPECT_THAT(lines, testing::SizeIs(4));
  EXPECT_THAT(lines.at(1), testing::ContainsRegex("^You think Mia was not careful. +Which fact"));
}

TEST_F(AnswersTest, AScreensGroupIsSavedOverItsOwnTypesWhenAsked) {
  const auto group = Make<ResultGroup>();
  group->AddResponse("Tess is shy.", true);
  const std::vector types{WritingIntroduction, WritingOpinion};

  // With false as the last argument nothing is stored; with true the record is written, and the
  // type that was given no group shows as unanswered.
  _app.Main().SetResultData(types, WritingOpinion, group, false);
  EXPECT_TRUE(_app.StoredResults().empty());
  _app.Main().SetResultData(types, WritingOpinion, group, true);
  EXPECT_THAT(LinesOf(*Stored(), 0), ElementsAre("1. Topic", "Unanswered [0]"));
  EXPECT_THAT(LinesOf(*Stored(), 1), ElementsAre("Tess is shy. [1]"));
}

TEST_F(AnswersTest, TheGuestIsJudgedButNotStoredAndAnUnaskedTypeIsLogged) {
  _app.SignIn("");
  _app.OpenFixtureStory();
  _app.ExpectLog("VeskWindow.SetAnswered question is null??");
  EXPECT_FALSE(_app.Main().SetAnswered(GameReason, Make<Paragraph>()));
  EXPECT_FALSE(_app.Main().HasAnswers());

  EXPECT_TRUE(Answer(Setting, "A park."));
  EXPECT_EQ(_app.Main().OpenResults()->Partial(), 1);
  EXPECT_EQ(_app.Main().OpenResults()->Id(), "");
}

// A second answer rebuilds the record. The first version has nothing to send anew, while a rebuilt
// one does if it has either kind of id.
TEST_F(AnswersTest, ARebuiltRecordIsSentAnewWhenItHasAnIdOrAPlexaId) {
  Answer(Setting, "A park.");
  EXPECT_FALSE(_app.Main().OpenResults()->NeedsResaveAll());
  Answer(LiteralRecall, "Red paper.");
  EXPECT_TRUE(_app.Main().OpenResults()->NeedsResaveAll());

  // A guest's record is never stored, so it has no id of its own.
  _app.SignIn("");
  _app.OpenFixtureStory();
  Answer(Setting, "A park.");
  // Set between two answers, so that it has to be carried over into the rebuilt record.
  _app.Main().OpenResults()->SetPlexaId("41");
  Answer(LiteralRecall, "Red paper.");
  EXPECT_EQ(_app.Main().OpenResults()->PlexaId(), "41");
  EXPECT_TRUE(_app.Main().OpenResults()->NeedsResaveAll());
}

TEST(AnswerTextTest, TheLastSentenceIsTheQuestion) {
  // The first entry names the pair type that the plain braces after it take. Blanks at the ends
  // are dropped, a closing quote stays with its sentence, and a text without a mark comes back
  // whole.
  for (const auto& [text, last] : {std::pair{" Read it. What came first? ", "What came first?"},
                                   {"Why? Explain.", "Explain."},
                                   {"Look. He said “Why?”", "He said “Why?”"},
                                   {"No mark", "No mark"},
                                   {"", ""}}) {
    EXPECT_EQ(VeskWindow::GetLastSentence(text), last);
  }
}

TEST(AnswerTextTest, LongQuestionsAreCutAtBlanksAndAlwaysAdvance) {
  const auto run = [](size_t length) { return std::string(length, 'x'); };
  // A cut at a blank leaves the blank to the next line. The second text has 152 characters, cut as
  // 1 + 70 + 70 + 11: its second line opens with the blank, and cutting there again would give an
  // empty line. The third text, with its one blank after 80 characters, comes back in one piece.
  EXPECT_THAT(AnswerReport::WrapQuestion(run(60) + " " + run(20)),
              ElementsAre(run(60), " " + run(20)));
  EXPECT_THAT(AnswerReport::WrapQuestion("a " + run(150)),
              ElementsAre("a", " " + run(69), run(70), run(11)));
  EXPECT_THAT(AnswerReport::WrapQuestion(run(80) + " a"), ElementsAre(run(80) + " a"));
}

}  // namespace
}  // namespace Vesk
