#pragma once

#include <vector>

#include "resources/asset_types.h"
#include "ui/elements/loadable.h"
#include "ui/elements/native_sprite.h"

namespace Quendry {

/// What a frame animation does when it runs past either end.
enum class LoopType { Stop, Cycle, PingPong };

/// A picture, or several frames that can be stepped through. A picture from a content bundle is
/// loaded with the view; until then the sprite shows nothing, runs no animations and, without a
/// default size, does not know its size.
class Sprite : public NativeSprite, public ILoadable {
 public:
  static constexpr int TopMost = 32767;
  static constexpr int BottomMost = 0;
  /// In seconds: the time base of frame animations and of speeds.
  static constexpr double OneFrameTime = 1.0 / 24;

  void Init(View& view, Ref<Engine::Graphic> graphic);
  /// Takes the resource's default position, scale, shadow and highlight.
  void Init(View& view, const Ref<SpriteResource>& resource);

  void Update() override;
  void OnDestroy() override;
  /// A picture from a content bundle appears when it has loaded.
  void SetResource(const Ref<SpriteResource>& spriteResource) override;

  /// A picture that cannot be had counts as loaded, and the sprite stays blank.
  Routine Load() override;
  bool IsLoaded() const override { return !_loadResource; }
  /// Raised when a picture from a content bundle has arrived or has been given up.
  Event<> PostLoadHandler;

  /// The frames; without any, the layers in their order serve as frames.
  const std::vector<TexturePtr>& SpritesSource() const { return _spritesSource; }
  void SetSpritesSource(std::vector<TexturePtr> frames) { _spritesSource = std::move(frames); }
  const LayerTextures& SpriteLayers() const { return _spriteLayers; }
  void SetSpriteLayers(LayerTextures layers) { _spriteLayers = std::move(layers); }

  /// At least 1.
  int Frames() const;
  int Frame() const { return _frame; }
  /// A value past `FrameEnd` or below 0 is treated as `FrameLoop` says.
  void SetFrame(int frame);
  /// Shows the current frame.
  virtual void UpdateFrame();

  int FrameStart() const { return _frameStart; }
  void SetFrameStart(int frame) { _frameStart = frame; }
  int FrameEnd() const { return _frameEnd; }
  void SetFrameEnd(int frame) { _frameEnd = frame; }
  /// Also shows `start`.
  void SetFrameRange(int start, int end);

  /// Frames per step: 0 stands still, negative plays backward. Stays 0 with a single frame.
  int FrameInc() const { return _frameInc; }
  void SetFrameInc(int increment);
  /// Extra twenty-fourths of a second per step. Throws `std::out_of_range` when negative.
  int FrameDelay() const { return _frameDelay; }
  void SetFrameDelay(int delay);
  LoopType FrameLoop() const { return _frameLoop; }
  void SetFrameLoop(LoopType loop) { _frameLoop = loop; }
  /// With `LoopType::Stop`, queued on the owner at every step that runs past an end.
  const CommandInfo& FrameLoopCommand() const { return _frameLoopCommand; }
  void SetFrameLoopCommand(CommandInfo command) { _frameLoopCommand = std::move(command); }

  /// Holds its frames, moves and fades alike.
  bool Pause() const { return _pause; }
  void SetPause(bool pause) { _pause = pause; }

 private:
  void BeginLoad(const Ref<SpriteResource>& resource);
  void FinishLoad(const TexturePtr& picture);
  void StepFrame();
  TimeSpan FrameDuration() const;
  int FramePastEnd(int last);
  int FrameBeforeStart(int last);

  std::vector<TexturePtr> _spritesSource;
  LayerTextures _spriteLayers;
  Ref<SpriteResource> _loadResource;
  CommandInfo _frameLoopCommand;
  TimeSpan _nextStepTime;
  LoopType _frameLoop = LoopType::Cycle;
  int _frame = 0;
  int _frameInc = 0;
  int _frameDelay = 0;
  int _frameStart = 0;
  int _frameEnd = 0;
  bool _pause = false;
};

}  // namespace Quendry
