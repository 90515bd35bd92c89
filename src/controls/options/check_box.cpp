/*
 * Binds an on/off option to a yes/no preference in two separate steps. `SetPreference` copies the
 * value into the box, and later taps leave the preference alone until `PreferenceUpdate` writes
 * the box's state back. In between, `PreferenceChanged` tells whether the two differ.
 */
#include "controls/options/check_box.h"

#include "controls/options/bound_preference.h"
#include "resources/embedded.h"
#include "ui/text/font_def.h"

namespace Quendry {

void CheckBox::Init(View& view, const Ref<TextResource>& caption, Ref<FontDef> font,
                    std::optional<Color> color) {
  DialogItem::Init(view, Embedded::CheckOn(), Embedded::CheckOff(), caption, std::move(font),
                   color);
}

void CheckBox::Init(IDialogItemOwner& group, const Ref<TextResource>& caption, double maxWidth) {
  DialogItem::Init(group, Embedded::CheckOn(), Embedded::CheckOff(), caption, maxWidth);
}

void CheckBox::SetPreference(Ref<BoolPreference> preference) {
  _preference = std::move(preference);
  if (_preference) SetSelected(BoundPreference::Read(*_preference));
}

bool CheckBox::PreferenceChanged() const {
  return (_preference && BoundPreference::Read(*_preference) != Selected()) ||
         DialogItem::PreferenceChanged();
}

void CheckBox::PreferenceUpdate() {
  // A box that is gone reads as off, which is not what the user chose.
  if (_preference && !IsGone()) BoundPreference::Write(*_preference, Selected());
  // Outside the test, so an unbound box still passes the update on to its nested items.
  DialogItem::PreferenceUpdate();
}

}  // namespace Quendry
