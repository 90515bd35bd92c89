// An element's life, tree, animations and notifications.

#include "ui/elements/native_element.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/node.h"
#include "frame/window/window.h"
#include "ui/animations/animations.h"
#include "ui/kestro/ui_event_handler.h"
#include "ui/kestro/ui_placement.h"
#include "ui/views/view.h"

namespace Quendry {

void NativeElement::Init(Ref<Engine::Graphic> graphic) {
  if (!graphic) throw std::invalid_argument("An element needs a graphic");
  NativeObject::Init(graphic->GetNode());
  _graphic = std::move(graphic);
  _uiPlacement = SceneObject()->Add<UiPlacement>(*this);
  SceneObject()->Add<UiEventHandler>(*this);
}

Ref<Engine::ImageGraphic> NativeElement::CreateImage() {
  return Engine::MakeOnNewNode<Engine::ImageGraphic>("Image");
}

Ref<Engine::Graphic> NativeElement::Native() const {
  return _graphic;
}

Ref<Engine::ImageGraphic> NativeElement::NativeImage() const {
  return _graphic.As<Engine::ImageGraphic>();
}

Ref<Window> NativeElement::GetWindow() const {
  if (Destroyed()) return {};
  if (_window.Expired()) {
    if (const auto owner = Owner()) _window = owner->GetWindow();
  }
  if (_window.Expired()) {
    if (const auto parent = Parent()) _window = parent->GetWindow();
  }
  return _window.Lock();
}

void NativeElement::Purge() {
  if (Destroyed()) return;
  SetVisible(false);
  NativeObject::Purge();
}

void NativeElement::Update() {
  for (const auto& animation : std::vector(_animations)) {
    if (Destroyed()) return;
    animation->Update();
    if (animation->Finished()) animation->Stop();
  }
}

void NativeElement::LateUpdate() {
  if (Destroyed()) return;
  // Children that the notification adds or moves are sorted before this frame is drawn.
  if (std::exchange(_boundsChanged, false)) OnBoundsChanged();
  if (std::exchange(_updateZ, false)) SortChildren();
}

void NativeElement::OnDestroy() {
  NativeObject::OnDestroy();
  _animations.clear();
  _children.clear();
  _graphic.Reset();
  _hasShadow = false;
  _hasOutline = false;
  SetParent(nullptr);

  BoundsChangeHandler.Clear();
  MouseDown.Clear();
  for (auto* event : {&MouseUp, &MouseEnter, &MouseExit, &MouseMove}) event->Clear();
}

void NativeElement::SetZ(int z) {
  if (z == _z) return;
  _z = z;
  if (const auto parent = Parent()) {
    parent->UpdateZOrder();
  } else if (const auto window = GetWindow()) {
    window->UpdateZOrder();
  }
}

int NativeElement::AbsoluteZ() const {
  const auto base = ParentOrOwner();
  return base ? base->AbsoluteZ() + _z : _z;
}

Ref<NativeElement> NativeElement::ParentOrOwner() const {
  if (auto parent = Parent()) return parent;
  return Owner();
}

void NativeElement::SetParent(const Ref<NativeElement>& parent) {
  // First, because it throws for a cycle.
  if (parent) parent->AddChild(this);
  if (const auto previous = Parent(); previous && previous != parent) previous->RemoveChild(this);
  _parent = parent;
  if (!parent) return;

  // Noted now, so that it still knows its window after it has been detached.
  if (_window.Expired()) _window = parent->GetWindow();
  EnableUiPlacement();
}

void NativeElement::SetParent(Window& window) {
  SetParent(nullptr);
  SceneObject()->SetParent(window.GetNode());
  _window = &window;
  EnableUiPlacement();
}

void NativeElement::SetParent(const Ref<Engine::Node>& node, bool useContentSizeFitter) {
  SetParent(nullptr);
  if (!node) return;
  DisableUiPlacement(useContentSizeFitter);
  SceneObject()->SetParent(node);
}

void NativeElement::EnableUiPlacement() {
  if (Destroyed()) return;
  _uiPlacement->SetEnabled(true);
  SceneObject()->SetFitsPreferredSize(false);
}

void NativeElement::DisableUiPlacement(bool useContentSizeFitter) {
  if (Destroyed()) return;
  _uiPlacement->SetEnabled(false);
  SceneObject()->SetFitsPreferredSize(useContentSizeFitter);
}

void NativeElement::AddChild(const Ref<NativeElement>& child) {
  if (!child || child->IsGone()) return;
  if (std::ranges::find(_children, child) != _children.end()) return;
  child->SceneObject()->SetParent(SceneObject());
  if (IsGone()) return;
  _children.push_back(child);
  UpdateZOrder();
}

void NativeElement::RemoveChild(const Ref<NativeElement>& child) {
  if (std::erase(_children, Ref(child)) > 0) UpdateZOrder();
}

std::vector<Ref<NativeElement>> NativeElement::ChildElements() const {
  if (Destroyed()) return {};
  return _children;
}

std::vector<Ref<NativeElement>> NativeElement::ChildElementsReversed() const {
  auto children = ChildElements();
  std::ranges::reverse(children);
  return children;
}

void NativeElement::SortChildren() {
  std::erase_if(_children, [this](const auto& child) { return child->_parent != this; });
  std::ranges::stable_sort(_children, {}, [](const auto& child) { return child->_z; });

  std::vector<Ref<Engine::Node>> nodes;
  nodes.reserve(_children.size());
  for (const auto& child : _children) nodes.push_back(child->SceneObject());
  SceneObject()->MoveChildrenToEnd(nodes);
}

void NativeElement::AddAnimation(Ref<Animation> animation) {
  if (IsGone() || std::ranges::find(_animations, animation) != _animations.end()) return;
  _animations.push_back(std::move(animation));
}

void NativeElement::RemoveAnimation(const Animation& animation) {
  std::erase_if(_animations, [&](const auto& listed) { return listed == &animation; });
}

void NativeElement::StopAnimations() {
  for (const auto& animation : std::exchange(_animations, {})) animation->Stop();
}

Ref<ScaleAnimation> NativeElement::ScaleTo(double scale, TimeSpan duration) {
  if (const auto previous = _scaleTo.Lock()) previous->Stop();
  auto animation = Make<ScaleAnimation>(*this, duration, scale);
  _scaleTo = animation;
  animation->Begin();
  return animation;
}

void NativeElement::OnBoundsChanged() {
  BoundsChangeHandler(*this);
}

void NativeElement::OnMouseDown(Point mouse, int clicks) {
  MouseDown(*this, mouse, clicks);
}

void NativeElement::OnMouseUp(Point mouse) {
  MouseUp(*this, mouse);
}

void NativeElement::OnMouseEnter(Point mouse) {
  MouseEnter(*this, mouse);
}

void NativeElement::OnMouseExit(Point mouse) {
  MouseExit(*this, mouse);
}

void NativeElement::OnMouseMove(Point mouse) {
  MouseMove(*this, mouse);
}

}  // namespace Quendry
