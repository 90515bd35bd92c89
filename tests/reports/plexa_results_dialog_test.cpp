/*
 * Fills the server with three results for one student, then views and deletes them through the
 * dialog, checking the screen and the rows left.
 */
#include "reports/cloud/plexa_results_dialog.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "plexa/plexa_utils.h"
#include "reports/results/view_results_dialog.h"
#include "support/linked_app.h"

namespace Testing {
namespace {

TEST(PlexaResultsDialog, ViewsAndDeletesTheServersRecords) {
  TestCloud cloud;
  LinkedApp app(cloud);
  const Ref<UserIcon> ann = app.AddStudent("Ann");
  // The first pair is spelt out because the type of the whole list is deduced from it.
  for (const auto& [activity, score] :
       {std::pair{"Reading", 87.9}, {"Writing", 50.0}, {"Writing", 25.0}}) {
    cloud.AddRow("results", {{"software_id", "TEST"},
                             {"student_id", ann->PlexaStudentId()},
                             {"date", PlexaUtils::ToSql(DateTime::UtcNow())},
                             {"activity", activity},
                             {"category", "Unit/Lesson"},
                             {"score", score}});
  }
  app.Show<PlexaResultsDialog>(ann, "TEST");
  // The score 87.9 is cut to 87, not rounded to 88.
  app.Click("87%");
  app.SaveScreenshot("plexa-results");
  app.Click("View");
  app.WaitFor<ViewResultsDialog>()->Close();

  app.Click("Writing");
  // Cancelling must keep the results. Confirming deletes both for Writing and leaves the one for
  // Reading, which shows that the chosen activity limits it.
  app.Click("Delete All");
  app.Click("Cancel");
  EXPECT_TRUE(app.Shows("50%"));
  app.Click("Delete All");
  app.Click("OK");
  app.WaitFor([&] { return cloud.Rows("results").size() == 1; });
  EXPECT_EQ(cloud.Rows("results")[0].at("activity"), "Reading");

  app.Click("Reading");
  app.Click("87%");
  app.Click("Delete");
  app.Click("OK");
  EXPECT_TRUE(app.Shows("No Results"));
  app.WaitFor([&] { return cloud.Rows("results").empty(); });
}

}  // namespace
}  // namespace Testing
