/*
 * Answers questions about an owner's items by walking the list that Children() builds on each
 * call, so nothing is cached and a result is a snapshot in the order of that list.
 */
#include "controls/options/dialog_item_owner.h"

#include <algorithm>

#include "controls/options/check_box.h"
#include "controls/options/radio_button.h"

namespace Quendry {
namespace {

template <class Kind>
std::vector<Ref<Kind>> OfKind(const std::vector<Ref<DialogItem>>& items) {
  std::vector<Ref<Kind>> found;
  for (const Ref<DialogItem>& item : items) {
    if (item.Is<Kind>()) found.push_back(item.As<Kind>());
  }
  return found;
}

}  // namespace

std::vector<Ref<CheckBox>> IDialogItemOwner::GetCheckBoxes() const {
  return OfKind<CheckBox>(Children());
}

std::vector<Ref<RadioButton>> IDialogItemOwner::GetRadios() const {
  return OfKind<RadioButton>(Children());
}

// Takes the first radio button that is on, in the order of Children().
Ref<RadioButton> IDialogItemOwner::RadioPos() const {
  for (const Ref<RadioButton>& radio : GetRadios()) {
    if (radio->Selected()) return radio;
  }
  return nullptr;
}

// Stops at the first child that reports a change, and is false for an owner without children.
bool IDialogItemOwner::AnyChildPreferenceChanged() const {
  return std::ranges::any_of(Children(),
                             [](const auto& item) { return item->PreferenceChanged(); });
}

void IDialogItemOwner::UpdateChildPreferences() const {
  for (const Ref<DialogItem>& item : Children()) item->PreferenceUpdate();
}

}  // namespace Quendry
