#pragma once

#include <deque>
#include <set>
#include <vector>

#include "engine/geometry.h"
#include "engine/input/key_code.h"

namespace Engine {

/// The state of keys, pointer and touches, constant within a frame. Positions are screen pixels
/// from the top-left corner; `Scene::ScreenToScene` converts them.
///
/// The host posts what happens, and each frame takes as much as it can report without losing or
/// reordering anything: one key-down, and one press with its release. The rest waits its turn.
class Input {
 public:
  /// The key that went down in this frame, or `None`.
  KeyCode PressedKey() const { return _pressedKey; }
  /// The modifiers that were held when the latest reported key went down.
  ModifierKeys Modifiers() const { return _modifiers; }
  bool KeyWentDown(KeyCode key) const { return key != KeyCode::None && key == _pressedKey; }
  /// A key can go down and up in one frame.
  bool KeyWentUp(KeyCode key) const { return _releasedKeys.contains(key); }
  bool IsKeyHeld(KeyCode key) const { return _heldKeys.contains(key); }

  /// Where the mouse or the first touch is, or last was.
  Vector2 PointerPosition() const { return _pointerPosition; }
  /// False before the pointer has been seen, outside the window, and after a finger has lifted.
  bool IsPointerPresent() const { return _pointerPresent; }
  /// When both happen in one frame, the press came first.
  bool PointerWentDown() const { return _pointerWentDown; }
  bool PointerWentUp() const { return _pointerWentUp; }
  bool IsPointerHeld() const { return _pointerHeld; }
  /// The notches turned in this frame, positive towards the right and the bottom of a document.
  Vector2 Wheel() const { return _wheel; }
  /// The fingers on the screen, in the order in which they came down.
  std::vector<Vector2> Touches() const;

  // For the host

  void PostKeyDown(KeyCode key, ModifierKeys modifiers = {});
  void PostKeyUp(KeyCode key);
  void PostPointerMove(Vector2 position);
  void PostPointerDown();
  void PostPointerUp();
  void PostPointerLeave();
  void PostWheel(Vector2 notches);
  /// A finger came down or moved. The host also posts the first finger as the pointer.
  void PostTouch(long long finger, Vector2 position);
  void PostTouchEnd(long long finger);
  /// Releases every key and finger, whose real release would go to another window.
  void PostFocusLost();

  /// Takes this frame's share of what was posted. True when there was anything, or a key or the
  /// pointer is held.
  bool BeginFrame();
  /// Whether anything posted is still waiting for a frame.
  bool HasBacklog() const { return !_keyQueue.empty() || !_pointerQueue.empty(); }

 private:
  struct KeyChange {
    enum class Kind { Down, Up, ReleaseAll } kind;
    KeyCode key = KeyCode::None;
    ModifierKeys modifiers = {};
  };
  struct PointerChange {
    enum class Kind { Move, Down, Up, Leave, Wheel } kind;
    Vector2 value = {};
  };
  struct Touch {
    long long finger;
    Vector2 position;
  };

  /// False when the change has to wait for the next frame.
  bool TryApply(const KeyChange& change);
  bool TryApply(const PointerChange& change);

  std::deque<KeyChange> _keyQueue;
  std::deque<PointerChange> _pointerQueue;

  KeyCode _pressedKey = KeyCode::None;
  ModifierKeys _modifiers;
  std::set<KeyCode> _heldKeys;
  std::set<KeyCode> _releasedKeys;

  Vector2 _pointerPosition;
  Vector2 _wheel;
  std::vector<Touch> _touches;
  bool _pointerPresent = false;
  bool _pointerWentDown = false;
  bool _pointerWentUp = false;
  bool _pointerHeld = false;
};

}  // namespace Engine
