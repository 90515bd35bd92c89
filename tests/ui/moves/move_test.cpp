/*
 * Moves a box of 10 by 10 with each kind of move and checks exactly where it is at chosen times.
 * After advances the app's clock and returns the location, so the order of its calls matters: each
 * one goes on from the last. The end of a move is noticed through the command it sends.
 */
#include "ui/moves/drop_to.h"
#include "ui/moves/move_bounce.h"
#include "ui/moves/move_overlap.h"
#include "ui/moves/move_to.h"
#include "ui/moves/move_with.h"
#include "ui/view_fixture.h"

namespace Quendry {
namespace {

constexpr Rect Arena(0, 0, 100, 100);

class Move : public ViewFixture {
 protected:
  Point After(double seconds) {
    app.StepBy(TimeSpan::FromSeconds(seconds));
    return box->Location();
  }

  Ref<NativeSprite> box = Box({0, 0, 10, 10});
  CommandInfo arrived = CommandInfo::New();
};

TEST_F(Move, SpeedIsCountedPerTwentyFourthOfASecond) {
  // A speed of 10 per twenty-fourth of a second is 240 a second, so the way takes one second after
  // the delay of 0.5. One second in, the box is halfway, at 120.
  box->MoveTo(240, 0, 10.0, TimeSpan::FromSeconds(0.5), MoveAcceleration::None, arrived);
  EXPECT_EQ(After(0.4), Point::Zero);
  EXPECT_TRUE(box->IsMoving());
  EXPECT_EQ(After(0.6), Point(120, 0));
  EXPECT_EQ(After(0.5), Point(240, 0));
  EXPECT_FALSE(box->IsMoving());
  app.WaitForCommand(arrived, 0.1);
  // With no way to go and a negative speed the move still lasts one period instead of no time or
  // less.
  EXPECT_EQ(MoveTo::DurationFromSpeed(*box, 0, 0, -1), TimeSpan::FromMilliseconds(42));
}

TEST_F(Move, OnlyTheLatestMoveArrives) {
  const CommandInfo abandoned = CommandInfo::New();
  const auto first = box->MoveTo(100, 0, TimeSpan::FromSeconds(1), abandoned);
  After(0.5);
  const auto second = box->MoveTo(0, 0, TimeSpan::FromSeconds(1), arrived);
  EXPECT_EQ(second->OriginalHandler(), first);
  // Stopping a move that was already replaced must not stop the one now running.
  first->Stop();
  EXPECT_TRUE(box->IsMoving());

  // The new aim counts from (50, 0), where the second move began, so half a second leads to (50,
  // 50).
  second->SetMoveTo(50, 100, TimeSpan::FromSeconds(1), MoveAcceleration::None);
  EXPECT_EQ(After(0.5), Point(50, 50));
  app.AdvanceSeconds(2);
  EXPECT_EQ(app.Dispatched(arrived).size(), 1u);
  EXPECT_TRUE(app.Dispatched(abandoned).empty());
}

TEST_F(Move, OnlyTheMoveJustReplacedIsRemembered) {
  const Weak first = box->MoveTo(100, 0, 1.0);
  const Weak second = box->MoveTo(200, 0, 1.0);
  EXPECT_FALSE(first.Expired());
  // A move keeps hold of the one it replaced, but that one's own predecessor is let go, so the
  // chain does not grow.
  box->MoveTo(300, 0, 1.0);
  EXPECT_TRUE(first.Expired());
  EXPECT_FALSE(second.Expired());
}

TEST_F(Move, ADropBouncesLowerAndComesToRest) {
  Make<DropTo>(*box, 0, 480, arrived);
  EXPECT_EQ(After(1), Point(0, 480));
  // The bounce rises 480 - 96 = 384, which is 0.8 of the fall.
  EXPECT_EQ(After(0.8), Point(0, 96));
  app.WaitForCommand(arrived, 10);
  EXPECT_EQ(box->Location(), Point(0, 480));

  // Without this the arrival of the first drop would satisfy the second wait.
  app.ForgetCommands();
  Make<DropTo>(*box, 400, 700, arrived);
  app.WaitForCommand(arrived, 10);
}

TEST_F(Move, ABounceTurnsAtASideAndLeavesACorner) {
  const auto bounce = Make<MoveBounce>(*box, Arena, Point(3, 4), nullptr, false, true);
  // 0.938 seconds are about 22.5 periods: 3 and 4 a period give (67.5, 90), where the box touches
  // the bottom. Its vertical speed turns round and the picture is flipped.
  EXPECT_EQ(After(0.938), Point(67.5, 90));
  EXPECT_EQ(bounce->VelocityY(), -4);
  EXPECT_EQ(box->ActualBounds(), Rect(67.5, 100, 10, -10));

  box->Place(0, 0);
  Make<MoveBounce>(*box, Arena, Point(3.75, 3.75), nullptr, false, false);
  // At 90 a second the box meets both sides at once in the corner and goes back the way it came.
  EXPECT_EQ(After(1), Point(90, 90));
  EXPECT_EQ(After(0.5), Point(45, 45));
  EXPECT_THROW(Make<MoveBounce>(*box, Rect::Empty, Point(1, 1), nullptr, false, false),
               std::invalid_argument);
}

TEST_F(Move, ADriftComesInAgainFromTheOppositeSide) {
  box->Place(40, 30);
  Make<MoveOverlap>(*box, 2.5, 0, Arena);
  // At 60 a second the box has just left at x 100 and is put back its own width outside the left
  // edge.
  EXPECT_EQ(After(1), Point(-10, 30));
  Make<MoveOverlap>(*box, 0, -5, Arena);
  EXPECT_EQ(After(0.4), Point(-10, 100));
}

TEST_F(Move, AFollowerKeepsItsOffsetUntilTheLeaderGoes) {
  const auto leader = Box({20, 20, 10, 10});
  const Weak link = Make<MoveWith>(*box, *leader, 10, 5, 1);
  leader->Place(100, 200, 7);
  EXPECT_EQ(After(0.1), Point(110, 205));
  EXPECT_EQ(box->Z(), 8);
  leader->Purge();
  app.Step();
  EXPECT_TRUE(link.Expired());
}

}  // namespace
}  // namespace Quendry
