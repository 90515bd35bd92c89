/*
 * Flattens a scene's node tree into a list of items placed in screen pixels. The walk is depth
 * first and adds a node's graphic before its children, so later items lie on top. Opacity and clip
 * are handed down by value, so what one child changes never reaches its siblings. Each graphic
 * describes its own content, and is then placed on the screen or dropped. The list's screen box
 * must be set before the walk, because unclipped graphics take it as their clip.
 */
#include "engine/render/display_list.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text_drawing.h"

namespace Engine {
namespace {

/// Far beyond any screen, and within what Cairo's fixed-point coordinates hold.
constexpr double MaxCoordinate = 1 << 22;
constexpr double MinVisiblePixels = 0.2;
/// Room for smoothing, for snapping, and for the size that a moving item keeps.
constexpr int ReachMargin = 2;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. Clamping comes first, so that
// the conversion to int cannot overflow.
int NearestPixel(double coordinate) {
  return ToInt(std::floor(std::clamp(coordinate, -MaxCoordinate, MaxCoordinate) + 0.5));
}

bool IsUpright(const Affine& transform) {
  return transform.xy == 0 && transform.yx == 0 && transform.xx > 0 && transform.yy > 0;
}

/// Whether a vertically confined node lies wholly above or below the clip.
bool IsBeyond(const PixelBox& clip, const Affine& toScreen, const Node& node) {
  const Box reach = toScreen.Bounds(node.ConfinementBox());
  return reach.Bottom() < clip.y || reach.y > clip.Bottom();
}

/// The item's box with all that its content and effects draw around it.
Box InkBox(const DrawItem& item) {
  // Takes the larger offset on each axis, on both sides of the box: a shadow of 3 and an outline
  // of 5 give 5. The text's overhang is added on top, since the shifted copies overhang too.
  Vector2 margin;
  for (const Effect* effect : {&item.shadow, &item.outline}) {
    if (!effect->enabled) continue;
    margin.x = std::max(margin.x, std::abs(effect->offset.x));
    margin.y = std::max(margin.y, std::abs(effect->offset.y));
  }
  if (const auto* text = std::get_if<TextContent>(&item.content)) {
    const double overhang = InkOverhang(*text->layout);
    margin = margin + Vector2{overhang, overhang};
  }
  return item.box.Inflated(margin.x, margin.y);
}

class ListBuilder {
 public:
  /// `opaque`, when given, is drawn as if it were opaque, whatever its opacity.
  ListBuilder(const Scene& scene, DisplayList& list, const Node* opaque = nullptr)
      : _sceneToScreen(scene.SceneToScreen()), _list(list), _opaque(opaque) {}

  void AddSubtree(const Node& node, const Affine& parentToScene, double opacity, PixelBox clip) {
    if (&node != _opaque) opacity *= std::min(node.Opacity(), 1.0);
    // Written as a negation so that an opacity that is not a number also ends the walk here.
    if (!node.ActiveSelf() || !(opacity > 0) || node.Scale().x == 0 || node.Scale().y == 0) return;
    const Affine toScene = parentToScene * node.LocalToParent();
    if (node.ConfinedVertically() && IsBeyond(clip, _sceneToScreen * toScene, node)) return;

    const Graphic* graphic = node.GetGraphic();
    if (graphic && graphic->Enabled() && graphic->GetColor().a > 0) {
      AddGraphic(node, *graphic, toScene, opacity, graphic->Clipped() ? clip : _list.screen);
    }
    if (node.ClipsChildren()) {
      // Narrowed only after the node's own graphic was added, so a node clips its children but not
      // itself. A turned node clips to its upright bounds.
      clip = clip.Intersection(SnapToPixels((_sceneToScreen * toScene).Bounds(node.LocalBox())));
    }
    for (const Ref<Node>& child : node.Children()) AddSubtree(*child, toScene, opacity, clip);
  }

 private:
  void AddGraphic(const Node& node, const Graphic& graphic, const Affine& toScene, double opacity,
                  const PixelBox& clip) {
    // Checked here and not in the walk, because unclipped graphics further down may still show.
    if (clip.IsEmpty()) return;
    DrawItem item;
    item.graphicId = graphic.Id();
    item.box = node.LocalBox();
    item.transform = toScene * graphic.Skew().About(node.Pivot() * node.GetSize());
    item.color = graphic.GetColor();
    item.opacity = opacity;
    item.shadow = graphic.Shadow();
    item.outline = graphic.Outline();
    item.clip = clip;
    // Describe must run first: placing reads the content for its ink, and turns the transform from
    // scene to screen.
    if (graphic.Describe(item) && PlaceOnScreen(item)) _list.items.push_back(std::move(item));
  }

  /// False when nothing of the item would show.
  bool PlaceOnScreen(DrawItem& item) const {
    item.transform = _sceneToScreen * item.transform;
    const Box bounds = item.transform.Bounds(item.box);
    const bool largeEnough = bounds.width >= MinVisiblePixels && bounds.height >= MinVisiblePixels;
    // A transform without an inverse flattens the item to a line or point, and would put the Cairo
    // context into an error state.
    if (!largeEnough || !item.transform.Inverse()) return false;

    if (IsUpright(item.transform)) {
      item.snapped = SnapToPixels(bounds);
      // A line from 10.1 to 10.4 snaps to no height at all; this keeps it one pixel thick.
      item.snapped.width = std::max(item.snapped.width, 1);
      item.snapped.height = std::max(item.snapped.height, 1);
    }
    item.reach = SnapToPixels(item.transform.Bounds(InkBox(item)))
                     .Inflated(ReachMargin, ReachMargin)
                     .Intersection(item.clip);
    return !item.reach.IsEmpty();
  }

  Affine _sceneToScreen;
  DisplayList& _list;
  const Node* _opaque;
};

}  // namespace

void BuildDisplayList(const Scene& scene, DisplayList& list) {
  list.screen = {0, 0, scene.ScreenWidth(), scene.ScreenHeight()};
  list.background = scene.Background();
  list.items.clear();
  ListBuilder(scene, list).AddSubtree(*scene.Root(), Affine{}, 1, list.screen);
}

void BuildDisplayList(const Scene& scene, const Node& node, DisplayList& list) {
  list.screen = {0, 0, scene.ScreenWidth(), scene.ScreenHeight()};
  list.background = scene.Background();
  list.items.clear();
  const Ref<Node> parent = node.Parent();
  ListBuilder(scene, list, &node)
      .AddSubtree(node, parent ? parent->LocalToScene() : Affine{}, 1, list.screen);
}

// Rounds edges rather than sizes, so boxes that share an edge still meet: 0 to 10.4 and 10.4 to 20
// both get the edge 10.
PixelBox SnapToPixels(const Box& box) {
  return PixelBox::FromEdges(NearestPixel(box.x), NearestPixel(box.y), NearestPixel(box.Right()),
                             NearestPixel(box.Bottom()));
}

}  // namespace Engine
