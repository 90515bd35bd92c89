#pragma once

#include <vector>

#include "engine/render/draw_item.h"

namespace Engine {

class Node;
class Scene;

/// A frame as data: what there is to see, bottom-most first.
struct DisplayList {
  PixelBox screen;
  Rgba background;
  std::vector<DrawItem> items;
};

/// Fills `list` from the scene as it stands, leaving out what is transparent, too small to see or
/// wholly clipped. Every item is taken to be at rest.
void BuildDisplayList(const Scene& scene, DisplayList& list);
/// The same for a node and its subtree alone, as if the node and those above it were opaque and
/// clipped nothing.
void BuildDisplayList(const Scene& scene, const Node& node, DisplayList& list);

/// The whole pixels nearest to a box's edges.
PixelBox SnapToPixels(const Box& box);

}  // namespace Engine
