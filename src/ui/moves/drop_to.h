#pragma once

#include "ui/moves/move_handler.h"
#include "ui/values/geometry.h"

namespace Quendry {

class Sound;

/// A fall to a point, followed by ever lower bounces. To a point on its own row the sprite falls
/// sideways. `fx`, which may be empty, plays at each bounce.
class DropTo : public MoveHandler {
 public:
  enum class Gravity { Down, Right };

  void Init(NativeSprite& sprite, double x, double y, double gravity, double bounceFactor,
            Ref<Sound> fx, CommandInfo onFinish);
  void Init(NativeSprite& sprite, double x, double y, double gravity, double bounceFactor,
            CommandInfo onFinish);
  void Init(NativeSprite& sprite, double x, double y, Ref<Sound> fx, CommandInfo onFinish);
  void Init(NativeSprite& sprite, double x, double y, CommandInfo onFinish);

  /// How long the fall from the present apex takes.
  TimeSpan DurationFromGravity() const;

 protected:
  void OnCompleted(NativeSprite& sprite) override;

 private:
  Point _dest;
  Point _apex;
  Ref<Sound> _fx;
  double _gravityRate = 0;
  double _bounceFactor = 0;
  Gravity _gravity = Gravity::Down;
};

}  // namespace Quendry
