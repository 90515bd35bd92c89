/*
 * Drives a scene and its frame loop from a test, one frame at a time on a virtual clock. Input
 * calls post an event in screen coordinates and then step, so that a frame has run by the time
 * they return. A step moves the clock, empties the damage list, notes new nodes and runs the loop,
 * which is built with this host. Log lines and watched nodes gather over the whole run, across
 * scenes, and the destructor judges them once the scene is gone. After Shutdown the scene can
 * still be read, but a step throws until NewScene has built another loop.
 */
#include "support/headless_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/random.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"
#include "frame/logs/error.h"
#include "support/temp_folder.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr TimeSpan FrameTime = TimeSpan::FromMilliseconds(HeadlessHost::FrameMilliseconds);
// A fixed seed makes the shared generator give the same sequence in each run.
constexpr std::uint64_t RandomSeed = 1;
/// Midday in the middle of a month, so that no test crosses a date by accident.
constexpr TimeSpan StartSinceUnixEpoch = TimeSpan::FromSeconds(1'741'780'800);

// A shifted character and its key share an index, so both strings must keep the same length and
// order: '?' is at 20 here, and so is '/' below.
constexpr std::string_view ShiftedCharacters = "~!@#$%^&*()_+{}|:\"<>?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view TheirKeys = "`1234567890-=[]\\;',./abcdefghijklmnopqrstuvwxyz";

// A case-sensitive substring test. An empty text is found in every line.
bool Mentions(const std::string& line, const std::string& text) {
  return line.find(text) != std::string::npos;
}

}  // namespace

// Members are destroyed in reverse order, so the loop goes before the scene it refers to, and the
// data folder goes last.
struct HeadlessHost::State {
  void WatchNewNodes();
  void CheckNodesAreGone() const;
  void CheckLog() const;

  TempFolder dataFolder;
  std::unique_ptr<Scene> scene;
  // Null once the run has ended, which is what Shutdown and StepBy test for.
  std::unique_ptr<FrameLoop> loop;
  /// Every node seen between frames. A weak handle keeps its node's address from being used again.
  std::unordered_map<const Node*, Weak<Node>> watched;

  // The sink that was in place before this host, put back by the destructor.
  LogSink previousSink;
  std::vector<std::string> log;
  std::vector<std::string> expectedLog;
  // Holds the expected texts too, since an expected line must also be excused.
  std::vector<std::string> allowedLog;

  // Null until DrawEveryFrame is called. While it is null, no frame buffer is offered.
  std::shared_ptr<Texture> screen;
  std::vector<PixelBox> damage;
  // Tells the loop whether the pixels of the last presented frame are still in the texture.
  bool screenHoldsLastFrame = false;

  std::string clipboard;
  bool keepsScreenAwake = false;
  bool fullscreen = false;
};

// Walks from the newest node back to the first known one, so a frame with no new nodes costs one
// lookup. This relies on the scene appending new nodes at the end of its list.
void HeadlessHost::State::WatchNewNodes() {
  const std::vector<Ref<Node>>& nodes = scene->Nodes();
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (!watched.try_emplace(node->Get(), *node).second) break;
  }
}

// A handle locks only while something still owns its node, so this must run after the scene has
// been released.
void HeadlessHost::State::CheckNodesAreGone() const {
  for (const auto& [address, handle] : watched) {
    if (const Ref<Node> node = handle.Lock()) ADD_FAILURE() << "Node left alive: " << node->Name();
  }
}

// Judges both ways: a line without an excuse fails, and so does an expected text that no line
// contains. One line may satisfy several texts.
void HeadlessHost::State::CheckLog() const {
  for (const std::string& line : log) {
    const auto excuses = [&line](const std::string& text) { return Mentions(line, text); };
    if (std::ranges::none_of(allowedLog, excuses)) ADD_FAILURE() << "Unexpected log line: " << line;
  }
  for (const std::string& text : expectedLog) {
    const auto matches = [&text](const std::string& line) { return Mentions(line, text); };
    if (std::ranges::none_of(log, matches)) ADD_FAILURE() << "No log line contains: " << text;
  }
}

// The folder, the clock and the seed are set before NewScene, so that whatever the scene reads
// while it is built is already under the test's control.
HeadlessHost::HeadlessHost() : _state(std::make_unique<State>()) {
  Paths::SetData(DataFolder());
  Clock::UseVirtual(DateTime::FromUnixTime(StartSinceUnixEpoch));
  RandomGenerator::Shared().Seed(RandomSeed);
  _state->previousSink = SetLogSink([this](LogLevel level, const std::string& message) {
    if (level != LogLevel::Info) NoteLogLine(message);
  });
  // Lines of the error log join the same list as the log's messages and need the same excuses.
  Quendry::Error::SetObserver([this](const std::string& message) { NoteLogLine(message); });
  NewScene();
}

// The order matters. The loop ends and the scene is released first, as until then living nodes are
// no leak. The log is judged next, so that lines written during the teardown count. The observer
// and the sink hold `this` and must be taken out before the host is gone.
HeadlessHost::~HeadlessHost() {
  Shutdown();
  _state->scene.reset();
  _state->CheckNodesAreGone();
  _state->CheckLog();
  Quendry::Error::SetObserver({});
  SetLogSink(_state->previousSink);
  Clock::UseReal();
  Paths::SetData({});
}

void HeadlessHost::Shutdown() {
  if (!_state->loop) return;
  // Nodes made since the last frame began have not been noted yet, and no later frame will do it.
  _state->WatchNewNodes();
  _state->loop->Shutdown();
  _state->loop.reset();
}

// The old scene is destroyed before the new one is built, so the two never overlap. The watched
// nodes are kept, so a node that outlives the old scene is still reported at the end.
void HeadlessHost::NewScene() {
  Shutdown();
  _state->scene.reset();
  _state->scene = std::make_unique<Scene>();
  _state->loop = std::make_unique<FrameLoop>(*_state->scene, *this);
}

Scene& HeadlessHost::GetScene() {
  return *_state->scene;
}

const Ref<Node>& HeadlessHost::Root() {
  return GetScene().Root();
}

const std::filesystem::path& HeadlessHost::DataFolder() const {
  return _state->dataFolder.Path();
}

void HeadlessHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepBy(FrameTime);
}

// The clock moves first, so the frame sees the new time. The damage is emptied first too, so a
// frame that presents nothing leaves an empty list.
void HeadlessHost::StepBy(TimeSpan frameTime) {
  if (!_state->loop) throw std::logic_error("The run has ended");
  Clock::Advance(frameTime);
  _state->damage.clear();
  _state->WatchNewNodes();
  _state->loop->RunFrame();
}

// The last frame is cut to what is left: 100 ms runs six frames of 16 ms and one of 4 ms. A zero
// or negative duration runs none.
void HeadlessHost::Advance(TimeSpan duration) {
  for (TimeSpan left = duration; left > TimeSpan::Zero(); left -= FrameTime) {
    StepBy(std::min(left, FrameTime));
  }
}

void HeadlessHost::AdvanceSeconds(double seconds) {
  Advance(TimeSpan::FromSeconds(seconds));
}

// The condition is tested before the deadline, so it can hold without a frame and gets a last
// chance after the final one. The default 60 seconds allow 3750 frames.
bool HeadlessHost::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  const TimeSpan deadline = Clock::Elapsed() + TimeSpan::FromSeconds(limitSeconds);
  while (!condition()) {
    if (Clock::Elapsed() >= deadline) return false;
    Step();
  }
  return true;
}

void HeadlessHost::MovePointer(Vector2 point) {
  GetScene().GetInput().PostPointerMove(GetScene().SceneToScreen().Apply(point));
  Step();
}

// The move and the press are posted together, so one frame takes both and the press lands at the
// new position.
void HeadlessHost::Press(Vector2 point) {
  GetScene().GetInput().PostPointerMove(GetScene().SceneToScreen().Apply(point));
  GetScene().GetInput().PostPointerDown();
  Step();
}

void HeadlessHost::Release() {
  GetScene().GetInput().PostPointerUp();
  Step();
}

void HeadlessHost::Tap(Vector2 point) {
  Press(point);
  Release();
}

// Takes `frames` + 2 frames in all. With 8 frames from x = 0 to x = 80, the pointer moves by 10 a
// frame and is exactly at `to` before the release.
void HeadlessHost::Drag(Vector2 from, Vector2 to, int frames) {
  Press(from);
  for (int i = 1; i <= frames; ++i) MovePointer(from + (to - from) * i / frames);
  Release();
}

// The wheel is posted first but shares its frame with the move, as only MovePointer steps.
void HeadlessHost::TurnWheel(Vector2 point, Vector2 notches) {
  GetScene().GetInput().PostWheel(notches);
  MovePointer(point);
}

void HeadlessHost::KeyDown(KeyCode key, ModifierKeys modifiers) {
  GetScene().GetInput().PostKeyDown(key, modifiers);
  Step();
}

void HeadlessHost::KeyUp(KeyCode key) {
  GetScene().GetInput().PostKeyUp(key);
  Step();
}

void HeadlessHost::PressKey(KeyCode key, ModifierKeys modifiers) {
  KeyDown(key, modifiers);
  KeyUp(key);
}

// Each character takes two frames, one down and one up. Shift goes along as a modifier and has no
// key events of its own: 'A' presses the key 'a' with shift set.
void HeadlessHost::Type(std::string_view text) {
  for (const char character : text) {
    if (const size_t shifted = ShiftedCharacters.find(character); shifted != text.npos) {
      PressKey(static_cast<KeyCode>(TheirKeys[shifted]), {.shift = true});
    } else {
      // Other characters, tab and backspace included, are cast straight to a key code.
      PressKey(character == '\n' ? KeyCode::Return : static_cast<KeyCode>(character));
    }
  }
}

void HeadlessHost::Resize(int width, int height) {
  GetScene().SetScreenSize(width, height);
  Step();
}

std::shared_ptr<Texture> HeadlessHost::Screenshot() {
  return GetScene().Capture();
}

// Captures a box of one pixel at the point, which is why the pixel read is at 0, 0.
Rgba HeadlessHost::ColorAt(Vector2 point) {
  const Vector2 at = GetScene().SceneToScreen().Apply(point);
  const Pixel pixel = GetScene().Capture({ToInt(at.x), ToInt(at.y), 1, 1})->GetPixel(0, 0);
  return {pixel.r, pixel.g, pixel.b, pixel.a};
}

std::filesystem::path HeadlessHost::SaveScreenshot(std::string_view name) {
  const char* chosen = std::getenv("VESKORA_SCREENSHOTS");
  const std::filesystem::path folder =
      chosen ? chosen : std::filesystem::temp_directory_path() / "veskora-screenshots";
  const std::filesystem::path file = folder / (std::string(name) + ".png");
  Files::CreateFolders(folder);
  Files::Write(file, EncodePng(*Screenshot()));
  return file;
}

// The texture starts at 1 x 1 and gets the screen's size when the next frame acquires it, so read
// it after a step. Later calls give the same texture.
std::shared_ptr<Texture> HeadlessHost::DrawEveryFrame() {
  if (!_state->screen) _state->screen = std::make_shared<Texture>(1, 1);
  return _state->screen;
}

const std::vector<PixelBox>& HeadlessHost::LastDamage() const {
  return _state->damage;
}

std::optional<FrameBuffer> HeadlessHost::AcquireFrameBuffer() {
  if (!_state->screen) return std::nullopt;
  Texture& screen = *_state->screen;
  const int width = GetScene().ScreenWidth();
  const int height = GetScene().ScreenHeight();
  if (screen.Width() != width || screen.Height() != height) {
    screen.Resize(width, height);
    // After a resize the old pixels no longer match the screen, so the loop must not count on
    // them.
    _state->screenHoldsLastFrame = false;
  }
  // In bytes: a width of 1368 gives 5472.
  const int stride = width * static_cast<int>(sizeof(std::uint32_t));
  return FrameBuffer{screen.MutableData().data(), width, height, stride,
                     _state->screenHoldsLastFrame};
}

// Needs the texture that AcquireFrameBuffer handed out. The boxes are copied because the span
// belongs to the caller.
void HeadlessHost::Present(std::span<const PixelBox> changed) {
  _state->damage.assign(changed.begin(), changed.end());
  _state->screenHoldsLastFrame = true;

  // A frame buffer's top byte is undefined, but in a texture it is the alpha.
  constexpr std::uint32_t Opaque = 0xFF000000;
  std::uint32_t* pixels = _state->screen->MutableData().data();
  const int width = _state->screen->Width();
  for (const PixelBox& box : changed) {
    for (int y = box.y; y < box.Bottom(); ++y) {
      // Sets the alpha and keeps the colour: 0x00102030 becomes 0xFF102030. Pixels outside the
      // boxes got theirs when they were presented earlier.
      for (int x = box.x; x < box.Right(); ++x) pixels[y * width + x] |= Opaque;
    }
  }
}

void HeadlessHost::ExpectLog(std::string text) {
  _state->expectedLog.push_back(text);
  AllowLog(std::move(text));
}

void HeadlessHost::AllowLog(std::string text) {
  _state->allowedLog.push_back(std::move(text));
}

void HeadlessHost::NoteLogLine(std::string line) {
  _state->log.push_back(std::move(line));
}

std::string HeadlessHost::ClipboardText() const {
  return _state->clipboard;
}

void HeadlessHost::SetClipboardText(const std::string& text) {
  _state->clipboard = text;
}

bool HeadlessHost::KeepsScreenAwake() const {
  return _state->keepsScreenAwake;
}

void HeadlessHost::SetKeepScreenAwake(bool keepAwake) {
  _state->keepsScreenAwake = keepAwake;
}

// Takes the last entry, so the list below must end with the largest size.
Resolution HeadlessHost::NativeResolution() const {
  return Resolutions().back();
}

std::vector<Resolution> HeadlessHost::Resolutions() const {
  return {{800, 600}, {1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}};
}

bool HeadlessHost::IsFullscreen() const {
  return _state->fullscreen;
}

// Unlike Resize it runs no frame, so the new size is drawn at the next step.
void HeadlessHost::SetResolution(Resolution resolution, bool fullscreen) {
  _state->fullscreen = fullscreen;
  GetScene().SetScreenSize(resolution.width, resolution.height);
}

}  // namespace Testing
