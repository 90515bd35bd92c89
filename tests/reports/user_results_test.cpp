#include "reports/results/lists/user_results.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "controls/button.h"
#include "controls/lists/scroll_list.h"
#include "data/sample_run.h"
#include "data/store/xml_data_repository.h"
#include "printed_pdf.h"
#include "reports/results/view_results_dialog.h"
#include "resources/media/sound.h"
#include "sample_records.h"
#include "support/test_content.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class ResultsLists : public testing::Test {
 protected:
  /// Gives the text of the record's row.
  std::string Store(const std::string& activity, const std::string& category, int day) {
    const Ref<Results> record = ScoredRecord(ann, activity, category, day);
    record->Save(/*setTime=*/false);
    return record->GetDateString(/*withTime=*/true);
  }

  std::string StoreVoice(int day) {
    const auto record = Make<Results>(ann, "Veskora", "Reading");
    record->SetResultType(Results::DataType::Voice);
    record->SetStartTime(DateTime(2024, 3, day, 9, 0, 0));
    for (const std::string word : {"kite", "wind"}) {
      const std::string id = word + std::to_string(day);
      const std::filesystem::path file = *XmlDataRepository::GetVoiceFilename(id);
      Files::CreateFolders(file.parent_path());
      Files::Write(file, Files::Read(content.AddTone("bundles/tone.wav", 1)));
      record->AddSound(word, nullptr)->SetFileIdentifier(id);
    }
    record->Save(/*setTime=*/false);
    return record->GetDateString(/*withTime=*/true);
  }

  /// The rows of the top-most list, each behind a blank for every node above it.
  std::vector<std::string> Tree() const {
    const auto list = app.Find<ScrollList>();
    std::vector<std::string> rows;
    for (int index = 0; index < list->Count(); ++index) {
      const Ref<ScrollListItem> row = list->Item(index);
      rows.push_back(std::string(row->TreeLevel() - 1, ' ') + row->Display());
    }
    return rows;
  }

  bool IsActive(const std::string& caption) const { return app.Find<Button>(caption)->Active(); }
  size_t StoredCount() const { return XmlDataRepository::GetResults(ann).size(); }

  TestContent content;
  Viewer viewer;
  TestApp app;
  Ref<UserIcon> ann = app.SignIn("Ann");
};

TEST_F(ResultsLists, GroupsByActivityOrByDate) {
  const std::string nested = Store("Kites", "Unit/Wind", 1);
  const std::string older = Store("Wind", "", 1);
  const std::string newer = Store("Wind", "", 2);
  app.Show<UserResults>();
  EXPECT_FALSE(app.Shows("Voice"));
  EXPECT_THAT(Tree(), ElementsAre("Kites", " Unit", "  Wind", "   " + nested, "Wind", " " + newer,
                                  " " + older));
  app.Click(newer);
  app.SaveScreenshot("results-list");

  app.Click("Sort by date");
  app.SaveScreenshot("results-by-date");
  EXPECT_THAT(Tree(), ElementsAre("3/2/2024", " 2:05 PM", "3/1/2024", " 2:05 PM", " 2:05 PM"));
  EXPECT_TRUE(app.Shows("Kites - Unit/Wind - 2:05 PM - 66%"));
  EXPECT_FALSE(IsActive("View"));
}

TEST_F(ResultsLists, ViewsAndPrintsTheSelectedRecord) {
  const std::string row = Store("Kites", "", 1);
  app.Show<UserResults>();
  app.Click(row);
  app.Click("Print");
  EXPECT_THAT(PagesOf(viewer.WaitForOpening(app)).at(0), testing::HasSubstr("The box kite"));

  app.Click(row);
  app.WaitForText("The box kite");
  app.Click("OK");
  EXPECT_FALSE(app.Find<ViewResultsDialog>());
  app.Click("OK");
  EXPECT_FALSE(app.Find<UserResults>());
}

TEST_F(ResultsLists, TheLastOfManyRunsIsShownSelectedAndPrintedAtTheEndOfTheList) {
  StoreManyRuns(ann, 300);
  app.Show<UserResults>();
  const auto list = app.Find<ScrollList>();
  const Ref<ScrollListItem> last = list->Item(list->Count() - 1);
  const auto record = last->Info().AsObject<Results>();
  ASSERT_TRUE(record);
  EXPECT_FALSE(app.Shows(last->Display()));

  const Point middle = app.Locate(list);
  app.TurnWheel({middle.X, middle.Y}, {0, 1000});
  app.Click(last->Display());
  EXPECT_EQ(list->SelectedItem(), last);
  EXPECT_TRUE(app.Shows(record->GetScoreString()));
  app.SaveScreenshot("results-list-end");
  app.Click("Print");
  EXPECT_THAT(PagesOf(viewer.WaitForOpening(app)).at(0),
              testing::HasSubstr(record->GetDateString(/*withTime=*/false)));
}

TEST_F(ResultsLists, DeletesAfterAskingAndLeavesNoEmptyNodes) {
  const std::string single = Store("Boats", "Unit/Sails", 1);
  Store("Kites", "Part 1", 2);
  Store("Kites", "Part 2", 3);
  app.Show<UserResults>();

  app.Click("Kites");
  EXPECT_FALSE(IsActive("Delete"));
  app.Click("Delete All");
  app.Click("Cancel");
  EXPECT_EQ(StoredCount(), 3u);
  app.Click("Delete All");
  app.Click("OK");
  EXPECT_EQ(StoredCount(), 1u);

  ASSERT_EQ(app.Find<ScrollList>()->SelectedItem()->Display(), single);
  app.Click("Delete");
  EXPECT_TRUE(app.Shows("Are you sure you want to delete: " + single + "?"));
  app.Click("OK");
  EXPECT_EQ(StoredCount(), 0u);
  EXPECT_THAT(Tree(), ElementsAre("No Results"));
  app.Click("No Results");
  for (const char* caption : {"View", "Print", "Delete", "Delete All"}) {
    EXPECT_FALSE(IsActive(caption)) << caption;
  }
}

TEST_F(ResultsLists, PlaysEachRecordingAndThenItsMatchInTheComparison) {
  const std::string first = StoreVoice(1);
  const std::string second = StoreVoice(2);
  app.Show<UserResults>();
  app.Click("Voice");
  app.Click(first);
  app.Click("Compare");
  EXPECT_TRUE(app.Shows("Compare to " + first));
  app.Click(second);
  app.SaveScreenshot("results-voice");

  app.Tap("Play");
  const auto lists = app.FindAll<ScrollList>();
  ASSERT_EQ(lists.size(), 2u);
  for (const auto& [list, id] : {std::pair{0, "kite2"}, {1, "kite1"}, {0, "wind2"}, {1, "wind1"}}) {
    app.WaitFor([&] {
      const Ref<ScrollListItem> row = lists[list]->SelectedItem();
      const auto recording = row ? row->Info().AsObject<ResultSound>() : nullptr;
      return recording && recording->FileIdentifier() == id;
    });
  }

  app.Click("Compare");
  EXPECT_EQ(app.FindAll<ScrollList>().size(), 1u);
}

TEST_F(ResultsLists, ARecordingsRowTakesTapsOnItsTextAndOnItsButton) {
  StoreVoice(1);
  const auto dialog = app.Show<UserResults>();
  app.Click("Voice");
  app.Click("wind");
  const auto recording = app.Find<ScrollList>()->SelectedItem()->Info().AsObject<ResultSound>();
  EXPECT_EQ(recording->Text(), "wind");

  app.Click(app.Find<NativeSprite>("wind")->MovingWith()->ChildElements().back());
  EXPECT_TRUE(recording->Load(*dialog)->IsPlaying());
}

}  // namespace
}  // namespace Testing
