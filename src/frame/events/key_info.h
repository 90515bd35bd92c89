#pragma once

#include <string>

#include "engine/input/key_code.h"

namespace pugi {
class xml_node;
}

namespace Quendry {

using Engine::KeyCode;

/// Bit flags for the modifier keys held with a key.
enum class KeyModifiers {
  None = 0,
  Control = 1,
  Shift = 2,
  ControlShift = 3,
  Alt = 4,
  ControlAlt = 5,
  ShiftAlt = 6,
  ControlShiftAlt = 7,
  Command = 8,
  ControlCommand = 9,
  ShiftCommand = 10,
};

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr KeyModifiers operator&(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<int>(a) & static_cast<int>(b));
}

/// A key with the modifiers held with it. Characters are those of a US keyboard.
struct KeyInfo {
  KeyCode Code = KeyCode::None;
  KeyModifiers Modifier = KeyModifiers::None;

  constexpr KeyInfo() = default;
  constexpr explicit KeyInfo(KeyCode code, KeyModifiers modifier = KeyModifiers::None)
      : Code(code), Modifier(modifier) {}
  /// `key` with further modifiers, such as Control with a letter.
  constexpr KeyInfo(KeyInfo key, KeyModifiers modifier)
      : Code(key.Code), Modifier(key.Modifier | modifier) {}
  /// Reads a binding from the attributes `key` and `keyModifier`. An unknown name is logged and
  /// counts as no key or no modifier.
  explicit KeyInfo(pugi::xml_node binding);

  static KeyInfo GetKeyInfo(pugi::xml_node binding);
  static KeyModifiers GetModifier(pugi::xml_node binding);

  /// The key that types a character; `Empty` when none does. Never a key of the keypad.
  static KeyInfo FromAscii(char character);
  static constexpr bool ValidAscii(int character) { return character >= ' ' && character <= '~'; }

  /// The character that it types, or 0. Modifiers other than a lone Shift are ignored, so
  /// Control+S gives 's'.
  char Ascii() const;
  bool IsAscii() const { return ValidAscii(Ascii()); }
  bool IsLetter() const;
  bool IsDigit() const;
  bool IsLetterOrDigit() const { return IsLetter() || IsDigit(); }
  /// 0 to 9 for a digit, else -1.
  int NumericValue() const;

  constexpr bool Has(KeyModifiers modifier) const { return (Modifier & modifier) == modifier; }

  constexpr bool operator==(const KeyInfo&) const = default;
  constexpr bool Equals(KeyInfo other) const { return *this == other; }
  /// Whatever the modifiers.
  constexpr bool Equals(KeyCode code) const { return Code == code; }
  bool Equals(char character) const { return ValidAscii(character) && character == Ascii(); }

  /// Such as "S[115]+ControlShift", for the log.
  std::string ToString() const;
  /// The character in upper case, or the key's name.
  std::string ShortcutKey() const;
  /// Such as "Ctrl+S"; empty for no key.
  std::string ShortcutText() const;

  static const KeyInfo Empty;
  static const KeyInfo Backspace, Tab, Enter, Escape, Space, PageUp, PageDown, End, Home;
  static const KeyInfo Left, Up, Right, Down, Delete;
  static const KeyInfo F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12;
  static const KeyInfo D0, D1, D2, D3, D4, D5, D6, D7, D8, D9;
  static const KeyInfo NumPad0, NumPad1, NumPad2, NumPad3, NumPad4;
  static const KeyInfo NumPad5, NumPad6, NumPad7, NumPad8, NumPad9;
  static const KeyInfo Decimal, Add, Subtract, Multiply, Divide, KeypadEnter;
  static const KeyInfo A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z;
  static const KeyInfo Accent, Tilde, Exclaim, At, Number, Dollar, Percent, Caret, Ampersand;
  static const KeyInfo Asterisk, LeftParen, RightParen, Hyphen, Underscore, EqualSign, Plus;
  static const KeyInfo LeftBracket, LeftBrace, RightBracket, RightBrace, Backslash, VerticalBar;
  static const KeyInfo SemiColon, Colon, Quote, DoubleQuote, Comma, Less, Period, Greater;
  static const KeyInfo Slash, Question;
  /// The digit keys of the main row and of the keypad, by digit.
  static const KeyInfo Numbers[10];
  static const KeyInfo NumPad[10];
};

}  // namespace Quendry
