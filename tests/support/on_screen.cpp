/*
 * Reads the scene's node tree and reports what is visible in it. Elements and Texts filter one
 * walk of the drawn nodes, which updates the layout first and keeps drawing order. CrowdedTexts
 * builds on Texts and InkBounds to find text that leaves its area or overlaps. IsCovered asks the
 * scene's hit test instead, and compares the hit with the control that the node belongs to.
 */
#include "support/on_screen.h"

#include <algorithm>

#include "base/strings.h"
#include "engine/graphics/text_graphic.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "ui/kestro/kestro_event_handler.h"
#include "ui/values/engine_values.h"
#include "ui/views/view.h"

namespace Testing::OnScreen {

using namespace Quendry;
using Engine::Node;
using Engine::Scene;

namespace {

// Lists a parent before its children, which gives drawing order. `clip` is passed by value, so
// narrowing it affects this node's subtree and not its siblings.
void CollectDrawn(const Ref<Node>& node, Rect clip, std::vector<Ref<Node>>& drawn) {
  const bool vanished = node->Scale().x == 0 || node->Scale().y == 0 || node->Opacity() <= 0;
  // Skips the whole subtree, since children share their parent's fate.
  if (!node->ActiveSelf() || node->IsMarked() || vanished) return;
  const Engine::Graphic* graphic = node->GetGraphic();
  // A node whose middle is clipped away is left out, but the walk still visits its children, which
  // may lie inside.
  if (clip.Contains(Middle(*node)) || (graphic && !graphic->Clipped())) drawn.push_back(node);
  if (node->ClipsChildren()) clip.Intersect(FromNative(node->SceneBounds()));
  for (const Ref<Node>& child : node->Children()) CollectDrawn(child, clip, drawn);
}

std::vector<Ref<Node>> DrawnNodes() {
  Scene& scene = Scene::Current();
  scene.UpdateLayout();
  std::vector<Ref<Node>> drawn;
  CollectDrawn(scene.Root(), FromNative(scene.CanvasBounds()), drawn);
  return drawn;
}

/// The sibling indexes from the root down, which order nodes as they are drawn.
std::vector<int> DrawingRank(Ref<Node> node) {
  // The third child of the root's first child gives {0, 2}. Vectors compare item by item and a
  // prefix is the smaller, so a parent ranks below its children. The root gives an empty rank.
  std::vector<int> rank;
  for (; node->Parent(); node = node->Parent()) rank.insert(rank.begin(), node->SiblingIndex());
  return rank;
}

Ref<NativeElement> OwnElement(const Node& node) {
  const auto* forwarder = node.Find<KestroEventHandler>();
  return forwarder ? forwarder->Handler().As<NativeElement>() : nullptr;
}

/// The element that a tap on `node` is meant for: a caption stands for the sprite that carries it.
Ref<Node> ControlOf(const Ref<Node>& node) {
  Ref<NativeElement> element = ElementOf(node);
  if (!element) return node;
  // Climbs while the element ignores the mouse, but stops below a view, so that a caption placed
  // directly in a view stands for itself.
  while (element->IgnoreMouse() && element->Parent() && !element->Parent().Is<View>()) {
    element = element->Parent();
  }
  return element->SceneObject();
}

// Turns "a\n\n b " into "a b".
std::string SingleSpaced(std::string text) {
  std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return Join(Split(text, ' ', SplitOptions::SkipEmpty), " ");
}

}  // namespace

std::vector<Ref<NativeElement>> Elements() {
  std::vector<Ref<NativeElement>> elements;
  for (const Ref<Node>& node : DrawnNodes()) {
    if (Ref<NativeElement> element = OwnElement(*node)) elements.push_back(std::move(element));
  }
  return elements;
}

std::vector<ShownText> Texts() {
  std::vector<ShownText> texts;
  for (const Ref<Node>& node : DrawnNodes()) {
    const auto* graphic = dynamic_cast<const Engine::TextGraphic*>(node->GetGraphic());
    if (!graphic || !graphic->Enabled() || graphic->GetColor().a == 0) continue;
    std::string text = SingleSpaced(graphic->GetText());
    if (!text.empty()) texts.push_back({std::move(text), node});
  }
  return texts;
}

Point Middle(const Node& node) {
  return FromNative(node.SceneBounds()).Center();
}

// The node must carry a text graphic, as those from Texts do. Lines are centred vertically: a
// layout 30 high in a node 40 high starts at y = 5. The alignment sets x, and the result is mapped
// from local to scene coordinates.
Rect InkBounds(const ShownText& shown) {
  const auto& graphic = dynamic_cast<const Engine::TextGraphic&>(*shown.node->GetGraphic());
  const std::shared_ptr<const Engine::TextLayout> layout = graphic.Layout();
  const Engine::Vector2 room = shown.node->GetSize();
  const double x = Engine::AlignedOffset(graphic.Style().align, room.x - layout->Width());
  const double y = (room.y - layout->Height()) / 2;
  return FromNative(shown.node->LocalToScene().Bounds({x, y, layout->Width(), layout->Height()}));
}

std::vector<std::string> CrowdedTexts(const Ref<Node>& area) {
  // Rounding in the layout may let neighbours touch by a fraction of a pixel.
  constexpr double Slack = 1;
  const Rect areaBounds = FromNative(area->SceneBounds()).InflateRect(Slack);
  const Rect screen = FromNative(Scene::Current().CanvasBounds()).InflateRect(Slack);

  std::vector<std::pair<std::string, Rect>> inks;
  for (const ShownText& shown : Texts()) {
    if (IsWithin(shown.node, area)) inks.emplace_back(shown.text, InkBounds(shown));
  }
  std::vector<std::string> faults;
  for (size_t i = 0; i < inks.size(); ++i) {
    const auto& [text, ink] = inks[i];
    if (!areaBounds.Contains(ink) || !screen.Contains(ink)) faults.push_back("outside: " + text);
    // Starts after `i`, so each pair is reported once.
    for (size_t j = i + 1; j < inks.size(); ++j) {
      // One of the two is shrunk by the slack, so neighbours that barely touch pass.
      if (ink.InflateRect(-Slack).IntersectsWith(inks[j].second)) {
        faults.push_back("across each other: " + text + " / " + inks[j].first);
      }
    }
  }
  return faults;
}

bool IsCovered(const Ref<Node>& node) {
  const Ref<Node> hit = Scene::Current().HitTest(ToNative(Middle(*node)));
  // The hit counts when it lies outside the node's control and is drawn later than the node.
  return hit && !IsWithin(hit, ControlOf(node)) && DrawingRank(hit) > DrawingRank(node);
}

Ref<NativeElement> ElementOf(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (Ref<NativeElement> element = OwnElement(*node)) return element;
  }
  return nullptr;
}

// Climbs until it meets the ancestor or runs out of parents. An empty node gives false.
bool IsWithin(Ref<Node> node, const Ref<Node>& ancestor) {
  while (node && node != ancestor) node = node->Parent();
  return static_cast<bool>(node);
}

}  // namespace Testing::OnScreen
