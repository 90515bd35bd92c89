/*
 * Shows the scene through the window's SDL surface and passes SDL's events to the scene's input.
 * In each frame PumpEvents comes first, since it refreshes the surface and viewport that
 * AcquireFrameBuffer and Present rely on. The window size, viewport and staging surface are all
 * derived from the surface in RefreshSurface, so they change together. Whatever may invalidate the
 * surface sets it to null, and until the next refresh nothing is drawn or presented.
 */
#include "engine/host/sdl_host.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string_view>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/host/sdl_keys.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr Resolution MinWindowSize{320, 240};
constexpr Uint32 DrawingFormat = SDL_PIXELFORMAT_XRGB8888;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

/// Without a display SDL falls back on a driver that shows nothing, unless one was asked for.
bool FellBackOnBlindDriver() {
  if (IsSet("SDL_VIDEODRIVER")) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// The reference size, shrunk in proportion when the screen has no room for it.
Resolution InitialWindowSize() {
  double scale = 1;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // The scale starts at 1, so the window only ever shrinks. Room for half the reference width
    // gives at most 0.5, for the height as well.
    scale = std::min({scale, usable.w / ReferenceSize.x, usable.h / ReferenceSize.y});
  }
  return {RoundToInt(ReferenceSize.x * scale), RoundToInt(ReferenceSize.y * scale)};
}

}  // namespace

SdlHost::Video::Video() {
  // With acceleration SDL copies every frame through OpenGL, which costs dearly without a GPU.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL holds off the screen saver by default; this leaves it alone until SetKeepScreenAwake is
  // called.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that brings the window to the front also counts as a click in the scene.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // By default SDL asks X11 window managers to switch off compositing for its window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to search by themselves, SDL's drivers print complaints of their own.
  const bool displayNamed =
      IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
  const bool started = displayNamed && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (started && !FellBackOnBlindDriver()) return;
  // The destructor does not run after a throw, so a start that is turned down must be undone here.
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("There is no display to open a window on");
}

SdlHost::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlHost::SdlHost(const std::string& title) {
  const Resolution size = InitialWindowSize();
  _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.width, size.height, SDL_WINDOW_RESIZABLE));
  if (_window) RefreshSurface();
  // The surface is null if either the window or its surface failed, so one check covers both.
  if (!_surface) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(_window.get(), MinWindowSize.width, MinWindowSize.height);
  // An input method would keep keys from us, and with them the presses of switches.
  SDL_StopTextInput();
}

SdlHost::~SdlHost() = default;

bool SdlHost::PumpEvents(Scene& scene) {
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) open = false;
    Translate(event, scene.GetInput());
  }
  // Comes after the events, which may have dropped the surface, so that the scene gets the size of
  // the viewport it is about to be drawn into.
  RefreshSurface();
  scene.SetScreenSize(_viewport.width, _viewport.height);
  return open;
}

void SdlHost::WaitForEvent(TimeSpan limit) {
  // Rounded up: a frame that comes before what it was asked for would only have to be repeated.
  SDL_WaitEventTimeout(nullptr, std::max(0, ToInt(std::ceil(limit.TotalMilliseconds()))));
}

void SdlHost::Translate(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window, input);
      break;
    case SDL_KEYDOWN:
      // The system repeats a key that is held down; only the first press is posted.
      if (event.key.repeat) break;
      input.PostKeyDown(KeyCodeOf(event.key.keysym), ModifiersOf(event.key.keysym));
      break;
    case SDL_KEYUP:
      input.PostKeyUp(KeyCodeOf(event.key.keysym));
      break;
    case SDL_MOUSEMOTION:
      input.PostPointerMove(ToViewport(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateButton(event.button, input);
      break;
    case SDL_MOUSEWHEEL:
      // SDL counts a turn away from the user as positive, whereas y runs downward here.
      input.PostWheel({event.wheel.preciseX, -event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
      // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
      input.PostTouch(event.tfinger.fingerId,
                      ToViewport(event.tfinger.x * _windowSize.x, event.tfinger.y * _windowSize.y));
      break;
    case SDL_FINGERUP:
      input.PostTouchEnd(event.tfinger.fingerId);
      break;
    default:
      break;
  }
}

void SdlHost::TranslateWindowEvent(const SDL_WindowEvent& event, Input& input) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      // Without a previous surface to match, RefreshSurface sets everything up anew, and the next
      // frame goes out whole.
      _surface = nullptr;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.PostFocusLost();
      break;
    case SDL_WINDOWEVENT_LEAVE:
      input.PostPointerLeave();
      break;
    default:
      break;
  }
}

void SdlHost::TranslateButton(const SDL_MouseButtonEvent& event, Input& input) const {
  if (event.button != SDL_BUTTON_LEFT) return;
  // Makes the press or release count at the event's own position.
  input.PostPointerMove(ToViewport(event.x, event.y));
  if (event.state == SDL_PRESSED) {
    input.PostPointerDown();
    return;
  }
  input.PostPointerUp();
  // SDL made this mouse event from a touch, and a lifted finger leaves no pointer hovering.
  if (event.which == SDL_TOUCH_MOUSEID) input.PostPointerLeave();
}

Vector2 SdlHost::ToViewport(double x, double y) const {
  // Points in the black bands fall outside the scene: y 50 in a window whose viewport starts at
  // 175 becomes -125.
  return Vector2{x, y} - _viewport.Origin();
}

void SdlHost::RefreshSurface() {
  // Asked every time, since SDL replaces the surface without notice when the window changes.
  SDL_Surface* const previous = _surface;
  _surface = SDL_GetWindowSurface(_window.get());
  if (!_surface) return;
  const Vector2 size = PixelBox{0, 0, _surface->w, _surface->h}.Size();
  if (_surface == previous && size == _windowSize) return;

  _windowSize = size;
  // A window of 600 x 800 gets a height of min(800, 450) = 450, starting at y 175. One of 1600 x
  // 900 keeps its full height, as min(900, 1200) = 900, and has no bands.
  const int height = std::min(_surface->h, _surface->w * 3 / 4);
  _viewport = {0, (_surface->h - height) / 2, _surface->w, height};
  _holdsLastFrame = false;
  _staging.reset(
      _surface->format->format == DrawingFormat
          ? nullptr
          : SDL_CreateRGBSurfaceWithFormat(0, _surface->w, _surface->h, 32, DrawingFormat));
  // Blackens the bands once; the frame buffer handed out covers only the viewport.
  SDL_FillRect(_surface, nullptr, SDL_MapRGB(_surface->format, 0, 0, 0));
}

std::optional<FrameBuffer> SdlHost::AcquireFrameBuffer() {
  const SDL_Surface* target = _staging ? _staging.get() : _surface;
  const bool minimized = (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
  // If the staging surface could not be made, the target is the window's surface in its foreign
  // format, which the last test turns away. The null test must come first, because the target may
  // then be null too.
  if (!_surface || minimized || target->format->format != DrawingFormat) return std::nullopt;

  // The pitch is in bytes, so the step down to the viewport's first row is taken on a byte
  // pointer.
  auto* firstRow =
      static_cast<std::byte*>(target->pixels) + std::ptrdiff_t{_viewport.y} * target->pitch;
  return FrameBuffer{reinterpret_cast<std::uint32_t*>(firstRow), _viewport.width, _viewport.height,
                     target->pitch, _holdsLastFrame};
}

void SdlHost::Present(std::span<const PixelBox> changed) {
  // SetResolution may have dropped the surface since the frame buffer was acquired.
  if (!_surface) return;
  std::vector<SDL_Rect> rectangles;
  for (const PixelBox& box : changed) {
    SDL_Rect rectangle{box.x + _viewport.x, box.y + _viewport.y, box.width, box.height};
    rectangles.push_back(rectangle);
    // SDL writes the clipped rectangle back into its last argument, so that gets the local copy
    // and the stored one serves as the source.
    if (_staging) SDL_BlitSurface(_staging.get(), &rectangles.back(), _surface, &rectangle);
  }
  // A fresh surface has black bands that no changed box covers, so the whole window is sent.
  if (!_holdsLastFrame) rectangles = {{0, 0, _surface->w, _surface->h}};
  // After a failed update the flag stays false, so the next frame counts as new and is sent whole.
  _holdsLastFrame = SDL_UpdateWindowSurfaceRects(_window.get(), rectangles.data(),
                                                 static_cast<int>(rectangles.size())) == 0;
}

std::string SdlHost::ClipboardText() const {
  // SDL allocates the text, and it must be released with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SdlHost::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    LogWarning(std::string("Cannot write to the clipboard: ") + SDL_GetError());
  }
}

void SdlHost::SetKeepScreenAwake(bool keepAwake) {
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

int SdlHost::DisplayIndex() const {
  // SDL returns a negative index on failure; the first display then stands in.
  return std::max(0, SDL_GetWindowDisplayIndex(_window.get()));
}

Resolution SdlHost::NativeResolution() const {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) return InitialWindowSize();
  return {mode.w, mode.h};
}

std::vector<Resolution> SdlHost::Resolutions() const {
  const int display = DisplayIndex();
  // Modes that differ only in refresh rate or format fall together here, and the set sorts them by
  // width, then height.
  std::set<Resolution> sizes;
  for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) == 0) sizes.insert({mode.w, mode.h});
  }
  return {sizes.begin(), sizes.end()};
}

bool SdlHost::IsFullscreen() const {
  // The desktop full-screen flag that SetResolution uses contains this bit.
  return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlHost::SetResolution(Resolution resolution, bool fullscreen) {
  if (SDL_SetWindowFullscreen(_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogWarning(std::string("Cannot change the full-screen mode: ") + SDL_GetError());
  }
  // Runs after full screen has been left, so that the size applies to the window. In full screen
  // the desktop's own size is used and the resolution is ignored.
  if (!fullscreen) SDL_SetWindowSize(_window.get(), resolution.width, resolution.height);
  _surface = nullptr;
}

}  // namespace Engine
