/*
 * Drives scroll boxes and scroll lists with simulated wheel turns, drags and taps, then checks
 * offsets, selection, pixel colours and the texts on screen. Both fixtures put their control at
 * (100, 100), so pointer positions are window coordinates and not places inside the control. The
 * tests step the app between a change and its check, because layout and movement take effect as
 * frames run. List rows are made through Row and Node, whose owner is the list or another node,
 * and one running index counts rows of all levels.
 */
#include <fmt/format.h>

#include "controls/gel_button.h"
#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "controls/options_fixture.h"
#include "engine/image/texture.h"
#include "resources/font_resource.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"

namespace Testing {
namespace {

using Names = std::vector<std::string>;

// The view is 200 high over 1000 of content, so an offset at rest lies between 0 and 800.
class ScrollBoxTest : public OnAView {
 protected:
  ScrollBoxTest() {
    box->Place(100, 100);
    box->Content()->SetHeight(1000);
    app.Step(2);
  }

  Ref<ScrollBox> box = Make<ScrollBox>(*view, Size(300, 200), false, true);
};

TEST_F(ScrollBoxTest, BringsARectangleIntoViewByTheLeastDistance) {
  // Each row starts from the offset that the row before it left. From 0, a rectangle at 500 to 520
  // needs 520 - 200 = 320. The one at 400 is then in view already and moves nothing unless forced,
  // which puts its top at the view's top. The 300 high one is taller than the view and ends bottom
  // aligned, 700 - 200 = 500.
  const struct {
    double top, height;
    bool force;
    double offset;
  } moves[] = {{50, 20, false, 0},   {500, 20, false, 320}, {400, 20, false, 320},
               {400, 20, true, 400}, {100, 20, false, 100}, {400, 300, false, 500},
               {990, 10, true, 800}};
  for (const auto& move : moves) {
    // The next request overrules this one before a frame runs. Had it taken effect, the third row
    // would start from 0 and end at 220 instead of 320.
    box->SetContentFocus({0, 0, 10, 10}, true);
    box->SetContentFocus({0, move.top, 10, move.height}, move.force);
    app.Step();
    EXPECT_NEAR(box->ContentOffsetY(), move.offset, 1e-6) << move.top;
  }
}

TEST_F(ScrollBoxTest, MovesByWheelAndBarAndSpringsBackFromItsEnd) {
  app.TurnWheel({200, 200}, {0, 2});
  EXPECT_EQ(box->Content()->ScrollOffset(), Point(0, 48));

  app.Drag(Point(390, 125), Point(390, 400));
  EXPECT_DOUBLE_EQ(box->NormalizedPositionY(), 1);
  // A tap on the track above the thumb goes back by one view height, 800 - 200 = 600.
  app.Tap(Point(390, 105));
  EXPECT_NEAR(box->ContentOffsetY(), 600, 1e-6);

  // The pointer travels 480 upwards from offset 600, which carries the content past its limit of
  // 800; the two seconds let it spring back.
  app.Drag(Point(200, 280), Point(200, -200));
  EXPECT_GT(box->ContentOffsetY(), 800);
  app.AdvanceSeconds(2);
  EXPECT_EQ(box->ContentOffsetY(), 800);
}

TEST_F(ScrollBoxTest, ShowsItsBarOnlyWhileTheContentOverflows) {
  const Engine::Vector2 onTrack{390, 280};
  EXPECT_EQ(app.ColorAt(onTrack), (Engine::Rgba{224, 224, 224}));
  app.TurnWheel({200, 200}, {0, 9});
  const auto old = box->Content();

  box->Clear();
  app.Step(2);
  EXPECT_TRUE(old->Destroyed());
  EXPECT_EQ(app.ColorAt(onTrack), Engine::Rgba::White());
  EXPECT_EQ(box->ContentOffsetY(), 0);
  EXPECT_EQ(box->Content()->GetSize(), Size(280, 200));
}

class ScrollListTest : public OnAView {
 protected:
  ScrollListTest() { list->Place(100, 100); }

  Ref<ScrollListItem> Row(RowOwner owner, const std::string& name) {
    return Make<ScrollListItem>(owner, Words(name), name);
  }
  Ref<ScrollListTreeItem> Node(RowOwner owner, const std::string& name) {
    return Make<ScrollListTreeItem>(owner, Words(name), name);
  }
  /// 20 expanded nodes of 9 rows each.
  void FillTree() {
    // A group takes 1 + 9 = 10 places, so group g sits at index 10g and the last row, "Row 19.8",
    // at 199.
    for (int group = 0; group < 20; ++group) {
      const auto node = Node(*list, fmt::format("Group {}", group));
      for (int row = 0; row < 9; ++row) Row(*node, fmt::format("Row {}.{}", group, row));
    }
    list->Expand();
    list->EnsureItemVisible(0);
    app.Step(3);
  }
  Names Shown() {
    app.Step(2);
    return app.VisibleTexts();
  }

  Ref<ScrollList> list = Make<ScrollList>(*view, 300, 400);
};

TEST_F(ScrollListTest, ADragScrollsWithoutSelectingAndTheSelectionIsBroughtIntoView) {
  FillTree();
  app.Drag(Point(250, 450), Point(250, 150));
  app.AdvanceSeconds(4);
  EXPECT_GT(list->ContentOffsetY(), 250);
  EXPECT_EQ(list->SelectedItem(), nullptr);
  EXPECT_FALSE(app.Shows("Row 19.8"));

  list->SetSelectedIndex(199);
  app.Step(2);
  EXPECT_TRUE(app.Shows("Row 19.8"));
  EXPECT_NEAR(list->SelectedItem()->ActualBounds().Bottom(), 500, 1e-6);
  app.SaveScreenshot("tree-selected");
}

TEST_F(ScrollListTest, SurvivesClearingAndClosingInMidDrag) {
  // Clearing has to come first, because purging the view leaves nothing to fill for another round.
  // The pointer keeps moving after the rows are gone, and the weak reference expires only if the
  // interrupted drag does not own its row.
  for (const bool close : {false, true}) {
    FillTree();
    app.Press(Point(250, 450));
    app.MovePointer(Point(250, 300));
    const Weak<ScrollListItem> row = list->GetItem(5);
    close ? view->Purge() : list->Clear();
    app.MovePointer(Point(250, 200));
    app.Release();
    app.AdvanceSeconds(2);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(row.Expired());
  }
}

TEST_F(ScrollListTest, TheSelectionReachesTheBarOrWithoutOneTheEdge) {
  const auto node = Node(*list, "Group");
  for (int row = 0; row < 20; ++row) Row(*node, fmt::format("Row {}", row));
  app.Click("Group");
  ASSERT_EQ(list->SelectedItem(), node);
  // While the node is folded there is one row and no bar, so the selection colour runs up to x =
  // 400. The next click unfolds it to 21 rows, which overflow, and rows then end where the bar
  // begins.
  const double middle = node->ActualBounds().Center().Y;
  EXPECT_EQ(node->ActualBounds().Right(), 400);
  EXPECT_EQ(app.ColorAt({398, middle}), app.ColorAt({370, middle}));

  app.Click("Group");
  ASSERT_TRUE(node->IsDown());
  app.Step(2);
  for (int index = 0; index < list->Count(); ++index) {
    EXPECT_EQ(list->GetItem(index)->ActualBounds().Right(), 400 - list->ScrollbarSize());
  }
  EXPECT_NE(app.ColorAt({390, middle}), app.ColorAt({370, middle}));
}

TEST_F(ScrollListTest, OnlyAShortStillPressIsATap) {
  // The limits lie between 4 and 5.5 units of travel and between 0.3 and 0.5 seconds. No press
  // breaks both, so a failure points to one of them.
  const struct {
    double distance, seconds;
    bool selects;
  } presses[] = {{4, 0.3, true}, {5.5, 0, false}, {0, 0.5, false}};
  Row(*list, "Ann");
  app.Step(2);
  for (const auto& press : presses) {
    list->SetSelectedItem(nullptr);
    app.Press(Point(200, 110));
    app.AdvanceSeconds(press.seconds);
    app.MovePointer(Point(200 + press.distance, 110));
    app.Release();
    EXPECT_EQ(list->SelectedIndex() == 0, press.selects) << press.distance;
  }
}

TEST_F(ScrollListTest, ASecondTapClicksTheButtonOrTogglesTheNode) {
  const auto open = Make<GelButton>(*view, GelColor::Green, ButtonStyle::Pill, Words("Open"));
  list->SetDoubleClickHandler(open);
  Row(*list, "Ann");
  const auto node = Node(*list, "Class");

  // The first click selects the row; the second finds it selected already and goes to the button
  // instead, so the selection command stays at one.
  app.Click("Ann");
  EXPECT_EQ(Times(open->Command()), 0);
  app.Click("Ann");
  EXPECT_EQ(Times(open->Command()), 1);
  EXPECT_EQ(Times(list->SelectionCommand()), 1);

  app.Click("Class");
  EXPECT_FALSE(node->IsDown());
  app.Click("Class");
  app.Click("Class");
  const auto expansions = app.Dispatched(ScrollListTreeItem::ExpandCommand());
  ASSERT_EQ(expansions.size(), 1u);
  EXPECT_EQ(expansions[0].Info().AsObject<ScrollListTreeItem>(), node);
}

TEST_F(ScrollListTest, ACollapsedNodeHidesEverythingUnderIt) {
  const auto top = Node(*list, "top");
  Row(*list, "last");
  const auto open = Node(*top, "open");
  const auto closed = Node(*top, "closed");
  Row(*closed, "hidden");
  const auto deep = Row(*open, "deep");
  // Unfolding under a folded parent shows nothing yet, but the state is kept, so "deep" appears as
  // soon as "top" opens.
  open->Expand();
  EXPECT_EQ(Shown(), (Names{"top", "last"}));

  top->Expand();
  EXPECT_EQ(Shown(), (Names{"top", "open", "deep", "closed", "last"}));
  // Children and the node's FindItemByText stop at direct children, while ChildrenContains and the
  // list's FindItemByInfo also reach "deep", a level further down.
  EXPECT_EQ(top->Children().size(), 2u);
  EXPECT_TRUE(top->ChildrenContains(deep));
  EXPECT_EQ(top->FindItemByText(std::string("deep")), nullptr);
  EXPECT_EQ(list->FindItemByInfo("deep"), deep);
}

TEST_F(ScrollListTest, RemovingPassesTheSelectionOn) {
  const auto first = Row(*list, "first");
  const auto node = Node(*list, "node");
  const auto child = Row(*node, "child");
  const auto last = Row(*list, "last");
  list->SetSelectedItem(child);

  // The selected child goes with its node, and the selection passes to the next row, "last". Once
  // that is removed no row follows, so it falls back to "first".
  node->Purge();
  EXPECT_TRUE(child->Destroyed());
  EXPECT_EQ(list->SelectedItem(), last);
  list->Remove(last, false);
  EXPECT_FALSE(last->Destroyed());
  EXPECT_EQ(list->SelectedItem(), first);
  EXPECT_EQ(Shown(), Names{"first"});

  ForgetCommands();
  list->SetSelectedIndex(7);
  list->MoveInList(first, 7);
  list->EnsureItemVisible(-1);
  EXPECT_FALSE(list->Remove(1, true));
  list->RemoveSelected();
  EXPECT_EQ(list->SelectedIndex(), -1);
  EXPECT_EQ(Times(list->SelectionCommand()), 0);
}

TEST_F(ScrollListTest, PurgingRowsLeavesTheListWhereItWas) {
  FillTree();
  list->EnsureItemVisible(100);
  app.Step(3);
  const double offset = list->ContentOffsetY();
  ASSERT_GT(offset, 0);

  list->GetItem(100).As<ScrollListTreeItem>()->Clear(/*dispose=*/true);
  app.Step(3);
  EXPECT_NEAR(list->ContentOffsetY(), offset, 0.01);
}

TEST_F(ScrollListTest, SortsAtTheNextAdditionAndKeepsRowsUnderTheirNodes) {
  const auto node = Node(*list, "cy");
  Row(*node, "zed");
  Row(*node, "abe");
  node->Expand();
  Row(*list, "Bea");
  list->SetSort(true);
  // Switching sorting on moves nothing until "ann" is added. The order ignores case, since by
  // character code "Bea" would precede "ann". "zed" and "abe" stay as inserted, because the
  // addition sorts its own level and not theirs.
  EXPECT_EQ(Shown(), (Names{"cy", "zed", "abe", "Bea"}));
  Row(*list, "ann");
  EXPECT_EQ(Shown(), (Names{"ann", "Bea", "cy", "zed", "abe"}));

  list->SetSort(false);
  list->SetSortDescending(true);
  Row(*list, "Dan");
  EXPECT_EQ(Shown(), (Names{"Dan", "cy", "zed", "abe", "Bea", "ann"}));
}

TEST_F(ScrollListTest, AnEmojiListAlwaysSelectsInYellow) {
  list->Purge();
  list = Make<ScrollList>(*view, Make<FontDef>(Ref<IFontResource>(FontResource::Emoji()), 24), 300,
                          400);
  Row(*list, "\u0080");
  const auto row = Row(*list, "\u0081");
  row->SetSelectedBackColor(Colors::Red);
  list->SetSelectedItem(row);
  app.Step(2);
  app.SaveScreenshot("list-emoji");
  EXPECT_EQ(row->BackColor(), Colors::Yellow);
}

TEST_F(ScrollListTest, RowsThatAreMadeAsTheyComeIntoViewLookAndAnswerAsTheOthers) {
  // The same rows twice: made whole on the left, and on the right made as they come near the view.
  const auto late = Make<ScrollList>(*view, 300, 400);
  late->Place(600, 100);
  constexpr int Count = 200;
  for (int index = 0; index < Count; ++index) {
    const std::string name = fmt::format("Row {}", index);
    const double height = Row(*list, name)->Visual()->Height();
    // The row keeps this function until its visual is needed. It holds the list weakly because the
    // list owns the row, and a strong reference would close a ring that keeps both alive. The name
    // is copied since the loop's string is gone by then.
    const auto makeVisual = [late = Weak(late), name] {
      return ScrollListItem::CreateVisual(*late.Lock(), Words(name));
    };
    Make<ScrollListItem>(*late, makeVisual, height, name, name);
  }
  // Right after the frame that moved them.
  const auto alike = [&] {
    // Both crops come from one screenshot, so the lists are compared in the same frame. The right
    // one stands 500 further along, hence pointer positions in pairs such as 250 and 750.
    const auto screen = app.Screenshot();
    const auto left = screen->Cropped(100, 100, 300, 400);
    const auto right = screen->Cropped(600, 100, 300, 400);
    return std::ranges::equal(left->Data(), right->Data());
  };
  app.Step(2);
  EXPECT_TRUE(alike());
  EXPECT_FALSE(late->Item(Count - 1)->Visual());
  EXPECT_EQ(late->FindItemByText("Row 150"), late->Item(150));

  for (const double x : {250, 750}) app.TurnWheel({x, 300}, {0, 3});
  EXPECT_TRUE(alike());
  // Their scroll bars, down past the end in one go.
  for (const double x : {390, 890}) app.Drag(Point(x, 110), Point(x, 700), 1);
  EXPECT_TRUE(alike());
  EXPECT_DOUBLE_EQ(late->NormalizedPositionY(), 1);
  app.SaveScreenshot("list-made-late");

  const Ref<ScrollListItem> last = late->Item(Count - 1);
  const double lastMiddle = last->ActualBounds().Y + last->Height() / 2;
  EXPECT_NEAR(last->ActualBounds().Bottom(), 500, 1e-6);
  for (const double x : {250, 750}) app.Tap(Point(x, lastMiddle));
  EXPECT_EQ(late->SelectedItem(), last);
  EXPECT_TRUE(alike());

  // Selected before it is made, half way up.
  ASSERT_FALSE(late->Item(Count / 2)->Visual());
  for (const auto& shown : {list, late}) shown->SetSelectedIndex(Count / 2);
  app.Step(2);
  EXPECT_TRUE(alike());
  EXPECT_TRUE(app.Shows("Row 100"));

  // A fling over rows still to be made shows each of them whole in every frame.
  app.Drag(Point(750, 480), Point(750, 120), 3);
  for (int frame = 0; frame < 60; ++frame) {
    app.Step();
    for (int index = 0; index < Count; ++index) {
      const Rect bounds = late->Item(index)->ActualBounds();
      if (bounds.Bottom() <= 100 || bounds.Y >= 500) continue;
      ASSERT_TRUE(late->Item(index)->Visual()) << "row " << index << " in frame " << frame;
    }
  }
  // The drag was 360 long and moved the right list alone, so a lead of more than 400 proves that
  // the fling carried on after the release.
  EXPECT_GT(late->ContentOffsetY(), list->ContentOffsetY() + 400);
}

TEST_F(ScrollListTest, ACheckRowWritesItsPreferenceAtOnce) {
  const auto preference = NewPreference<BoolPreference>("Hints", true);
  const auto row = Make<ScrollListCheckbox>(*list, Words("Hints"), preference);
  list->SetWantsSelection(false);
  EXPECT_TRUE(row->IsChecked());
  app.Tap("Hints");
  EXPECT_FALSE(preference->Value());
  EXPECT_EQ(Times(row->ToggleCommand()), 1);
}

}  // namespace
}  // namespace Testing
