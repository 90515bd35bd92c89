/*
 * Samples the path of the node's pivot from within Describe, so the path grows only when the node
 * is described. Each call drops samples past their lifetime, adds the present place if it is far
 * enough from the newest sample, and builds the points and the box around them.
 */
#include "engine/graphics/trail_graphic.h"

#include <algorithm>

#include "base/clock.h"
#include "engine/render/draw_item.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

/// Closer points add work but nothing that the eye would see.
constexpr double MinSampleDistance = 4;

}  // namespace

void TrailGraphic::Init(const TrailStyle& style) {
  _style = style;
  SetHittable(false);
}

void TrailGraphic::Follow(Vector2 point) const {
  const TimeSpan now = Clock::FrameTime();
  while (!_path.empty() && now - _path.back().time > _style.lifetime) _path.pop_back();
  if (_path.empty() || (point - _path.front().point).Length() >= MinSampleDistance) {
    _path.push_front({point, now});
  }
}

bool TrailGraphic::Describe(DrawItem& item) const {
  // Samples are kept in transformed coordinates, so they stay where they were while the node moves
  // on.
  const Vector2 head = item.transform.Apply(GetNode()->Pivot() * item.box.Size());
  Follow(head);

  TrailContent trail{
      {head}, _style.startColor, _style.endColor, _style.startWidth, _style.endWidth};
  const double reach = std::max(_style.startWidth, _style.endWidth) / 2;
  item.box = Box{head.x, head.y, 0, 0}.Inflated(reach, reach);
  for (const Sample& sample : _path) {
    // A head that Follow has just stored is also the newest sample and must not appear twice.
    if (sample.point == trail.points.back()) continue;
    trail.points.push_back(sample.point);
    item.box = item.box.Union(Box{sample.point.x, sample.point.y, 0, 0}.Inflated(reach, reach));
  }
  if (trail.points.size() < 2) return false;

  // The points are transformed already; the node's transform would move them a second time.
  item.transform = {};
  item.content = std::move(trail);
  return true;
}

}  // namespace Engine
