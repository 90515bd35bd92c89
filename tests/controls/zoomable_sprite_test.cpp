/*
 * Puts pictures into zoomable sprites and checks the zoom that follows from the fit, from direct
 * calls and from two-finger pinches. Add names a picture file after its width, so two pictures of
 * equal width but different height within one test would share a file.
 */
#include "controls/zoomable_sprite.h"

#include <gtest/gtest.h>

#include "engine/image/texture.h"
#include "engine/input/input.h"
#include "resources/embedded.h"
#include "support/test_app.h"
#include "support/test_content.h"

namespace Testing {
namespace {

struct ZoomableSpriteTest : testing::Test {
  Ref<ZoomableSprite> Add(int width, int height, BoundsFit fit) {
    const auto file = content.AddPicture(fmt::format("builtin/{}.png", width), width, height);
    return Make<ZoomableSprite>(*view, Make<SpriteResource>(file.string()), 500, 500, fit);
  }

  void Touch(double firstX, double secondX) {
    app.GetScene().GetInput().PostTouch(1, {firstX, 100});
    app.GetScene().GetInput().PostTouch(2, {secondX, 100});
    app.Step();
  }

  TestContent content;
  TestApp app;
  Ref<View> view = app.Show<View>();
};

TEST_F(ZoomableSpriteTest, StartsAtItsFitAndStaysWithinItsLimits) {
  EXPECT_DOUBLE_EQ(Add(100, 100, BoundsFit::None)->ZoomLevel(), 5);
  EXPECT_DOUBLE_EQ(Add(1000, 1400, BoundsFit::Fill)->ZoomLevel(), 0.5);
  const auto page = Add(1000, 1400, BoundsFit::Fit);
  EXPECT_TRUE(page->AtMinZoom());
  app.Step();

  app.ForgetCommands();
  // The fit gives 500 / 1400, about 0.35714, so 0.3572 is barely a change. The 7 is held to the
  // maximum of 1, and both calls together dispatch one command.
  page->SetZoomLevel(0.3572);
  page->SetZoomLevel(7);
  app.Step();
  EXPECT_EQ(page->ZoomLevel(), 1);
  EXPECT_TRUE(page->AtMaxZoom());
  EXPECT_EQ(app.Dispatched(page->ZoomChangedCommand()).size(), 1u);
}

TEST_F(ZoomableSpriteTest, APinchZoomsOnlyFromInsideAndFromSomeDistance) {
  const auto page = Add(1000, 1400, BoundsFit::Fill);
  // The first pair starts outside the 500 wide sprite and the second at distance 0, from which no
  // ratio can be taken. Distance 100 then becomes the base, so 150 gives 0.5 * 150 / 100 = 0.75.
  Touch(600, 500);
  Touch(600, 400);
  Touch(100, 100);
  Touch(100, 200);
  EXPECT_DOUBLE_EQ(page->ZoomLevel(), 0.5);
  Touch(100, 250);
  EXPECT_DOUBLE_EQ(page->ZoomLevel(), 0.75);
}

TEST_F(ZoomableSpriteTest, BearsAMissingPicture) {
  app.ExpectLog("missing");
  const auto page = Make<ZoomableSprite>(*view, Embedded::GetEmbeddedSprite("missing.png"), 500,
                                         500, BoundsFit::Fit);
  page->SetZoomLevel(2);
  Make<ZoomableSprite>(*view, Embedded::PlexaLogo(), 300, 200, BoundsFit::Fill)->Place(520, 0);
  app.Step();
  app.SaveScreenshot("zoomable");
  EXPECT_EQ(app.ColorAt({10, 10}), (Engine::Rgba{128, 128, 128, 255}));
}

}  // namespace
}  // namespace Testing
