#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/routine.h"
#include "base/time_span.h"
#include "engine/scene/component.h"
#include "frame/events/handlers.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"
#include "ui/views/view_container.h"

namespace pugi {
class xml_document;
}

namespace Engine {
struct Resolution;
}

namespace Quendry {

class Achievement;
class Auth;
class Avatar;
class EventManager;
class ModalDialog;
class NativeElement;
class PdfResource;
class Preferences;
class Results;
class ScanManager;
class Sound;
class SystemPreferences;
class TabControl;
class TextResource;
class UserManager;
struct ScanSettings;

/// The application: the one behaviour on the scene's root. It starts the services, runs their
/// share of each frame, holds the top-level views and the current user, and is the first to be
/// offered every command. A program derives from it and fills in the hooks.
class Window : public Engine::Behaviour,
               public IViewContainer,
               public ICommandHandler,
               public ICloseListener {
 public:
  /// The commands that the window handles, and what they carry.
  struct Command {
    static const CommandInfo& ErrorLog();
    static const CommandInfo& ErrorLogConfirm();
    static const CommandInfo& ErrorLogDelete();
    static const CommandInfo& About();
    static const CommandInfo& UserManagement();
    /// A `UserIcon` signs that user in and "" the guest; anything else opens the login dialog.
    static const CommandInfo& Login();
    /// `true` to ask first.
    static const CommandInfo& LogoutRequest();
    /// The `CommandInfo` to queue afterwards.
    static const CommandInfo& LoadAssets();
    static const CommandInfo& EditAvatar();
    static const CommandInfo& UsersGuide();
    /// `false` to say nothing when there is no update.
    static const CommandInfo& CheckForUpdateS3();
    /// The `UpdaterInfo`.
    static const CommandInfo& UpdateAvailableS3();
    static const CommandInfo& NoUpdateAvailableS3();
    /// The failure, if any. Not handled by the window, but by whoever asked for the save.
    static const CommandInfo& SoftwareSaveComplete();
    /// The `Sound`.
    static const CommandInfo& PlaySound();
    /// An `Engine::Node`, or a component whose node is to go.
    static const CommandInfo& DestroyThisObject();
  };

  enum class OperatingSystemType { Unknown, Windows, Osx, Linux, Ios, Android };

  Window();
  ~Window() override;

  /// Empty before the window has started and after it has been destroyed.
  static Ref<Window> MainWindow();

  // Time and routines

  /// The time since the start, constant within a frame. Every timer and animation runs on it.
  static TimeSpan Now();
  static TimeSpan FrameDelta();
  /// Has a frame come `timeFromNow`, even on a still screen, for a change that is due then. Holds
  /// for the current frame's wait only: whoever still waits asks again in the next frame.
  static void RequestFrameIn(TimeSpan timeFromNow);
  /// The time since the last input.
  static TimeSpan IdleTime();
  static void ResetIdleTimeout();
  /// Keeps the screen awake until five minutes after `timeFromNow`; never shortens a hold.
  static void DelaySleepTimer(TimeSpan timeFromNow);

  /// Runs the routine's first step now and the others in later frames. Starts nothing when there
  /// is no scene.
  static RoutineHandle RunCoroutine(Routine routine);
  static void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

  /// Has the action run, or the routine started, by the next `DequeueMainThread`. Any thread may
  /// call these two, and nothing else.
  static void EnqueueOnMainThread(std::function<void()> action);
  static void EnqueueOnMainThread(Routine routine);
  /// Runs the queued actions in order, as each frame does first. An action that throws leaves the
  /// rest for the next call.
  static void DequeueMainThread();

  /// Soon releases the assets that nothing uses any more. Calls meanwhile share that release.
  static RoutineHandle UnloadAssets();

  // Geometry, in layout units

  /// The size that the screens are laid out for.
  static Size DefaultSize();
  /// The width of `SafeBounds`.
  static double DefaultMinWidth();
  /// The centred 4:3 band that every screen may rely on.
  static Rect SafeBounds();
  /// When false, as it is at first, `VisibleBounds` always covers `SafeBounds`.
  static bool AllowVisibleBoundsSmallerThanSafeBounds();
  static void SetAllowVisibleBoundsSmallerThanSafeBounds(bool allow);
  /// Screen pixels per layout unit.
  static double GlobalScale();

  double Width() const override { return DefaultSize().Width; }
  double Height() const override { return DefaultSize().Height; }
  /// The part of the layout that views should fill.
  Rect VisibleBounds() const;
  /// Exactly what the screen shows.
  Rect TransitionBounds() const;
  /// From screen pixels to window coordinates.
  Point GetLocation(Engine::Vector2 screenPosition) const;
  Point MousePosition() const;
  void SetBackground(Color color);

  // The device

  static std::string ProgramVersion();
  static OperatingSystemType OperatingSystem() { return OperatingSystemType::Linux; }
  static bool IsTablet() { return true; }
  static bool IsPhone() { return false; }
  static bool CanFullScreen() { return false; }
  static bool IsFullscreen();
  static Engine::Resolution NativeResolution();
  /// The screen's own resolution when `best`, else a smaller one of about its shape.
  static Engine::Resolution GetResolution(bool best);
  /// Goes to full screen, or to a window of `DefaultSize`, after this frame.
  static void SetResolution(bool fullscreen, bool best);
  static std::string SystemCopyBuffer();
  static void SetSystemCopyBuffer(const std::string& text);
  /// While true, no key events are queued.
  static bool DisableKeyEvents();
  static void SetDisableKeyEvents(bool disable);

  // Services. Each is empty until start-up has made it.

  const Ref<SystemPreferences>& GetSystemPreferences() const { return _systemPreferences; }
  /// The settings of the current user.
  const Ref<Preferences>& ProgramPreferences() const { return _programPreferences; }
  const Ref<UserManager>& GetUserManager() const { return _userManager; }
  const Ref<EventManager>& GetEventManager() const { return _eventManager; }
  const Ref<ScanManager>& GetScanManager() const { return _scanManager; }
  const Ref<Sound>& ClickSound() const { return _clickSound; }
  /// The session with Plexa, if there is one.
  static Ref<Auth> PlexaAuth();
  /// True from the end of start-up. No command is dispatched before.
  bool IsReady() const { return _isReady; }

  // Commands

  /// Offers the command to the handlers once `delay` has passed. A null command is ignored.
  void QueueCommand(const CommandInfo& command, std::optional<TimeSpan> delay = {});
  void QueueEvent(const Ref<BaseEvent>& event);
  /// Runs `LoadAssetsRoutine` and then queues `doneCommand`. Only the first call does anything.
  void LoadAssets(CommandInfo doneCommand);
  bool HandleCommand(const CommandInfo& command) override;
  void ViewClosing(View& view) override;

  // Top-level views

  void AddView(View& view) override;
  void RemoveView(View& view) override;
  bool ContainsView(const View& view) const override;
  int GetNextViewZ(bool modal) const override;
  /// The view with the highest z, or empty.
  Ref<View> TopView() const;
  /// The top view's own top-most descendant view, or else the top view.
  Ref<View> TopViewInChildren() const;
  /// Top-most first.
  std::vector<Ref<View>> ReversedViews() const;
  /// The on-screen keyboard, while it is shown.
  Ref<View> GetKeyboard() const;
  /// False for a view that lies under a modal dialog or is not in the window.
  bool CanViewAcceptKeydown(const Ref<View>& view) const;
  /// Asks for `ProcessZOrder` at the end of this frame's updates.
  virtual void UpdateZOrder();
  /// Stacks the views by z with the keyboard last, and dims and deactivates those under the top
  /// modal dialog.
  void ProcessZOrder();

  // The pointer, as it is routed to views. Points are window coordinates.

  virtual void OnMouseDown(Point mouse);
  virtual void OnMouseUp(Point mouse);
  virtual void OnMouseMove(Point mouse);
  /// Sends all routed input to `element`. False while another live element holds the capture.
  bool CaptureMouse(const Ref<NativeElement>& element);
  void ReleaseMouseCapture(const Ref<NativeElement>& element);
  Ref<NativeElement> CapturedMouse() const;

  // The user

  /// Empty for the guest.
  const Ref<UserIcon>& User() const { return _user; }
  bool IsUserGuest() const { return !_user; }
  /// For another user, switches the preferences and tells the listeners. Scanning reloads its
  /// settings in any case.
  void SetUser(const Ref<UserIcon>& user);
  /// The users who are signed in together: just the user without a class, nobody for the guest.
  std::vector<Ref<UserIcon>> GetClass() const;
  /// The first member becomes the user. An empty list ends the class and keeps the user.
  void SetClass(std::vector<Ref<UserIcon>> users);
  /// Listeners are held weakly.
  void AddUserListener(const Ref<IUserListener>& listener);
  void RemoveUserListener(const Ref<IUserListener>& listener);
  /// Saves both sets of preferences, and queues `SoftwareSaveComplete`.
  void SavePreferences();
  /// What the current user has chosen for switch scanning.
  ScanSettings CurrentScanSettings() const;
  bool IsOkToScan() const { return true; }

  const Ref<pugi::xml_document>& GetGuestAvatar() const { return _guestAvatar; }
  void SetGuestAvatar(Ref<pugi::xml_document> settings) { _guestAvatar = std::move(settings); }
  /// A blinking figure from the guest's avatar settings; empty without them.
  Ref<Avatar> CreateGuestAvatar(const Ref<View>& view);

  // Hooks: what the program is

  /// Its product code on Plexa. Empty for a program that has none and looks for no updates.
  virtual std::string PlexaId() const { return {}; }
  virtual Ref<TextResource> Company() const;
  virtual Ref<TextResource> ProgramTitle() const = 0;
  /// Empty when there is none.
  virtual Ref<PdfResource> UsersGuide() const = 0;
  virtual bool UsesSoundInput() const = 0;
  virtual bool UsesSoundMusic() const = 0;
  virtual bool UsesUserIcons() const { return true; }
  virtual bool UsesAlternativeAccess() const { return true; }
  /// How many users may sign in together.
  virtual int MaxClassSize() const { return 1; }
  virtual bool UseAvatars() const { return false; }
  virtual bool AutoLoginAsGuestIfNoUsers() const { return !UseAvatars(); }
  virtual bool UsesResults() const { return true; }

  // Hooks: what the program does

  /// Makes the program's preferences, when the system preferences and the user manager exist.
  virtual Ref<Preferences> InitPreferences() = 0;
  /// Comes when all services exist.
  virtual void InitLanguage() {}
  /// Builds the first views.
  virtual void OnStartup() = 0;
  /// Runs to its end before anyone is asked to sign in.
  virtual Routine LoadAssetsRoutine();
  virtual void OnAbout() = 0;
  /// Adds the program's pages to a user's settings. Throws `std::invalid_argument` without tabs.
  virtual void OnLoadOptions(const Ref<TabControl>& tabs);
  /// Completes the sign-in of a user, or of the guest when `user` is empty.
  virtual void OnLogin(const Ref<UserIcon>& user);
  /// Ends the user's session and leads back to the sign-in.
  virtual void LogOff();
  /// Opens the teacher's options; the password has been given.
  virtual void UserManagement();
  virtual void OnWake() {}
  virtual void OnSleep() {}
  /// Opens a dialog that shows one record of results.
  virtual Ref<ModalDialog> ViewResults(const Ref<Results>& results, bool teacher,
                                       const CommandInfo& okCommand,
                                       const Ref<TextResource>& okCaption,
                                       const CommandInfo& cancelCommand,
                                       const Ref<TextResource>& cancelCaption);
  virtual void OnAchievement(const Ref<Achievement>& achievement);

  // The engine's calls

  void Start() final;
  void Update() final;
  void LateUpdate() final;
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() override;

 private:
  /// The working parts, in `window_state.h`.
  struct State;
  friend class WindowCommands;
  friend class WindowStartup;

  std::unique_ptr<State> _state;
  Ref<SystemPreferences> _systemPreferences;
  Ref<Preferences> _programPreferences;
  Ref<UserManager> _userManager;
  Ref<EventManager> _eventManager;
  Ref<ScanManager> _scanManager;
  Ref<Sound> _clickSound;
  Ref<UserIcon> _user;
  Ref<pugi::xml_document> _guestAvatar;
  bool _isReady = false;
};

}  // namespace Quendry
