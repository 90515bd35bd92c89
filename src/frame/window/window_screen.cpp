/*
 * Keeps the window's geometry and display settings, and passes background, clipboard and
 * resolution requests on to the engine. UpdateBounds stores the bounds in the window's state and
 * the getters only read them back, so they are as fresh as its last call. The two switches are
 * shared by the whole process and need no window. A resolution change runs as a coroutine across
 * frames, one at a time.
 */
#include <algorithm>

#include "base/numbers.h"
#include "base/version.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "frame/window/window_state.h"
#include "ui/values/engine_values.h"

namespace Quendry {
namespace {

using Engine::Host;
using Engine::Resolution;
using Engine::Scene;

// The shapes that a reduced resolution may have, as ten times the width over the height.
constexpr int WidestRatio = 17;
constexpr int NarrowestRatio = 13;
constexpr int SmallestHeight = 720;

struct Switches {
  bool allowNarrowVisibleBounds = false;
  bool disableKeyEvents = false;
};

Switches& TheSwitches() {
  static Switches switches;
  return switches;
}

int RatioOf(Resolution resolution) {
  // Integer division drops the remainder: 1920 by 1080 gives 19200 / 1080 = 17, and 1024 by 768
  // gives 13. A height of zero gives 0, which is below NarrowestRatio.
  return resolution.height > 0 ? resolution.width * 10 / resolution.height : 0;
}

Routine ChangeResolution(bool fullscreen, bool best) {
  co_await EndOfFrame();
  const Resolution windowed{ToInt(Window::DefaultSize().Width),
                            ToInt(Window::DefaultSize().Height)};
  Host::Current().SetResolution(fullscreen ? Window::GetResolution(best) : windowed, fullscreen);
  co_await NextFrame();
}

}  // namespace

Size Window::DefaultSize() {
  return ToSize(Engine::ReferenceSize);
}

double Window::DefaultMinWidth() {
  return std::min(DefaultSize().Width, DefaultSize().Height * 4 / 3);
}

Rect Window::SafeBounds() {
  return {(DefaultSize().Width - DefaultMinWidth()) / 2, 0, DefaultMinWidth(),
          DefaultSize().Height};
}

bool Window::AllowVisibleBoundsSmallerThanSafeBounds() {
  return TheSwitches().allowNarrowVisibleBounds;
}

void Window::SetAllowVisibleBoundsSmallerThanSafeBounds(bool allow) {
  TheSwitches().allowNarrowVisibleBounds = allow;
}

double Window::GlobalScale() {
  return Scene::Exists() ? Scene::Current().PixelsPerUnit() : 1;
}

bool Window::State::UpdateBounds() {
  const Rect canvas = FromNative(Scene::Current().CanvasBounds());
  // The union keeps the safe area inside the visible bounds even where the canvas is narrower,
  // unless the switch lets the canvas stand alone.
  const Rect visible =
      AllowVisibleBoundsSmallerThanSafeBounds() ? canvas : Rect::Union(canvas, SafeBounds());
  if (canvas == transitionBounds && visible == visibleBounds) return false;
  transitionBounds = canvas;
  visibleBounds = visible;
  return true;
}

Rect Window::VisibleBounds() const {
  return _state->visibleBounds;
}

Rect Window::TransitionBounds() const {
  return _state->transitionBounds;
}

Point Window::GetLocation(Engine::Vector2 screenPosition) const {
  return ToPoint(Scene::Current().ScreenToScene(screenPosition));
}

Point Window::MousePosition() const {
  return _state->mousePosition;
}

void Window::SetBackground(Color color) {
  Scene::Current().SetBackground(ToNative(color));
}

std::string Window::ProgramVersion() {
  return Base::ProgramVersion();
}

bool Window::IsFullscreen() {
  return Host::Current().IsFullscreen();
}

Resolution Window::NativeResolution() {
  return Host::Current().NativeResolution();
}

Resolution Window::GetResolution(bool best) {
  const Resolution native = NativeResolution();
  if (best) return native;
  // Tries the widest allowed shape first and loosens it by one each round. With a native 1920 by
  // 1080 the search starts at 17, and a listed 1280 by 720 (12800 / 720 = 17) passes in that first
  // round. A native shape below 13 skips the loop and keeps the native resolution.
  for (int ratio = std::min(WidestRatio, RatioOf(native)); ratio >= NarrowestRatio; --ratio) {
    for (const Resolution candidate : Host::Current().Resolutions()) {
      // Meeting the native height ends this round, so entries listed from there on are not
      // considered.
      if (candidate.height == native.height) break;
      if (RatioOf(candidate) >= ratio && candidate.height >= SmallestHeight) return candidate;
    }
  }
  return native;
}

void Window::SetResolution(bool fullscreen, bool best) {
  RoutineHandle& routine = MainWindow()->_state->setResolutionRoutine;
  // A request that arrives while a change is still running is dropped, not queued.
  if (!routine.IsRunning()) routine = RunCoroutine(ChangeResolution(fullscreen, best));
}

std::string Window::SystemCopyBuffer() {
  return Host::Current().ClipboardText();
}

void Window::SetSystemCopyBuffer(const std::string& text) {
  Host::Current().SetClipboardText(text);
}

bool Window::DisableKeyEvents() {
  return TheSwitches().disableKeyEvents;
}

void Window::SetDisableKeyEvents(bool disable) {
  TheSwitches().disableKeyEvents = disable;
}

}  // namespace Quendry
