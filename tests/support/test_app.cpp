/*
 * Drives the app's window as a user would: finds a target by text, element or point, sends it
 * taps, keys and switch presses, and runs frames until the effect shows. `Launch` has to make the
 * window before the methods that use it. Waiting goes through `Await`, which throws `TestStuck`
 * with the visible texts and a screenshot when the limit passes. Pointer methods get their place
 * from `Locate`, which waits for the target to stand still and uncovered. A recorder linked to the
 * window's events keeps the commands that `Dispatched` and `WaitForCommand` search.
 */
#include "support/test_app.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "base/clock.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "frame/events/event_manager.h"
#include "frame/scanning/scan_manager.h"
#include "frame/scanning/scan_settings.h"
#include "ui/values/engine_values.h"
#include "users/preferences/preferences.h"
#include "users/user_manager.h"

namespace Testing {
namespace {

using Engine::Node;

/// Covers the delay of the start-up command and the frames of the base loading routine.
constexpr double StartupSeconds = 0.35;
/// A little more than the time in which a button ignores a second click.
constexpr double ClickPauseSeconds = 0.55;
/// A view needs a frame to run its main function, and its commands another to be dispatched.
constexpr int QuietFramesToSettle = 3;
// Bounds the presses in `ScanTo`, which would otherwise go on forever when the target is not among
// the scanned ones.
constexpr int MostScanSteps = 300;
constexpr double LongestScanSeconds = 600;

// Goes down the whole tree, so one view that is still loading keeps those above it from being at
// rest.
bool IsAtRest(const View& view) {
  const auto atRest = [](const Ref<View>& child) { return IsAtRest(*child); };
  return view.IsLoaded() && !view.IsTransitioning() && std::ranges::all_of(view.GetViews(), atRest);
}

/// The nodes on screen that a text or an element stands for, top-most first.
std::vector<Ref<Node>> NodesOf(const Target& target) {
  // A point matches neither branch below and gives no nodes, which `Drag` relies on.
  std::vector<Ref<Node>> nodes;
  if (const auto* text = std::get_if<std::string>(&target.what)) {
    for (const OnScreen::ShownText& shown : OnScreen::Texts()) {
      // Inserting at the front reverses the order of `Texts`; the promise of top-most first rests
      // on this.
      if (shown.text == *text) nodes.insert(nodes.begin(), shown.node);
    }
  } else if (const auto* element = std::get_if<Ref<NativeElement>>(&target.what)) {
    const std::vector<Ref<NativeElement>> shown = OnScreen::Elements();
    // An element that is not on screen, or an empty handle, gives no node.
    if (std::ranges::count(shown, *element) > 0) nodes.push_back((*element)->SceneObject());
  }
  return nodes;
}

// When a text is shown several times, a covered one is passed over for the next that is free.
std::optional<Point> ReachablePoint(const Target& target) {
  for (const Ref<Node>& node : NodesOf(target)) {
    if (!OnScreen::IsCovered(node)) return OnScreen::Middle(*node);
  }
  return std::nullopt;
}

std::string Describe(const Target& target) {
  if (const auto* text = std::get_if<std::string>(&target.what)) return '"' + *text + '"';
  if (const auto* point = std::get_if<Point>(&target.what)) return point->ToString();
  const auto& element = std::get<Ref<NativeElement>>(target.what);
  return element ? "the " + element->Name() : "an empty handle";
}

std::string StuckPictureName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // The name of a parameterized test contains a slash, which would make a folder of the first
  // part: "Opens/0" becomes "stuck-Opens-0". Outside a test there is no name to use.
  return "stuck-" + Replace(test ? test->name() : "app", "/", "-");
}

// Keeps the exception for `RunToItsEnd` to throw in the test itself. `failure` is written when the
// routine fails, so it must live as long as the routine.
Routine CatchFailure(Routine routine, std::exception_ptr* failure) {
  try {
    co_await routine;
  } catch (...) {
    *failure = std::current_exception();
  }
}

}  // namespace

class TestApp::CommandRecorder : public Object, public ICommandHandler {
 public:
  bool HandleCommand(const CommandInfo& command) override {
    commands.push_back(command);
    // Records the command without claiming to have handled it.
    return false;
  }

  std::vector<CommandInfo> commands;
};

TestApp::TestApp() : TestApp(notStarted) {
  Start();
}

TestApp::TestApp(NotStarted) : _recorder(Make<CommandRecorder>()) {}

TestApp::~TestApp() = default;

void TestApp::Launch(std::function<Ref<Window>()> makeWindow) {
  // The first launch has no maker stored yet and uses the scene as it is; a later one begins with
  // a new scene.
  if (_makeWindow) NewScene();
  _makeWindow = std::move(makeWindow);
  ForgetCommands();
  const Ref<Window> window = _makeWindow();
  _window = window;
  Root()->Attach(window);
  Step();
  // With a limit of 0 this is a check and not a wait: the window has to be ready after the one
  // step above.
  Await([&] { return window->IsReady(); }, 0, "the window's start-up");
  // Linked before the start-up delay runs, so commands dispatched during it are recorded as well.
  window->GetEventManager()->AddLink(_recorder);
  AdvanceSeconds(StartupSeconds);
  Settle();
}

void TestApp::Restart() {
  // The parameter is a copy, so `Launch` can move it into the member that it came from.
  Launch(_makeWindow);
}

Ref<UserIcon> TestApp::SignIn(const std::string& name) {
  Ref<UserIcon> user;
  if (!name.empty()) {
    UserManager& users = *GetWindow().GetUserManager();
    // A known name signs in the existing user, so a test can return to one after a restart. An
    // empty name signs in with no user.
    user = users.UserExists(name) ? users.UserIconFromString(name) : users.AddUser(name, "");
  }
  GetWindow().OnLogin(user);
  Settle();
  return user;
}

void TestApp::SetDate(DateTime localTime) {
  Clock::SetVirtualDate(localTime.WithKind(DateTimeKind::Local));
}

void TestApp::Suspend() {
  GetWindow().SetEnabled(false);
}

void TestApp::Resume() {
  GetWindow().SetEnabled(true);
}

void TestApp::Await(const std::function<bool()>& condition, double limitSeconds,
                    const std::string& what) {
  // The texts and the picture are gathered only after the wait has failed, so they show the screen
  // as it was on giving up.
  if (RunUntil(condition, limitSeconds)) return;
  throw TestStuck(fmt::format("Waited {} s in vain for {}.\nOn screen: {}\nSee {}", limitSeconds,
                              what, Join(VisibleTexts(), " | "),
                              SaveScreenshot(StuckPictureName()).string()));
}

void TestApp::WaitFor(const std::function<bool()>& condition, double limitSeconds) {
  Await(condition, limitSeconds, "a condition");
}

void TestApp::Settle() {
  int quietFrames = 0;
  const auto settled = [&] {
    const bool quiet = std::ranges::all_of(GetWindow().ReversedViews(),
                                           [](const Ref<View>& view) { return IsAtRest(*view); });
    // A single busy check starts the count again. The fourth quiet check in a row ends the wait,
    // which leaves time for a command sent by a view to start the next transition.
    quietFrames = quiet ? quietFrames + 1 : 0;
    return quietFrames > QuietFramesToSettle;
  };
  Await(settled, DefaultLimit, "the views to load and end their transitions");
}

void TestApp::WaitForText(const std::string& text, double limitSeconds) {
  Await([&] { return Shows(text); }, limitSeconds, Describe(text));
}

void TestApp::WaitUntilGone(const std::string& text, double limitSeconds) {
  Await([&] { return !Shows(text); }, limitSeconds, Describe(text) + " to go away");
}

void TestApp::RunToItsEnd(Routine routine, double limitSeconds) {
  std::exception_ptr failure;
  const RoutineHandle handle = Window::RunCoroutine(CatchFailure(std::move(routine), &failure));
  // Stops the routine even when `Await` throws; it could otherwise run on and write to `failure`
  // after this call has ended. `failure` is declared first so that it outlives this guard.
  const ScopeExit stop([&] { handle.Stop(); });
  Await([&] { return !handle.IsRunning(); }, limitSeconds, "a routine to end");
  if (failure) std::rethrow_exception(failure);
}

std::vector<std::string> TestApp::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const OnScreen::ShownText& shown : OnScreen::Texts()) texts.push_back(shown.text);
  return texts;
}

// A covered text counts as shown too; only the methods that look for a place to point at ask for a
// free one.
bool TestApp::Shows(const std::string& text) const {
  return !NodesOf(text).empty();
}

bool TestApp::ShowsTextWith(const std::string& part) const {
  return std::ranges::any_of(VisibleTexts(),
                             [&](const std::string& text) { return Contains(text, part); });
}

std::vector<Ref<NativeElement>> TestApp::ElementsAround(const std::string& text) const {
  std::vector<Ref<NativeElement>> elements;
  for (const Ref<Node>& node : NodesOf(text)) {
    // Each search starts at the parent of the element just found, so the innermost comes first. If
    // the text is shown twice, an element around both is listed twice.
    for (Ref<NativeElement> element = OnScreen::ElementOf(node); element;
         element = OnScreen::ElementOf(element->SceneObject()->Parent())) {
      elements.push_back(element);
    }
  }
  return elements;
}

Point TestApp::Locate(const Target& target) {
  // A point is taken as it is, without waiting for anything there.
  if (const auto* point = std::get_if<Point>(&target.what)) return *point;
  std::optional<Point> place;
  const auto atRest = [&] {
    // Compares the place with that of the previous check, so a target in motion is not hit where
    // it used to be. The first check cannot succeed, since there is nothing before it, and a
    // covered target starts the comparison again.
    const std::optional<Point> before = std::exchange(place, ReachablePoint(target));
    return place && place == before;
  };
  Await(atRest, DefaultLimit, Describe(target) + " to be on screen, at rest and not covered");
  return *place;
}

void TestApp::MovePointer(const Target& target) {
  HeadlessHost::MovePointer(ToNative(Locate(target)));
}

void TestApp::Press(const Target& target) {
  HeadlessHost::Press(ToNative(Locate(target)));
}

// Adds no pause, so a button may ignore a second tap that follows at once; `Click` waits that time
// out.
void TestApp::Tap(const Target& target) {
  HeadlessHost::Tap(ToNative(Locate(target)));
}

void TestApp::Click(const Target& target) {
  Tap(target);
  PauseAfterClick();
}

void TestApp::PauseAfterClick() {
  AdvanceSeconds(ClickPauseSeconds);
  Settle();
}

void TestApp::Drag(const Target& from, const Target& to, int frames) {
  const Point start = Locate(from);
  // A place to drop something on is often covered by its own frame or label.
  const std::vector<Ref<Node>> ends = NodesOf(to);
  // Takes the middle of the top-most node even when it is covered. A point, or something not yet
  // on screen, goes through `Locate` and its wait.
  const Point end = ends.empty() ? Locate(to) : OnScreen::Middle(*ends.front());
  HeadlessHost::Drag(ToNative(start), ToNative(end), frames);
}

void TestApp::PressKey(KeyInfo key) {
  PressKey(key.Code, {.control = key.Has(KeyModifiers::Control),
                      .shift = key.Has(KeyModifiers::Shift),
                      .alt = key.Has(KeyModifiers::Alt),
                      .command = key.Has(KeyModifiers::Command)});
}

void TestApp::UseSwitches(ScanType type, AuditoryCueType cue) {
  Window& window = GetWindow();
  window.ProgramPreferences()->SetScanType(type);
  window.ProgramPreferences()->SetAuditoryCue(cue);
  window.SetUser(window.User());
}

void TestApp::PressNextSwitch() {
  PressKey(GetWindow().CurrentScanSettings().NextKey());
}

void TestApp::PressSelectSwitch() {
  PressKey(GetWindow().CurrentScanSettings().SelectKey());
}

Ref<IScannable> TestApp::Highlighted() const {
  return GetWindow().GetScanManager()->CurrentScannable();
}

std::string TestApp::HighlightedText() const {
  const Ref<NativeElement> element = Highlighted().As<NativeElement>();
  // Nothing highlighted, or something scannable that is no element, gives an empty text.
  if (!element) return {};
  std::vector<std::string> texts;
  for (const OnScreen::ShownText& shown : OnScreen::Texts()) {
    if (OnScreen::IsWithin(shown.node, element->SceneObject())) texts.push_back(shown.text);
  }
  return Join(texts, " ");
}

bool TestApp::IsHighlighted(const Target& target) const {
  const Ref<NativeElement> element = Highlighted().As<NativeElement>();
  if (!element) return false;
  // An element has to be the highlighted one itself, while a text may lie anywhere inside it. A
  // highlighted group thus matches each text that it contains.
  if (const auto* wanted = std::get_if<Ref<NativeElement>>(&target.what)) return *wanted == element;
  return std::ranges::any_of(NodesOf(target), [&](const Ref<Node>& node) {
    return OnScreen::IsWithin(node, element->SceneObject());
  });
}

void TestApp::ScanTo(const Target& target) {
  const ScanManager& scanning = *GetWindow().GetScanManager();
  const std::string what = "the highlight to reach " + Describe(target);
  Settle();
  if (scanning.GetScanType() != ScanType::DoubleSwitch) {
    // Nothing is pressed here: the highlight has to come round to the target by itself. Waiting
    // for the debounce to pass as well lets the select press that may follow come after it.
    const auto selectable = [&] { return IsHighlighted(target) && !scanning.WaitingForDebounce(); };
    Await(selectable, LongestScanSeconds, what);
    return;
  }
  for (int step = 0; step < MostScanSteps && !IsHighlighted(target); ++step) PressNextSwitch();
  // The limit of 0 adds no waiting; it turns a search that ran out of steps into the usual failure
  // with its picture.
  Await([&] { return IsHighlighted(target); }, 0, what);
}

void TestApp::SelectWithSwitches(const Target& target) {
  ScanTo(target);
  PressSelectSwitch();
  PauseAfterClick();
}

void TestApp::Send(const CommandInfo& command) {
  GetWindow().QueueCommand(command);
  // The command is only queued above, and this frame gives the window the chance to dispatch it.
  Step();
}

std::vector<CommandInfo> TestApp::Dispatched(const CommandInfo& command) const {
  // Filters a copy, so the record stays whole for the next question.
  std::vector<CommandInfo> matching = _recorder->commands;
  std::erase_if(matching, [&](const CommandInfo& seen) { return seen != command; });
  return matching;
}

CommandInfo TestApp::WaitForCommand(const CommandInfo& command, double limitSeconds) {
  Await([&] { return !Dispatched(command).empty(); }, limitSeconds, "a command");
  // Gives the latest match. Commands recorded before the call count too, so `ForgetCommands` has
  // to come first when a new one is meant.
  return Dispatched(command).back();
}

void TestApp::ForgetCommands() {
  _recorder->commands.clear();
}

}  // namespace Testing
