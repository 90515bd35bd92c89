/*
 * Drags a card across a drop target and checks when it returns home, stays where it was dropped or
 * is stopped on the way. The flags of Basket choose its answers, and drops counts the releases
 * offered to it. The fixture registers both and runs a step before the first drag.
 */
#include "ui/widgets/drag_manager.h"

#include "ui/view_fixture.h"

namespace Quendry {
namespace {

class Basket : public Object, public IDropTarget {
 public:
  Rect ScanPlacementArea() const override { return DropArea(); }
  Rect DropArea() const override { return {500, 100, 100, 100}; }
  bool AcceptDrops() const override { return open; }
  bool HandleDrag(NativeSprite&) override { return snatches; }
  bool HandleDrop(NativeSprite&) override {
    ++drops;
    return takes;
  }

  bool open = true;
  bool snatches = false;
  bool takes = true;
  int drops = 0;
};

class DragManagerTest : public ViewFixture {
 protected:
  static constexpr Point Home{100, 100};

  DragManagerTest() {
    manager->AddDrag(card);
    manager->AddDrop(basket);
    app.Step();
  }

  /// Drags the card by its middle, and waits for any move home.
  void DragTo(double x) {
    app.Drag(card, {x, 150}, 20);
    app.AdvanceSeconds(3);
  }

  Ref<NativeSprite> card = Box({Home, Size(100)});
  Ref<Basket> basket = Make<Basket>();
  Ref<DragManager> manager = Make<DragManager>(*view);
};

TEST_F(DragManagerTest, ACardGoesHomeUnlessATargetTakesIt) {
  DragTo(300);
  EXPECT_EQ(card->Location(), Home);
  EXPECT_EQ(app.Dispatched(manager->CommandReturn()).size(), 1u);

  basket->open = false;
  // The pointer ends inside the basket, but a closed one is not even asked.
  DragTo(550);
  EXPECT_EQ(basket->drops, 0);

  basket->open = true;
  basket->takes = false;
  DragTo(550);
  EXPECT_EQ(basket->drops, 1);
  EXPECT_EQ(card->Location(), Home);

  // Only the card's edge, and not the pointer, reaches the basket.
  basket->takes = true;
  // The card is 100 wide and held by its middle, so it spans 440 to 540 and overlaps the basket,
  // which starts at 500.
  DragTo(490);
  EXPECT_EQ(basket->drops, 2);
  EXPECT_GT(card->X(), 400);
  EXPECT_EQ(card->Z(), 0);
  EXPECT_FALSE(manager->IsDragging());
}

TEST_F(DragManagerTest, ATargetCanEndTheDragOnTheWay) {
  basket->snatches = true;
  DragTo(950);
  // The card touches the basket once its left edge passes 400, and the drag ends there, far short
  // of 950. It keeps its dragging z, and no drop is offered.
  EXPECT_LT(card->X(), 500);
  EXPECT_GT(card->X(), 400);
  EXPECT_EQ(card->Z(), manager->DragZ());
  EXPECT_EQ(basket->drops, 0);
}

}  // namespace
}  // namespace Quendry
