/*
 * Draws canvases, highlight boxes, tooltips, progress bars and progress dots in a real view, and
 * checks them by colours on the screen, canvas pixels and positions. Most tests build a widget,
 * step the app so that it is drawn, and then look. The expected numbers follow from the sizes
 * given to each widget and, for tooltips, from a window 1368 wide. Some tests also save a
 * screenshot, which no assertion reads.
 */
#include "engine/image/texture.h"
#include "resources/embedded.h"
#include "ui/elements/sprite.h"
#include "ui/view_fixture.h"
#include "ui/widgets/highlight_box.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/progress_dots.h"
#include "ui/widgets/tooltip.h"

namespace Quendry {
namespace {

using testing::Each;
using testing::ElementsAre;

using WidgetsTest = ViewFixture;

TEST_F(WidgetsTest, CanvasSpriteShowsLaterDrawingAndClearsItsOverlays) {
  const auto sprite = Make<CanvasSprite>(*view, 40, 40, Colors::Blue);
  const auto label = sprite->AddString("x", nullptr, Colors::Black, Rect(0, 0, 40, 40));
  EXPECT_EQ(label->Bounds().Center(), Point(20, 20));
  app.Step();
  EXPECT_EQ(ColorAt(1, 1), Colors::Blue);

  // Clearing gives the canvas a new size and destroys the label laid over it. The pixel at (79,59)
  // exists only in the larger canvas and lies in its border; the inside is clear and shows the
  // view behind.
  sprite->Clear(80, 60);
  sprite->GetCanvas()->AddBorder(2, Colors::Red);
  app.Step();
  EXPECT_TRUE(label->Destroyed());
  EXPECT_EQ(ColorAt(79, 59), Colors::Red);
  EXPECT_EQ(ColorAt(20, 20), view->BackColor());
}

TEST_F(WidgetsTest, ShapesOnACanvasShowWhereTheyWereDrawn) {
  const auto sprite = Make<CanvasSprite>(*view, 420, 160, Colors::White);
  sprite->SetLocation(Point(100, 100));
  Canvas& canvas = *sprite->GetCanvas();
  canvas.AddRectangle({10, 10, 100, 60}, Colors::Black, Colors::Gold);
  canvas.AddEllipse({130, 10, 120, 80}, Colors::DarkBlue, 3, Colors::SkyBlue);
  canvas.AddLine(270, 10, 400, 140, Colors::Red, 5);
  const Point triangle[] = {{20, 150}, {110, 90}, {200, 150}};
  canvas.AddPolygon(triangle, Colors::Green, Colors::Transparent);
  app.Step();
  app.SaveScreenshot("canvas-shapes");

  // The sprite sits at (100,100), so subtract 100 to get canvas coordinates: (60,40) is inside the
  // rectangle, (190,50) the centre of the ellipse and (335,75) the middle of the line.
  EXPECT_EQ(ColorAt(160, 140), Colors::Gold);
  EXPECT_EQ(ColorAt(110.5, 110.5), Colors::Black);
  EXPECT_EQ(ColorAt(290, 150), Colors::SkyBlue);
  EXPECT_EQ(ColorAt(435, 175), Colors::Red);
  // The triangle's base runs at y = 150 of the canvas; 10 above it the transparent fill leaves the
  // canvas white.
  EXPECT_EQ(ColorAt(210, 249.5), Colors::Green);
  EXPECT_EQ(ColorAt(210, 240), Colors::White);
}

TEST_F(WidgetsTest, PicturesAreFittedCroppedOrSqueezed) {
  const auto wide = std::make_shared<Engine::Texture>(100, 50);
  const auto sprite = Make<CanvasSprite>(*view, Size(300));
  const struct {
    Size box;
    bool canStretch;
    bool crop;
    Point scale;
  } cases[] = {{{50, 50}, true, false, {0.5, 0.5}},
               {{50, 50}, true, true, {0.5, 1}},
               {{200, 200}, true, false, {2, 2}},
               {{200, 200}, false, false, {1, 1}}};
  for (const auto& [box, canStretch, crop, scale] : cases) {
    const auto image = sprite->AddSprite(wide, 0, 0, box.Width, box.Height, canStretch, crop);
    EXPECT_EQ(Point(image->ScaleX(), image->ScaleY()), scale);
  }

  const auto photo = Make<SpriteResource>(wide, "photo");
  EXPECT_EQ(Canvas::GetScaledToFit(*view, photo, 200, 200, true)->GetSize(), Size(200, 100));
  EXPECT_EQ(Canvas::GetScaledToFit(*view, photo, 200, 200, false)->GetSize(), Size(200));
  // The embedded circle stays square even with false: 66 by 66, not 66 by 200.
  EXPECT_EQ(Canvas::GetScaledToFit(*view, Embedded::Circle132(), 66, 200, false)->GetSize(),
            Size(66));
}

TEST_F(WidgetsTest, ADottedBoxWithoutThicknessIsEmpty) {
  // The last value is positive but too thin to draw, so a test for zero or less would not catch
  // it.
  for (const double thickness : {0.0, -2.0, 1e-9}) {
    const auto box = Make<HighlightBox>(*view, 20, 20, thickness, HighlightBoxStyle::Dotted);
    EXPECT_THAT(box->GetCanvas()->Native()->Data(), Each(0u));
  }
}

TEST_F(WidgetsTest, TooltipGrowsAfterADelayOnTheSideWhereItFits) {
  // Each side is the direction from the target to its tooltip, with negative y upwards. Above is
  // the first choice; a target at the top edge gets it below, and one of full height gets it at
  // the side facing the middle of the window.
  const struct {
    Rect target;
    Point side;
  } cases[] = {{{600, 300, 50, 50}, {0, -1}},
               {{600, 0, 50, 50}, {0, 1}},
               {{0, 0, 50, 768}, {1, 0}},
               {{1318, 0, 50, 768}, {-1, 0}}};
  for (const auto& [target, side] : cases) {
    SCOPED_TRACE(target.ToString());
    const auto sprite = Box(target);
    sprite->SetRolloverHelp(Words("Read the story"));
    app.Step();
    app.MovePointer(sprite);
    const Ref<Tooltip> tooltip = sprite->GetTooltip();
    ASSERT_TRUE(tooltip);
    // At 0.35 s the tooltip has not begun to grow, and at 0.55 s it has its full size.
    app.AdvanceSeconds(0.35);
    EXPECT_EQ(tooltip->ScaleX(), 0);
    app.AdvanceSeconds(0.2);
    EXPECT_EQ(tooltip->ScaleX(), 1);

    // Dividing by the length leaves a unit direction, so the check does not depend on the size of
    // the tooltip.
    const Point offset = tooltip->Bounds().Center() - target.Center();
    EXPECT_NEAR(offset.X / offset.Magnitude(), side.X, 0.01);
    EXPECT_NEAR(offset.Y / offset.Magnitude(), side.Y, 0.01);
    EXPECT_FALSE(tooltip->Bounds().IntersectsWith(target));
    if (side.Y < 0) app.SaveScreenshot("tooltip");
    sprite->Purge();
  }
}

TEST_F(WidgetsTest, TooltipStaysInsideTheWindow) {
  const auto sprite = Box({1358, 300, 10, 10});
  sprite->SetRolloverHelp(Words("Read the story"));
  app.Step();
  sprite->SetRollover(true);
  // Centred on this sprite at the right edge, the tooltip would stick out, so it is moved left
  // until just the padding remains.
  EXPECT_NEAR(sprite->GetTooltip()->Bounds().Right(), 1368 - Tooltip::HPadding(), 0.01);
}

TEST_F(WidgetsTest, ProgressBarFillsItsShareAndClampsItsValue) {
  const auto bar = Make<ProgressBar>(*view, 200, 25);
  const Ref<Text> label = bar->ChildElements().front().As<Text>();
  // Hides the label, whose string must still follow the value.
  bar->ShowText(false);
  const struct {
    int max;
    int value;
    const char* text;
    double filled;
  } cases[] = {{100, 37, "37 / 100", 74},
               {100, 150, "100 / 100", 200},
               {100, -5, "0 / 100", 0},
               {0, 5, "0 / 0", 0}};
  for (const auto& [max, value, text, filled] : cases) {
    bar->SetMax(max);
    bar->SetValue(value);
    app.Step();
    EXPECT_EQ(label->ToString(), text);
    EXPECT_EQ(std::ranges::count(bar->GetCanvas()->Native()->Data(), 0xFFFF0000u), filled * 25);
    // The last column filled at 37 is the one from 73 to 74.
    EXPECT_EQ(ColorAt(73.5, 12), filled > 0 ? Colors::Red : Colors::White) << text;
  }
  EXPECT_EQ(label->Font()->GetSize(), 12);
}

TEST_F(WidgetsTest, ProgressTextIsReadableOnTheFilledAndTheEmptyPart) {
  const auto bar = Make<ProgressBar>(*view, 300, 60);
  bar->SetTextAlignment(ProgressBar::Alignment::Center);
  bar->SetValue(50);
  Make<ProgressDots>(*view, 6, 300)->SetLocation(Point(0, 80));
  app.Step();
  app.SaveScreenshot("progress");
  const auto screen = app.Screenshot();
  // The centred text crosses x = 150, the middle of the bar: it needs white pixels to the left, on
  // the fill, and black ones to the right.
  EXPECT_THAT(screen->Cropped(0, 0, 150, 60)->Data(), testing::Contains(0xFFFFFFFFu));
  EXPECT_THAT(screen->Cropped(150, 0, 150, 60)->Data(), testing::Contains(0xFF000000u));
}

std::vector<bool> LitDots(const ProgressDots& row) {
  std::vector<bool> lit;
  for (const auto& dot : row.ChildElements()) lit.push_back(dot->BackColor() == Colors::White);
  return lit;
}

TEST_F(WidgetsTest, ProgressDotsLightThePosition) {
  const auto row = Make<ProgressDots>(*view, 4, 400);
  // A position of 2 lights the two dots before it; when only the current one is shown, it lights
  // the dot with index 2.
  row->UpdateProgress(2);
  EXPECT_THAT(LitDots(*row), ElementsAre(true, true, false, false));
  row->SetOnlyShowCurrent(true);
  row->SetMax(3);
  EXPECT_THAT(LitDots(*row), ElementsAre(false, false, true));
  // A position beyond the last dot hides the row and leaves the current one unchanged.
  row->UpdateProgress(4);
  EXPECT_FALSE(row->Visible());
  EXPECT_EQ(row->Current(), 2);

  const auto single = Make<ProgressDots>(*view, 1, 32);
  // A dot is 12 wide, so it starts at (32 - 12) / 2 = 10.
  EXPECT_EQ(single->ChildElements().at(0)->Location(), Point(10, 5));
}

TEST_F(WidgetsTest, EachProgressDotOwnsHalfTheGapBesideIt) {
  const auto row = Make<ProgressDots>(*view, 10, 400);
  std::vector<int> tapped;
  row->SetOnDotSelect([&](int index) { tapped.push_back(index); });
  // The first dot starts 59 into the row, and the pitch is 30.
  for (const double x : {49, 51, 80, 81, 349, 351}) {
    app.AdvanceSeconds(1);
    app.Tap({row->X() + x, row->Y() + 1});
  }
  EXPECT_THAT(tapped, ElementsAre(0, 0, 1, 9));

  // A single dot, from 10 to 22 across its row, has no gap to own.
  const auto single = Make<ProgressDots>(*view, 1, 32);
  single->SetLocation(Point(0, 100));
  // Adding 10 tells the taps of this row from those of the row above.
  single->SetOnDotSelect([&](int index) { tapped.push_back(10 + index); });
  tapped.clear();
  for (const double x : {16, 24}) {
    app.AdvanceSeconds(1);
    app.Tap({single->X() + x, single->Y() + 6});
  }
  EXPECT_THAT(tapped, ElementsAre(10));
}

}  // namespace
}  // namespace Quendry
