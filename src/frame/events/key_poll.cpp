#include "frame/events/key_poll.h"

#include "engine/input/input.h"
#include "frame/events/event_manager.h"
#include "frame/window/window.h"

namespace Quendry {
namespace {

KeyModifiers ToModifiers(Engine::ModifierKeys keys) {
  KeyModifiers modifiers = KeyModifiers::None;
  if (keys.control) modifiers = modifiers | KeyModifiers::Control;
  if (keys.shift) modifiers = modifiers | KeyModifiers::Shift;
  if (keys.alt) modifiers = modifiers | KeyModifiers::Alt;
  if (keys.command) modifiers = modifiers | KeyModifiers::Command;
  return modifiers;
}

}  // namespace

bool KeyPoll::CheckForKeyEvents(const Engine::Input& input, EventManager& events) {
  if (input.PressedKey() != KeyCode::None) {
    ReportPress(KeyInfo(input.PressedKey(), ToModifiers(input.Modifiers())), events);
  }
  if (_keyDowns.empty()) return false;

  for (HeldKey& held : _keyDowns) {
    if (input.KeyWentUp(held.key.Code)) events.QueueEvent(Make<KeyUpEvent>(held.key));
    if (input.IsKeyHeld(held.key.Code) && Window::Now() > held.nextRepeat) {
      events.QueueEvent(Make<KeyDownEvent>(held.key, true));
      held.nextRepeat = Window::Now() + RepeatDelay;
    }
  }
  std::erase_if(_keyDowns, [&](const HeldKey& held) { return !input.IsKeyHeld(held.key.Code); });
  return true;
}

void KeyPoll::ReportPress(KeyInfo key, EventManager& events) {
  // An entry is left over when the key was released while nobody polled. The new press must not
  // pass for a repeat, because switches ignore those.
  std::erase_if(_keyDowns, [&](const HeldKey& held) { return held.key.Code == key.Code; });
  events.QueueEvent(Make<KeyDownEvent>(key));
  _keyDowns.push_back({key, Window::Now() + FirstRepeatDelay});
}

}  // namespace Quendry
