#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/graphics/graphic.h"

namespace Engine {

class TextLayout;
class Texture;

struct SolidContent {
  bool operator==(const SolidContent&) const = default;
};

struct PictureContent {
  std::shared_ptr<Texture> texture;
  std::uint64_t version = 0;
  /// In the texture's pixels, which are also layout units. Zero for a picture stretched whole.
  Insets borders;

  bool operator==(const PictureContent&) const = default;
};

struct TextContent {
  std::shared_ptr<const TextLayout> layout;

  bool operator==(const TextContent&) const = default;
};

struct TrailContent {
  /// At least two, from the start of the trail to its end; neighbours differ.
  std::vector<Vector2> points;
  Rgba startColor;
  Rgba endColor;
  double startWidth = 0;
  double endWidth = 0;

  bool operator==(const TrailContent&) const = default;
};

/// All that decides the pixels of one graphic in one frame: equal items draw the same.
struct DrawItem {
  std::uint64_t graphicId = 0;
  std::variant<SolidContent, PictureContent, TextContent, TrailContent> content;
  /// Where the content lies before `transform`.
  Box box;
  /// Leads to the scene while a graphic describes itself, and to the screen in a display list.
  Affine transform;
  Rgba color;
  double opacity = 1;
  Effect shadow;
  Effect outline;

  PixelBox clip;
  /// Every pixel that it may touch, within the clip.
  PixelBox reach;
  /// The whole pixels that stand in for the box of an upright item; empty for any other.
  PixelBox snapped;
  /// Its size, angle or pixels keep changing, so it is drawn the quick way and not cached.
  bool animating = false;

  bool operator==(const DrawItem&) const = default;
};

}  // namespace Engine
