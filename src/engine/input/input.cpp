/*
 * Turns posted events into state for each frame. Key and pointer changes go into separate queues;
 * `BeginFrame` clears what held for the last frame only, then applies each queue from its front
 * until `TryApply` refuses a change. That change and all behind it wait, which keeps the order
 * within a queue, though not between the two. Touches skip the queues and change as soon as they
 * are posted.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace Engine {

std::vector<Vector2> Input::Touches() const {
  std::vector<Vector2> positions;
  for (const Touch& touch : _touches) positions.push_back(touch.position);
  return positions;
}

void Input::PostKeyDown(KeyCode key, ModifierKeys modifiers) {
  // `None` in `_pressedKey` means that no key went down, so it must not be queued as a press.
  if (key != KeyCode::None) _keyQueue.push_back({KeyChange::Kind::Down, key, modifiers});
}

void Input::PostKeyUp(KeyCode key) {
  _keyQueue.push_back({KeyChange::Kind::Up, key});
}

void Input::PostPointerMove(Vector2 position) {
  _pointerQueue.push_back({PointerChange::Kind::Move, position});
}

void Input::PostPointerDown() {
  _pointerQueue.push_back({PointerChange::Kind::Down});
}

void Input::PostPointerUp() {
  _pointerQueue.push_back({PointerChange::Kind::Up});
}

void Input::PostPointerLeave() {
  _pointerQueue.push_back({PointerChange::Kind::Leave});
}

void Input::PostWheel(Vector2 notches) {
  _pointerQueue.push_back({PointerChange::Kind::Wheel, notches});
}

void Input::PostTouch(long long finger, Vector2 position) {
  const auto known = std::ranges::find(_touches, finger, &Touch::finger);
  if (known != _touches.end()) {
    // Updated in place, which keeps the fingers in the order in which they came down.
    known->position = position;
  } else {
    _touches.push_back({finger, position});
  }
}

void Input::PostTouchEnd(long long finger) {
  std::erase_if(_touches, [finger](const Touch& touch) { return touch.finger == finger; });
}

void Input::PostFocusLost() {
  // Queued behind earlier changes, so a press that is still waiting is reported before it is
  // released.
  _keyQueue.push_back({KeyChange::Kind::ReleaseAll});
  PostPointerUp();
  _touches.clear();
}

bool Input::BeginFrame() {
  _pressedKey = KeyCode::None;
  _releasedKeys.clear();
  _pointerWentDown = false;
  _pointerWentUp = false;
  _wheel = {};

  // Read before the loops below empty the queues.
  const bool anyPosted = HasBacklog();
  while (!_keyQueue.empty() && TryApply(_keyQueue.front())) _keyQueue.pop_front();
  while (!_pointerQueue.empty() && TryApply(_pointerQueue.front())) _pointerQueue.pop_front();
  return anyPosted || _pointerHeld || !_heldKeys.empty();
}

bool Input::TryApply(const KeyChange& change) {
  switch (change.kind) {
    case KeyChange::Kind::Down:
      // A key that went up and down again in one frame would look as if it had been held.
      if (_pressedKey != KeyCode::None || KeyWentUp(change.key)) return false;
      // A repeated key-down for a held key is reported as a press again; the set of held keys
      // stays the same.
      _pressedKey = change.key;
      _modifiers = change.modifiers;
      _heldKeys.insert(change.key);
      break;
    case KeyChange::Kind::Up:
      // A release without a known press is dropped. It never has to wait, so down and up can share
      // a frame.
      if (_heldKeys.erase(change.key) > 0) _releasedKeys.insert(change.key);
      break;
    case KeyChange::Kind::ReleaseAll:
      _releasedKeys.insert(_heldKeys.begin(), _heldKeys.end());
      _heldKeys.clear();
      break;
  }
  return true;
}

bool Input::TryApply(const PointerChange& change) {
  // A frame has one pointer position, which has to be that of its press or release.
  const bool positionIsFixed = _pointerWentDown || _pointerWentUp;
  switch (change.kind) {
    case PointerChange::Kind::Move:
      // A move to the same position changes nothing and need not block the queue.
      if (positionIsFixed && change.value != _pointerPosition) return false;
      _pointerPosition = change.value;
      _pointerPresent = true;
      break;
    case PointerChange::Kind::Down:
      // For down, up, down in one batch, the first two share a frame and the second press waits
      // for the next.
      if (positionIsFixed) return false;
      // A press while the pointer is already held is not a new one.
      _pointerWentDown = !_pointerHeld;
      _pointerHeld = true;
      break;
    case PointerChange::Kind::Up:
      // Keeps a release already seen in this frame; an up without a held pointer reports nothing.
      _pointerWentUp = _pointerWentUp || _pointerHeld;
      _pointerHeld = false;
      break;
    case PointerChange::Kind::Leave:
      // Waits, so that the pointer still counts as present in the frame of its press or release.
      if (positionIsFixed) return false;
      _pointerPresent = false;
      break;
    case PointerChange::Kind::Wheel:
      // Turns within a frame add up: 1 notch and then 2 are reported as 3.
      _wheel = _wheel + change.value;
      break;
  }
  return true;
}

}  // namespace Engine
