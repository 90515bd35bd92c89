// Measures the real program in a real window: the window, frame loop, sound output and pacing of
// the installed program, driven by real X input from xdotool. It needs a display, and prints one
// line a figure: its name, the measured value, and its budget.
//
//     live_app prepare           fills $XDG_DATA_HOME/veskora with 300 students, one of whom has
//                                2,000 stored runs
//     live_app run [--empty]     starts the program on that folder and goes through the screens;
//              [--at-1368]       --empty on an empty folder, and --at-1368 without ever enlarging
//
// The prepared folder is made with the test harness; everything after that is the program itself.

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <fstream>
#include <future>
#include <limits>
#include <mutex>
#include <numeric>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/reading/screens/read.h"
#include "app/shell/content/story.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/screens/intro.h"
#include "app/shell/screens/toc_button.h"
#include "app/shell/window/vesk_commands.h"
#include "app/shell/window/vesk_window.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/settings.h"
#include "data/sample_run.h"
#include "engine/host/desktop.h"
#include "engine/host/sdl_host.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "reports/results/lists/user_results.h"
#include "support/on_screen.h"
#include "support/test_app.h"
#include "talkingbook/talking_text.h"
#include "userdialogs/avatar/guest_avatar.h"
#include "userdialogs/login/login.h"
#include "users/user_manager.h"

namespace {

using namespace Vesk;
using Testing::OnScreen::ElementOf;
using SteadyClock = std::chrono::steady_clock;

// `run` only prints these two counts in its labels and does not count what the folder holds, so a
// change here calls for a new `prepare`.
constexpr int StudentCount = 300;
constexpr int StoredRuns = 2000;
// Has to be one of the names that Prepare makes, because the drive looks the student up by this
// text.
constexpr const char* BusyStudent = "Student 1";
constexpr Engine::Resolution Standard{1368, 768};
constexpr Engine::Resolution Large{1920, 1080};

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Flushes after each line, so that a figure appears at once even when the output goes to a pipe.
void Print(const std::string& figure, const std::string& value, const std::string& budget) {
  fmt::print("{:<58} {:>12}   budget {}\n", figure, value, budget);
  std::fflush(stdout);
}

// Preparing the data folder

int Prepare() {
  // The destination only. The students and runs are first made in the test app's own folder, which
  // is copied here at the end.
  const std::filesystem::path target = Paths::Data();
  Testing::TestApp app;
  UserManager& users = *app.GetWindow().GetUserManager();
  for (int number = 1; number <= StudentCount; ++number) {
    users.AddUser(fmt::format("Student {}", number), "");
  }
  Testing::StoreManyRuns(app.SignIn(BusyStudent), StoredRuns);
  // Whatever the target held is deleted, so no files of an earlier preparation mix with the new
  // ones. Only the parent is created, since the recursive copy makes the target folder itself.
  std::filesystem::remove_all(target);
  std::filesystem::create_directories(target.parent_path());
  std::filesystem::copy(app.DataFolder(), target, std::filesystem::copy_options::recursive);
  fmt::print("Prepared {} students, one with {} runs\n", StudentCount, StoredRuns);
  return EXIT_SUCCESS;
}

// The window

/// Notes when each frame was shown and which pixels it changed, and can have the next frame drawn
/// whole.
class MeasuredHost : public Engine::SdlHost {
 public:
  using SdlHost::SdlHost;

  // The clock starts after the base class has handed over the buffer, so a wait for the buffer is
  // not counted as drawing. When there is no buffer, a request for a whole frame stays pending for
  // the next call.
  std::optional<Engine::FrameBuffer> AcquireFrameBuffer() override {
    std::optional<Engine::FrameBuffer> target = SdlHost::AcquireFrameBuffer();
    _drawStart = SteadyClock::now();
    if (target) _width = target->width;
    if (target && _drawWhole) {
      // Denying that the buffer still holds the last frame is what makes the renderer draw all of
      // it.
      target->holdsLastFrame = false;
      _drawWhole = false;
      _measuringWhole = true;
    }
    return target;
  }

  // The drawing time is read before the base class presents, and so leaves out the cost of showing
  // the frame. The changes are stamped after it, when the frame has been handed on.
  void Present(std::span<const Engine::PixelBox> changed) override {
    if (_measuringWhole) {
      _wholeDrawMilliseconds = MillisecondsSince(_drawStart);
      _measuringWhole = false;
    }
    SdlHost::Present(changed);
    const std::scoped_lock lock(_mutex);
    // Entries are added in order of time, which FirstChange relies on. A frame without changed
    // boxes leaves no entry.
    for (const Engine::PixelBox& box : changed) _changes.push_back({SteadyClock::now(), box});
  }

  void DrawWholeFrame() { _drawWhole = true; }
  // Both flags are needed: the first falls when the buffer is acquired, the second when that frame
  // is presented. It is also true before any request, so call DrawWholeFrame first.
  bool HasDrawnWhole() const { return !_drawWhole && !_measuringWhole; }
  double WholeDrawMilliseconds() const { return _wholeDrawMilliseconds; }
  /// Of the latest frame that was drawn.
  int Width() const { return _width; }

  /// When a frame first changed a pixel of `box` after `since`, or nothing yet.
  std::optional<SteadyClock::time_point> FirstChange(Engine::PixelBox box,
                                                     SteadyClock::time_point since) {
    // The driving thread also calls this directly, outside the frame loop, while Present may be
    // adding entries.
    const std::scoped_lock lock(_mutex);
    for (const auto& [when, changed] : _changes) {
      // Boxes that only touch do not overlap: one at x 10 with width 8 ends at 18, and a change
      // that starts at 18 fails `18 < 18`.
      const bool overlaps = changed.x < box.x + box.width && box.x < changed.x + changed.width &&
                            changed.y < box.y + box.height && box.y < changed.y + changed.height;
      if (when >= since && overlaps) return when;
    }
    return std::nullopt;
  }

 private:
  struct Change {
    SteadyClock::time_point when;
    Engine::PixelBox box;
  };

  SteadyClock::time_point _drawStart;
  bool _drawWhole = false;
  bool _measuringWhole = false;
  double _wholeDrawMilliseconds = 0;
  // Zero until a first buffer was acquired.
  int _width = 0;
  // Guards `_changes` alone. The flags are touched only on the thread that draws, through jobs
  // given to Frames.
  std::mutex _mutex;
  std::deque<Change> _changes;
};

/// Runs jobs between frames for the thread that drives the program, and keeps each frame's length.
class Frames {
 public:
  /// Runs `job` after the next frame and gives its result.
  template <class F>
  auto Between(F job) -> decltype(job()) {
    // The task can stay on this stack, and be captured by reference, because get() blocks until it
    // has run. An exception in the job comes out of get() on the calling thread. Never call this
    // from a job: the frame loop would wait for itself.
    std::packaged_task<decltype(job())()> task(std::move(job));
    auto result = task.get_future();
    {
      // The lock has to end before the wait below, or AfterFrame could not fetch the job.
      const std::scoped_lock lock(_mutex);
      _jobs.emplace_back([&task] { task(); });
    }
    return result.get();
  }

  /// Frame lengths in milliseconds since the last call.
  std::vector<double> TakeFrameTimes() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_frameTimes, {});
  }

  void Finish() { _finished = true; }

  // Called on the program's thread. It stores the frame's length before running the jobs, so
  // whoever gets a result from Between finds that frame in TakeFrameTimes. The result turns false
  // once Finish was called, after the jobs at hand have run.
  bool AfterFrame(TimeSpan frameTime) {
    std::deque<std::function<void()>> jobs;
    {
      const std::scoped_lock lock(_mutex);
      _frameTimes.push_back(frameTime.TotalMilliseconds());
      // Jobs are taken out under the lock and run without it. One that is queued meanwhile waits
      // for the next frame.
      jobs.swap(_jobs);
    }
    for (const auto& job : jobs) job();
    return !_finished;
  }

 private:
  // Guards `_jobs` and `_frameTimes`, which both threads use.
  std::mutex _mutex;
  std::deque<std::function<void()>> _jobs;
  std::vector<double> _frameTimes;
  std::atomic<bool> _finished = false;
};

// What the program shows

bool IsAtRest(const View& view) {
  // Goes down through all child views. For a view without children all_of is true, so its own
  // state decides.
  const auto atRest = [](const Ref<View>& child) { return IsAtRest(*child); };
  return view.IsLoaded() && !view.IsTransitioning() && std::ranges::all_of(view.GetViews(), atRest);
}

// The last element of that type in the order of Elements(), or empty when there is none. It walks
// the live scene, so call it in a job between frames.
template <class T>
Ref<T> Shown() {
  Ref<T> found;
  for (const Ref<NativeElement>& element : Testing::OnScreen::Elements()) {
    if (element.Is<T>()) found = element.As<T>();
  }
  return found;
}

/// The top-most button with that caption, or empty.
Ref<Button> ButtonWith(const std::string& caption) {
  Ref<Button> found;
  for (const Testing::OnScreen::ShownText& shown : Testing::OnScreen::Texts()) {
    if (shown.text != caption) continue;
    // The caption's node lies somewhere below its button, so this climbs from parent to parent
    // until it meets a Button. The break leaves only this climb, and a later text with the same
    // caption replaces the button found.
    for (Ref<NativeElement> element = ElementOf(shown.node); element;
         element = ElementOf(element->SceneObject()->Parent())) {
      if (element.Is<Button>()) {
        found = element.As<Button>();
        break;
      }
    }
  }
  return found;
}

// User and system time of all the process's threads together, so the share of a wall-clock span
// can exceed 100 % on several cores.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// Of the calling thread alone.
double ThreadCpuSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// Proportional set size in megabytes.
double PssMegabytes() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string key;
  // Reads the first word of each line and skips the rest. The comparison is with the whole word,
  // so keys that merely begin with Pss do not match. The result is 0 when the file cannot be read.
  while (rollup >> key) {
    if (key == "Pss:") {
      double kilobytes = 0;
      rollup >> kilobytes;
      return kilobytes / 1024;
    }
    rollup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}

/// When the process began, on the steady clock, to the kernel's tick.
SteadyClock::time_point ProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the parenthesised name; the start time is the 22nd field of the line.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  // The text now begins at field 3, so the loop discards fields 3 to 21 and the next read gives
  // field 22.
  for (int index = 3; index < 22; ++index) fields >> field;
  unsigned long long ticks = 0;
  fields >> ticks;
  // The kernel counts the start time from boot with suspended time included, so it has to be
  // compared with CLOCK_BOOTTIME.
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  // With 100 ticks a second, a start at tick 50,000 is 500 s after boot. If the clock now says
  // 500.4 s, the process is 0.4 s old.
  const double sinceStart = boot.tv_sec + boot.tv_nsec / 1e9 -
                            static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return SteadyClock::now() - std::chrono::duration_cast<SteadyClock::duration>(
                                  std::chrono::duration<double>(sinceStart));
}

std::string Ms(double milliseconds) {
  return fmt::format("{:.1f} ms", milliseconds);
}

// The drive

class Drive {
 public:
  // Takes the host as a reference to main's pointer, because that pointer is still null here and
  // is filled in when the desktop makes its host.
  Drive(Frames& frames, MeasuredHost*& host, bool withStudents, bool enlarges)
      : _frames(frames), _host(host), _withStudents(withStudents), _enlarges(enlarges) {}

  // Has to be called before the driving thread starts, since `_window` has no lock.
  void SetWindow(const Ref<VeskWindow>& window) { _window = window; }

  // Body of the driving thread. An exception that left it would terminate the process, so it is
  // printed and remembered instead. Finish comes last on both paths, because the frame loop would
  // otherwise go on and main would never reach its join.
  void operator()() {
    try {
      Go();
    } catch (const std::exception& error) {
      fmt::print(stderr, "live_app: {}\n", error.what());
      _failed = true;
    }
    _frames.Finish();
  }

  // Read this only after the thread was joined; the flag is a plain bool.
  bool Failed() const { return _failed; }

 private:
  // The reference outlives the locked pointer, so it counts on the scene to keep the window. Use
  // it only in jobs between frames.
  VeskWindow& Main() { return *_window.Lock(); }

  bool Settled() {
    return std::ranges::all_of(Main().ReversedViews(),
                               [](const Ref<View>& view) { return IsAtRest(*view); });
  }

  /// Polls after each frame. Gives the wall time that it took.
  double WaitUntil(const std::function<bool()>& condition, const std::string& what,
                   double limitSeconds = 60) {
    // The condition runs on the program's thread, once a frame, and that also paces this loop. The
    // time limit is checked only after a false answer. Giving up throws, which ends the whole
    // drive.
    const auto start = SteadyClock::now();
    while (!_frames.Between(condition)) {
      if (MillisecondsSince(start) > limitSeconds * 1000) {
        throw std::runtime_error("Gave up waiting for " + what);
      }
    }
    return MillisecondsSince(start);
  }

  /// Until all views have loaded and ended their transitions, for a few frames in a row.
  void Settle() {
    // One restless frame sets the count back to zero, and four quiet ones in a row are needed:
    // quiet, quiet, busy and four times quiet count 1, 2, 0, 1, 2, 3, 4. Those four frames are
    // part of the times measured around Settle.
    int quiet = 0;
    WaitUntil([&] { return (quiet = Settled() ? quiet + 1 : 0) > 3; }, "the screen to settle");
  }

  void Idle(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

  // Goes through the shell and blocks until xdotool ends, so the arguments may contain a
  // redirection.
  static void Xdotool(const std::string& arguments) {
    if (std::system(("xdotool " + arguments).c_str()) != 0) {
      throw std::runtime_error("xdotool " + arguments + " failed");
    }
  }

  /// Opens a screen with a command, and reports its longest frame and the time its frames took.
  void OpenScreen(const std::string& name, const CommandInfo& command) {
    // Throws away the lengths of earlier frames, so that Opened reports only those of this screen.
    _frames.TakeFrameTimes();
    const auto start = SteadyClock::now();
    _frames.Between([&] { Main().QueueCommand(command); });
    Settle();
    Opened(name, MillisecondsSince(start));
  }

  void Opened(const std::string& name, double wallMilliseconds) {
    // Taking the times also clears them for the next screen. The list may be empty, and
    // max_element then has nothing to point at, hence the check.
    const std::vector<double> times = _frames.TakeFrameTimes();
    const double longest = times.empty() ? 0 : *std::ranges::max_element(times);
    _longestOpening = std::max(_longestOpening, longest);
    fmt::print("  opened {}: {} frames in {}, the longest {}\n", name, times.size(),
               Ms(wallMilliseconds), Ms(longest));
    // Comes after the figures were taken, because it causes many frames of its own and changes the
    // window's size.
    RedrawWhole(name);
  }

  /// The median of a few whole frames, at each size.
  void RedrawWhole(const std::string& name) {
    for (const Engine::Resolution size : {Standard, Large}) {
      if (size != Standard && !_enlarges) continue;
      Resize(size);
      std::vector<double> drawn;
      for (int round = 0; round < 5; ++round) {
        _frames.Between([&] { _host->DrawWholeFrame(); });
        // The request is met by a later frame, so the time read next would be the previous round's
        // without this wait.
        WaitUntil([&] { return _host->HasDrawnWhole(); }, "a whole frame");
        drawn.push_back(_host->WholeDrawMilliseconds());
      }
      std::ranges::sort(drawn);
      // Of five sorted times the one at index 5 / 2 = 2 is the median, which a single slow frame
      // cannot shift much. The large size has 2,073,600 pixels against 1,050,624, about twice as
      // many, and twice the budget.
      _redraws.push_back({fmt::format("{} at {}x{}", name, size.width, size.height),
                          size == Standard ? 3 : 6, drawn[drawn.size() / 2]});
    }
    Resize(Standard);
  }

  void Resize(Engine::Resolution size) {
    // Compares widths alone, which is enough to tell the two sizes apart. The width is that of the
    // last frame drawn, so a change counts only once a frame has that size.
    if (_frames.Between([&] { return _host->Width(); }) == size.width) return;
    _frames.Between([&] { _host->SetResolution(size, false); });
    WaitUntil([&] { return _host->Width() == size.width; }, "the window to change its size", 10);
    Settle();
  }

  void Go() {
    const auto processStart = ProcessStart();
    // The box is larger than either window size and the empty time point is the clock's epoch, so
    // any change in any frame counts. The host is first used inside this job, when a frame has
    // already run.
    WaitUntil([&] { return _host->FirstChange({0, 0, 1 << 20, 1 << 20}, {}).has_value(); },
              "the first frame");
    // Uses the time noted when the frame was presented, not the later moment at which the poll
    // noticed it.
    const double firstFrame = std::chrono::duration<double, std::milli>(
                                  *_host->FirstChange({0, 0, 1 << 20, 1 << 20}, {}) - processStart)
                                  .count();
    WaitUntil([&] { return Shown<Login>() && Settled(); }, "the login dialog");
    const double loginUsable =
        std::chrono::duration<double, std::milli>(SteadyClock::now() - processStart).count();
    const std::string users = _withStudents ? fmt::format("{} students", StudentCount) : "no users";
    Print(fmt::format("Start to first frame ({})", users), Ms(firstFrame), "200 ms");
    Print(fmt::format("Start to a usable login dialog ({})", users), Ms(loginUsable), "600 ms");
    _frames.TakeFrameTimes();
    RedrawWhole("login dialog");

    // Lets the work that follows the redraws and resizing die down before the CPU time is read.
    Idle(2);
    const double cpuBefore = CpuSeconds();
    const auto stillStart = SteadyClock::now();
    Idle(10);
    // CPU seconds for each second of wall time: 0.05 s used in 10 s gives 0.5 %.
    const double stillCpu = (CpuSeconds() - cpuBefore) / (MillisecondsSince(stillStart) / 1000);
    Print("CPU on a still screen (login dialog, 10 s)", fmt::format("{:.2f} %", stillCpu * 100),
          "1 %");

    PressGuest();
    // An empty folder has no student to sign in, so the drive ends with the start, idle and guest
    // figures.
    if (!_withStudents) {
      Report();
      return;
    }
    // A student who signs in has no dialog left over the screens: the guest's avatars would go on
    // blinking above every screen measured after this.
    CloseDialogs();

    // Signs the student in directly, without going through the login dialog.
    _frames.Between([&] {
      UserManager& users = *Main().GetUserManager();
      Main().OnLogin(users.UserIconFromString(BusyStudent));
    });
    Settle();
    const Ref<Story> story = StoryResources::Stories().at(0);
    OpenScreen("a story's title page", VeskCommands::LoadBook(story));
    if (story->HasMultiParts()) {
      // The button is looked up between frames, and only its command is carried over to
      // OpenScreen.
      OpenScreen("a part's title page",
                 _frames.Between([] { return Shown<TocButton>()->Command(); }));
    }
    ReadAloud();
    OpenScreen("the shelf", VeskCommands::LoadPage(VeskPage::Intro));
    ResultsList();
    LoginAgain();
    OpenAndClose();
    Report();
  }

  /// Points at the guest's button, lets the screen come to rest, and presses.
  void PressGuest() {
    // With --sync, xdotool waits until a window of this process exists.
    const std::string window = Capture(fmt::format("xdotool search --sync --pid {}", getpid()));
    // The box is 8 pixels wide and high around the middle: for a middle at 400, 300 it covers 396
    // to 404 and 296 to 304. An exception thrown in this job arrives here through Between.
    const auto [middle, guestBox] = _frames.Between([] {
      const Ref<Button> guest = ButtonWith("Guest");
      if (!guest) throw std::runtime_error("The login dialog has no Guest button");
      const Point point = Testing::OnScreen::Middle(*guest->SceneObject());
      const int x = static_cast<int>(point.X);
      const int y = static_cast<int>(point.Y);
      return std::pair{point, Engine::PixelBox{x - 4, y - 4, 8, 8}};
    });
    Xdotool(fmt::format("windowfocus --sync {0} mousemove --window {0} {1:.0f} {2:.0f}", window,
                        middle.X, middle.Y));
    // Moving the pointer can itself change how the button looks. That has to be over, or it would
    // be taken for the pressed look.
    Idle(2);
    // A button shows that it was pressed when the finger lifts. Starting xdotool is counted, and
    // measured apart.
    const auto started = SteadyClock::now();
    Xdotool("getmouselocation >/dev/null");
    const double starting = MillisecondsSince(started);
    _frames.TakeFrameTimes();
    const auto pressed = SteadyClock::now();
    // Clicks from a thread of its own, so that the wait below runs while xdotool is still at work.
    std::thread tap([] { Xdotool("click 1"); });
    // Joins even when the wait throws, because destroying a thread that is still joinable
    // terminates the process.
    const ScopeExit joined([&] { tap.join(); });
    // A plain copy, since not every compiler lets a lambda capture a structured binding.
    const Engine::PixelBox box = guestBox;
    WaitUntil([&] { return _host->FirstChange(box, pressed).has_value(); }, "the pressed look", 5);
    const double latency =
        std::chrono::duration<double, std::milli>(*_host->FirstChange(box, pressed) - pressed)
            .count();
    Print("Tap to the pressed look (Guest, from a still screen)", Ms(latency), "35 ms");
    fmt::print("  of which about {} is xdotool starting\n", Ms(starting));

    const auto tapped = SteadyClock::now();
    WaitUntil([&] { return !Shown<Login>() && Shown<GuestAvatar>(); }, "the guest's avatars");
    Settle();
    Opened("the guest's avatars", MillisecondsSince(tapped));
  }

  void ReadAloud() {
    OpenScreen("the reading page", VeskCommands::LoadPage(VeskPage::StoryRead));
    // True only while the current view is a Read and at least one TalkingText on the screen is
    // speaking.
    const auto reading = [&] {
      const Ref<Read> read = Main().CurrentView().As<Read>();
      if (!read) return false;
      for (const Ref<NativeElement>& element : Testing::OnScreen::Elements()) {
        if (element.Is<TalkingText>() && element.As<TalkingText>()->IsSpeechPlaying()) return true;
      }
      return false;
    };
    WaitUntil(reading, "the narration", 10);
    // This thread reads the memory figures, which costs the kernel a walk over every page, and
    // that is not counted as the program's.
    const double cpuBefore = CpuSeconds();
    const double ownBefore = ThreadCpuSeconds();
    _frames.TakeFrameTimes();
    const auto start = SteadyClock::now();
    double pss = 0;
    // Stops after ten seconds or when the narration ends, whichever is first. The label therefore
    // gives the seconds that were really measured.
    while (MillisecondsSince(start) < 10'000 && _frames.Between(reading)) {
      Idle(0.5);
      // Keeps the highest of the samples, which are about half a second apart.
      pss = std::max(pss, PssMegabytes());
    }
    const double seconds = MillisecondsSince(start) / 1000;
    // If the process used 0.35 s and this thread 0.05 s of it, 0.30 s remain, or 3 % of ten
    // seconds.
    const double used = CpuSeconds() - cpuBefore - (ThreadCpuSeconds() - ownBefore);
    Print(fmt::format("CPU while reading aloud ({:.1f} s of narration)", seconds),
          fmt::format("{:.2f} %", used / seconds * 100), "4 %");
    fmt::print("  in {} frames\n", _frames.TakeFrameTimes().size());
    Print(fmt::format("Memory (PSS) while reading{}", _enlarges ? ", after 1920 x 1080" : ""),
          fmt::format("{:.1f} MB", pss), "70 MB");
  }

  void ResultsList() {
    _frames.TakeFrameTimes();
    const auto start = SteadyClock::now();
    _frames.Between([&] { Make<UserResults>(Main()); });
    WaitUntil([&] { return Shown<UserResults>() && Settled(); }, "the results list");
    const double wall = MillisecondsSince(start);
    const std::vector<double> times = _frames.TakeFrameTimes();
    Print(fmt::format("A results list of {} runs: opened, at rest", StoredRuns), Ms(wall),
          "300 ms");
    // The list cannot be empty here: Between returns only after AfterFrame has stored a frame
    // length. That is why max_element needs no check.
    fmt::print("  of which its {} frames took {}, the longest {}\n", times.size(),
               Ms(std::accumulate(times.begin(), times.end(), 0.0)),
               Ms(*std::ranges::max_element(times)));
    RedrawWhole("results list");
    CloseDialogs();
  }

  void LoginAgain() {
    _frames.TakeFrameTimes();
    const auto start = SteadyClock::now();
    _frames.Between([&] { Main().QueueCommand(Window::Command::Login()); });
    WaitUntil([&] { return Shown<Login>() && Settled(); }, "the login dialog");
    const double wall = MillisecondsSince(start);
    const std::vector<double> times = _frames.TakeFrameTimes();
    Print(fmt::format("Login with {} students: opened, at rest", StudentCount), Ms(wall), "150 ms");
    fmt::print("  of which its {} frames took {}, the longest {}\n", times.size(),
               Ms(std::accumulate(times.begin(), times.end(), 0.0)),
               Ms(*std::ranges::max_element(times)));
    CloseDialogs();
  }

  // Purges the modal views and leaves the other screens. Callers rely on the Settle at the end, so
  // that the next measurement starts from a screen at rest.
  void CloseDialogs() {
    _frames.Between([&] {
      for (const Ref<View>& view : Main().ReversedViews()) {
        if (view->IsModal()) view->Purge();
      }
    });
    Settle();
  }

  void OpenAndClose() {
    constexpr int Rounds = 100;
    double first = 0;
    for (int round = 0; round < Rounds; ++round) {
      // Goes through the stories in a circle: with 7 stories, round 9 opens the one at index 2.
      const Ref<Story> story =
          StoryResources::Stories().at(round % StoryResources::Stories().size());
      _frames.Between([&] { Main().QueueCommand(VeskCommands::LoadBook(story)); });
      Settle();
      if (story->HasMultiParts()) {
        _frames.Between([&] { Main().QueueCommand(Shown<TocButton>()->Command()); });
        // Settle alone could be content with the title page that is still showing, so first wait
        // until its button is gone.
        WaitUntil([] { return !Shown<TocButton>(); }, "a part's title page");
        Settle();
      }
      _frames.Between([&] { Main().QueueCommand(VeskCommands::LoadPage(VeskPage::Intro)); });
      Settle();
      // The baseline is taken after the first round, so what the first story loads for good is not
      // called growth. That leaves the 99 rounds named in the label.
      if (round == 0) first = PssMegabytes();
    }
    const double last = PssMegabytes();
    Print(fmt::format("PSS growth over {} stories opened and closed{}", Rounds - 1,
                      _enlarges ? ", after 1920 x 1080" : ""),
          fmt::format("{:.1f} MB", last - first), "under 10 MB");
  }

  void Report() {
    if (_longestOpening > 0) {
      Print("Longest frame while a screen opens", Ms(_longestOpening), "50 ms");
    }
    for (const Redraw& redraw : _redraws) {
      Print("Full redraw, " + redraw.what, Ms(redraw.milliseconds),
            fmt::format("{} ms", redraw.budget));
    }
  }

  // Gives what the command prints, without the white space at its end, so that it can be put into
  // another command line. No output at all counts as a failure.
  static std::string Capture(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
      pclose(pipe);
    }
    // The cast matters because isspace is undefined for negative values, which a plain char may
    // have.
    while (!output.empty() && std::isspace(static_cast<unsigned char>(output.back()))) {
      output.pop_back();
    }
    if (output.empty()) throw std::runtime_error("No window answers to " + command);
    return output;
  }

  Frames& _frames;
  Weak<VeskWindow> _window;
  MeasuredHost*& _host;
  bool _withStudents;
  /// Whether whole frames are also drawn at 1920 x 1080. That fills caches, so the memory figures
  /// are those of a window that was once enlarged.
  bool _enlarges;
  bool _failed = false;
  double _longestOpening = 0;
  struct Redraw {
    std::string what;
    int budget;
    double milliseconds;
  };
  // Gathered along the way in the order of the screens, and printed together by Report.
  std::vector<Redraw> _redraws;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "prepare") return Prepare();
  if (mode != "run") {
    fmt::print(stderr, "Usage: live_app prepare | run [--empty] [--at-1368]\n");
    return 2;
  }

  Frames frames;
  MeasuredHost* host = nullptr;
  // There are at least two arguments here, because `mode` was found to be "run", so the range is
  // valid even without options.
  const std::vector<std::string_view> options(argv + 2, argv + argc);
  Drive drive(frames, host, std::ranges::count(options, "--empty") == 0,
              std::ranges::count(options, "--at-1368") == 0);
  std::thread driver;
  const Engine::DesktopProbe probe{
      .makeHost =
          [&](const std::string& title) {
            auto made = std::make_unique<MeasuredHost>(title);
            // The desktop owns the host. This pointer only lets the drive reach it.
            host = made.get();
            return std::unique_ptr<Engine::SdlHost>(std::move(made));
          },
      .afterFrame = [&](TimeSpan frameTime) { return frames.AfterFrame(frameTime); },
  };
  const int code = Engine::RunOnDesktop(
      "Veskora",
      [&](Engine::Scene& scene) {
        const Ref<VeskWindow> window = Make<VeskWindow>();
        scene.Root()->Attach(window);
        // The window has to be set before the thread starts on the next line. std::ref makes the
        // thread use this very object; with a copy, Failed() below would never see a failure.
        drive.SetWindow(window);
        driver = std::thread(std::ref(drive));
      },
      probe);
  // The thread exists only if the scene callback ran, and a thread that was never started cannot
  // be joined.
  if (driver.joinable()) driver.join();
  return code != EXIT_SUCCESS || drive.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
