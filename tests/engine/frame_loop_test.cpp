/*
 * Journals the calls a headless scene makes during a frame and compares them, line by line, with
 * the expected order. Probes, a polled service and a routine write into one shared journal.
 * NextFrameCalls empties it, steps the host by one frame and returns what was written, while a
 * probe's reactions let a test destroy, create or throw in the middle of a call. The last tests
 * turn to the host itself, which must fail a test that leaves an unannounced error, a missing log
 * line or a held node behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <functional>
#include <map>

#include "base/clock.h"
#include "base/log.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/polled_service.h"
#include "support/headless_host.h"
#include "support/scene_parts.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down each call as "name call", then runs the reaction given for that call.
class Probe : public Behaviour, public IPressHandler {
 public:
  void Init(Journal& journal, std::string name) {
    _journal = &journal;
    _name = std::move(name);
  }

  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPointerDown(const PointerEvent&) override { Note("press"); }
  void OnPointerUp(const PointerEvent&) override {}
  // Layout is asked for by axis. Noting just the vertical request leaves one line for a pass that
  // covers both axes.
  void LayoutSelf(Axis axis) override {
    if (axis == Axis::Vertical) Note("layout");
  }

  // Keyed by the call alone, such as "update", without the probe's name.
  std::map<std::string, std::function<void()>> reactions;

 private:
  void Note(const std::string& call) {
    _journal->push_back(_name + " " + call);
    // Extracting takes the reaction out of the map before it runs, so it runs once, may set a new
    // one under the same key, and stays alive in the local handle. The line above comes first, so
    // whatever the reaction causes is journalled after the call that caused it.
    if (auto reaction = reactions.extract(call)) reaction.mapped()();
  }

  Journal* _journal = nullptr;
  std::string _name;
};

struct Service : PolledService {
  explicit Service(Journal& journal) : journal(journal) {}
  bool Poll() override {
    journal.push_back("service");
    return false;
  }
  Journal& journal;
};

// A coroutine keeps copies of its parameters, so the journal comes as a pointer and must outlive
// the routine.
Routine NoteResumptions(Journal* journal) {
  co_await NextFrame();
  journal->push_back("routine");
  co_await EndOfFrame();
  journal->push_back("end of frame");
}

class FrameLoopTest : public testing::Test {
 protected:
  Ref<Probe> AddProbe(const std::string& name, const Ref<Node>& parent) {
    return Testing::AddImage(parent, {0, 0, 100, 100})->Add<Probe>(journal, name);
  }
  // Clearing first drops what the setup wrote, such as the "enable" line that comes as soon as a
  // probe is added.
  Journal NextFrameCalls() {
    journal.clear();
    host.Step();
    return journal;
  }

  // Declared before the host and so destroyed after it: probes can still write here while the host
  // is torn down.
  Journal journal;
  Testing::HeadlessHost host;
};

TEST_F(FrameLoopTest, RunsTheStagesOfAFrameInOrder) {
  const Service service(journal);
  AddProbe("a", host.Root());
  const Ref<Probe> b = AddProbe("b", host.Root());
  host.Root()->Add<Probe>(journal, "window");
  // Destroying b during its update takes effect only after the end of the frame, so b still gets
  // its late update and layout.
  b->reactions["update"] = [&] { b->GetNode()->Destroy(); };
  // Started before the frame, so its wait for the next frame ends in the frame under test.
  host.GetScene().Routines().Start(NoteResumptions(&journal));
  // The point lies on both probes. The later one, b, is on top and takes the press, and a gets
  // none.
  host.GetScene().GetInput().PostPointerMove({50, 50});
  host.GetScene().GetInput().PostPointerDown();

  // The root's probe comes before its children in start, update and layout, but after them in the
  // late update.
  EXPECT_EQ(NextFrameCalls(), (Journal{"service", "window start", "a start", "b start", "b press",
                                       "window update", "a update", "b update", "routine", "a late",
                                       "b late", "window late", "window layout", "a layout",
                                       "b layout", "end of frame", "b disable", "b destroy"}));
}

TEST_F(FrameLoopTest, AnObjectMadeDuringUpdatesStartsAndGetsOnlyItsLateUpdate) {
  AddProbe("old", nullptr)->reactions["update"] = [&] { AddProbe("new", nullptr); };
  // The new probe is enabled at once, but its start waits until the old one's late update is over.
  EXPECT_THAT(NextFrameCalls(), ElementsAre("old start", "old update", "new enable", "old late",
                                            "new start", "new late", "old layout", "new layout"));
}

TEST_F(FrameLoopTest, ARoutineStartedInAnUpdateWaitsForTheNextFrame) {
  AddProbe("a", nullptr)->reactions["update"] = [&] {
    host.GetScene().Routines().Start(NoteResumptions(&journal));
  };
  EXPECT_THAT(NextFrameCalls(), testing::Not(testing::Contains("routine")));
  // The layout lines are gone as well, since nothing has changed since the first frame laid the
  // node out.
  EXPECT_THAT(NextFrameCalls(), ElementsAre("a update", "routine", "a late", "end of frame"));
}

TEST_F(FrameLoopTest, InactiveSubtreesGetNoCallsButTransparentOnesDo) {
  const Ref<Node> parent = Make<Node>("parent", host.Root());
  AddProbe("child", parent);
  parent->SetActive(false);
  // Switching a parent off and on reaches the child immediately, without a frame. The child's
  // start waits for the first frame that finds it active.
  EXPECT_THAT(journal, ElementsAre("child enable", "child disable"));
  EXPECT_THAT(NextFrameCalls(), IsEmpty());

  parent->SetActive(true);
  parent->SetOpacity(0);
  EXPECT_THAT(NextFrameCalls(),
              ElementsAre("child start", "child update", "child late", "child layout"));
}

TEST_F(FrameLoopTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  // Announces the error. Without this the host would fail the test for logging it.
  host.ExpectLog("slip");
  AddProbe("a", nullptr)->reactions["update"] = [] { throw std::runtime_error("slip"); };
  AddProbe("b", nullptr);
  EXPECT_THAT(NextFrameCalls(), testing::IsSupersetOf({"b update", "a late"}));
}

TEST_F(FrameLoopTest, DestroysEachMarkedNodeOnceWhateverTheDestroyCallsDo) {
  const Ref<Node> parent = AddProbe("parent", host.Root())->GetNode();
  const Ref<Probe> child = AddProbe("child", parent);
  const Ref<Node> rescued = Make<Node>("rescued", parent);
  const Weak<Node> bystander = AddProbe("bystander", host.Root())->GetNode();
  Weak<Node> latecomer;
  // Both happen while nodes are already being destroyed: the bystander must still go in the same
  // frame, and the node added to the dying parent must go with it.
  child->reactions["destroy"] = [&] {
    bystander->Destroy();
    latecomer = Make<Node>("latecomer", parent);
  };
  host.Step();

  child->GetNode()->Destroy();
  parent->Destroy();
  // This disables the child on the spot, before NextFrameCalls clears the journal, so no "disable"
  // line for parent or child is expected below.
  parent->SetActive(false);
  // Moved out before the frame ends, the node escapes the destruction of its former parent.
  rescued->SetParent(host.Root());
  EXPECT_FALSE(parent->Destroyed());
  EXPECT_THAT(NextFrameCalls(),
              ElementsAre("bystander update", "bystander late", "child destroy", "parent destroy",
                          "bystander disable", "bystander destroy"));

  EXPECT_TRUE(parent->Destroyed() && child->Destroyed());
  EXPECT_TRUE(bystander.Expired() && latecomer.Expired());
  EXPECT_THAT(host.Root()->Children(), ElementsAre(rescued));
  // A destroyed node that is still held takes no new parent.
  parent->SetParent(host.Root());
  EXPECT_FALSE(parent->Parent());
}

TEST_F(FrameLoopTest, ShutdownDisablesTheWindowWhileEverythingIsWhole) {
  const Ref<Probe> other = AddProbe("other", host.Root());
  host.Root()->Add<Probe>(journal, "window")->reactions["disable"] = [&] {
    EXPECT_FALSE(other->GetNode()->Destroyed());
  };
  journal.clear();
  host.Shutdown();
  EXPECT_THAT(journal,
              ElementsAre("window disable", "window destroy", "other disable", "other destroy"));
}

TEST_F(FrameLoopTest, NoTwoFramesShareATime) {
  host.Step();
  const TimeSpan before = Clock::FrameTime();
  // A step of no length still moves the frame time on by one millisecond.
  host.StepBy(TimeSpan::Zero());
  EXPECT_EQ(Clock::FrameTime() - before, TimeSpan::FromMilliseconds(1));
}

TEST_F(FrameLoopTest, ANodeCannotGoUnderItself) {
  const Ref<Node> parent = Make<Node>();
  EXPECT_THROW(parent->SetParent(Make<Node>("child", parent)), std::invalid_argument);
}

// The host is created and destroyed in here, so that whatever it reports falls within the
// statement EXPECT_NONFATAL_FAILURE watches. The two functions below do the same.
void LogUnexpectedly() {
  const Testing::HeadlessHost host;
  LogError("surprise");
}

void MissAnExpectedLine() {
  Testing::HeadlessHost().ExpectLog("promised");
}

void HoldADestroyedNode() {
  // Declared before the host, so the reference is still held when the host is destroyed.
  Ref<Node> held;
  Testing::HeadlessHost host;
  held = Make<Node>("leak");
  held->Destroy();
  host.Step();
}

TEST(HeadlessHostTest, FailsATestThatLeavesSomethingBehind) {
  EXPECT_NONFATAL_FAILURE(LogUnexpectedly(), "surprise");
  EXPECT_NONFATAL_FAILURE(MissAnExpectedLine(), "promised");
  EXPECT_NONFATAL_FAILURE(HoldADestroyedNode(), "leak");
}

}  // namespace
}  // namespace Engine
