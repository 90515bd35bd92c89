/*
 * Carries the application from start to end. `Start` registers the window, creates services and
 * first views, then begins the session; `Update` runs the queued actions, layout, input and
 * heartbeat of a frame; `LateUpdate` restacks views on request; `OnDestroy` takes the global
 * registrations back. Values that last between frames, such as pointer position and bounds, live
 * in `_state`.
 */
#include "frame/window/window.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/crash_reports.h"
#include "frame/events/event_manager.h"
#include "frame/logs/error.h"
#include "frame/logs/usage.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window_state.h"
#include "resources/media/sound.h"
#include "ui/look_and_feel.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

// Weak, so this global access does not keep the window alive.
Weak<Window>& TheMainWindow() {
  static Weak<Window> window;
  return window;
}

// Serves as the engine's log sink from `Start` to `OnDestroy`. Information is dropped, and the
// rest goes to the error log.
void WriteEngineMessage(LogLevel level, const std::string& message) {
  switch (level) {
    case LogLevel::Info:
      break;
    case LogLevel::Warning:
      Error::WriteLine("warning: " + message);
      break;
    case LogLevel::Error:
      Error::WriteLine("error: " + message);
      break;
    case LogLevel::Exception:
      Error::WriteLine(message);
      break;
  }
}

Engine::Input& TheInput() {
  return Engine::Scene::Current().GetInput();
}

}  // namespace

Window::Window() : _state(std::make_unique<State>()) {}

Window::~Window() = default;

Ref<Window> Window::MainWindow() {
  return TheMainWindow().Lock();
}

void Window::Start() {
  // A second run would save this window's own sink as the previous one, and `OnDestroy` could no
  // longer restore the original.
  if (MainWindow() == this) return;
  _state->previousLogSink = SetLogSink(WriteEngineMessage);
  GetNode()->SetName(TypeName(typeid(*this)));
  _state->UpdateBounds();
  // Registered early, so `MainWindow` already answers while the services and first views are made.
  TheMainWindow() = this;
  _state->lastFrame = Now();
  ResetIdleTimeout();
  Usage::SetCurrent(Make<Usage>(DateTime::Now().Year(), DateTime::Now().Month()));

  WindowStartup::CreateUserServices(*this);
  _eventManager = Make<EventManager>(this);
  _eventManager->AddLink(this);
  _scanManager = Make<ScanManager>(this);
  Sound::SetMainWindow(this);
  _clickSound = Sound::Click();
  InitLanguage();
  for (const std::string& report : Engine::CrashReports::Take()) Error::WriteLine(report);

  // Comes before `OnStartup`, so a modal dialog among the first views already has its block.
  _state->views.CreateModalBlock(*this);
  OnStartup();
  SetBackground(LookAndFeel::Colors::GetWindow());
  WindowStartup::QueueUpdateCheckWhenDue(*this);
  // Must precede the session's first command, since none is dispatched while this is false.
  _isReady = true;
  WindowStartup::BeginSession(*this, Command::LoadAssets().SubCommand(Command::Login()));
}

void Window::Update() {
  // Until `Start` has made the event manager, frames do nothing.
  if (!_eventManager) return;
  _state->frameDelta = Now() - std::exchange(_state->lastFrame, Now());
  _state->ReleaseSleepHoldWhenDue();
  // Each stage is guarded by itself, because input that this frame misses is lost.
  Guarded(DequeueMainThread);
  if (_state->UpdateBounds()) {
    _state->views.OnBoundsChanged(VisibleBounds());
    Guarded([&] { _eventManager->ResizeMenuBar(); });
  }
  Guarded([&] {
    if (_state->PollPointer(*this)) ResetIdleTimeout();
  });
  // While key events are disabled, the keys are not even polled.
  if (!DisableKeyEvents() && _state->keys.CheckForKeyEvents(TheInput(), *_eventManager)) {
    ResetIdleTimeout();
  }
  // Last, so that it follows whatever this frame's input has queued.
  _eventManager->OnHeartbeat();
}

bool Window::State::PollPointer(Window& window) {
  const Engine::Input& input = TheInput();
  const bool moved = input.PointerPosition() != lastMouse;
  lastMouse = input.PointerPosition();
  mousePosition = window.GetLocation(lastMouse);
  // The move goes first, so views know the new position before the press. A press and release
  // within one frame are both delivered, in that order.
  if (moved) window.OnMouseMove(mousePosition);
  if (input.PointerWentDown()) window.OnMouseDown(mousePosition);
  if (input.PointerWentUp()) window.OnMouseUp(mousePosition);
  return moved || input.PointerWentDown() || input.PointerWentUp();
}

void Window::LateUpdate() {
  // The flag is cleared before the work: many requests in a frame cost one pass, and a request
  // made during the pass waits for the next.
  if (std::exchange(_state->updateZ, false)) ProcessZOrder();
}

void Window::OnEnable() {
  OnWake();
  Usage::Notify(Usage::UsageEvent::Resume);
}

void Window::OnDisable() {
  OnSleep();
  Usage::Notify(Usage::UsageEvent::Suspend);
  if (const Ref<View> top = TopView()) top->OnSuspend();
}

void Window::OnDestroy() {
  // A window that is not the registered one must leave the global state alone.
  if (MainWindow() != this) return;
  _isReady = false;
  if (_scanManager) _scanManager->Purge();
  if (_eventManager) _eventManager->FlushEvents();
  _clickSound.Reset();
  Sound::SetMainWindow(nullptr);
  Usage::SetCurrent(nullptr);
  SetDisableKeyEvents(false);
  // Restored late, so messages logged during the steps above still reach the error log.
  SetLogSink(_state->previousLogSink);
  TheMainWindow().Reset();
}

void Window::QueueCommand(const CommandInfo& command, std::optional<TimeSpan> delay) {
  if (command) QueueEvent(Make<CommandEvent>(command, delay.value_or(TimeSpan::Zero())));
}

void Window::QueueEvent(const Ref<BaseEvent>& event) {
  // Events that come before the event manager exists, or after destruction, are dropped, not kept.
  if (_eventManager && !Destroyed()) _eventManager->QueueEvent(event);
}

}  // namespace Quendry
