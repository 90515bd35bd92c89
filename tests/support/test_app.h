#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/node.h"
#include "frame/events/key_info.h"
#include "frame/scanning/scan_type.h"
#include "frame/scanning/scannable.h"
#include "support/headless_host.h"
#include "support/on_screen.h"
#include "support/test_window.h"
#include "ui/views/view.h"

namespace Testing {

using namespace Quendry;

/// Ends a test that cannot go on. The message says what was missing and what was on screen.
class TestStuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a person aims at: a text that they can read, an element, or a point of the window.
struct Target {
  Target(const char* text) : what(std::string(text)) {}
  Target(std::string text) : what(std::move(text)) {}
  Target(Point point) : what(point) {}
  Target(double x, double y) : what(Point(x, y)) {}
  template <std::derived_from<NativeElement> T>
  Target(const Ref<T>& element) : what(Ref<NativeElement>(element)) {}

  std::variant<std::string, Ref<NativeElement>, Point> what;
};

/// Asks `TestApp` not to start a window yet.
inline constexpr struct NotStarted {
} notStarted;

/// Runs the real window as `HeadlessHost` runs a scene: without a display, on a virtual clock, in a
/// data folder of its own, and failing the test for an unexpected line in the error log and for an
/// element left alive. Declare it before anything that holds a `Ref`.
///
///     TestApp app;                         // a `TestWindow`, with the guest signed in
///     auto box = app.Show<NameBox>();      // Make<NameBox>(window), then `Settle`
///     app.Type("Ann");
///     app.Click("OK");
///     EXPECT_TRUE(app.Shows("Hello, Ann"));
///
///     TestApp app(notStarted);             // prepare files or the date, and then:
///     auto& window = app.Start<VeskWindow>();
///
/// Whatever waits does so in virtual time, and throws `TestStuck` at its limit. Texts are compared
/// whole, with each run of white space as one blank.
class TestApp : public HeadlessHost {
 public:
  /// Seconds of virtual time.
  static constexpr double DefaultLimit = 60;

  TestApp();
  explicit TestApp(NotStarted);
  ~TestApp() override;

  // The run

  /// Starts a window, and runs until it has handled its first `Login` and has settled.
  template <std::derived_from<Window> W = TestWindow>
  W& Start() {
    Launch([] { return Ref<Window>(Make<W>()); });
    return GetWindow<W>();
  }
  /// Closes the program, unless `Shutdown` has, and starts it again on the same data folder.
  void Restart();

  template <std::derived_from<Window> W = Window>
  W& GetWindow() const {
    return *_window.Lock().As<W>();
  }

  /// Makes a top-level view, with the window as the first argument of its `Init`, puts it above
  /// the others unless it has chosen a z, and lets it settle.
  template <std::derived_from<View> T = View, class... Args>
  Ref<T> Show(Args&&... args) {
    const Ref<T> view = Make<T>(GetWindow(), std::forward<Args>(args)...);
    if (view->Z() == 0) view->SetZ(GetWindow().GetNextViewZ(view->IsModal()));
    Settle();
    return view;
  }

  /// Signs a user in without any dialog, creating them when they are new. "" is the guest.
  Ref<UserIcon> SignIn(const std::string& name);
  /// Sets the device's local date and time. The window clock goes on undisturbed.
  void SetDate(DateTime localTime);
  /// As when the device puts the program in the background and brings it back.
  void Suspend();
  void Resume();

  // Waiting

  void WaitFor(const std::function<bool()>& condition, double limitSeconds = DefaultLimit);
  /// Until every view has loaded, ended its transition and run its main function.
  void Settle();
  void WaitForText(const std::string& text, double limitSeconds = DefaultLimit);
  void WaitUntilGone(const std::string& text, double limitSeconds = DefaultLimit);
  /// Until a `T` is on screen, and then until all has settled.
  template <class T>
  Ref<T> WaitFor(double limitSeconds = DefaultLimit) {
    Await([this] { return static_cast<bool>(Find<T>()); }, limitSeconds, TypeName(typeid(T)));
    const Ref<T> found = Find<T>();
    Settle();
    return found;
  }

  /// Runs a routine to its end, and passes on its result or its exception.
  template <class T>
  T Run(RoutineOf<T> routine, double limitSeconds = DefaultLimit) {
    if constexpr (std::is_void_v<T>) {
      RunToItsEnd(std::move(routine), limitSeconds);
    } else {
      std::optional<T> result;
      RunToItsEnd(Keep(std::move(routine), &result), limitSeconds);
      return std::move(result).value();
    }
  }

  // Looking. What is hidden, fully transparent or scrolled out of sight is not there; what lies
  // under a dialog still is.

  /// Bottom-most first.
  std::vector<std::string> VisibleTexts() const;
  bool Shows(const std::string& text) const;
  bool ShowsTextWith(const std::string& part) const;

  /// Every element of a class or role, bottom-most first.
  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> found;
    for (const Ref<NativeElement>& element : OnScreen::Elements()) {
      if (element.Is<T>()) found.push_back(element.As<T>());
    }
    return found;
  }
  /// The top-most of them, or empty.
  template <class T>
  Ref<T> Find() const {
    const std::vector<Ref<T>> found = FindAll<T>();
    return found.empty() ? nullptr : found.back();
  }
  /// The innermost `T` around the top-most such text, such as the button with a caption; or empty.
  template <class T = NativeElement>
  Ref<T> Find(const std::string& text) const {
    for (const Ref<NativeElement>& element : ElementsAround(text)) {
      if (element.Is<T>()) return element.As<T>();
    }
    return nullptr;
  }

  // The pointer. Each call first waits until its target is on screen, at rest and not covered.

  /// The middle of the target.
  Point Locate(const Target& target);
  void MovePointer(const Target& target);
  void Press(const Target& target);
  /// A press in one frame and the release in the next, and not a frame more.
  void Tap(const Target& target);
  /// Taps, pauses for as long as a button ignores a second click, and lets all settle. A button
  /// that speaks its caption acts later than that: wait for its effect.
  void Click(const Target& target);
  void Drag(const Target& from, const Target& to, int frames = 8);

  // Keys and switches. `Type` and `KeyDown` come from the host.

  using HeadlessHost::PressKey;
  void PressKey(KeyInfo key);

  /// Changes the current user's scanning and has it take effect.
  void UseSwitches(ScanType type, AuditoryCueType cue = AuditoryCueType::None);
  /// These send the keys of the current user's switch interface.
  void PressNextSwitch();
  void PressSelectSwitch();
  Ref<IScannable> Highlighted() const;
  /// The texts on the highlighted element, joined with blanks.
  std::string HighlightedText() const;
  /// Brings the highlight to a text or an element as the student would: by stepping with two
  /// switches, by waiting with one. It does not enter boxed groups.
  void ScanTo(const Target& target);
  /// `ScanTo`, the select switch, and the pause of `Click`.
  void SelectWithSwitches(const Target& target);

  // Commands

  /// Queues a command and runs the frame that dispatches it.
  void Send(const CommandInfo& command);
  /// The dispatched commands that equal `command`, oldest first. Those that the window itself
  /// accepts are not seen.
  std::vector<CommandInfo> Dispatched(const CommandInfo& command) const;
  /// Until there is one of those. Gives the latest.
  CommandInfo WaitForCommand(const CommandInfo& command, double limitSeconds = DefaultLimit);
  void ForgetCommands();

 private:
  class CommandRecorder;

  template <class T>
  static Routine Keep(RoutineOf<T> routine, std::optional<T>* result) {
    *result = co_await routine;
  }

  void Launch(std::function<Ref<Window>()> makeWindow);
  void Await(const std::function<bool()>& condition, double limitSeconds, const std::string& what);
  void RunToItsEnd(Routine routine, double limitSeconds);
  /// Top-most text first, and for each the innermost element first.
  std::vector<Ref<NativeElement>> ElementsAround(const std::string& text) const;
  bool IsHighlighted(const Target& target) const;
  void PauseAfterClick();

  std::function<Ref<Window>()> _makeWindow;
  Weak<Window> _window;
  Ref<CommandRecorder> _recorder;
};

}  // namespace Testing
