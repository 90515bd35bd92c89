#include "engine/render/damage_tracker.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

constexpr size_t MaxRectangles = 12;
/// Drawing this many pixels needlessly costs about as much as one more rectangle.
constexpr long long TolerableWaste = 64 * 64;
/// Long enough that a video, which changes only every few frames, does not come to rest in between.
constexpr std::uint64_t FramesUntilRest = 5;

void AddDamage(std::vector<PixelBox>& damage, PixelBox box) {
  while (!damage.empty()) {
    const auto waste = [&box](const PixelBox& other) {
      return Area(box.Union(other)) - Area(box) - Area(other);
    };
    const auto closest = std::ranges::min_element(damage, {}, waste);
    if (waste(*closest) > TolerableWaste && damage.size() < MaxRectangles) break;
    box = box.Union(*closest);
    damage.erase(closest);
  }
  damage.push_back(box);
}

bool HasSameShape(const DrawItem& a, const DrawItem& b) {
  const auto linearPart = [](const Affine& m) { return Affine{m.xx, m.yx, m.xy, m.yy}; };
  return a.box.Size() == b.box.Size() && linearPart(a.transform) == linearPart(b.transform);
}

bool WasRepainted(const PictureContent& now, const DrawItem& before) {
  const auto* then = std::get_if<PictureContent>(&before.content);
  return then && then->texture == now.texture && then->version != now.version;
}

/// Snapping both edges of a gliding picture would make its size flicker by a pixel.
void KeepSnappedSize(DrawItem& item, const DrawItem& before) {
  if (std::abs(item.snapped.width - before.snapped.width) > 1) return;
  if (std::abs(item.snapped.height - before.snapped.height) > 1) return;
  item.snapped.width = before.snapped.width;
  item.snapped.height = before.snapped.height;
}

}  // namespace

std::vector<PixelBox> DamageTracker::Advance(const Scene& scene) {
  BuildDisplayList(scene, _previous);
  std::swap(_current, _previous);
  _previousIndexes.clear();
  ++_frame;
  std::erase_if(_lastChanges,
                [this](const auto& change) { return _frame - change.second >= FramesUntilRest; });
  if (_current.screen != _previous.screen || _current.background != _previous.background) {
    return {_current.screen};
  }

  std::vector<PixelBox> damage;
  std::vector<bool> survives(_previous.items.size());
  int highestIndex = -1;
  for (DrawItem& item : _current.items) {
    const int index = PreviousIndexOf(item, static_cast<size_t>(highestIndex + 1));
    if (index < 0) {
      TrackArrival(item);
      AddDamage(damage, item.reach);
      continue;
    }
    const DrawItem& before = _previous.items[static_cast<size_t>(index)];
    TrackMotion(item, before);
    const bool roseAboveAnother = index < highestIndex;
    highestIndex = std::max(highestIndex, index);
    if (roseAboveAnother || item != before) {
      AddDamage(damage, item.reach);
    } else {
      survives[static_cast<size_t>(index)] = true;
    }
  }
  for (size_t i = 0; i < survives.size(); ++i) {
    if (!survives[i]) AddDamage(damage, _previous.items[i].reach);
  }
  return damage;
}

int DamageTracker::PreviousIndexOf(const DrawItem& item, size_t guess) {
  const std::vector<DrawItem>& items = _previous.items;
  if (guess < items.size() && items[guess].graphicId == item.graphicId) {
    return static_cast<int>(guess);
  }
  if (_previousIndexes.empty()) {
    for (size_t i = 0; i < items.size(); ++i) {
      _previousIndexes.emplace(items[i].graphicId, static_cast<int>(i));
    }
  }
  const auto found = _previousIndexes.find(item.graphicId);
  return found != _previousIndexes.end() ? found->second : -1;
}

void DamageTracker::TrackArrival(DrawItem& item) {
  // A picture that appears at an angle is most likely on its way, as the back of a turning page
  // is: it is drawn the quick way until it comes to rest.
  if (std::holds_alternative<PictureContent>(item.content) && item.snapped.IsEmpty()) {
    _lastChanges[item.graphicId] = _frame;
    item.animating = true;
  }
}

void DamageTracker::TrackMotion(DrawItem& item, const DrawItem& before) {
  const auto* picture = std::get_if<PictureContent>(&item.content);
  if (!picture) return;
  if (!HasSameShape(item, before) || WasRepainted(*picture, before)) {
    _lastChanges[item.graphicId] = _frame;
  } else if (item.transform != before.transform) {
    KeepSnappedSize(item, before);
  }
  item.animating = _lastChanges.contains(item.graphicId);
}

}  // namespace Engine
