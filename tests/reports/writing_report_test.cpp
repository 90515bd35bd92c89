#include <gmock/gmock.h>

#include "data/tree/results.h"
#include "printed_pdf.h"
#include "reports/results/view_results_dialog.h"
#include "support/writing_student.h"

namespace Testing {
namespace {

using testing::HasSubstr;

/// So that it does not matter where a line was broken.
std::string WithoutSpace(std::string text) {
  std::erase_if(text, [](char character) { return character == ' ' || character == '\n'; });
  return text;
}

void ExpectEveryLine(const ResultGroup& group, const std::string& printed) {
  for (const Ref<ResultItem>& item : group.Items()) {
    if (const auto inner = item.As<ResultGroup>()) {
      ExpectEveryLine(*inner, printed);
    } else {
      EXPECT_THAT(printed, HasSubstr(WithoutSpace(Replace(item->Text(), "-- ", ""))));
    }
  }
}

TEST(WritingReport, TheTeacherFindsAStudentsRunAndPrintsAllOfIt) {
  const Viewer viewer;
  VeskApp app;
  app.OpenStory("Radio Nine");
  app.GoTo(VeskPage::StoryWrite);
  WritingStudent(app).WriteUntil(WritingPages::Read);
  const Ref<Results> record = app.StoredResults().at(0);

  app.GoTo(VeskPage::Results);
  app.SaveScreenshot("results-after-writing");
  EXPECT_TRUE(app.Shows("Score: 100%"));
  app.Click("OK");

  app.Main().UserManagement();
  app.Click("Results");
  app.Click(record->GetDateString(/*withTime=*/true));
  app.SaveScreenshot("results-of-writing");
  app.Click("View");
  ASSERT_TRUE(app.Find<ViewResultsDialog>());
  app.Click("Print");

  const std::string printed = WithoutSpace(Join(PagesOf(viewer.WaitForOpening(app)), ""));
  EXPECT_THAT(printed, testing::AllOf(HasSubstr("Ann"), HasSubstr("100%")));
  ExpectEveryLine(*record, printed);
}

}  // namespace
}  // namespace Testing
