#pragma once

#include <array>
#include <vector>

#include "frame/events/command_info.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Quendry {

class Firework;
class Sound;
class SpriteResource;
class View;

/// A celebration: rockets rise from the bottom of a view and burst, with a crackle. It lasts until
/// it has finished or is purged, or its view goes, whether or not anybody holds it.
class FireworkDisplay : public Object {
 public:
  static constexpr std::array<Color, 9> Colors{{{250, 77, 89},
                                                {253, 148, 83},
                                                {228, 191, 130},
                                                {233, 192, 61},
                                                {199, 192, 186},
                                                {212, 237, 116},
                                                {99, 156, 248},
                                                {167, 73, 152},
                                                {234, 221, 204}}};

  /// Keeps `count` rockets in the air until `max` have finished, and queues `onFinish`, which may
  /// be null, after the last.
  void Init(View& owner, const Rect& bounds, int count, int max, CommandInfo onFinish,
            int fireworkZ);

  Ref<View> GetView() const { return _view.Live(); }
  const Rect& Bounds() const { return _bounds; }
  int Max() const { return _max; }
  int FireworkZ() const { return _fireworkZ; }
  int NumberCompleted() const { return _numberCompleted; }
  const Ref<SpriteResource>& Spark() const { return _spark; }

  /// Starts one more rocket, to a random place.
  void AddFirework();
  /// Unless it is playing already.
  void PlaySound();
  void OnFireworkCompleted(const Ref<Firework>& firework);
  /// Ends it at once, and queues nothing.
  void Purge();

 private:
  Weak<View> _view;
  /// The scene owns the rockets and the sound, and each rocket shares the display.
  std::vector<Weak<Firework>> _fireworks;
  Weak<Sound> _sound;
  Ref<SpriteResource> _spark;
  CommandInfo _finish;
  Rect _bounds;
  int _max = 0;
  int _fireworkZ = 0;
  int _numberCompleted = 0;
  bool _purged = false;
};

}  // namespace Quendry
