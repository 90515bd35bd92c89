#pragma once

#include <vector>

#include "base/event.h"
#include "engine/graphics/graphic.h"
#include "engine/input/pointer_events.h"

namespace Engine {

class Toggle;

/// Toggles of which at most one is on. Its members keep it alive.
class ToggleGroup final : public Object {
 private:
  friend class Toggle;

  std::vector<Weak<Toggle>> _members;
};

/// An on/off state that a tap on its node flips. In a group, a tap only switches it on.
class Toggle final : public Component, public IPressHandler {
 public:
  /// `mark` is shown only while it is on.
  void Init(Ref<Graphic> mark);

  bool IsOn() const { return _isOn; }
  /// The member of its group that was on goes off first.
  void SetIsOn(bool on);
  /// Raised only for a change, whatever its cause.
  Event<bool> ValueChanged;

  const Ref<ToggleGroup>& Group() const { return _group; }
  /// One that is on switches the other members off as it joins. May be empty.
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void SwitchOthersOff();

  Ref<Graphic> _mark;
  Ref<ToggleGroup> _group;
  bool _isOn = false;
};

}  // namespace Engine
