#pragma once

#include <string>

namespace Engine {

/// The keys that the engine reports. A printable key's value is its unshifted ASCII character.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = ' ',
  Quote = '\'',
  Comma = ',',
  Minus = '-',
  Period = '.',
  Slash = '/',
  Digit0 = '0',
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Semicolon = ';',
  Equals = '=',
  LeftBracket = '[',
  Backslash = '\\',
  RightBracket = ']',
  BackQuote = '`',
  A = 'a',
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  Keypad0 = 256,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadPeriod,
  KeypadDivide,
  KeypadMultiply,
  KeypadMinus,
  KeypadPlus,
  KeypadEnter,
  UpArrow,
  DownArrow,
  RightArrow,
  LeftArrow,
  Home,
  End,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

/// The enumerator's name, such as "PageUp"; the number for a value that has none.
std::string KeyName(KeyCode key);

/// The modifier keys held with a key, left and right alike.
struct ModifierKeys {
  bool control = false;
  bool shift = false;
  bool alt = false;
  bool command = false;

  bool operator==(const ModifierKeys&) const = default;
};

}  // namespace Engine
