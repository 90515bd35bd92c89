/*
 * Keeps the keyboard focus in one slot shared by all controls, next to the scene's own selection.
 * `Focus` first takes the focus from the previous holder, then selects the node, and fills the
 * slot only once the scene shows that node as selected. `Update` works the other way and fills an
 * empty slot from a selection already made. The slot can outlast the selection, so `HandleKeyDown`
 * selects the node again before passing a key on.
 */
#include "controls/native_control.h"

#include "engine/input/selection.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/events/events.h"
#include "frame/window/window.h"
#include "resources/highlight_resource.h"
#include "ui/elements/sprite.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

Weak<NativeControl>& FocusSlot() {
  static Weak<NativeControl> focus;
  return focus;
}

Engine::Selection& SceneSelection() {
  return Engine::Scene::Current().GetSelection();
}

}  // namespace

void NativeControl::Init(View& owner, Ref<Engine::Graphic> visual, Ref<FontDef> font) {
  _font = font ? std::move(font) : owner.DefaultFont();
  NativeSprite::Init(owner, std::move(visual));
  SetZ(DefaultZ);
}

Ref<NativeControl> NativeControl::FocusControl() {
  Ref<NativeControl> control = FocusSlot().Live();
  if (control && control->Active()) return control;
  FocusSlot().Reset();
  return nullptr;
}

void NativeControl::ClearFocus() {
  const Ref<NativeControl> control = FocusControl();
  // Emptied before the call, so an `OnLoseFocus` that asks for the focus control finds none.
  FocusSlot().Reset();
  if (control) control->OnLoseFocus();
}

void NativeControl::SetActive(bool active) {
  SetIgnoreMouse(!active);
  // Leaves the slot alone; `FocusControl` empties it when it next finds the control inactive.
  if (!active) Deselect();
}

bool NativeControl::Focus() {
  if (Destroyed() || SceneSelection().IsChanging()) return false;
  if (FocusControl() != this) ClearFocus();
  SceneSelection().Select(SceneObject());
  if (!HasFocused()) return false;
  TakeFocusSlot();
  return true;
}

void NativeControl::RemoveFocus() {
  if (IsGone() || SceneSelection().IsChanging()) return;
  Deselect();
  // Compares the slot itself, because `FocusControl` would drop an inactive control before it
  // could be told.
  if (FocusSlot() == this) {
    FocusSlot().Reset();
    OnLoseFocus();
  }
}

bool NativeControl::HasFocused() const {
  return !IsGone() && SceneSelection().Selected() == SceneObject();
}

bool NativeControl::KeyboardCheckFocus() {
  if (FocusControl() != this) return false;
  if (HasFocused() || Visible()) return true;
  ClearFocus();
  return false;
}

bool NativeControl::HandleKeyDown(const KeyDownEvent& event) {
  if (FocusControl() != this) return false;
  const Ref<Window> window = GetWindow();
  const Ref<View> owner = Owner();
  if (!window || !window->CanViewAcceptKeydown(owner)) return false;
  if (!HasFocused() && !Focus()) return false;

  // Only Shift by itself turns Tab backwards; any other modifier value counts as forward.
  const bool forward = event.Key.Modifier != KeyModifiers::Shift;
  if (event.Key.Code == KeyCode::Tab && owner->OnTabFocus(*this, forward)) return true;
  return OnFocusedKeyDown(event);
}

Ref<NativeSprite> NativeControl::CreateHighlight(Color color) {
  if (!HighlightInfo() || Destroyed()) return nullptr;
  return HighlightInfo()->CreateHighlight(*this, color, HighlightArea());
}

void NativeControl::Update() {
  if (HasFocused() && !Destroyed() && Active() && !FocusControl()) TakeFocusSlot();
  NativeSprite::Update();
}

void NativeControl::OnDestroy() {
  _gotFocusCommand = nullptr;
  _lostFocusCommand = nullptr;
  NativeSprite::OnDestroy();
}

void NativeControl::TakeFocusSlot() {
  FocusSlot() = this;
  OnGetFocus();
}

void NativeControl::Deselect() {
  // Without the test this would also clear a selection that belongs to another control.
  if (HasFocused()) SceneSelection().Clear();
}

}  // namespace Quendry
