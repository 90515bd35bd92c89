/*
 * Posts pointer, key and touch events and checks who receives them, in which order and in which
 * frame. The pointer tests run a scene in a headless host, where recorder components write what
 * they receive into a shared journal, and Take empties it so that the next check sees new lines
 * only. The last tests use a bare Input, where BeginFrame hands out the queued events one frame's
 * share at a time.
 */
#include "engine/input/input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <utility>

#include "engine/input/pointer_events.h"
#include "engine/input/selection.h"
#include "support/headless_host.h"
#include "support/scene_parts.h"

namespace Engine {
namespace {

using Testing::AddImage;
using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  void Init(Journal& journal, std::string name) {
    _journal = &journal;
    _name = std::move(name);
  }

 protected:
  void Note(const std::string& event) { _journal->push_back(_name + " " + event); }

 private:
  Journal* _journal = nullptr;
  std::string _name;
};

// The journal line carries the click count of a press, and tells whether a release came over the
// pressed node or outside it.
class Pressable : public Recorder, public IPressHandler, public IHoverHandler {
  void OnPointerDown(const PointerEvent& event) override {
    Note(fmt::format("down {}", event.clickCount));
  }
  void OnPointerUp(const PointerEvent& event) override {
    Note(event.overPressed ? "up" : "up outside");
  }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

class Scrollable : public Recorder, public IDragHandler, public IWheelHandler {
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent& event) override { Note(fmt::format("drag {}", event.delta.x)); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnWheel(const PointerEvent& event) override { Note(fmt::format("wheel {}", event.wheel.y)); }
};

/// Tries to keep the selection when it loses it.
class Clinging : public Recorder, public ISelectionHandler {
  void OnSelect() override { Note("select"); }
  void OnDeselect() override {
    Note("deselect");
    // Selects its own node again from within the loss of the selection. The selection must still
    // end up where the press put it.
    Scene::Current().GetSelection().Select(GetNode());
  }
};

class PointerTest : public testing::Test {
 protected:
  Ref<Node> Hit(Vector2 point) { return host.GetScene().HitTest(point); }
  Journal Take() { return std::exchange(journal, {}); }

  // Declared before the host, so it outlives the recorders that write to it.
  Journal journal;
  Testing::HeadlessHost host;
};

TEST_F(PointerTest, HitsTheTopMostGraphicThatTakesThePointer) {
  const Ref<Node> below = AddImage(host.Root(), {0, 0, 200, 200});
  const Ref<Node> group = Testing::AddNode(host.Root(), {50, 50, 100, 100});
  // The clear colour and the group's zero opacity make this image invisible, yet it must still
  // take the pointer.
  const Ref<Node> above = AddImage(group, {0, 0, 50, 50}, Rgba::Clear());
  group->SetOpacity(0);
  EXPECT_EQ(Hit({50, 50}), above);
  EXPECT_EQ(Hit({100, 60}), below);
  // The right edge is exclusive: an image from 0 to 200 is not hit at 200.
  EXPECT_FALSE(Hit({200, 10}));

  const std::function<void(bool)> obstacles[] = {
      [&](bool on) { group->SetIgnoresPointer(on); },
      [&](bool on) { group->SetActive(!on); },
      [&](bool on) { group->SetScale({on ? 0.0 : 1.0, 1}); },
      [&](bool on) { group->SetSiblingIndex(on ? 0 : 1); },
      [&](bool on) { above->GetGraphic()->SetEnabled(!on); },
      [&](bool on) { above->GetGraphic()->SetHittable(!on); },
  };
  // Each obstacle is raised and lifted again, so the hit falls through to the image below and then
  // returns, and the next obstacle starts from a clean state.
  for (const auto& obstacle : obstacles) {
    obstacle(true);
    EXPECT_EQ(Hit({60, 60}), below);
    obstacle(false);
    EXPECT_EQ(Hit({60, 60}), above);
  }
}

TEST_F(PointerTest, HitsFollowRotationMirroringAndClips) {
  const Ref<Node> bar = AddImage(host.Root(), {100, 100, 100, 10});
  bar->SetPivot({0, 0});
  bar->SetRotation(90);
  // Turned by 90 degrees about its top left corner at (100, 100), the bar covers x 90 to 100 and y
  // 100 to 200.
  EXPECT_EQ(Hit({95, 190}), bar);
  EXPECT_FALSE(Hit({190, 105}));
  bar->SetScale({-2, 1});
  // The scale of -2 mirrors and doubles the length, so the bar now runs from y 100 up to y -100.
  EXPECT_EQ(Hit({95, -90}), bar);

  const Ref<Node> outer = Testing::AddNode(host.Root(), {500, 0, 100, 100});
  const Ref<Node> inner = Testing::AddNode(outer, {50, 0, 100, 100});
  const Ref<Node> wide = AddImage(inner, {-100, 0, 300, 100});
  outer->SetClipsChildren(true);
  inner->SetClipsChildren(true);
  // The outer clip spans x 500 to 600 and the inner 550 to 650, so the wide image can be hit only
  // where they overlap, from 550 to 600.
  EXPECT_EQ(Hit({575, 50}), wide);
  EXPECT_FALSE(Hit({525, 50}));
  EXPECT_FALSE(Hit({625, 50}));
  // An unclipped graphic escapes both clips and is hit over its full width, up to x 750.
  wide->GetGraphic()->SetClipped(false);
  EXPECT_EQ(Hit({700, 50}), wide);

  // A row that keeps its subtree within its height, ringed by a highlight 20 high.
  const Ref<Node> row = Testing::AddNode(host.Root(), {0, 300, 100, 40});
  row->SetConfinedVertically(true);
  const Ref<Node> ring = AddImage(row, {0, -20, 100, 80});
  // The ring covers y 280 to 360 and the row y 300 to 340. Confinement does not cut off hits, so
  // the ring is hit above and below the row.
  EXPECT_EQ(Hit({50, 285}), ring);
  EXPECT_EQ(Hit({50, 355}), ring);
  EXPECT_FALSE(Hit({50, 250}));
}

TEST_F(PointerTest, EachEventGoesToTheNearestNodeThatHandlesItsKind) {
  const Ref<Node> list = AddImage(host.Root(), {0, 0, 400, 100});
  const Ref<Node> row = AddImage(list, {0, 0, 100, 100});
  AddImage(row, {0, 0, 100, 100});
  list->Add<Scrollable>(journal, "list");
  row->Add<Pressable>(journal, "row");
  AddImage(list, {200, 0, 100, 100})->Add<Pressable>(journal, "other");

  host.Press({50, 50});
  // Nine units from the press is not yet a drag, and ten is.
  host.MovePointer({59, 50});
  EXPECT_THAT(Take(), ElementsAre("row enter", "row down 1"));
  host.MovePointer({60, 50});
  // The drag reports the distance from the last pointer position, 59 to 60, and not from the press
  // at 50.
  EXPECT_THAT(Take(), ElementsAre("list begin", "list drag 1"));
  // Merely posted, so the move is still waiting when the release follows. The drag must get its
  // 190 units, 60 to 250, before it ends.
  host.GetScene().GetInput().PostPointerMove({250, 50});
  host.Release();
  EXPECT_THAT(Take(), ElementsAre("row exit", "other enter", "list drag 190", "row up outside",
                                  "list end"));
  // The image under the pointer handles presses but not the wheel, so the turn goes up to the
  // list.
  host.TurnWheel({260, 50}, {0, 2});
  EXPECT_THAT(Take(), ElementsAre("list wheel 2"));
}

TEST_F(PointerTest, TapsWithinOneFrameAllCountWhereTheyHappened) {
  host.Resize(1024 * 2, 768 * 2);
  AddImage(host.Root(), {172, 0, 50, 50})->Add<Pressable>(journal, "a");
  AddImage(host.Root(), {222, 0, 50, 50})->Add<Pressable>(journal, "b");
  Input& input = host.GetScene().GetInput();
  // Posted positions are window pixels. With two pixels to a scene unit and the window's left edge
  // at scene x 172, pixel 90 is 217, within a, and pixel 110 is 227, within b.
  for (const double x : {90, 90, 110}) {
    input.PostPointerMove({x, 10});
    input.PostPointerDown();
    input.PostPointerUp();
  }
  input.PostPointerLeave();
  host.Step(4);
  // The second tap on a counts as click 2, and the tap on b starts again from 1.
  EXPECT_THAT(Take(), ElementsAre("a enter", "a down 1", "a up", "a down 2", "a up", "a exit",
                                  "b enter", "b down 1", "b up", "b exit"));

  // A pause of 0.3 seconds ends the series, so the next press on b is a first click again.
  host.AdvanceSeconds(0.3);
  host.Press({230, 10});
  EXPECT_THAT(Take(), ElementsAre("b enter", "b down 1"));
}

TEST_F(PointerTest, ANodeDestroyedWhilePressedGetsNothingMore) {
  const Ref<Node> node = AddImage(host.Root(), {0, 0, 100, 100});
  node->Add<Pressable>(journal, "a");
  // Both components write as "a", so an exit, a release or a drag that reached either of them
  // would show in the journal.
  node->Add<Scrollable>(journal, "a");
  host.Press({10, 10});
  node->Destroy();
  host.Step();
  host.MovePointer({90, 90});
  host.Release();
  EXPECT_THAT(Take(), ElementsAre("a enter", "a down 1"));
}

TEST_F(PointerTest, APressMovesTheSelectionBeforeItsHandlersRun) {
  const Ref<Node> box = AddImage(host.Root(), {0, 0, 100, 100});
  box->SetSelectable(true);
  box->Add<Clinging>(journal, "box");
  AddImage(box, {0, 0, 50, 50})->Add<Pressable>(journal, "icon");

  host.Tap({10, 10});
  // The icon is not selectable itself, so the press selects the box around it, and does so before
  // the icon's handler runs.
  EXPECT_THAT(Take(), ElementsAre("icon enter", "box select", "icon down 1", "icon up"));
  EXPECT_EQ(host.GetScene().GetSelection().Selected(), box);
  host.Tap({500, 500});
  EXPECT_THAT(Take(), ElementsAre("icon exit", "box deselect"));
  EXPECT_FALSE(host.GetScene().GetSelection().Selected());
}

TEST(InputTest, FastTypingLosesAndReordersNothing) {
  using enum KeyCode;
  Input input;
  input.PostKeyDown(Z, {.shift = true});
  input.PostKeyDown(O);
  input.PostKeyUp(Z);
  input.PostKeyDown(M);
  input.PostKeyUp(O);
  input.PostKeyDown(O);

  Journal frames;
  // A frame takes in one key press at most, so the four presses need four frames. Shift belongs to
  // the first press alone.
  while (input.HasBacklog()) {
    input.BeginFrame();
    frames.push_back(KeyName(input.PressedKey()) + (input.Modifiers().shift ? " shifted" : ""));
  }
  EXPECT_THAT(frames, ElementsAre("Z shifted", "O", "M", "O"));

  // O is still held from the last press above. The first frame takes the release, and the new
  // press waits for the second, which also holds its release.
  input.PostKeyUp(O);
  input.PostKeyDown(O);
  input.PostKeyUp(O);
  input.BeginFrame();
  EXPECT_TRUE(input.KeyWentUp(O) && !input.KeyWentDown(O));
  input.BeginFrame();
  EXPECT_TRUE(input.KeyWentDown(O) && input.KeyWentUp(O) && !input.IsKeyHeld(O));
}

TEST(InputTest, LosingTheFocusReleasesEverything) {
  Input input;
  input.PostKeyDown(KeyCode::Space);
  input.PostPointerDown();
  input.PostTouch(7, {1, 1});
  input.PostTouch(3, {2, 2});
  input.PostTouch(7, {5, 5});
  input.BeginFrame();
  // Touches keep the order in which they began: 7 comes before 3, and its second post moves it
  // instead of adding another.
  EXPECT_THAT(input.Touches(), ElementsAre(Vector2{5, 5}, Vector2{2, 2}));

  input.PostFocusLost();
  input.BeginFrame();
  EXPECT_TRUE(input.KeyWentUp(KeyCode::Space) && input.PointerWentUp());
  EXPECT_TRUE(input.Touches().empty());
  // With nothing left in the queue, BeginFrame returns false.
  EXPECT_FALSE(input.BeginFrame());
}

}  // namespace
}  // namespace Engine
