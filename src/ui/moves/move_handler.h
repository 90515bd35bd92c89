#pragma once

#include "frame/events/command_info.h"
#include "ui/animations/animation.h"

namespace Quendry {

class NativeSprite;

/// Moves a sprite, one animated leg at a time. A move starts when it is made, and is held by its
/// sprite until it ends. A sprite has one move: a new one stops the old one where it is.
class MoveHandler : public Object {
 public:
  /// Speeds are layout units per one of these frames.
  static constexpr double FramesPerSecond = 24;

  /// `onFinish` is queued on the sprite's owner when the move ends by itself.
  void Init(NativeSprite& sprite, CommandInfo onFinish = {});

  Ref<NativeSprite> GetSprite() const { return _sprite.Lock(); }
  /// Stops the move; a leg that begins afterwards moves the new sprite.
  void SetSprite(NativeSprite& sprite);
  /// The move that this one replaced. It is forgotten when this one is replaced in turn, so that
  /// a sprite that is sent off again and again does not drag all its past moves along.
  const Ref<MoveHandler>& OriginalHandler() const { return _originalHandler; }
  void SetOriginalHandler(Ref<MoveHandler> handler) { _originalHandler = std::move(handler); }

  /// Leaves the sprite where it is, and queues nothing.
  void Stop();

 protected:
  /// Makes this the sprite's move, and `animation` its running leg.
  void BeginAnimation(Ref<Animation> animation);
  /// A leg has ended. The base ends the move.
  virtual void OnCompleted(NativeSprite& sprite);

 private:
  void OnLegCompleted();

  Weak<NativeSprite> _sprite;
  Ref<MoveHandler> _originalHandler;
  CommandInfo _finishCommand;
  Ref<Animation> _anim;
};

}  // namespace Quendry
