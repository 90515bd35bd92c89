#pragma once

#include <deque>

#include "base/time_span.h"
#include "engine/graphics/graphic.h"

namespace Engine {

struct TrailStyle {
  Rgba startColor = Rgba::White();
  Rgba endColor = Rgba::White().WithAlpha(0);
  /// In layout units, whatever the node's scale.
  double startWidth = 1;
  double endWidth = 0;
  /// How long a point of the path stays.
  TimeSpan lifetime;
};

/// A streak of light along the path that its node's pivot has taken through the scene: it adds its
/// colour to what lies beneath, and runs from the start values at the node to the end values at its
/// oldest point. It takes no pointer. To trail a sprite, put it on a child node that fills the
/// sprite.
class TrailGraphic : public Graphic {
 public:
  void Init(const TrailStyle& style);

  const TrailStyle& Style() const { return _style; }
  void SetStyle(const TrailStyle& style) { _style = style; }

  /// Also extends the path to where the node is now.
  bool Describe(DrawItem& item) const override;

 private:
  struct Sample {
    Vector2 point;
    TimeSpan time;
  };

  void Follow(Vector2 point) const;

  TrailStyle _style;
  /// Newest first.
  mutable std::deque<Sample> _path;
};

}  // namespace Engine
