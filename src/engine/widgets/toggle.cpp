#include "engine/widgets/toggle.h"

namespace Engine {

void Toggle::Init(Ref<Graphic> mark) {
  _mark = std::move(mark);
  _mark->SetEnabled(false);
}

void Toggle::SetIsOn(bool on) {
  if (on == _isOn || Destroyed()) return;
  _isOn = on;
  _mark->SetEnabled(on);
  if (on) SwitchOthersOff();
  ValueChanged(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (_group) std::erase(_group->_members, Weak(this));
  _group = std::move(group);
  if (!_group) return;
  _group->_members.emplace_back(this);
  if (_isOn) SwitchOthersOff();
}

void Toggle::OnPointerUp(const PointerEvent& event) {
  if (event.overPressed && !event.dragging) SetIsOn(_group || !_isOn);
}

void Toggle::SwitchOthersOff() {
  if (!_group) return;
  for (const Weak<Toggle>& member : std::vector(_group->_members)) {
    if (const auto other = member.Live(); other && other != this) other->SetIsOn(false);
  }
}

}  // namespace Engine
