#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

struct DrawItem;

/// Draws a graphic's shape again behind it in one colour, whose alpha follows the graphic's.
struct Effect {
  bool enabled = false;
  Rgba color{0, 0, 0, 128};
  /// In layout units, y downward.
  Vector2 offset{1, 1};

  bool operator==(const Effect&) const = default;
};

/// What a node shows, and what makes its rectangle a target for the pointer. A disabled graphic is
/// neither drawn nor hit. Changes need no announcing: the renderer finds them.
class Graphic : public Component {
 public:
  /// Multiplies a picture's colours, and is the colour of a plain rectangle or a text.
  Rgba GetColor() const { return _color; }
  void SetColor(Rgba color) { _color = color; }

  /// One copy at the effect's offset.
  const Effect& Shadow() const { return _shadow; }
  void SetShadow(const Effect& shadow) { _shadow = shadow; }
  /// Four copies, at the offset's four diagonal mirror images.
  const Effect& Outline() const { return _outline; }
  void SetOutline(const Effect& outline) { _outline = outline; }

  /// Distorts the drawing about the node's pivot; the translation is ignored. Children and
  /// hit-testing are not affected.
  const Affine& Skew() const { return _skew; }
  void SetSkew(const Affine& skew) { _skew = {skew.xx, skew.yx, skew.xy, skew.yy}; }

  /// False exempts this one graphic from the clips of all its ancestors.
  bool Clipped() const { return _clipped; }
  void SetClipped(bool clipped) { _clipped = clipped; }

  /// False lets the pointer through this one graphic.
  bool Hittable() const { return _hittable; }
  void SetHittable(bool hittable) { _hittable = hittable; }

  /// Never shared with another graphic of this run.
  std::uint64_t Id() const { return _id; }

  /// For the renderer: puts its content into an item whose box is the node's rectangle. False when
  /// there is nothing to draw.
  virtual bool Describe(DrawItem& item) const = 0;

 private:
  static std::uint64_t NextId();

  std::uint64_t _id = NextId();
  Rgba _color = Rgba::White();
  Effect _shadow;
  Effect _outline;
  Affine _skew;
  bool _clipped = true;
  bool _hittable = true;
};

}  // namespace Engine
