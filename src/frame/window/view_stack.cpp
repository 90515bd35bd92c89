/*
 * Holds weak references to the top-level views; `Add` appends and `Sort` puts them in stacking
 * order. `Views` turns them into strong references and skips views that are gone, and the ordered
 * lookups build on it. `Sort` also brings scene nodes, modal block and active flags into line, so
 * these are current only after it has run.
 */
#include "frame/window/view_stack.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "frame/window/modal_block.h"
#include "ui/look_and_feel.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

void Activate(View& view, bool active) {
  // The hooks run only on a change. A hook called earlier in the same pass may have destroyed this
  // view, hence the first test.
  if (view.Destroyed() || view.IsActive() == active) return;
  if (active) {
    view.OnActivate();
  } else {
    view.OnDeactivate();
  }
  // Set after the hook, which therefore still sees the old state.
  view.SetIsActive(active);
}

}  // namespace

void ViewStack::CreateModalBlock(Window& window) {
  _modalBlock = Make<ModalBlock>(window);
}

void ViewStack::Add(View& view) {
  _views.emplace_back(&view);
}

void ViewStack::Remove(const View& view) {
  std::erase_if(_views, [&](const Weak<View>& listed) { return listed == &view; });
}

bool ViewStack::Contains(const View& view) const {
  return std::ranges::any_of(_views, [&](const Weak<View>& listed) { return listed == &view; });
}

std::vector<Ref<View>> ViewStack::Views() const {
  std::vector<Ref<View>> views;
  for (const Weak<View>& listed : _views) {
    if (Ref<View> view = listed.Live()) views.push_back(std::move(view));
  }
  return views;
}

std::vector<Ref<View>> ViewStack::Reversed() const {
  std::vector<Ref<View>> views = Views();
  std::ranges::reverse(views);
  return views;
}

Ref<View> ViewStack::Top() const {
  Ref<View> top;
  for (const Ref<View>& view : Views()) {
    if (!top || view->Z() >= top->Z()) top = view;
  }
  return top;
}

Ref<View> ViewStack::Keyboard() const {
  for (const Ref<View>& view : Reversed()) {
    if (view->IsKeyboard()) return view;
  }
  return nullptr;
}

int ViewStack::NextZ(bool modal) const {
  int highest = modal ? View::ModalBaseZ : 0;
  for (const Ref<View>& view : Views()) {
    // A non-modal view ignores the modal ones: with a plain view at 3 and a dialog at `ModalBaseZ`
    // + 1, the next plain view gets 4 and the next dialog `ModalBaseZ` + 2.
    if (modal || !view->IsModal()) highest = std::max(highest, view->Z());
  }
  return highest + 1;
}

bool ViewStack::IsAboveModalBlock(const Ref<View>& view) const {
  Ref<View> topLevel = view;
  while (topLevel && topLevel->Owner()) topLevel = topLevel->Owner();
  for (const Ref<View>& candidate : Reversed()) {
    // Tested before the modal check, so the top modal dialog itself counts as above the block.
    if (candidate == topLevel) return true;
    if (candidate->IsModal()) return false;
  }
  return false;
}

void ViewStack::Sort(Engine::Node& root) {
  std::vector<Ref<View>> views = Views();
  // False sorts before true, which puts the keyboard last whatever its z. Being stable, the sort
  // keeps views of equal z in their earlier order.
  std::ranges::stable_sort(
      views, {}, [](const Ref<View>& view) { return std::pair(view->IsKeyboard(), view->Z()); });
  // Writing the live views back also drops the references to views that are gone.
  _views.assign(views.begin(), views.end());

  Ref<View> topModal;
  for (const Ref<View>& view : views) {
    // The last match is the top one. A keyboard is passed over, so that it never becomes the
    // dialog the block is laid under.
    if (view->IsModal() && !view->IsKeyboard()) topModal = view;
  }
  ShowModalBlock(topModal);

  std::vector<Ref<Engine::Node>> nodes;
  for (const Ref<View>& view : views) {
    // The block goes directly before the dialog: view, dialog, keyboard become view, block,
    // dialog, keyboard.
    if (view == topModal && _modalBlock) nodes.push_back(_modalBlock->SceneObject());
    nodes.push_back(view->SceneObject());
  }
  root.MoveChildrenToEnd(nodes);

  // With a dialog, views before it are deactivated, and it and those after it activated; without
  // one, all are active.
  bool active = !topModal;
  for (const Ref<View>& view : views) {
    if (view == topModal) active = true;
    Activate(*view, active);
  }
}

void ViewStack::ShowModalBlock(const Ref<View>& topModal) {
  if (!_modalBlock) return;
  _modalBlock->SetVisible(static_cast<bool>(topModal));
  if (!topModal) return;
  _modalBlock->SetBackColor(topModal->IsAlert() ? LookAndFeel::Colors::ModalAlert()
                                                : LookAndFeel::Colors::ModalBlock());
}

void ViewStack::OnBoundsChanged(const Rect& visibleBounds) {
  if (_modalBlock) _modalBlock->SetBounds(visibleBounds);
  for (const Ref<View>& view : Views()) view->SetDirtyLayout();
}

}  // namespace Quendry
