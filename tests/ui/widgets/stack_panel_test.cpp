/*
 * Checks how StackPanel arranges its children and how IconCell fits an icon into its parent.
 * Expected positions follow from sizes, gaps, edges and padding, and boxes of known size stand in
 * for real content. The cell tests mostly step the app before reading bounds, so that changed
 * settings and arriving pictures have taken effect.
 */
#include "ui/widgets/stack_panel.h"

#include "resources/addressable_resource_file.h"
#include "resources/embedded.h"
#include "support/test_content.h"
#include "ui/elements/icon_cell.h"
#include "ui/view_fixture.h"

namespace Quendry {
namespace {

using testing::ElementsAre;

using StackPanelTest = ViewFixture;

TEST_F(StackPanelTest, AColumnTakesTheSizeOfItsChildrenUnlessItsWidthIsFixed) {
  const auto panel = Make<StackPanel>(*view, StackDirection::Vertical, 4, StackEdges(1, 2, 5, 5));
  const auto first = Box({50, 20});
  const auto second = Box({80, 30});
  panel->Add(first);
  panel->Add(second);
  // The edges are left 1, right 2, top 5 and bottom 5. The width is 1 + 80 + 2 = 83, the height 5
  // + 20 + 4 + 30 + 5 = 64, and the second child starts at 5 + 20 + 4 = 29.
  EXPECT_EQ(panel->GetSize(), Size(83, 64));
  EXPECT_EQ(first->Location(), Point(1, 5));
  EXPECT_EQ(second->Location(), Point(1, 29));

  panel->SetCenterStack(true);
  panel->SetPreferredWidth(60);
  panel->SetPreferredHeight(100);
  // Adding a child again moves it to the end, so second now comes first and first starts at 5 + 30
  // + 4 = 39. Centring uses the full width of 60, and the wider child sticks out: (60 - 80) / 2 =
  // -10.
  panel->Add(first);
  EXPECT_EQ(panel->GetSize(), Size(60, 100));
  EXPECT_EQ(second->Location(), Point(-10, 5));
  EXPECT_EQ(first->Location(), Point(5, 39));
}

TEST_F(StackPanelTest, ARowCentresItsChildrenInsideItsBorder) {
  const auto panel = Make<StackPanel>(*view, StackDirection::Horizontal, 2, 3.0, std::nullopt,
                                      Colors::Yellow, Colors::Blue);
  const auto low = Box({10, 10});
  panel->Add(low);
  panel->Add(Box({10, 30}));
  panel->SetColor(Colors::Red);
  app.Step(3);
  // The tallest child sets the row's height, and the low one is centred in it: 3 + (30 - 10) / 2 =
  // 13.
  EXPECT_EQ(low->Location(), Point(3, 13));
  EXPECT_EQ(low->GetColor(), Colors::Red);
  // The panel is 3 + 10 + 2 + 10 + 3 = 28 wide, so 27.5 falls on the outermost pixel, the border
  // line, and 26.5 just inside it.
  EXPECT_EQ(ColorAt(27.5, 20), Colors::Blue);
  EXPECT_EQ(ColorAt(26.5, 20), Colors::Yellow);
}

TEST_F(StackPanelTest, InsertsNextToAChildOrAtTheEnds) {
  const auto panel = Make<StackPanel>(*view, StackDirection::Horizontal);
  const auto a = Box({1, 1});
  const auto b = Box({1, 1});
  const auto c = Box({1, 1});
  const auto stranger = Box({1, 1});
  // A neighbour that is not in the panel stands for an end: after it means last, before it means
  // first.
  panel->AddAfter(stranger, b);
  panel->AddBefore(stranger, a);
  panel->AddAfter(stranger, c);
  EXPECT_THAT(panel->Children(), ElementsAre(a, b, c));
  // Children already in the panel are moved, not duplicated: b, a, c and then b, c, a.
  panel->AddAfter(b, a);
  panel->AddBefore(a, c);
  EXPECT_THAT(panel->Children(), ElementsAre(b, c, a));
  EXPECT_THROW(panel->Add(stranger, 4), std::out_of_range);
  EXPECT_THROW(panel->Add(stranger, -1), std::out_of_range);
}

using IconCellTest = ViewFixture;

TEST_F(IconCellTest, KeepsItsIconFittedAsTheParentAndTheSettingsChange) {
  const auto parent = Box({100, 100, 100, 50});
  const auto icon = Box({200, 200});
  IconCell& cell = *parent->GetIconCell();
  cell.SetIcon(icon, true);
  app.Step(2);
  // The square icon is limited by the height of 50 and centred: 100 + (100 - 50) / 2 = 125.
  EXPECT_EQ(icon->ActualBounds(), Rect(125, 100, 50, 50));

  parent->SetHeight(100);
  app.Step(3);
  EXPECT_EQ(icon->ActualBounds(), Rect(100, 100, 100, 100));

  // Padding of 25 above and below leaves an area 100 by 50 from y = 125, and the icon goes to its
  // right end at 150.
  cell.SetPadding({0, 25});
  cell.SetJustify(BoundsJustify::TopRight);
  cell.SetBoundsScale(0.995);
  app.Step();
  EXPECT_EQ(icon->ActualBounds(), Rect(150, 125, 50, 50));
}

TEST_F(IconCellTest, PlacesALoadingPictureInTheBoundsOfItsArrival) {
  Testing::TestContent content;
  content.AddPicture("bundles/Stories/cat.png", 200, 100);

  const Ref<IconCell> cell = Box({100, 100})->GetIconCell();
  cell->SetIcon(Make<SpriteResource>(Make<AddressableResourceFile>("Stories"), "", "cat.png"),
                true);
  // The bounds change after the icon is set but before the app steps. The picture of 200 by 100
  // must be fitted to the new ones: 40 by 20, centred at y = 10.
  cell->SetBounds({0, 0, 40, 40});
  app.Step(10);
  EXPECT_EQ(cell->Icon()->ActualBounds(), Rect(0, 10, 40, 20));
}

TEST_F(IconCellTest, ReusesAnIconOfTheSameKindAndPurgesAnother) {
  const Ref<IconCell> cell = Box({100, 50})->GetIconCell();
  cell->SetIcon(Embedded::Dot(), true);
  const Ref<NativeSprite> picture = cell->Icon();
  cell->SetIcon(Embedded::Circle132(), true);
  // The same sprite now shows another picture, while text further down needs a new element and
  // destroys it. The test's own references let it ask the old elements whether they are destroyed.
  EXPECT_EQ(cell->Icon(), picture);
  EXPECT_EQ(picture->Width(), 132);

  cell->SetIcon(Words("one"), nullptr);
  const Ref<Text> text = cell->Icon().As<Text>();
  cell->SetIcon(Words("two"), nullptr);
  EXPECT_TRUE(picture->Destroyed());
  EXPECT_EQ(text->ToString(), "two");

  // A null resource empties the cell.
  cell->SetIcon(Ref<SpriteResource>(), true);
  EXPECT_TRUE(text->Destroyed());
  EXPECT_TRUE(cell->Empty());
}

}  // namespace
}  // namespace Quendry
