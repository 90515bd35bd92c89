/*
 * Drives the reading app through the question pages of a story's test and checks what is spoken,
 * shown and remembered. SetUp opens the fixture story on its test screen, and Ask turns to the
 * page of a given question type, so a case can take questions in the order it needs. The earlier
 * cases then listen, pick and tap through the shared app. The last ones build wording, vocabulary
 * questions and prompts directly from the open story's data.
 */
#include <gmock/gmock.h>

#include "app/reading/questions/alt_text.h"
#include "app/reading/questions/vocab_question.h"
#include "app/reading/screens/test.h"
#include "app/shell/content/story_resources.h"
#include "reading_app.h"
#include "talkingbook/document/glossary.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using enum QuestionType;

std::vector<std::string> TextsOf(const QuestionView::Paragraphs& paragraphs) {
  std::vector<std::string> texts;
  for (const Ref<Paragraph>& paragraph : paragraphs) texts.push_back(paragraph->ToString());
  return texts;
}

class QuestionViewTest : public testing::Test {
 protected:
  void SetUp() override {
    _story = _app.OpenFixtureStory();
    _app.GoTo(VeskPage::StoryTest);
  }

  // The position of the type in the test's list serves as the page number. A type that is not in
  // the list would give the list's size, one past its last index, so pass only types the test
  // contains.
  void Ask(QuestionType type) {
    const std::vector<QuestionType> types = Vesk::Test::QuestionTypes();
    const auto index = std::ranges::find(types, type) - types.begin();
    _app.Screen<StoryView>()->ShowPage(static_cast<int>(index), TransitionType::PageTurn);
    _app.Settle();
  }

  // Looks at the right choice alone, and a single word with an icon is enough for true.
  bool ShowsPictures() const {
    const auto hasPicture = [](const auto& word) { return static_cast<bool>(word->Icon()); };
    return std::ranges::any_of(_app.RightChoice()->Segments(), hasPicture);
  }

  Testing::ReadingApp _app;
  Ref<Story> _story;
};

TEST_F(QuestionViewTest, TheQuestionIsReadAndThenEachChoice) {
  for (const QuestionType type : {SequenceNext, LiteralRecall}) {
    Ask(type);
    // The expected order is the question's first text, then the radios in the order the page holds
    // them.
    std::vector expected{_app.Asked()->First()};
    expected.insert(expected.end(), _app.Asked()->Radios().begin(), _app.Asked()->Radios().end());
    EXPECT_EQ(_app.ListenFor(30), expected) << NameOf(type);
    EXPECT_FALSE(_app.Asked()->HasAnswer());
  }
}

TEST_F(QuestionViewTest, ChoicesAreNotReadAfterAPickOrWhenThatIsUnwanted) {
  Ask(Setting);
  _app.Pick("A school.");
  _app.Pick("A beach.");
  // Listening starts after the second pick, so a single entry shows both that the earlier pick is
  // no longer read and that the remaining choices are left unread.
  EXPECT_THAT(_app.ListenFor(15), ElementsAre(_app.Choice("A beach.")));
  EXPECT_FALSE(_app.Choice("A school.")->Selected());

  _app.Prefs().PrefAutoReadChoices()->SetValue(false);
  Ask(Problem);
  EXPECT_THAT(_app.ListenFor(15), SizeIs(1));

  // The preference goes back on first, so that single-switch scanning is the only thing left to
  // hold the choices back.
  _app.Prefs().PrefAutoReadChoices()->SetValue(true);
  _app.UseSwitches(ScanType::SingleSwitch);
  Ask(Solution);
  EXPECT_THAT(_app.ListenFor(15), SizeIs(1));
}

TEST_F(QuestionViewTest, APickSilencesTheNarratorsPrompt) {
  Ask(Setting);
  // The tap has to land while the prompt is speaking, or it would prove nothing about cutting it
  // off.
  _app.WaitFor([&] { return _app.Speaking() == _app.Asked()->First(); });
  EXPECT_THAT(_app.Playing(), ElementsAre("tovinQuestions - audio.mp3"));
  _app.Tap(_app.Choice("A park.")->PlayButton());
  // The prompt and the story play from different files, so the file name tells them apart.
  // ElementsAre allows exactly one sound, so the prompt must have stopped.
  EXPECT_THAT(_app.Playing(), ElementsAre("The Lost Kite - audio.mp3"));
}

TEST_F(QuestionViewTest, OmittedPicturesAreBackForTheNextStudent) {
  _app.Prefs().PrefOmitSymbols()->SetValue(true);
  Ask(Application);
  // With the preference on, this type keeps its pictures while the next one loses them.
  EXPECT_TRUE(ShowsPictures());
  Ask(Setting);
  EXPECT_FALSE(ShowsPictures());
  _app.Pick("A park.");
  _app.Click(_app.Next());
  EXPECT_TRUE(_app.Main().IsCorrect(Setting));

  _app.Prefs().PrefOmitSymbols()->SetValue(false);
  // The same question is asked again, so this fails if leaving out the pictures had removed them
  // from the story for good.
  Ask(Setting);
  EXPECT_TRUE(ShowsPictures());
}

TEST_F(QuestionViewTest, TheSupportQuestionSpeaksOnlyOfTheOpinionHeld) {
  const auto wording = [&] {
    return TextsOf(QuestionView::ProcessQuestion(*_app.Screen<StoryView>(), SupportOpinion, true));
  };
  const auto hold = [&](const std::string& id) {
    // The choice is cloned so that SetId changes a copy and not the story's own choice. The text
    // is the same in every call, and only the id steers the wording.
    const Ref<Paragraph> opinion = _story->GetQuestion(Opinion)->GetChoice(0)->Clone();
    opinion->SetId(id);
    _app.Main().SetAnswered(Opinion, opinion);
  };
  const auto forA = ElementsAre("You think Mia was careful.", "Which fact shows that?");

  // No opinion has been answered yet. The missing id is logged and the wording falls back to that
  // of choice A.
  _app.ExpectLog("Opinion missing choice id!");
  EXPECT_THAT(wording(), forA);
  hold("B");
  EXPECT_THAT(wording(), ElementsAre("You think Mia was not careful. Which fact shows that?"));
  // A lowercase id counts like an uppercase one, and the wording for B does not linger.
  hold("a");
  EXPECT_THAT(wording(), forA);
}

TEST_F(QuestionViewTest, TheHintsParagraphTakesThePlaceOfTheChoices) {
  Ask(Inferential);
  ASSERT_TRUE(_app.Asked()->ShowHint());
  EXPECT_TRUE(_app.ShowsTextWith("wiped"));
  EXPECT_FALSE(_app.ShowsTextWith("Sleepy"));
  _app.Asked()->HideHint();
  EXPECT_FALSE(_app.ShowsTextWith("wiped"));
  EXPECT_TRUE(_app.ShowsTextWith("Sleepy"));

  Ask(MainIdea);
  // A question without hints answers false, where the one above answered true.
  EXPECT_FALSE(_app.Asked()->ShowHint());
}

TEST_F(QuestionViewTest, AVocabularyQuestionOffersTheWordsAndSparesTheGlossary) {
  const Ref<Glossary>& glossary = _story->GetGlossary();
  const Ref<GlossaryEntry> gust = glossary->GetEntry("gust");
  const std::vector entries{glossary->GetEntry("kite"), gust, glossary->GetEntry("ladder")};
  const Ref<Vocabulary>& words = StoryResources::Instance()->GetVocabulary();

  // With no earlier question to follow, the entry is asked for by its name. Passing that question
  // in below makes the next one ask by meaning.
  const auto byName = Make<VocabQuestion>(gust, nullptr, words, entries, false);
  EXPECT_EQ(byName->ToString(), "Touch ___");
  EXPECT_EQ(byName->Answer()->Id(), "gust");
  EXPECT_THAT(TextsOf(byName->GetChoices()),
              testing::UnorderedElementsAre("kite", "gust", "ladder"));

  const auto byMeaning = Make<VocabQuestion>(gust, byName, words, entries, false);
  EXPECT_EQ(byMeaning->ToString(), gust->Definition()->ToString());
  // The definition served as the question's text, yet the glossary's own first word must not have
  // turned bold.
  EXPECT_FALSE(gust->Definition()->GetPhrase(0)->GetWord(0)->Bold());
}

TEST_F(QuestionViewTest, EachOpenedBookBringsItsOwnPromptsAndDropsTheLast) {
  const Ref<AltText> first = _app.Main().GetAltText();
  // Casting each number to a key relies on the enum running without gaps from 0 to TheSolutionWas.
  for (int key = 0; key <= static_cast<int>(AltTextKey::TheSolutionWas); ++key) {
    EXPECT_TRUE(first->GetParagraph(static_cast<AltTextKey>(key))) << key;
  }

  _app.OpenStory("The Loose Bolt");
  // The reference held since before the second book was opened is what allows the old prompts to
  // be checked after the app has dropped them.
  EXPECT_TRUE(first->Destroyed());
  EXPECT_EQ(_app.Main().GetAltText()->GetSound()->Filename(), "lessaQuestions - audio.mp3");

  _app.ExpectLog("AltText.GetKey missing id: TheMainIdeaIs");
  EXPECT_THROW(AltText::GetKey("TheMainIdeaIs"), std::invalid_argument);
}

}  // namespace
}  // namespace Vesk
