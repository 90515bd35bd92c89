#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "base/time_span.h"
#include "engine/host/host.h"

namespace Engine {

class Input;
class Scene;

/// A resizable desktop window that is drawn on the CPU.
///
/// The screens rely on a width of at least 4:3, so in a narrower window the scene gets a band of
/// that shape with black above and below it.
class SdlHost : public Host {
 public:
  /// Throws `std::runtime_error`, with a sentence for the user, when there is no display.
  explicit SdlHost(const std::string& title);
  ~SdlHost() override;

  /// Posts what has happened to the scene's input, and gives the scene the window's size. False
  /// once the window has been closed, or SIGTERM or SIGINT has come.
  bool PumpEvents(Scene& scene);
  /// Sleeps until something happens, at most that long.
  void WaitForEvent(TimeSpan limit);

  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;
  void SetKeepScreenAwake(bool keepAwake) override;
  Resolution NativeResolution() const override;
  std::vector<Resolution> Resolutions() const override;
  bool IsFullscreen() const override;
  void SetResolution(Resolution resolution, bool fullscreen) override;
  std::optional<FrameBuffer> AcquireFrameBuffer() override;
  void Present(std::span<const PixelBox> changed) override;

 private:
  /// SDL's video subsystem, running for the life of the host.
  struct Video {
    Video();
    ~Video();
  };

  void Translate(const SDL_Event& event, Input& input);
  void TranslateWindowEvent(const SDL_WindowEvent& event, Input& input);
  void TranslateButton(const SDL_MouseButtonEvent& event, Input& input) const;
  Vector2 ToViewport(double x, double y) const;
  void RefreshSurface();
  int DisplayIndex() const;

  Video _video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
  /// The window's own, or null when the window has changed and it must be asked for again.
  SDL_Surface* _surface = nullptr;
  /// Drawn into instead when the window's pixels have another format.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _staging{nullptr, SDL_FreeSurface};
  Vector2 _windowSize;
  /// The part of the window that shows the scene.
  PixelBox _viewport;
  bool _holdsLastFrame = false;
};

}  // namespace Engine
