/*
 * Keeps the tree of nodes, converts between pixels and layout units, and passes layout and drawing
 * to helpers it owns. The constructor publishes the scene through a static pointer before it
 * builds the root, and the destructor clears that pointer after the nodes are gone. Doomed nodes
 * wait in `_marked` until `DestroyMarked` finishes their components, takes them apart and drops
 * them from `_nodes`.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/graphics/graphic.h"
#include "engine/input/input.h"
#include "engine/input/selection.h"
#include "engine/layout/layout_queue.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

Scene*& CurrentScene() {
  static Scene* scene = nullptr;
  return scene;
}

/// `point` is in scene coordinates, and `insideClips` says whether all clips above hold it.
Node* FindHit(Node& node, const Affine& parentToScene, Vector2 point, bool insideClips) {
  if (!node.ActiveSelf() || node.IgnoresPointer()) return nullptr;
  const Affine toScene = parentToScene * node.LocalToParent();
  if (node.ConfinedVertically()) {
    const Box reach = toScene.Bounds(node.ConfinementBox());
    if (point.y < reach.y || point.y >= reach.Bottom()) return nullptr;
  }
  const std::optional<Affine> toLocal = toScene.Inverse();
  // A node scaled to zero has no inverse and covers no area, so its whole subtree is passed over.
  if (!toLocal) return nullptr;

  // A rotated clip counts as its upright bounding rectangle in the scene. The result is passed
  // down instead of ending the search, because a graphic that is not `Clipped` can be hit outside
  // the clips.
  const bool insideForChildren =
      insideClips && (!node.ClipsChildren() || toScene.Bounds(node.LocalBox()).Contains(point));
  // Later children come first, and children before the node's own graphic, so the first hit is the
  // top-most.
  for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
    if (Node* hit = FindHit(**child, toScene, point, insideForChildren)) return hit;
  }

  const Graphic* graphic = node.GetGraphic();
  if (!graphic || !graphic->Enabled() || !graphic->Hittable()) return nullptr;
  if (graphic->Clipped() && !insideClips) return nullptr;
  return node.LocalBox().Contains(toLocal->Apply(point)) ? &node : nullptr;
}

}  // namespace

Scene::Scene()
    : _behaviours(std::make_unique<BehaviourList>()),
      _layout(std::make_unique<LayoutQueue>()),
      _input(std::make_unique<Input>()),
      _selection(std::make_unique<Selection>()),
      _renderer(std::make_unique<Renderer>()) {
  if (Exists()) throw std::logic_error("There is a scene already");
  CurrentScene() = this;
  _root = Make<Node>("Root");
  _root->SetSize(ReferenceSize);
}

Scene::~Scene() {
  DestroyAll();
  CurrentScene() = nullptr;
}

Scene& Scene::Current() {
  if (!Exists()) throw std::logic_error("There is no scene");
  return *CurrentScene();
}

bool Scene::Exists() {
  return CurrentScene() != nullptr;
}

void Scene::SetScreenSize(int width, int height) {
  // A height of zero would make the scale zero, by which `CanvasBounds` divides.
  _screenWidth = std::max(width, 1);
  _screenHeight = std::max(height, 1);
}

double Scene::PixelsPerUnit() const {
  return _screenHeight / ReferenceSize.y;
}

Box Scene::CanvasBounds() const {
  // A screen of 2048 by 1536 has 2 pixels per unit and shows 1024 units, so its left edge is at
  // (1368 - 1024) / 2 = 172. On a screen wider than the root, x is negative.
  const double width = _screenWidth / PixelsPerUnit();
  return {(ReferenceSize.x - width) / 2, 0, width, ReferenceSize.y};
}

Affine Scene::SceneToScreen() const {
  const double scale = PixelsPerUnit();
  return Affine::Scaling({scale, scale}) * Affine::Translation({-CanvasBounds().x, 0});
}

Vector2 Scene::ScreenToScene(Vector2 pixel) const {
  return CanvasBounds().Origin() + pixel / PixelsPerUnit();
}

Ref<Node> Scene::HitTest(Vector2 point) const {
  Node* hit = FindHit(*_root, Affine{}, point, true);
  return hit ? Ref<Node>(hit) : Ref<Node>();
}

void Scene::RequestFrameAt(TimeSpan time) {
  _frameWanted = std::min(time, _frameWanted.value_or(time));
}

void Scene::UpdateLayout() {
  _layout->Flush();
}

std::shared_ptr<Texture> Scene::Capture() {
  return Capture({0, 0, _screenWidth, _screenHeight});
}

std::shared_ptr<Texture> Scene::Capture(const PixelBox& area) {
  UpdateLayout();
  return _renderer->Capture(*this, area);
}

void Scene::PreparePictures(const Node& node) {
  UpdateLayout();
  _renderer->Prepare(*this, node);
}

void Scene::DestroyAll() {
  _routines.StopAll();
  // Nodes and routines that appear during a pass are cleared too, as the loop goes on until the
  // list is empty.
  while (!_nodes.empty()) {
    for (const Ref<Node>& node : _nodes) node->Destroy();
    DestroyMarked();
    _routines.StopAll();
  }
}

void Scene::DestroyMarked() {
  if (_marked.empty()) return;

  // A destroy call may mark further nodes, and may still look at any node that goes in this frame.
  std::vector<Ref<Node>> doomed;
  while (!_marked.empty()) {
    // Each round finishes only what it added. If two nodes are collected and finishing one marks a
    // third, the next round starts at `first` = 2, so no component is finished twice.
    const size_t first = doomed.size();
    for (const Ref<Node>& node : std::exchange(_marked, {})) node->CollectSubtree(doomed);
    for (size_t i = first; i < doomed.size(); ++i) doomed[i]->FinishComponents();
  }

  // Held to the end, so that no destructor runs while the scene's lists are being changed.
  std::vector<Ref<Component>> components;
  for (const Ref<Node>& node : doomed) {
    components.insert(components.end(), node->Components().begin(), node->Components().end());
    node->Dismantle();
  }
  _behaviours->RemoveDestroyed();
  std::erase_if(_nodes, [](const Ref<Node>& node) { return node->Destroyed(); });
}

}  // namespace Engine
