/*
 * Gives a FramePacer invented times and frame outcomes, and checks when it asks for the next frame
 * and whether input may wake it sooner. No real time passes.
 */
#include <gtest/gtest.h>

#include "engine/host/frame_pacer.h"

namespace Engine {
namespace {

constexpr TimeSpan Ms(double milliseconds) {
  return TimeSpan::FromMilliseconds(milliseconds);
}

TEST(FramePacerTest, FramesComeAtTheFullRateWhileSomethingWorksOrMovesAndForAWhileAfter) {
  struct Case {
    const char* what;
    FrameOutcome busy;
    TimeSpan staysFull;
  };
  for (const Case& test :
       {Case{"work", {.working = true}, FramePacer::TimeUntilIdle},
        Case{"a change on screen", {.drawn = true}, FramePacer::TimeUntilStill}}) {
    // A pacer remembers when it was last busy, so each case needs a fresh one.
    FramePacer pacer;
    const TimeSpan start = Ms(10'000);
    FramePacer::Next next = pacer.After(start, test.busy);
    EXPECT_EQ(next.at, start + FramePacer::FrameInterval) << test.what;
    EXPECT_FALSE(next.wakesOnInput) << test.what;

    // The limit itself still counts as busy, and one millisecond later the pacer falls back to the
    // idle interval.
    next = pacer.After(start + test.staysFull, {});
    EXPECT_EQ(next.at, start + test.staysFull + FramePacer::FrameInterval) << test.what;

    const TimeSpan later = start + test.staysFull + Ms(1);
    next = pacer.After(later, {});
    EXPECT_EQ(next.at, later + FramePacer::IdleFrameInterval) << test.what;
    EXPECT_TRUE(next.wakesOnInput) << test.what;
  }
}

TEST(FramePacerTest, AFrameThatWasAskedForComesOnTimeButNeverAtOnce) {
  FramePacer pacer;
  const TimeSpan start = Ms(10'000);
  struct Case {
    TimeSpan wanted;
    TimeSpan comes;
  };
  // A wish 20 ms ahead is met exactly. One that is 1 ms ahead or 5 ms past is put off to
  // ShortestWait, and 400 ms is cut to the idle interval.
  for (const Case& test :
       {Case{start + Ms(20), start + Ms(20)}, Case{start + Ms(1), start + FramePacer::ShortestWait},
        Case{start - Ms(5), start + FramePacer::ShortestWait},
        Case{start + Ms(400), start + FramePacer::IdleFrameInterval}}) {
    const FramePacer::Next next = pacer.After(start, {.wanted = test.wanted});
    EXPECT_EQ(next.at, test.comes);
    EXPECT_TRUE(next.wakesOnInput);
  }
  // The wish decides even beside work.
  const FramePacer::Next busy = pacer.After(start, {.working = true, .wanted = start + Ms(6)});
  EXPECT_EQ(busy.at, start + Ms(6));
}

}  // namespace
}  // namespace Engine
