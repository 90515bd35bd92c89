/*
 * Checks the two ways of printing: Print, which draws a page when the print service asks for it,
 * and WebPrint, which writes a web page and opens it with xdg-open.
 */
#include <gmock/gmock.h>

#include "engine/image/texture.h"
#include "reports/print/native_printing.h"
#include "reports/print/print.h"
#include "reports/print/web_print.h"
#include "resources/text_resource.h"
#include "support/fake_program.h"
#include "support/test_app.h"

namespace Testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST(Print, FinishesOnlyWhenTheServiceHasAskedForTheLastPage) {
  TestApp app;
  const CommandInfo finished = CommandInfo::New();
  // Shared with the lambda, so the list lives as long as whichever of the two goes last.
  const auto pages = std::make_shared<std::vector<int>>();
  const auto draw = [pages](PrintPage&, int index) { pages->push_back(index); };
  Make<Print>(app.GetWindow(), Make<TextResource>("Job"), PrintMode::Portrait, draw, finished, 2);
  for (const int page : {0, 1}) {
    app.Step();
    // Checked before the callback for each page, so even after page 0 the job must still be
    // waiting for page 1.
    EXPECT_TRUE(app.Dispatched(finished).empty());
    NativePrinting::OnCallback(page, 0, 0, 600, 800);
  }
  app.WaitForCommand(finished);
  EXPECT_THAT(*pages, ElementsAre(0, 1));
}

TEST(WebPrint, WritesAPageThatNoTextCanBreakOutOf) {
  TestApp app;
  const FakeProgram opener("xdg-open");
  WebPrint job("<b>&", 800, 600, 8, 6, 2);
  // Pages count from 0 here and from 1 in the file, so this one becomes page2.
  job.SetPage(1);
  // The title, text and font all try to end the string or script they are written into. The text's
  // y comes out as 12, the 2 given plus the size of 10.
  job.DrawString("</script>\"\n", 1, 2, "\");alert(1);//", 10, false, Color(255, 128, 0));
  const float points[] = {1, 2.5};
  job.DrawPolygon(points, points, false, Colors::Black, 0, Colors::Red);
  // A 40 by 20 picture that keeps its shape in a 10 by 10 box becomes 10 by 5, centred with (10 -
  // 5) / 2 = 2.5 above it.
  EXPECT_TRUE(job.DrawImage(Engine::Texture(40, 20), {0, 0, 10, 10}, true));
  job.FinishAndPrint(false);

  const std::string file = app.DataFolder() / WebPrint::Filename;
  app.WaitFor([&] { return opener.Arguments() == "file://" + file + "\n"; }, 36000);
  EXPECT_THAT(
      Files::Read(file),
      AllOf(
          HasSubstr("<title>&lt;b&gt;&amp;</title>"), HasSubstr("<canvas id=\"page2\""),
          HasSubstr(
              R"js(drawText(ctx, 1, 12, "<\/script>\"\n", "10px \");alert(1);//", "#FF8000");)js"),
          HasSubstr("ctx.moveTo(1,1);\nctx.lineTo(2.5,2.5);\nctx.closePath();\ndrawImage"),
          EndsWith("\", 0, 2.5, 10, 5);\n</script>\n")));
}

}  // namespace
}  // namespace Testing
