#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/time_span.h"
#include "engine/host/host.h"
#include "engine/input/key_code.h"
#include "engine/scene/scene.h"

namespace Testing {

/// Runs the real scene and frame loop without a display, on a virtual clock and in a temporary data
/// folder of its own. Nothing is drawn until a picture is asked for. Points are scene coordinates.
///
/// When it ends, it fails the test for each warning, error or line of the error log that was not
/// expected, and for each node that something keeps alive after the scene has gone.
/// So declare it before anything that holds a `Ref`.
class HeadlessHost : public Engine::Host {
 public:
  static constexpr int FrameMilliseconds = 16;

  HeadlessHost();
  ~HeadlessHost() override;

  Engine::Scene& GetScene();
  const Base::Ref<Engine::Node>& Root();
  const std::filesystem::path& DataFolder() const;

  // Time

  void Step(int frames = 1);
  /// Runs one frame of any length.
  void StepBy(Base::TimeSpan frameTime);
  /// Runs frames until that much time has passed.
  void Advance(Base::TimeSpan duration);
  void AdvanceSeconds(double seconds);
  /// Runs frames until the condition holds. False when it still does not after `limitSeconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

  // Input. Each call runs the frames that deliver it.

  void MovePointer(Engine::Vector2 point);
  void Press(Engine::Vector2 point);
  void Release();
  /// A press in one frame and the release in the next.
  void Tap(Engine::Vector2 point);
  /// Presses, moves over `frames` frames, and releases.
  void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 8);
  void TurnWheel(Engine::Vector2 point, Engine::Vector2 notches);
  void KeyDown(Engine::KeyCode key, Engine::ModifierKeys modifiers = {});
  void KeyUp(Engine::KeyCode key);
  void PressKey(Engine::KeyCode key, Engine::ModifierKeys modifiers = {});
  /// Types ASCII text as on a US keyboard; '\n', '\t' and '\b' press Return, Tab and Backspace.
  void Type(std::string_view text);

  // Pictures

  /// Changes the screen's size in pixels, 1368 x 768 at first, and runs a frame.
  void Resize(int width, int height);
  std::shared_ptr<Engine::Texture> Screenshot();
  /// The colour on screen at a scene point.
  Engine::Rgba ColorAt(Engine::Vector2 point);
  /// Writes `name`.png into $VESKORA_SCREENSHOTS, or else into "veskora-screenshots" in the
  /// system's temporary folder, and gives its path.
  std::filesystem::path SaveScreenshot(std::string_view name);
  /// From now on draws every frame as a window would, damaged rectangles only, into the texture
  /// that it gives.
  std::shared_ptr<Engine::Texture> DrawEveryFrame();
  /// The rectangles that the latest frame redrew.
  const std::vector<Engine::PixelBox>& LastDamage() const;

  // Log

  /// Excuses the log messages that contain `text`, and fails the test at the end if there was none.
  void ExpectLog(std::string text);
  /// Excuses them without asking for one.
  void AllowLog(std::string text);

  /// Has a line judged like a message of the log, for a test whose program keeps a log of its own.
  void NoteLogLine(std::string line);

  /// Ends the run as closing the window does. The destructor does so if nobody has.
  void Shutdown();
  /// Ends the run if it is still going, and begins another with an empty scene. The data folder,
  /// the clock and the expectations on the log carry over.
  void NewScene();

  bool KeepsScreenAwake() const;

  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;
  void SetKeepScreenAwake(bool keepAwake) override;
  Engine::Resolution NativeResolution() const override;
  std::vector<Engine::Resolution> Resolutions() const override;
  bool IsFullscreen() const override;
  void SetResolution(Engine::Resolution resolution, bool fullscreen) override;
  std::optional<Engine::FrameBuffer> AcquireFrameBuffer() override;
  void Present(std::span<const Engine::PixelBox> changed) override;

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace Testing
