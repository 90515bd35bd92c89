#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "controls/button.h"
#include "controls/options/drop_list.h"
#include "plexa/auth.h"
#include "reports/printed_pdf.h"
#include "reports/seeded_usage.h"
#include "reports/usage/plexa_usage_dialog.h"
#include "reports/usage/usage_dialog.h"
#include "support/file_faults.h"
#include "support/test_app.h"
#include "support/test_cloud.h"

namespace Testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> Entries(const Ref<DropList>& list) {
  std::vector<std::string> texts;
  for (const DropListData& entry : list->GetData()) texts.push_back(entry.ToString());
  return texts;
}

std::string MonthShown(const Ref<UsageBrowser>& dialog) {
  return dialog->YearList()->SelectionText() + "-" + dialog->MonthList()->SelectionText();
}

TEST(UsageGraph, ScalesToTheNextFullHour) {
  const std::tuple<int, int, const char*> cases[] = {
      {0, 1, "Minutes"}, {59, 1, "Minutes"}, {119, 2, "Minutes"}, {120, 3, "Hours"}};
  for (const auto& [minutes, hours, caption] : cases) {
    UsageGraph graph(31);
    graph.Add(1, 0, minutes);
    EXPECT_EQ(graph.ScaleHours(), hours);
    EXPECT_EQ(graph.AxisCaption()->Text(), caption);
  }
}

TEST(UsageDialog, TotalsAMonthForEverybodyOrOneUser) {
  TestApp app;
  SeedUsage(2020, 2,
            {{"Ann", 3, 540, 605},
             {"Ben,Ann", 10, 600, 780},
             {"Ben", 29, 500, 501},
             {"Ben", 12, 700, 100}});
  const auto dialog = app.Show<UsageDialog>();
  app.SaveScreenshot("usage");
  EXPECT_THAT(Entries(dialog->UserList()), ElementsAre("(all)", "Ann", "Ben"));
  EXPECT_TRUE(app.Shows("Total time: 4:06"));
  const Engine::Rgba onTenthDay = app.ColorAt({600, 500});
  EXPECT_GT(onTenthDay.b, 2 * onTenthDay.r);

  app.Click(dialog->UserList());
  app.Click("Ben");
  EXPECT_TRUE(app.Shows("Total time: 3:01"));
}

TEST(UsageDialog, StepsAcrossYearsAndDeletesMonths) {
  TestApp app;
  for (const auto& [year, month] : {std::pair{2019, 11}, {2020, 1}, {2020, 5}}) {
    SeedUsage(year, month, {{"Ann", 1, 0, month}});
  }
  const auto dialog = app.Show<UsageDialog>();
  EXPECT_THAT(Entries(dialog->UserList()), ElementsAre("Ann"));
  EXPECT_FALSE(dialog->NextButton()->Visible());
  app.Click(dialog->PreviousButton());
  app.Click(dialog->PreviousButton());
  EXPECT_TRUE(app.Shows("Total time: 0:11"));
  EXPECT_FALSE(dialog->PreviousButton()->Visible());
  app.Click(dialog->NextButton());
  EXPECT_EQ(MonthShown(dialog), "2020-01");

  app.Click("Delete");
  app.Click("No");
  app.ExpectLog("Failed to delete the usage of 2020-01");
  {
    const FileFaults faults(0, FileFaults::Extent::FromThenOn);
    app.Click("Delete");
    app.Click("Yes");
  }
  EXPECT_EQ(MonthShown(dialog), "2020-01");
  for (const std::string month : {"2020-01", "2020-05", "2019-11"}) {
    app.Click("Delete");
    EXPECT_TRUE(app.Shows("Are you sure you want to delete " + month + "?"));
    app.Click("Yes");
  }
  EXPECT_FALSE(Usage::HasUsageData());
  EXPECT_TRUE(app.Shows("No Results"));
  EXPECT_EQ(MonthShown(dialog), "-");
}

class PlexaUsageDialogTest : public ::testing::Test {
 protected:
  void AddUse(int year, const std::string& studentId, int minutes) {
    cloud.AddRow("usage", {{"plexa_id", teacher},
                           {"year", year},
                           {"month", 3},
                           {"day", 9},
                           {"student_id", studentId},
                           {"start", 0},
                           {"stop", minutes}});
  }

  Ref<PlexaUsageDialog> Open() { return app.Show<PlexaUsageDialog>(cloud.SignIn("mr-li", "pw")); }

  TestCloud cloud;
  TestApp app;
  const std::string teacher = cloud.AddTeacher("mr-li", "pw", "li@school.org");
};

TEST_F(PlexaUsageDialogTest, TellsNamesakesApartAndPrintsTheMonth) {
  AddUse(2020, cloud.AddStudent(teacher, "sam"), 10);
  AddUse(2020, cloud.AddStudent(teacher, "sam"), 20);
  AddUse(2020, "shared", 30);
  AddUse(2020, "", 5);
  cloud.Reply("GetSharedStudents", R"({"student_id":"shared","username":"sam"})");
  const auto dialog = Open();
  app.WaitForText("Total time: 1:05");
  app.SaveScreenshot("plexa-usage");
  EXPECT_THAT(Entries(dialog->UserList()), ElementsAre("(all)", "(guest)", "sam", "sam2", "sam3*"));

  const Viewer viewer;
  app.Click("Print");
  EXPECT_THAT(PagesOf(viewer.WaitForOpening(app)),
              ElementsAre(AllOf(HasSubstr("Total time: 1:05"), HasSubstr("Year: 2020"))));
}

TEST_F(PlexaUsageDialogTest, DropsALateReplyForTheSameMonthOfAnotherYear) {
  AddUse(2021, "", 21);
  AddUse(2020, "", 20);
  cloud.Reply("GetSharedStudents", "Success");
  cloud.Reply("GetUsageYearsEmail", "{\"year\":2021}\n{\"year\":2020}\n");
  const auto dialog = Open();
  app.WaitFor([&] { return MonthShown(dialog) == "2021-03"; });
  dialog->YearList()->SetSelection(1);
  app.WaitForText("Total time: 0:20");
  app.AdvanceSeconds(2);
  EXPECT_TRUE(app.Shows("Total time: 0:20"));
  EXPECT_THAT(Entries(dialog->UserList()), ElementsAre("(guest)"));
}

}  // namespace
}  // namespace Testing
