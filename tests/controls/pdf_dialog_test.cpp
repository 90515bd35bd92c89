#include "controls/dialogs/pdf_dialog.h"

#include <gmock/gmock.h>

#include "controls/button.h"
#include "controls/zoomable_sprite.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "resources/pdf_resource.h"
#include "resources/resource_file.h"
#include "resources/text_resource.h"
#include "support/test_app.h"
#include "support/test_content.h"
#include "ui/widgets/progress_dots.h"

namespace Quendry {
namespace {

Ref<PdfResource> Guide(int pages, bool copyright) {
  return Make<PdfResource>(Make<ResourceFile>("Resources"), "Help", "Guide.pdf", copyright, pages);
}

class WindowWithGuide : public Testing::TestWindow {
 public:
  Ref<PdfResource> UsersGuide() const override { return Guide(12, false); }
};

class PdfDialogTest : public testing::Test {
 protected:
  /// A page's picture has its index as its red.
  PdfDialogTest() {
    for (uint8_t page = 0; page < 12; ++page) {
      Engine::Texture picture(400, 300);
      picture.Fill({page, 200, 200, 255});
      // File names count from 1 with two digits, so index 0 is Guide_01.png and index 11 is
      // Guide_12.png.
      _content.Add(fmt::format("builtin/Help/Guide_{:02}.png", page + 1),
                   Engine::EncodePng(picture));
    }
    _app.Start<WindowWithGuide>();
  }

  Ref<PdfDialog> Open(int pages, bool copyright) {
    return _app.Show<PdfDialog>(Make<TextResource>("Guide"), Guide(pages, copyright));
  }

  // Works at every zoom level, because each picture is a single colour throughout.
  int PageShown() { return _app.ColorAt({684, 400}).r; }

  /// The arrow in the lower half of one side, while it is shown.
  Ref<Button> Arrow(bool right) {
    for (const Ref<Button>& button : _app.FindAll<Button>()) {
      // The window is 1368 by 768, so 684 and 384 are its middle. Null means that the arrow is
      // hidden, as on the first or last page.
      if (button->Y() > 384 && (button->X() > 684) == right) return button;
    }
    return nullptr;
  }
  Ref<Button> Left() { return Arrow(false); }
  Ref<Button> Right() { return Arrow(true); }

  Testing::TestContent _content;
  // Held back until the constructor has added the pictures and can name the window class to start.
  Testing::TestApp _app{Testing::notStarted};
};

TEST_F(PdfDialogTest, TheWindowsGuideIsPagedByArrowsSwipesAndDots) {
  _app.Send(Window::Command::UsersGuide());
  const Ref<PdfDialog> dialog = _app.WaitFor<PdfDialog>();
  EXPECT_TRUE(_app.Shows("User Guide"));
  EXPECT_FALSE(Left());
  // The two points lie equally far from the sides, 200 each, so they match when the page is
  // centred.
  EXPECT_EQ(_app.ColorAt({200, 400}), _app.ColorAt({1168, 400})) << "the page is off centre";

  _app.Click(Right());
  EXPECT_EQ(PageShown(), 1);
  _app.Drag({900, 400}, {400, 400});
  _app.Settle();
  EXPECT_EQ(PageShown(), 2);

  dialog->OnDotSelect(11);
  // A swipe to the left turns forward, and on the last page it must change nothing.
  dialog->OnSwipe(SwipeDirection::Left);
  EXPECT_EQ(PageShown(), 11);
  EXPECT_FALSE(Right());
  _app.Click(Left());
  EXPECT_EQ(PageShown(), 10);
}

TEST_F(PdfDialogTest, TheCopyrightPageLiesOutsideTheSequence) {
  const Ref<PdfDialog> dialog = Open(6, true);
  const Ref<ProgressDots> dots = _app.Find<ProgressDots>();
  // Six pages with index 1 set apart leave 0, 2, 3, 4 and 5 for the dots. Dot 1 therefore means
  // page 2, and dot 4 means page 5.
  EXPECT_EQ(dots->Max(), 5);

  _app.Click(Right());
  EXPECT_EQ(PageShown(), 2);
  EXPECT_EQ(dots->Current(), 1);
  _app.SaveScreenshot("pdf_dialog");
  _app.Click("©");
  EXPECT_EQ(PageShown(), 1);
  EXPECT_EQ(dots->Current(), -1);
  _app.Click(Left());
  EXPECT_EQ(PageShown(), 2);
  _app.Click(Left());
  EXPECT_EQ(PageShown(), 0);
  dialog->OnDotSelect(4);
  EXPECT_EQ(PageShown(), 5);
}

TEST_F(PdfDialogTest, ZoomStopsAtItsLimitsAndCarriesOver) {
  Open(3, false);
  const Ref<ZoomableSprite> viewer = _app.Find<ZoomableSprite>();
  const double fitted = viewer->ZoomLevel();
  // The fitted size is the smallest, so there is nothing to zoom out to yet.
  EXPECT_FALSE(_app.Find<Button>("-")->Active());

  _app.Click("+");
  _app.Click(Right());
  // One step multiplies the zoom by 1.2, and turning the page keeps it.
  EXPECT_DOUBLE_EQ(viewer->ZoomLevel(), fitted * 1.2);
  EXPECT_TRUE(_app.Find<Button>("-")->Active());
  // The count ends the loop even if the maximum is never reported.
  for (int i = 0; i < 20 && !viewer->AtMaxZoom(); ++i) _app.Click("+");
  EXPECT_FALSE(_app.Find<Button>("+")->Active());
}

TEST_F(PdfDialogTest, WithoutPagesItCanOnlyBeClosed) {
  _app.ExpectLog("PdfDialog only supports png pages");
  const Ref<PdfDialog> dialog = Open(0, true);
  dialog->OnSwipe(SwipeDirection::Left);
  // Only the closing button may be left, so the click below cannot land on another.
  ASSERT_EQ(_app.FindAll<Button>().size(), 1);
  _app.Click(_app.Find<Button>());
  EXPECT_TRUE(dialog->Destroyed());
}

}  // namespace
}  // namespace Quendry
