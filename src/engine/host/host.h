#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace Engine {

/// A screen size in pixels.
struct Resolution {
  int width = 0;
  int height = 0;

  auto operator<=>(const Resolution&) const = default;
};

/// Pixels to draw into, each 0xXXRRGGBB, as large as the scene's screen.
struct FrameBuffer {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  /// The bytes from one row to the next.
  int stride = 0;
  /// Whether they still hold the frame drawn last.
  bool holdsLastFrame = false;
};

/// Where the scene is shown: a desktop window, or nothing at all in tests. One exists at a time.
class Host {
 public:
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Throws when there is none.
  static Host& Current();

  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  /// True holds off the screen saver; false gives the screen back to the system's setting.
  virtual void SetKeepScreenAwake(bool keepAwake) = 0;

  virtual Resolution NativeResolution() const = 0;
  /// What the screen can show, smallest first.
  virtual std::vector<Resolution> Resolutions() const = 0;
  virtual bool IsFullscreen() const = 0;
  /// Sizes the window, or has it cover the screen. The scene follows in a later frame.
  virtual void SetResolution(Resolution resolution, bool fullscreen) = 0;

  // For the frame loop

  /// The pixels for this frame, or none when nobody would see them.
  virtual std::optional<FrameBuffer> AcquireFrameBuffer() = 0;
  /// Shows the parts of the frame buffer that have changed.
  virtual void Present(std::span<const PixelBox> changed) = 0;

 protected:
  Host();
  virtual ~Host();
};

}  // namespace Engine
