/*
 * Checks how elements are placed, stacked, drawn and pressed inside a running test app. Box puts a
 * plain sprite into the fixture's view, and a test then changes it and reads back its bounds, the
 * pixels on screen or the presses noted by Watch. Effects that come about with a frame, such as
 * anchoring, sorting and reporting, need an app.Step before they are checked.
 */
#include "engine/layout/layout_group.h"
#include "ui/elements/caption.h"
#include "ui/kestro/ui_placement.h"
#include "ui/kestro/z_control.h"
#include "ui/text/font_def.h"
#include "ui/view_fixture.h"

namespace Quendry {
namespace {

using testing::ElementsAre;

class Element : public ViewFixture {
 protected:
  /// Notes `name` in `presses` whenever the sprite is pressed.
  void Watch(NativeSprite& sprite, std::string name) {
    // Names are added in the order in which the handlers run, so the list shows the path of one
    // press and not just who got it.
    sprite.MouseDown.Add([this, name](NativeElement&, Point, int) { presses.push_back(name); });
  }

  std::vector<std::string> presses;
};

TEST_F(Element, ScalesAndTurnsAboutItsOwnPivots) {
  const auto box = Box({100, 200, 40, 20});
  box->SetScale(2);
  EXPECT_EQ(box->ActualBounds(), Rect(100, 200, 80, 40));
  // The centre is given in the box's own unscaled coordinates. (40, 20) is its bottom right
  // corner, which stays at (140, 220) on screen, so the doubled box starts at (60, 180).
  box->SetScaleCenter({40, 20});
  EXPECT_EQ(box->ActualBounds(), Rect(60, 180, 80, 40));

  box->SetScale(1);
  box->SetRotatePivot(BoundsJustify::TopLeft);
  // A quarter turn about the top left corner swings the box to x 80 to 100 and y 200 to 240.
  // Bounds leaves the turn out, so only the pixels tell.
  box->SetRotate(90);
  EXPECT_EQ(ColorAt(90, 230), Colors::Gray);
  EXPECT_NE(ColorAt(120, 210), Colors::Gray);
  EXPECT_EQ(box->Bounds(), Rect(100, 200, 40, 20));
}

TEST_F(Element, FitsIntoBoundsWithoutGrowing) {
  // Justifying to the bottom right shows any gap or overhang in the location. Fill takes the
  // larger ratio, 50 / 100 = 0.5, so a picture of 100 by 50 sticks out 50 to the left. FlipX has
  // the size of Fit but runs leftwards from x 100 with a negative width.
  const std::tuple<BoundsFit, Rect, Rect> cases[] = {
      {BoundsFit::Fit, {0, 0, 100, 100}, {0, 50, 100, 50}},
      {BoundsFit::Fit, {0, 0, 500, 500}, {300, 400, 200, 100}},
      {BoundsFit::Fill, {0, 0, 50, 50}, {-50, 0, 100, 50}},
      {BoundsFit::StretchToFill, {0, 0, 50, 50}, {0, 0, 50, 50}},
      {BoundsFit::FlipX, {0, 0, 100, 100}, {100, 50, -100, 50}},
      {BoundsFit::None, {0, 0, 100, 100}, {-100, 0, 200, 100}},
  };
  // One box serves every case, so each placement must also undo the scale or flip of the one
  // before.
  const auto box = Box({0, 0, 200, 100});
  for (const auto& [fit, bounds, shown] : cases) {
    box->PlaceWithBounds(bounds, 1, fit, BoundsJustify::BottomRight);
    EXPECT_EQ(box->ActualBounds(), shown) << box->ActualBounds().ToString();
  }
}

TEST_F(Element, AnchorFollowsTheParentUntilItIsPlaced) {
  const auto parent = Box({0, 0, 100, 100});
  const auto corner = Box({0, 0, 10, 10});
  corner->SetParent(parent);
  // In a parent of 300 by 200 the corner box of 10 by 10 belongs at (290, 190), and the offset of
  // -5 makes that (285, 190).
  corner->Anchor({-5, 0}, BoundsJustify::BottomRight, BoundsJustify::BottomRight);
  parent->SetSize({300, 200});
  app.Step();
  EXPECT_EQ(corner->Location(), Point(285, 190));

  // Placing by hand ends the anchoring, so the next change of the parent's size moves nothing.
  corner->Place(1, 2);
  parent->SetSize({50, 50});
  app.Step();
  EXPECT_EQ(corner->ActualBounds(), Rect(1, 2, 10, 10));
}

TEST_F(Element, ALayoutGroupTakesOverAndGivesBackThePlacement) {
  const auto column = Make<Engine::Node>("Column", view->SceneObject());
  column->Add<Engine::LayoutGroup>(Engine::Axis::Vertical);
  column->SetFitsPreferredSize(true);
  const auto first = Box({500, 500, 30, 20});
  const auto second = Box({600, 600, 30, 25});
  first->SetParent(column, true);
  second->SetParent(column, true);
  // The column is as wide as its boxes and 20 + 25 = 45 high, and the second box starts where the
  // first one ends. Their own locations do not count while they are in the group.
  EXPECT_EQ(UiPlacement::Rebuild(*column), Size(30, 45));
  EXPECT_EQ(second->ActualBounds(), Rect(0, 20, 30, 25));

  // Outside the group the box has its own location again, the one it was made with.
  second->SetParent(view);
  EXPECT_EQ(second->ActualBounds(), Rect(600, 600, 30, 25));
}

TEST_F(Element, ChildrenAreDrawnByZAndEqualOnesKeepTheirOrder) {
  const auto high = Box({0, 0, 50, 50}, Colors::Red);
  const auto early = Box({0, 0, 100, 50}, Colors::Green);
  const auto late = Box({0, 0, 100, 50}, Colors::Blue);
  // The red box is made first, so only its z can bring it to the front. Blue covers green because
  // it was made later with the same z.
  high->SetZ(5);
  app.Step();
  EXPECT_THAT(view->ChildElements(), ElementsAre(early, late, high));
  EXPECT_EQ(ColorAt(25, 25), Colors::Red);
  EXPECT_EQ(ColorAt(75, 25), Colors::Blue);
}

TEST_F(Element, ZControlOrdersPlainNodes) {
  const auto parent = Make<Engine::Node>("Parent", view->SceneObject());
  const auto upper = Make<Engine::Node>("Upper", parent);
  const auto lower = Make<Engine::Node>("Lower", parent);
  // Made last and without a ZControl, this node still sorts before those with z 1 and 2.
  const auto plain = Make<Engine::Node>("Plain", parent);
  upper->Add<ZControl>()->SetZ(2);
  lower->Add<ZControl>()->SetZ(1);
  app.Step();
  EXPECT_THAT(parent->Children(), ElementsAre(plain, lower, upper));
}

TEST_F(Element, ManyBoundsChangesAreReportedOnce) {
  const auto box = Box({0, 0, 10, 10});
  // Lets reports about the making of the box go out before the counting starts.
  app.Step(2);
  int reports = 0;
  box->BoundsChangeHandler.Add([&](NativeElement&) { ++reports; });
  box->Place(5, 5);
  box->SetSize({20, 20});
  box->SetRotate(10);
  // Several frames, so that a report repeated in a later frame would be counted too.
  app.Step(3);
  EXPECT_EQ(reports, 1);
}

TEST_F(Element, WhatIsHiddenNeverSwallowsATap) {
  const auto below = Box({0, 0, 50, 50}, Colors::Green);
  const auto above = Box({0, 0, 50, 50}, Colors::Red);
  Watch(*below, "below");
  Watch(*above, "above");
  above->SetVisible(false);
  // These calls come after the hiding on purpose: neither of them may make the sprite catch taps
  // or show again.
  above->SetIgnoreMouse(false);
  above->SetOpacity(1);
  app.Tap({25, 25});
  EXPECT_THAT(presses, ElementsAre("below"));
  EXPECT_EQ(ColorAt(25, 25), Colors::Green);
}

TEST_F(Element, APressClimbsTheSpritesThatItMovesWith) {
  const auto outer = Box({100, 100, 80, 80});
  const auto inner = Box({0, 0, 40, 40});
  const auto icon = Box({0, 0, 40, 40});
  inner->MoveWith(outer, 10, 10, 1);
  inner->SetIcon(icon, Rect::Empty, 1);
  Watch(*outer, "outer");
  Watch(*inner, "inner");
  Watch(*icon, "icon");
  // The point lies in inner, which covers 110 to 150 both ways. The icon's own handler is not
  // called; inner takes the press and passes it on to outer, which it moves with.
  app.Tap({120, 120});
  EXPECT_THAT(presses, ElementsAre("inner", "outer"));

  inner->MoveWith(nullptr, 0, 0, 0);
  EXPECT_EQ(inner->Parent(), view);
}

TEST_F(Element, APurgedElementStaysHiddenAndThenAnswersNeutralValues) {
  const auto box = Box({10, 10, 50, 50}, Colors::Red);
  const auto child = Box({0, 0, 5, 5});
  child->SetParent(box);
  box->SetShadow(true);
  box->SetSceneObjectActive(false);
  box->Purge();
  EXPECT_TRUE(box->Destroyed());
  EXPECT_FALSE(box->GetWindow());
  app.Step();

  EXPECT_TRUE(child->Destroyed());
  // From here on the calls reach a destroyed element. A second Purge and the setters must change
  // nothing, and the getters must answer with neutral values instead of failing.
  box->Purge();
  box->SetBounds({1, 2, 3, 4});
  box->SetShadowColor(Colors::Red);
  box->MoveTo(5, 5, 10.0);
  EXPECT_EQ(box->Bounds(), Rect());
  EXPECT_EQ(box->ActualBounds(), Rect::Empty);
  EXPECT_EQ(box->BackColor(), Colors::Transparent);
  EXPECT_FALSE(box->Shadow());
  EXPECT_FALSE(box->IsMoving());
}

TEST_F(Element, WhatIsMadeInADestroyedViewGoesAtOnce) {
  view->Purge();
  app.Step();
  EXPECT_TRUE(Make<NativeSprite>(*view, Size(5, 5))->Destroyed());
  EXPECT_TRUE(Make<View>(*view)->Destroyed());
}

TEST_F(Element, ATooltipGoesWithItsSpritesView) {
  const auto box = Box({300, 300, 50, 50});
  box->SetRolloverHelp(Words("Help"));
  app.MovePointer(box);
  // Proves that the tooltip was up; without this the last check would also pass for one that had
  // not appeared.
  app.WaitForText("Help");
  view->Purge();
  app.Step();
  EXPECT_FALSE(app.Shows("Help"));
}

TEST_F(Element, CaptionsAreCentredOffsetOrShrunk) {
  const auto box = Box({0, 0, 400, 100});
  const auto caption = Make<Caption>(Words("A rather long caption"), FontDef::ItcStone18());
  box->SetCaption(caption);
  const auto centred = box->CaptionText();
  EXPECT_EQ(centred->Bounds().Center(), Point(200, 50));

  caption->SetOffset({10, 5});
  caption->SetMaxWidth(centred->Width() * 0.7);
  caption->SetScaleToFit(true);
  // Setting the same caption again builds a new text from its changed values and destroys the old
  // one, so CaptionText has to be asked for afresh. With 0.7 of the width allowed, size 18 would
  // become 12.6, and the font ends at the whole size 12.
  box->SetCaption(caption);
  EXPECT_TRUE(centred->Destroyed());
  EXPECT_EQ(box->CaptionText()->Location(), Point(10, 5));
  EXPECT_EQ(box->CaptionText()->Font()->GetSize(), 12);

  box->SetCaption(nullptr);
  EXPECT_THAT(app.VisibleTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace Quendry
