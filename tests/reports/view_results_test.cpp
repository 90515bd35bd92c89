#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "controls/button.h"
#include "controls/lists/scroll_box.h"
#include "data/queries/plexa_query_result.h"
#include "frame/scanning/scan_type.h"
#include "printed_pdf.h"
#include "reports/results/header.h"
#include "reports/results/plexa_header.h"
#include "reports/results/view_results_dialog.h"
#include "sample_records.h"
#include "support/linked_app.h"

namespace Testing {
namespace {

using testing::IsSupersetOf;

TEST(ResultHeader, WritesDurations) {
  EXPECT_EQ(Header::GetTimeString(0), std::nullopt);
  EXPECT_EQ(Header::GetTimeString(999), "0s");
  EXPECT_EQ(Header::GetTimeString(59'999), "59s");
  EXPECT_EQ(Header::GetTimeString(60'000), "1m 0s");
  EXPECT_EQ(Header::GetTimeString(3'605'000), "60m 5s");
}

TEST(ResultHeader, AveragesOnlyTimedGroupsAndFallsBackToCompletion) {
  TestApp app;
  const auto record = Make<Results>(nullptr, "Veskora", "Kites");
  for (const int milliseconds : {2000, 6000}) {
    const auto group = Make<ResultGroup>();
    group->SetTimeTaken(milliseconds);
    record->Append(group);
  }
  record->SetTimeTaken(9000);
  record->SetComplete(false);
  const auto view = app.Show<View>();
  Make<Header>(*view, 900)->SetResultData(record);
  app.Settle();
  EXPECT_THAT(app.VisibleTexts(), IsSupersetOf({"Avg Time: 4s", "incomplete"}));

  record->Append(Make<ResultItem>("A note"));
  record->SetScoreAlt("3 stars");
  Make<Header>(*view, 900)->SetResultData(record);
  app.Settle();
  EXPECT_THAT(app.VisibleTexts(), IsSupersetOf({"Total Time: 9s", "3 stars"}));
}

TEST(ResultHeader, LooksUpTheProductAndTheStudentOfAServerRow) {
  TestCloud cloud;
  LinkedApp app(cloud);
  cloud.AddRow("software", {{"software_id", "P1"}, {"title", "Story Time"}});
  PlexaResult row;
  row.software_id = "P1";
  row.student_id = cloud.AddStudent(cloud.TeacherId(), "Ann");
  row.date = DateTime(2024, 3, 9, 12, 0, 0);
  row.problems = 3;
  row.score = 66.67;
  Make<PlexaHeader>(*app.Show<View>(), 900)->SetResultData(Window::PlexaAuth(), row);
  app.WaitForText("Name: Ann");
  EXPECT_THAT(app.VisibleTexts(), IsSupersetOf({"Story Time", "Problems: 3", "Score: 66%"}));
}

TEST(ViewResults, ShowsEveryKindOfItemAndPrints) {
  const Viewer viewer;
  TestApp app;
  app.SignIn("Ann");
  const Ref<Results> record = ScoredRecord(nullptr);
  record->AddSound("Read aloud", nullptr);
  AddTable(*record);
  AddGraph(*record, ResultGraphType::Bar);
  AddGraph(*record, ResultGraphType::Line);
  record->SetTimeTaken(61'500);  // Adding moved the record's end to the present.
  app.Show<ViewResultsDialog>(record, /*forTeacher=*/true);
  app.SaveScreenshot("results-record");
  EXPECT_THAT(app.VisibleTexts(), IsSupersetOf({"Name: Ann", "Kites - Part 1", "The box kite",
                                                "Read aloud", "Who lost the kite?"}));

  app.Click(app.Find<NativeSprite>("Read aloud")->MovingWith()->ChildElements().back());
  EXPECT_TRUE(app.Shows("Missing or corrupt sound file"));
  app.Click("OK");

  const auto list = app.Find<ScrollBox>();
  list->SetContentFocus({0, list->Content()->Height() - 1, 1, 1}, false);
  app.WaitForText("Goal");
  app.SaveScreenshot("results-graph");

  app.Click("Print");
  EXPECT_THAT(PagesOf(viewer.WaitForOpening(app)).at(0), testing::HasSubstr("Ann"));
}

TEST(ViewResults, SurvivesOddGraphsAndTables) {
  TestApp app;
  const auto record = Make<Results>();
  AddOddities(*record);
  app.ExpectLog("VisualFactor table error!!");
  app.Show<ViewResultsDialog>(record, /*forTeacher=*/true);
  app.Click("OK");
  EXPECT_FALSE(app.Find<ViewResultsDialog>());
}

TEST(ViewResults, AStudentLeavesBySwitchAndTheCallerIsTold) {
  TestApp app;
  const Ref<Results> record = ScoredRecord(app.SignIn("Ann"));
  app.UseSwitches(ScanType::DoubleSwitch);
  const CommandInfo ok = CommandInfo::New();
  const CommandInfo cancel = CommandInfo::New();
  const CommandInfo finish = CommandInfo::New();
  app.Show<ViewResultsDialog>(record, false, nullptr, ok, nullptr, cancel)
      ->SetFinishCommand(finish);
  app.SaveScreenshot("results-student");

  app.ScanTo("Print");
  app.SelectWithSwitches("Cancel");
  EXPECT_FALSE(app.Find<ViewResultsDialog>());
  EXPECT_EQ(app.Dispatched(ok).size(), 0u);
  EXPECT_EQ(app.Dispatched(cancel).size(), 1u);
  EXPECT_EQ(app.Dispatched(finish).size(), 1u);
}

TEST(ViewResults, BuildsNothingWhenClosedBeforeTheRowArrives) {
  TestCloud cloud;
  LinkedApp app(cloud);
  PlexaResult stored;
  stored.student_id = cloud.AddStudent(cloud.TeacherId(), "Ann");
  const auto row = Make<PlexaQueryResult>(stored);
  cloud.Hold();
  row->View();
  app.WaitForText("Loading…");
  app.Find<ViewResultsDialog>()->Close();

  cloud.Release();
  app.WaitFor([&] { return row->IsLoaded(); });
  app.Settle();
  EXPECT_FALSE(app.Shows("Print"));
}

}  // namespace
}  // namespace Testing
