/*
 * Builds the readable name of a key from its numeric value. Letters, digits, keypad digits and
 * function keys get theirs by arithmetic on their distance from the first key of the run, and the
 * other named keys come from a table. A value in neither becomes its decimal number.
 */
#include "engine/input/key_code.h"

#include <map>

namespace Engine {
namespace {

// Both ends count. The runs tested with this must stay unbroken and in order in the enumeration.
bool Within(KeyCode key, KeyCode first, KeyCode last) {
  return key >= first && key <= last;
}

int Distance(KeyCode from, KeyCode to) {
  return static_cast<int>(to) - static_cast<int>(from);
}

}  // namespace

std::string KeyName(KeyCode key) {
  using enum KeyCode;
  // The enumerators hold lower-case characters, so the name counts from 'A' instead: D lies 3 past
  // A and gives "D".
  if (Within(key, A, Z)) return std::string(1, static_cast<char>('A' + Distance(A, key)));
  if (Within(key, Digit0, Digit9)) return "Digit" + std::to_string(Distance(Digit0, key));
  if (Within(key, Keypad0, Keypad9)) return "Keypad" + std::to_string(Distance(Keypad0, key));
  // F1 has distance 0, hence the added 1: F12 has distance 11 and gives "F12".
  if (Within(key, F1, F12)) return "F" + std::to_string(1 + Distance(F1, key));

  static const std::map<KeyCode, const char*> names = {
      {None, "None"},
      {Backspace, "Backspace"},
      {Tab, "Tab"},
      {Return, "Return"},
      {Escape, "Escape"},
      {Space, "Space"},
      {Quote, "Quote"},
      {Comma, "Comma"},
      {Minus, "Minus"},
      {Period, "Period"},
      {Slash, "Slash"},
      {Semicolon, "Semicolon"},
      {Equals, "Equals"},
      {LeftBracket, "LeftBracket"},
      {Backslash, "Backslash"},
      {RightBracket, "RightBracket"},
      {BackQuote, "BackQuote"},
      {Delete, "Delete"},
      {KeypadPeriod, "KeypadPeriod"},
      {KeypadDivide, "KeypadDivide"},
      {KeypadMultiply, "KeypadMultiply"},
      {KeypadMinus, "KeypadMinus"},
      {KeypadPlus, "KeypadPlus"},
      {KeypadEnter, "KeypadEnter"},
      {UpArrow, "UpArrow"},
      {DownArrow, "DownArrow"},
      {RightArrow, "RightArrow"},
      {LeftArrow, "LeftArrow"},
      {Home, "Home"},
      {End, "End"},
      {PageUp, "PageUp"},
      {PageDown, "PageDown"},
  };
  const auto found = names.find(key);
  return found != names.end() ? found->second : std::to_string(static_cast<int>(key));
}

}  // namespace Engine
