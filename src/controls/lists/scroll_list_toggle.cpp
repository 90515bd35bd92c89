/*
 * Swaps a list row's icon between an up and a down picture, and ties the check-box kind to a
 * yes/no preference.
 */
#include "controls/lists/scroll_list_toggle.h"

#include "controls/first_picture.h"
#include "controls/options/bound_preference.h"
#include "resources/embedded.h"

namespace Quendry {

void ScrollListToggle::Init(RowOwner owner, const Ref<SpriteResource>& up,
                            const Ref<SpriteResource>& down, const Ref<TextResource>& text,
                            Payload info) {
  ScrollListItem::Init(owner, up, text, std::move(info));
  // Read back from the icon that the base class has just set up, so this must follow its `Init`.
  _up = IconImage()->GetTexture();
  _down = FirstPicture(*down);
}

void ScrollListToggle::SetIsDown(bool down) {
  _isDown = down;
  IconImage()->SetTexture(down ? _down : _up);
}

void ScrollListCheckbox::Init(RowOwner owner, const Ref<TextResource>& text,
                              Ref<BoolPreference> preference) {
  ScrollListToggle::Init(owner, Embedded::CheckOff(), Embedded::CheckOn(), text,
                         BoundPreference::AsPayload(preference));
  // Moved only now, because the payload above is made from the same handle.
  _preference = std::move(preference);
  if (_preference) SetIsDown(BoundPreference::Read(*_preference));
}

void ScrollListCheckbox::Toggle() {
  ScrollListToggle::Toggle();
  // Written before the command is queued, so the preference already holds the new state by then.
  PreferenceUpdate();
  QueueOnOwner(ToggleCommand());
}

void ScrollListCheckbox::PreferenceUpdate() {
  if (_preference) BoundPreference::Write(*_preference, IsDown());
}

}  // namespace Quendry
