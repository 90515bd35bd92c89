/*
 * Opens the user's guide and turns through its pages, checking that one point on each shows the
 * title band's navy, which a blank page would not.
 */
#include <gtest/gtest.h>

#include "controls/dialogs/pdf_dialog.h"
#include "controls/zoomable_sprite.h"
#include "resources/pdf_resource.h"
#include "support/vesk_app.h"

namespace Testing {
namespace {

TEST(UsersGuide, EveryPageIsDrawnInTheViewer) {
  constexpr Engine::Vector2 OnTheTitleBand{684, 100};
  constexpr Engine::Rgba Navy{4, 61, 93, 255};

  VeskApp app;
  app.Send(Window::Command::UsersGuide());
  const auto viewer = app.WaitFor<PdfDialog>();
  for (int page = 0; page < app.Main().UsersGuide()->PngPages(); ++page) {
    viewer->SetPage(page);
    app.Settle();
    // The viewer counts pages from zero, screenshot names and failure messages from one.
    app.SaveScreenshot("guide-" + std::to_string(page + 1));
    EXPECT_EQ(app.ColorAt(OnTheTitleBand), Navy) << "page " << page + 1;
  }
}

}  // namespace
}  // namespace Testing
