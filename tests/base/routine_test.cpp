/*
 * Drives coroutines through a scheduler one frame at a time and reads what they did from a trace
 * of letters. The actor's routines append to the trace as they go, and the fixture plays a frame
 * as three phases in a fixed order: begin, resume, resume at the end of the frame. The log shows
 * what became of exceptions, and a weak reference shows who still owns the actor.
 */
#include "base/routine.h"

#include <gmock/gmock.h>

#include "base/routine_scheduler.h"
#include "base/scope_exit.h"
#include "support/log_capture.h"

namespace Base {
namespace {

using ::testing::ElementsAre;

struct Request : Object {
  bool IsDone() const { return done; }
  void Cancel() { cancelled = true; }
  bool done = false;
  bool cancelled = false;
};

struct Actor : Object {
  RoutineOf<int> Inner() {
    // Runs when the body is left, be it by co_return or because a stop destroys the suspended
    // coroutine, so "~" marks either end.
    const ScopeExit leave([this] { trace += "~"; });
    trace += "i";
    co_await NextFrame();
    co_return 7;
  }
  Routine Outer() {
    trace += "o";
    const int result = co_await Inner();
    trace += std::to_string(result);
    co_await EndOfFrame();
    trace += "e";
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  Routine AroundFailure() {
    co_await Fail();
    trace += "unreached";
  }
  Routine StopSelf() {
    co_await NextFrame();
    // A stop from inside does not unwind the running code: "a" is still written, and the routine
    // ends at the wait that follows.
    self.Stop();
    trace += "a";
    co_await NextFrame();
    trace += "unreached";
  }
  Routine Fetch(Ref<Request> request) {
    co_await request;
    trace += "f";
  }
  Routine Follow(RoutineHandle other) {
    co_await other;
    trace += "j";
  }

  std::string trace;
  RoutineHandle self;
};

class RoutineTest : public ::testing::Test {
 protected:
  void Frame() {
    scheduler.BeginFrame();
    scheduler.Resume();
    scheduler.ResumeEndOfFrame();
  }

  Testing::LogCapture log;
  RoutineScheduler scheduler;
  Ref<Actor> actor = Make<Actor>();
};

TEST_F(RoutineTest, StartsAtOnceAndReturnsToItsParentInTheSameStep) {
  const RoutineHandle handle = scheduler.Start(actor->Outer());
  scheduler.Resume();
  EXPECT_EQ(actor->trace, "oi") << "must not resume in the frame in which it began to wait";
  Frame();
  // A single frame does all of this: Inner resumes and leaves with "~", Outer takes the 7 in the
  // same step, and the last phase adds "e".
  EXPECT_EQ(actor->trace, "oi~7e");
  EXPECT_FALSE(handle.IsRunning());
  // Stopping a routine that has already finished must do no harm.
  handle.Stop();
}

TEST_F(RoutineTest, StoppingEndsTheNestedChainAndReleasesTheObject) {
  const RoutineHandle handle = scheduler.Start(actor->Outer());
  const RoutineHandle other = scheduler.Start(actor->Inner());
  handle.Stop();
  // The two starts wrote "oi" and "i". Stopping the outer routine also destroys the Inner it waits
  // for, hence one "~", while the separate Inner waits on.
  EXPECT_EQ(actor->trace, "oii~");

  // Empties the fixture's own reference, so that the waiting routine alone keeps the actor alive.
  const Weak<Actor> watched = std::exchange(actor, nullptr);
  EXPECT_FALSE(watched.Expired());
  other.Stop();
  EXPECT_TRUE(watched.Expired());
}

TEST_F(RoutineTest, StoppingItselfTakesEffectAtTheNextWait) {
  actor->self = scheduler.Start(actor->StopSelf());
  Frame();
  Frame();
  EXPECT_EQ(actor->trace, "a");
  EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(RoutineTest, AnExceptionClimbsTheChainAndIsLoggedOnce) {
  scheduler.Start(actor->AroundFailure());
  Frame();
  EXPECT_EQ(actor->trace, "");
  EXPECT_THAT(log.Lines(), ElementsAre("runtime_error: broken"));
}

TEST_F(RoutineTest, WaitsForRequestsAndOtherRoutinesAndCancelsWhenStopped) {
  const auto answered = Make<Request>();
  const auto abandoned = Make<Request>();
  // Fetch waits for the request and Follow waits for Fetch, so one answer must release both within
  // a frame, in that order.
  scheduler.Start(actor->Follow(scheduler.Start(actor->Fetch(answered))));
  scheduler.Start(actor->Fetch(abandoned)).Stop();
  Frame();
  EXPECT_EQ(actor->trace, "");
  answered->done = true;
  Frame();
  EXPECT_EQ(actor->trace, "fj");
  EXPECT_FALSE(answered->cancelled);
  EXPECT_TRUE(abandoned->cancelled);
}

}  // namespace
}  // namespace Base
