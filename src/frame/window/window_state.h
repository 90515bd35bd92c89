#pragma once

#include <optional>
#include <vector>

#include "base/log.h"
#include "engine/geometry.h"
#include "frame/events/key_poll.h"
#include "frame/window/pointer_routing.h"
#include "frame/window/view_stack.h"
#include "frame/window/window.h"

// The inside of the window, shared by its source files and by nothing else.

namespace Quendry {

struct Window::State {
  ViewStack views;
  bool updateZ = false;

  PointerRouting pointer{views};
  Engine::Vector2 lastMouse;
  Point mousePosition;
  KeyPoll keys;

  Rect transitionBounds;
  Rect visibleBounds;

  TimeSpan lastFrame;
  TimeSpan frameDelta;
  TimeSpan lastNonIdleTime;
  /// The time until which the screen is kept awake.
  std::optional<TimeSpan> sleepTimer;

  bool loadStarted = false;
  RoutineHandle unloadRoutine;
  RoutineHandle setResolutionRoutine;

  std::vector<Ref<UserIcon>> signedInClass;
  std::vector<Weak<IUserListener>> userListeners;

  CommandInfo logoutConfirmed = CommandInfo::New();
  CommandInfo userManagementPasswordConfirmed = CommandInfo::New();
  /// Replaced for each log-off, so that an earlier one cannot end a later one.
  CommandInfo logoffPlexa = CommandInfo::New();

  LogSink previousLogSink;

  /// Follows the screen's shape. True when it has changed.
  bool UpdateBounds();
  void ReleaseSleepHoldWhenDue();
  /// Routes what the pointer did in this frame through `window`. True when it did anything.
  bool PollPointer(Window& window);
};

/// The steps of start-up that need the users' settings and the dialogs.
class WindowStartup {
 public:
  /// Makes the system preferences, the user manager and the program preferences.
  static void CreateUserServices(Window& window);
  static void QueueUpdateCheckWhenDue(Window& window);
  /// Queues `startup`, after connecting to Plexa where the device uses it.
  static void BeginSession(Window& window, const CommandInfo& startup);
};

/// The commands that reach above the frame. Each gives true when it has accepted the command.
class WindowCommands {
 public:
  /// Signing in and out, and the teacher's options.
  static bool HandleSessionCommand(Window& window, const CommandInfo& command);
  /// Help, the error log, updates and achievements.
  static bool HandleServiceCommand(Window& window, const CommandInfo& command);
};

}  // namespace Quendry
