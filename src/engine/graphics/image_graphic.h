#pragma once

#include <memory>

#include "engine/graphics/graphic.h"

namespace Engine {

class Texture;

/// A tinted texture stretched over the node's rectangle, or without one a rectangle of plain
/// colour. The texture is live: what is written to its pixels shows in the same frame.
class ImageGraphic : public Graphic {
 public:
  void Init(std::shared_ptr<Texture> texture = nullptr);

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture);

  /// Whether a texture that has borders is drawn nine-sliced, as it is by default.
  bool Sliced() const { return _sliced; }
  void SetSliced(bool sliced);

  /// Whether an unsliced texture keeps its proportions, centred in the rectangle.
  bool PreservesAspect() const { return _preservesAspect; }
  void SetPreservesAspect(bool preserves) { _preservesAspect = preserves; }

  /// The texture's size in pixels; zero without one.
  Vector2 NaturalSize() const;

  /// The natural size, or for a nine-sliced texture the sum of its borders.
  double PreferredExtent(Axis axis) const override;
  bool Describe(DrawItem& item) const override;

 private:
  Insets ActiveBorders() const;

  std::shared_ptr<Texture> _texture;
  bool _sliced = true;
  bool _preservesAspect = false;
};

}  // namespace Engine
