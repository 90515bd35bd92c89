/*
 * Steps animations by exact amounts of time and checks what each frame shows and when completion
 * is reported. The fixture has a box, an animation of its opacity and a counter of completions.
 * Most tests start something, run frames of chosen lengths and compare the opacity after each. The
 * later tests put views of their own into the window, to see what moving, revealing and turning
 * leave behind.
 */
#include "ui/animations/animations.h"
#include "ui/animations/clip_view_animation.h"
#include "ui/view_fixture.h"

namespace Quendry {
namespace {

using testing::DoubleEq;
using testing::Pointwise;

constexpr TimeSpan Second = TimeSpan::FromSeconds(1);

class AnimationTest : public ViewFixture {
 protected:
  AnimationTest() {
    animation->Completed.Add([this] { ++completions; });
  }

  /// Runs one frame of each length, and gives the progress shown in each.
  std::vector<double> Frames(const std::vector<double>& lengths) {
    std::vector<double> shown;
    for (const double seconds : lengths) {
      app.StepBy(TimeSpan::FromSeconds(seconds));
      shown.push_back(box->Opacity());
    }
    return shown;
  }

  Ref<NativeSprite> box = Box({100, 300, 40, 40});
  // The end value comes before the start value, so this fades from 0 to 1 and the opacity equals
  // the progress.
  Ref<Animation> animation = Make<SpriteOpacityAnimation>(*box, Second, 1, 0);
  int completions = 0;
};

TEST_F(AnimationTest, ShowsItsStartDuringTheDelayAndEasesAtBothEnds) {
  animation->SetBeginTime(Second);
  AnimUtils::SetAcceleration(animation, MoveAcceleration::Both);
  animation->Begin();
  EXPECT_EQ(box->Opacity(), 0);
  // The first frame ends within the delay of one second. The next ends 0.25 into the run, where
  // easing gives 2 * 0.25 * 0.25 = 0.125. At 0.75 it is the mirror image, 0.875.
  EXPECT_THAT(Frames({0.9, 0.35, 0.25, 0.25, 0.25, 1}),
              Pointwise(DoubleEq(), {0.0, 0.125, 0.5, 0.875, 1.0, 1.0}));
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, RepeatsAndReversesAndLosesTimeOnlyWhenAWholeRunLate) {
  animation->SetAutoReverse(true);
  animation->SetRepeatCount(2);
  animation->Begin();
  // There and back takes 2 seconds, so 1.25 is on the way back at 0.75. The next frame ends at
  // 3.25, which is 1.25 after the first round was over, and the second round starts from 0 there.
  // It then shows 0.5 going up, 0.75 at 1.25 coming back, and 0 at its end.
  EXPECT_THAT(Frames({1.25, 2, 0.5, 0.75, 0.75}),
              Pointwise(DoubleEq(), {0.75, 0.0, 0.5, 0.75, 0.0}));
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, NeitherAStoppedNorAnOrphanedOneCompletes) {
  animation->Begin();
  Frames({0.5});
  animation->Stop();
  // Stopping leaves the box at the value last shown.
  EXPECT_EQ(Frames({2}).back(), 0.5);

  animation->Begin();
  box->Purge();
  Frames({2, 2});
  EXPECT_EQ(completions, 0);
}

TEST_F(AnimationTest, AHandlerMayBeginItAgain) {
  animation->Completed.Add([this] {
    // Without the condition, each completion would begin another run.
    if (completions == 1) animation->Begin();
  });
  animation->Begin();
  Frames({1, 1, 1});
  EXPECT_EQ(completions, 2);
}

TEST_F(AnimationTest, ASecondFadeSilencesTheFirst) {
  const CommandInfo first = CommandInfo::New();
  const CommandInfo second = CommandInfo::New();
  box->Fade(0, Second, first);
  Frames({0.5});
  box->Fade(1, Second, second);
  // The second fade starts from the 0.5 that the first had reached, so half its time gives 0.75.
  // The frames run on past the time when the first would have ended, and its command must still
  // not be sent.
  EXPECT_THAT(Frames({0.5, 0.5, 0.1}), Pointwise(DoubleEq(), {0.75, 1.0, 1.0}));
  EXPECT_TRUE(app.Dispatched(first).empty());
  EXPECT_EQ(app.Dispatched(second).size(), 1u);
}

TEST_F(AnimationTest, FloatUpSwaysAndPurgesEvenATopLevelView) {
  const auto notice = app.Show<View>(Rect(100, 300, 40, 40));
  Make<FloatUp>(*notice, Second, 10)->Begin();
  Frames({0.5});
  // It has risen 170 in half the time. At an even pace that makes 340, its starting height of 300
  // and its own 40.
  EXPECT_EQ(notice->Location(), Point(102.555, 130));
  Frames({0.5});
  EXPECT_EQ(app.GetWindow().TopView(), view);
}

TEST_F(AnimationTest, AViewPurgedWhileItIsRevealedLeavesNoClipBehind) {
  const auto revealed = app.Show<View>();
  Make<ClipViewAnimation>(*revealed, Second, Rect(100, 100), Rect())->Begin();
  Frames({0.5});
  revealed->Purge();
  // A frame has to pass after the purge, with the reveal only half done, before the window is
  // checked.
  app.Step();
  EXPECT_THAT(app.GetWindow().ReversedViews(), testing::ElementsAre(view));
}

TEST_F(AnimationTest, ATurningViewIsNotCutOffByItsViewsUntilItStops) {
  const auto outer = app.Show<View>(Rect(100, 100, 200, 200));
  const auto inner = Make<View>(*outer, Rect(10, 10, 50, 50));
  const auto turn = Make<RotationAnimation>(*outer, Second, 90, 0);
  turn->Begin();
  // Clipping is off as soon as the turn begins, for the view and the one inside it, and comes back
  // for both when it stops.
  EXPECT_FALSE(outer->SceneObject()->ClipsChildren());
  EXPECT_FALSE(inner->SceneObject()->ClipsChildren());
  Frames({0.5});
  EXPECT_DOUBLE_EQ(outer->Rotate(), 45);
  turn->Stop();
  EXPECT_TRUE(outer->SceneObject()->ClipsChildren());
  EXPECT_TRUE(inner->SceneObject()->ClipsChildren());
}

}  // namespace
}  // namespace Quendry
