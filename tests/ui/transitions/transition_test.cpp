/*
 * Plays transitions from an old screen to a new one, looks at the picture partway through and
 * checks what is left at the end. Begin sets up both screens and stops at the frame in which the
 * effect starts, Grid turns a screenshot into twelve letters, and ExpectOnlyTheNewScreen holds the
 * end state that whole, interrupted and broken effects share. EveryEffect runs its two tests for
 * each row of the Effects table, so a new effect needs just a row there.
 */
#include "ui/transitions/transition.h"

#include "engine/image/texture.h"
#include "resources/media/sound.h"
#include "support/test_content.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/font_def.h"
#include "ui/view_fixture.h"

namespace Quendry {
namespace {

using enum TransitionType;
using testing::ElementsAre;

constexpr TimeSpan Second = TimeSpan::FromSeconds(1);
constexpr Color OldColor = Colors::SkyBlue;
constexpr Color NewColor = Colors::Gold;

class TransitionTest : public ViewFixture {
 protected:
  Ref<View> Screen(Color color, const std::string& title, const Rect& bounds = {1368, 768}) {
    const auto screen = Make<View>(app.GetWindow(), bounds);
    screen->SetZ(app.GetWindow().GetNextViewZ(false) + 1);
    screen->SetBackColor(color);
    // The title sits at 0.4 of the height, about 307 on a full screen, between the grid rows at
    // 100 and 400, so that Grid sees plain background.
    const auto text = Make<Text>(*screen, Words(title + " left page, and its right page"),
                                 FontDef::ItcStone36B(), Colors::Black);
    PlacementUtils::PlaceXCentered(*text, Rect(screen->GetSize()), bounds.Height * 0.4, 1);
    return screen;
  }

  /// Lets a new screen enter over a settled old one, up to the frame in which the effect starts.
  void Begin(TransitionType type, const Rect& bounds = {1368, 768}) {
    old = Screen(OldColor, "The old", bounds);
    // The old screen must be loaded and on show first, or the effect would have nothing finished
    // to start from.
    app.Settle();
    next = Screen(NewColor, "The new", bounds);
    next->StartTransition(type, old, Second);
    app.WaitFor([this] { return next->GetTransition()->Started(); });
  }

  /// What a grid of points shows, row by row: 'N' the new screen, 'o' the old, '?' neither plainly.
  std::string Grid() {
    const auto picture = app.Screenshot();
    std::string grid;
    // The points lie in mirrored pairs about the middle of the screen at x 684, so an effect that
    // is halfway across splits each row evenly.
    for (const int y : {100, 400, 668}) {
      for (const int x : {100, 500, 868, 1268}) {
        const Engine::Pixel pixel = picture->GetPixel(x, y);
        const Color color(pixel.r, pixel.g, pixel.b);
        // The colours must match exactly, so any blend or shading gives '?'.
        grid += color == NewColor ? 'N' : color == OldColor ? 'o' : '?';
      }
      grid += ' ';
    }
    grid.pop_back();
    return grid;
  }

  void ExpectOnlyTheNewScreen() {
    EXPECT_FALSE(next->IsTransitioning());
    EXPECT_FALSE(next->IgnoreMouse());
    EXPECT_EQ(next->ActualBounds(), Rect(1368, 768));
    // The new screen is in front and the fixture's own view behind it; the old screen must be gone
    // from the window.
    EXPECT_THAT(app.GetWindow().ReversedViews(), ElementsAre(next, view));
    EXPECT_EQ(Grid(), "NNNN NNNN NNNN");
  }

  Ref<View> old;
  Ref<View> next;
};

struct Effect {
  TransitionType type;
  const char* name;
  /// How the screen looks after `seconds`.
  const char* grid;
  // Halfway through the one second that Begin asks for. Only the page turns set another time.
  double seconds = 0.5;
};

class EveryEffect : public TransitionTest, public testing::WithParamInterface<Effect> {};

TEST_P(EveryEffect, PlaysAndLeavesOnlyTheNewScreen) {
  Begin(GetParam().type);
  // The effect may change the z while it plays, but must put it back by the end.
  const int z = next->Z();
  EXPECT_EQ(Grid(), "oooo oooo oooo");
  app.StepBy(TimeSpan::FromSeconds(GetParam().seconds));
  app.SaveScreenshot(std::string("transition-") + GetParam().name);
  EXPECT_EQ(Grid(), GetParam().grid);
  EXPECT_TRUE(next->IgnoreMouse());

  app.AdvanceSeconds(1);
  ExpectOnlyTheNewScreen();
  EXPECT_EQ(next->Z(), z);
}

TEST_P(EveryEffect, EndsWhenTheNextOneBegins) {
  Begin(GetParam().type);
  app.Step(5);
  // The screen that is still coming in serves as the old one of the next transition. Both are the
  // same colour, so the list of views and not the grid proves that it has gone.
  const auto interrupted = next;
  next = Screen(NewColor, "The next");
  next->StartTransition(GetParam().type, interrupted, Second);
  app.Settle();
  ExpectOnlyTheNewScreen();
}

// The grids follow from the geometry at the given time. BoxOut at half has opened x 342 to 1026
// and y 192 to 576, which takes in only the two inner points of the middle row. LeftSlide has
// covered everything right of 684, hence "ooNN". Fade mixes both colours everywhere, hence '?'
// throughout.
const Effect Effects[] = {
    {BoxOut, "BoxOut", "oooo oNNo oooo"},
    {HorizontalOut, "HorizontalOut", "oooo NNNN oooo"},
    {VerticalOut, "VerticalOut", "oNNo oNNo oNNo"},
    {BoxGrow, "BoxGrow", "oooo oNNo oooo"},
    {LeftSlide, "LeftSlide", "ooNN ooNN ooNN"},
    {RightSlide, "RightSlide", "NNoo NNoo NNoo"},
    {UpSlide, "UpSlide", "oooo NNNN NNNN"},
    {DownSlide, "DownSlide", "NNNN oooo oooo"},
    {LeftPush, "LeftPush", "ooNN ooNN ooNN"},
    {RightPush, "RightPush", "NNoo NNoo NNoo"},
    {UpPush, "UpPush", "oooo NNNN NNNN"},
    {DownPush, "DownPush", "NNNN oooo oooo"},
    {LeftStretch, "LeftStretch", "NNoo NNoo NNoo"},
    {RightStretch, "RightStretch", "ooNN ooNN ooNN"},
    {UpStretch, "UpStretch", "oooo NNNN NNNN"},
    {DownStretch, "DownStretch", "NNNN oooo oooo"},
    {HorizontalGrow, "HorizontalGrow", "oooo NNNN oooo"},
    {VerticalGrow, "VerticalGrow", "oNNo oNNo oNNo"},
    {LeftSpin, "LeftSpin", "oNNo oNNo oNNo"},
    {RightSpin, "RightSpin", "oNNo oNNo oNNo"},
    {Fade, "Fade", "???? ???? ????"},
    {PageTurn, "PageTurn", "oo?N oo?N oo?N", 0.25},
    {PageTurnBack, "PageTurnBack", "N?oo N?oo N?oo", 0.25},
};

// The names become parts of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Transition, EveryEffect, testing::ValuesIn(Effects),
                         [](const auto& info) { return info.param.name; });

TEST_F(TransitionTest, ATurningPageComesDownWithTheNewScreenOnItsBack) {
  Begin(PageTurn, {134, 90, 1100, 640});
  app.StepBy(Second * 0.5);
  app.StepBy(Second * 0.3);
  app.SaveScreenshot("transition-PageTurn-falling");
  EXPECT_EQ(ColorAt(160, 500), OldColor);
  EXPECT_EQ(ColorAt(1200, 500), NewColor);
  const Color back = ColorAt(400, 500);
  // The page is shaded, so no exact colour is expected. Gold has more red than blue and sky blue
  // has less, which is enough to tell whose picture is on the back.
  EXPECT_GT(back.R, back.B);
}

TEST_F(TransitionTest, PicturesOfTheOldScreenLineUpOnAnyScreen) {
  // One window is narrower than the 1368 by 768 of the screens and the other has twice that size,
  // so the pictures must be taken and shown at different scales.
  for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2736, 1536)}) {
    for (const TransitionType type : {Fade, PageTurn}) {
      app.Resize(width, height);
      old = Screen(OldColor, "The old");
      const auto mark = Make<NativeSprite>(*old, Size(20, 20));
      mark->Place(200, 100);
      app.Settle();
      next = Screen(NewColor, "The new");
      next->StartTransition(type, old, Second);
      app.WaitFor([this] { return next->GetTransition()->Started(); });
      EXPECT_TRUE(old->Destroyed());
      // The old screen is destroyed by now, so this is its picture. The mark covers 200 to 220
      // across and 100 to 120 down; two points lie 2 inside its corners and one 2 outside, so a
      // small shift shows up.
      EXPECT_EQ(ColorAt(202, 102), Colors::White);
      EXPECT_EQ(ColorAt(218, 118), Colors::White);
      EXPECT_EQ(ColorAt(222, 122), OldColor);
      // Clears the window for the next round, which makes new screens.
      next->Purge();
    }
  }
}

TEST_F(TransitionTest, AViewPurgedBeforeItsPicturesAreTakenLeavesNothing) {
  old = Screen(OldColor, "The old");
  next = Screen(NewColor, "The new");
  next->StartTransition(PageTurn, old, Second);
  // Held weakly, so that the test does not keep alive the transition whose end it wants to see.
  const Weak transition = next->GetTransition();
  next->Purge();
  app.Step(3);
  EXPECT_TRUE(transition.Expired());
  EXPECT_THAT(app.GetWindow().ReversedViews(), ElementsAre(view));
}

TEST_F(TransitionTest, AnEffectThatIsBrokenOffStillHandsOverTheScreen) {
  // Each mishap takes away something the effect relies on: the view in front, a sprite in the new
  // screen or the running animations. The functions read `next` when they are called, so they act
  // on the screens that Begin has just made.
  const std::pair<TransitionType, std::function<void()>> mishaps[] = {
      {PageTurn, [this] { app.GetWindow().ReversedViews().front()->Purge(); }},
      {Fade, [this] { next->GetSprites().back()->Purge(); }},
      {BoxGrow, [this] { next->StopAnimations(); }},
  };
  for (const auto& [type, breakOff] : mishaps) {
    Begin(type);
    app.Step(5);
    breakOff();
    app.Step(2);
    ExpectOnlyTheNewScreen();
    next->Purge();
  }
}

TEST_F(TransitionTest, ASecondTransitionOnOneViewReplacesTheFirst) {
  next = Screen(NewColor, "The new");
  next->StartTransition(Fade, Second);
  // A kind without an effect is logged, and the new screen still takes over as usual.
  app.ExpectLog("transition not handled: Normal");
  next->StartTransition(Normal, Screen(OldColor, "The old"), Second);
  app.Settle();
  ExpectOnlyTheNewScreen();
}

TEST_F(TransitionTest, ASoundStartsWithTheEffectAndTimesIt) {
  Testing::TestContent content;
  const std::string file = content.AddTone("builtin/tone.wav", 2.5);
  const auto sound = Make<Sound>(*view, Make<SoundResource>(file, SoundType::Effect));
  next = Screen(NewColor, "The new");
  next->StartTransition(BoxGrow, sound);
  EXPECT_FALSE(sound->IsPlaying());
  // No duration is given, so the sound of 2.5 seconds sets it: at 2.4 the effect is still running
  // and at 2.7 it is over.
  app.AdvanceSeconds(2.4);
  EXPECT_TRUE(sound->IsPlaying() && next->IsTransitioning());
  app.AdvanceSeconds(0.3);
  ExpectOnlyTheNewScreen();
}

// The loop first brings the shared position to a known place. CycleBasic goes on from there, so
// its first answer is LeftStretch, and only then does it go round BoxOut, LeftSlide and
// RightSlide.
TEST(ChooseEffect, CyclingKindsShareOnePositionAndNoKindLeavesItsSet) {
  while (ChooseEffect(Cycle) != BoxGrow) continue;
  for (const TransitionType expected : {LeftStretch, BoxOut, LeftSlide, RightSlide, BoxOut}) {
    EXPECT_EQ(ChooseEffect(CycleBasic), expected);
  }
  // The random kinds are drawn many times, as a single draw could stay within the set by luck.
  for (int i = 0; i < 100; ++i) {
    EXPECT_THAT(ChooseEffect(RandomBasic), testing::AnyOf(BoxOut, LeftSlide));
    for (const TransitionType kind : {RandomExtended, CycleExtended}) {
      EXPECT_THAT(ChooseEffect(kind), testing::Not(testing::AnyOf(BoxOut, LeftSlide, RightSlide)));
    }
  }
}

}  // namespace
}  // namespace Quendry
