// What a story's file may hold, or lack, that the fixture story does not.

#include <gmock/gmock.h>

#include "app/reading/screens/preview.h"
#include "app/shell/screens/book_launcher.h"
#include "base/paths.h"
#include "reading_app.h"
#include "support/temp_folder.h"

namespace Vesk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Relative to the content folder, so that it finds both the original file and the place of its
// changed copy.
constexpr const char* StoryFile = "bundles/Veskora Shared/Stories/The Lost Kite/The Lost Kite.xml";

/// Links everything under `from` into `to`, but for one file, whose folders become real ones.
void LinkAllBut(const fs::path& file, fs::path from, fs::path to) {
  // Goes down the path one step at a time, linking all neighbours of the step and leaving out the
  // step itself. At the first level everything but "bundles" is linked, and the next round makes
  // "bundles" a real folder. The last step is the file, which stays absent: a link there would let
  // a later save write through to the original.
  for (const fs::path& step : file) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      const fs::path name = entry.path().filename();
      if (name != step) fs::create_symlink(entry.path(), to / name);
    }
    from /= step;
    to /= step;
  }
}

// Each case edits the story's XML in memory and then calls Open, which writes it out and loads it.
// Edits made after Open do not reach the app.
class StoryVariantsTest : public testing::Test {
 protected:
  // The content path is static and outlives the fixture, so it must not stay on the temporary
  // folder.
  void TearDown() override { Paths::SetContent({}); }

  pugi::xml_node Item(const char* type) const {
    return Root().child("activities").find_child_by_attribute("item", "class", type);
  }
  pugi::xml_node Root() const { return _story->document_element(); }

  /// Gives the prediction a child with the words of another question.
  void AddToPrediction(const char* name, const char* wordsOf) const {
    // If no item has the class in wordsOf, pugixml copies nothing and reports no error, so a
    // misspelt name leaves the story unchanged.
    Item("prediction").append_copy(Item(wordsOf).child("question")).set_name(name);
  }

  void Open() {
    // Paths::Content() must still name the original folder here, so the switch comes last, after
    // the links and the changed file are in place. The source is made absolute because a relative
    // link target would be resolved from the link's own folder.
    LinkAllBut(StoryFile, fs::absolute(Paths::Content()), _content.Path());
    Xml::Save(_content / StoryFile, *_story);
    Paths::SetContent(_content.Path());
    _app.OpenFixtureStory();
  }

  Testing::TempFolder _content;
  Testing::ReadingApp _app;
  XmlDocument _story = Xml::Load(Paths::Content() / StoryFile);
};

TEST_F(StoryVariantsTest, APreviewNumberOutOfRangeShowsTheStepsOwnPage) {
  Root().attribute("preview") = "3, 9";
  Open();
  _app.GoTo(VeskPage::StoryPreview);
  int step = 0;
  // The preview moves on by itself, so each round only waits for the next page index and checks
  // how its text begins.
  for (const char* start : {"Next,", "First,", "Next,", "Leo"}) {
    _app.WaitFor([&] { return _app.Screen<Preview>()->Page() == step; });
    EXPECT_THAT(_app.Page()->First()->ToString(), testing::StartsWith(start)) << step;
    ++step;
  }
}

TEST_F(StoryVariantsTest, APreviewWithoutAPredictionReturnsToTheTitlePage) {
  Root().child("activities").remove_child(Item("prediction"));
  // Two messages are expected, one about parsing the story and one from the preview, and both are
  // announced before Open.
  _app.ExpectLog("Story.ParseTest missing question type: Prediction");
  _app.ExpectLog("Preview skips a missing question type");
  Open();
  _app.GoTo(VeskPage::StoryPreview);
  _app.WaitFor<BookLauncher>();
}

TEST_F(StoryVariantsTest, AQuestionsOwnTextIsReadBetweenThePromptAndTheChoices) {
  AddToPrediction("question", "inferential");
  Open();
  _app.GoTo(VeskPage::StoryPreview);
  _app.WaitFor<QuestionView>();

  const auto heard = _app.ListenFor(30);
  // The five are the prompt, the added text and three choices.
  ASSERT_THAT(heard, SizeIs(5));
  EXPECT_THAT(heard[0]->ToString(), testing::Not(HasSubstr("think")));
  EXPECT_THAT(heard[1]->ToString(), HasSubstr("feel"));
  for (size_t i = 1; i < heard.size(); ++i) {
    // Each text must start below the bottom of the one before, so the added text overlaps nothing.
    EXPECT_GT(heard[i]->Y(), heard[i - 1]->Bounds().Bottom());
  }
}

TEST_F(StoryVariantsTest, AWrongPredictionIsAskedAgainInTheStorysOwnWords) {
  AddToPrediction("youPredicted", "analysis");
  AddToPrediction("altQuestion", "inferential");
  Open();
  const auto question = _app.Main().CurrentStory()->GetQuestion(QuestionType::Prediction);
  // Takes choice 0 unless that is the right one, and then choice 1.
  const int wrong = question->IsCorrect(question->GetChoice(0)) ? 1 : 0;
  _app.Main().SetAnswered(QuestionType::Prediction, question->GetChoice(wrong));

  _app.GoTo(VeskPage::StoryPredictionTest);
  const std::string narration = "The Lost Kite - audio.mp3";
  // The same file appears twice because it stopped and started again between two sounds. The text
  // that ends the wait is not counted, as the condition is tested before the sounds are noted.
  EXPECT_THAT(_app.SoundsUntil([&] { return static_cast<bool>(_app.Speaking()); }),
              ElementsAre(narration, narration));
  EXPECT_THAT(_app.Speaking()->ToString(), HasSubstr("feel"));
  EXPECT_THAT(_app.ListenFor(30), SizeIs(3));
}

}  // namespace
}  // namespace Vesk
