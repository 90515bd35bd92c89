/*
 * Queues commands and sends key presses through a test application, then compares which of two
 * listening views heard them, in what order and in which frame. The fixture shows both views
 * first, so they are already linked to the window's event manager, and tests rearrange the links
 * with `AddLink` and `RemoveLink`. A Listener notes what reaches it in `heard`, and for commands
 * `react` decides whether the next link is asked too. Queued commands wait until the app steps or
 * time advances, so a test queues first, steps, and then looks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/native_control.h"
#include "engine/graphics/image_graphic.h"
#include "frame/events/event_manager.h"
#include "support/test_app.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A view that notes what it hears, and accepts commands as its `react` says.
class Listener : public View, public ICommandHandler, public IKeyDownHandler, public IKeyUpHandler {
 public:
  // A command without text is declined and leaves no note, so `heard` holds just what a test
  // queued. With `react` unset the text is noted but declined, and the next link hears it as well.
  bool HandleCommand(const CommandInfo& command) override {
    const std::optional<std::string> text = command.Info().As<std::string>();
    if (!text) return false;
    heard.push_back(*text);
    return react && react(*text);
  }
  // A key press is accepted, so it stops at the first listener asked. A release has no result to
  // return and reaches both, which is why the second view can hear "up" without a "down".
  bool HandleKeyDown(const KeyDownEvent& event) override {
    heard.push_back((event.IsRepeat ? "repeat " : "down ") + event.Key.ShortcutText());
    return true;
  }
  void HandleKeyUp(const KeyUpEvent& event) override {
    heard.push_back("up " + event.Key.ShortcutText());
  }
  void PeriodicAction() override { ++ticks; }

  std::function<bool(const std::string&)> react;
  std::vector<std::string> heard;
  int ticks = 0;
};

class Events : public testing::Test {
 protected:
  // The text travels as a subcommand of `say`. Commands compare by their root, so
  // `RemoveCommand(say)` can withdraw one whatever text it carries.
  void Queue(const char* text, std::optional<TimeSpan> delay = {}) {
    app.GetWindow().QueueCommand(say.SubCommand(text), delay);
  }

  // Must stay the first member: the initialisers below call it, and members are destroyed in
  // reverse order, so the views are released before it.
  TestApp app;
  const CommandInfo say = CommandInfo::New();
  const Ref<Listener> first = app.Show<Listener>();
  const Ref<Listener> second = app.Show<Listener>();
  EventManager& events = *app.GetWindow().GetEventManager();
};

TEST(CommandInfo, IsItsRootWhateverItCarries) {
  const CommandInfo root = CommandInfo::New(1);
  const CommandInfo grandchild = root.SubCommand(2).SubCommand(3);
  EXPECT_EQ(grandchild, root);
  EXPECT_FALSE(grandchild.IsSame(root));
  EXPECT_TRUE(grandchild.Command().IsSame(root));
  // Each `New` makes a separate root, even with an equal payload.
  EXPECT_NE(root, CommandInfo::New(1));
  EXPECT_NE(root, CommandInfo());
  EXPECT_THROW(Make<CommandEvent>(nullptr), std::invalid_argument);
}

TEST(CommandInfo, PayloadsKeepTheirKind) {
  EXPECT_FALSE(Payload(Ref<View>()).HasValue());
  EXPECT_EQ(Payload("").As<std::string>(), "");
  // `As` does not convert between kinds: the int 1 is no bool, and an enum value is no int.
  EXPECT_EQ(Payload(1).As<bool>(), std::nullopt);
  EXPECT_EQ(Payload(false).As<bool>(), false);
  EXPECT_EQ(Payload(PushState::Down).As<int>(), std::nullopt);
  const Ref<BaseEvent> event = Make<KeyUpEvent>(KeyInfo::A);
  // The object's actual type counts, not that of the Ref: a KeyUpEvent held as BaseEvent comes out
  // as a KeyEvent, but not as a KeyDownEvent.
  EXPECT_EQ(Payload(event).AsObject<KeyEvent>(), event);
  EXPECT_FALSE(Payload(event).AsObject<KeyDownEvent>());
}

TEST_F(Events, GoInLinkOrderUntilAccepted) {
  first->react = [](const std::string& text) { return text == "mine"; };
  Queue("mine");
  Queue("anybody's");
  app.Step();
  EXPECT_THAT(first->heard, ElementsAre("mine", "anybody's"));
  EXPECT_THAT(second->heard, ElementsAre("anybody's"));

  // Linking a view again moves it behind the others, so `second` now hears "mine" before `first`
  // accepts it. The single tick shows that `first` is not linked twice.
  events.AddLink(first);
  Queue("mine");
  first->ticks = 0;
  app.Step();
  EXPECT_THAT(second->heard, ElementsAre("anybody's", "mine"));
  EXPECT_EQ(first->ticks, 1);
}

TEST_F(Events, ADelayHoldsUpNothingElse) {
  first->react = [&](const std::string& text) {
    // Queued while the queue is being worked through, this still arrives within the same step.
    if (text == "now") Queue("follow-up");
    return true;
  };
  Queue("late", TimeSpan::FromSeconds(1));
  Queue("now");
  app.Step();
  EXPECT_THAT(first->heard, ElementsAre("now", "follow-up"));
  // The step above used up part of the second, so 0.983 more stops just short of it and the next
  // small advance reaches it.
  app.AdvanceSeconds(0.983);
  EXPECT_EQ(first->heard.size(), 2u);
  app.AdvanceSeconds(0.001);
  EXPECT_EQ(first->heard.back(), "late");

  Queue("withdrawn");
  events.RemoveCommand(say);
  Queue("flushed");
  events.FlushEvents(EventType::Command);
  app.Step();
  // Still "now", "follow-up" and "late": neither the withdrawn nor the flushed command arrived.
  EXPECT_EQ(first->heard.size(), 3u);
}

TEST_F(Events, AHandlerPurgedEarlierInThePassIsNotCalled) {
  first->react = [&](const std::string&) {
    // `first` declines the command, so `second` would be next. Purged in mid-pass, it gets neither
    // the command nor its periodic action.
    second->Purge();
    return false;
  };
  second->ticks = 0;
  Queue("go");
  app.Step();
  EXPECT_THAT(second->heard, IsEmpty());
  EXPECT_EQ(second->ticks, 0);
}

TEST_F(Events, AHandlerThatThrowsIsLoggedAndTheRestRunNextFrame) {
  first->react = [](const std::string& text) {
    if (text == "bad") throw std::runtime_error("slipped");
    return true;
  };
  app.ExpectLog("slipped");
  Queue("bad");
  Queue("good");
  app.Step();
  // The exception ends this frame's commands, but "good" stays in the queue for the next step.
  EXPECT_THAT(first->heard, ElementsAre("bad"));
  app.Step();
  EXPECT_THAT(first->heard, ElementsAre("bad", "good"));
}

TEST_F(Events, AHeldKeyRepeatsWithTheModifiersOfItsPress) {
  app.KeyDown(KeyCode::A, {.shift = true});
  app.AdvanceSeconds(0.5);
  EXPECT_THAT(first->heard, ElementsAre("down Shift+A"));
  // No repeat came in the first half second; these five frames bring two, and they keep the Shift
  // of the original press.
  app.Step(5);
  app.KeyUp(KeyCode::A);
  EXPECT_THAT(first->heard,
              ElementsAre("down Shift+A", "repeat Shift+A", "repeat Shift+A", "up Shift+A"));
  EXPECT_THAT(second->heard, ElementsAre("up Shift+A"));
}

TEST_F(Events, KeysPassOverAViewThatIgnoresTheMouse) {
  const auto nested = Make<Listener>(*first);
  events.RemoveLink(first);
  // Puts `second` last, so its hearing of X shows that no earlier link took the press.
  events.AddLink(second);
  first->SetIgnoreMouse(true);
  app.PressKey(KeyInfo::X);
  EXPECT_THAT(nested->heard, IsEmpty());
  EXPECT_THAT(second->heard, ElementsAre("down X", "up X"));
}

TEST_F(Events, TheFocusedControlIsAskedFirstAndOnlyOnce) {
  // Accepts letters and declines the rest, so a digit goes on to the links while a letter stops
  // here.
  struct Field : NativeControl {
    bool OnFocusedKeyDown(const KeyDownEvent& event) override {
      typed += event.Key.Ascii();
      return event.Key.IsLetter();
    }
    std::string typed;
  };
  const auto field = Make<Field>(*second, NativeElement::CreateImage());
  events.RemoveLink(second);
  events.AddLink(first);
  field->Focus();
  app.Type("1");
  // The field is now both focused and linked, yet `typed` gains a single "a". As it accepts the
  // letter, `first` hears just the release.
  events.AddLink(field);
  app.Type("a");
  EXPECT_EQ(field->typed, "1a");
  EXPECT_THAT(first->heard, ElementsAre("down 1", "up 1", "up A"));
}

TEST_F(Events, AReleaseMissedWhileKeysWereOffDoesNotMakeTheNextPressARepeat) {
  app.KeyDown(KeyCode::A);
  Window::SetDisableKeyEvents(true);
  app.KeyUp(KeyCode::A);
  // The switch is static and would outlast the test, so it has to be turned back.
  Window::SetDisableKeyEvents(false);
  app.KeyDown(KeyCode::A);
  EXPECT_THAT(first->heard, ElementsAre("down A", "down A"));
}

}  // namespace
}  // namespace Testing
