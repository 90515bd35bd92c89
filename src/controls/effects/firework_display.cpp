/*
 * Keeps a stream of randomly designed rockets going by replacing those that report back. A rocket
 * calls `PlaySound` when it bursts and `OnFireworkCompleted` when it is done, and the latter
 * decides whether to start another, wait for the rest or queue the finish command. Once `_purged`
 * is set, no rocket is started and no command queued.
 */
#include "controls/effects/firework_display.h"

#include "base/numbers.h"
#include "controls/effects/firework.h"
#include "frame/utils/number_utils.h"
#include "resources/embedded.h"
#include "resources/media/sound.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr double LargestRadiusShare = 0.4;
constexpr int FewestSparks = 16;
constexpr double TailChance = 0.65;

Firework::Design RandomDesign(const Rect& bounds) {
  RandomGenerator& random = NumberUtils::Random();
  // Bounds of 800 by 600 give radii from 120 up to 240. At 0.4 of the shorter side or less, the
  // radius leaves at least a fifth of either side as room for the random target below.
  const int largest = ToInt(std::min(bounds.Width, bounds.Height) * LargestRadiusShare);
  const double radius = random.Next(largest / 2, largest);

  Firework::Design design;
  design.Radius = radius;
  design.Target.X = bounds.X + radius + random.NextDouble() * (bounds.Width - 2 * radius);
  design.Target.Y = bounds.Y + radius + random.NextDouble() * (bounds.Height - 2 * radius);
  design.Sparks = random.Next(FewestSparks, 2 * FewestSparks);
  design.FireColor = FireworkDisplay::Colors.at(random.Next(int{FireworkDisplay::Colors.size()}));
  design.Duration = TimeSpan::FromSeconds(1 + 2 * random.NextDouble());
  design.FallAfter = random.NextDouble() >= 0.5;
  design.HasTail = random.NextDouble() < TailChance;
  return design;
}

}  // namespace

void FireworkDisplay::Init(View& owner, const Rect& bounds, int count, int max,
                           CommandInfo onFinish, int fireworkZ) {
  _view = &owner;
  _finish = std::move(onFinish);
  _fireworkZ = fireworkZ;
  _bounds = bounds;
  _max = max;
  _sound = Make<Sound>(owner, Embedded::GetEmbeddedSound("firecracker.mp3", SoundType::Effect));
  _spark = Embedded::GetEmbeddedSprite("firespark.png");
  for (int started = 0; started < count; ++started) AddFirework();
}

void FireworkDisplay::AddFirework() {
  if (!_purged && GetView()) _fireworks.emplace_back(Make<Firework>(*this, RandomDesign(_bounds)));
}

void FireworkDisplay::PlaySound() {
  // The rockets share one sound, so a burst during the crackle of another adds none.
  if (const auto sound = _sound.Live(); sound && !sound->IsPlaying()) sound->Play();
}

void FireworkDisplay::OnFireworkCompleted(const Ref<Firework>& firework) {
  ++_numberCompleted;
  if (!firework || _purged) return;
  std::erase(_fireworks, firework);
  firework->Purge();

  const Ref<View> view = GetView();
  if (!view) return;
  // Rockets still flying when the maximum is reached finish their flight. With 2 at once and a
  // maximum of 3, completions 1 and 2 each start another, the third leaves one in the air, and the
  // fourth empties the list and queues the command.
  if (_numberCompleted < _max) {
    AddFirework();
  } else if (_fireworks.empty()) {
    if (const auto sound = _sound.Live()) sound->Stop();
    view->QueueCommand(_finish);
  }
}

void FireworkDisplay::Purge() {
  _purged = true;
  // Empties the member before the loop, so that nothing a purge sets off can change the list being
  // walked.
  for (const Weak<Firework>& entry : std::exchange(_fireworks, {})) {
    if (const auto firework = entry.Live()) firework->Purge();
  }
  if (const auto sound = _sound.Live()) sound->Purge();
}

}  // namespace Quendry
