#include "frame/events/key_info.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <utility>

#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"

namespace Quendry {
namespace {

// The main keys other than letters, without and with Shift. A main key's code is its plain
// character.
constexpr std::string_view PlainSymbols = "`1234567890-=[]\\;',./";
constexpr std::string_view ShiftedSymbols = "~!@#$%^&*()_+{}|:\"<>?";
// In the order of the key codes from Keypad0 on.
constexpr std::string_view KeypadCharacters = "0123456789./*-+";
constexpr char CaseDistance = 'a' - 'A';

constexpr auto BindableKeys = std::to_array<std::pair<std::string_view, KeyCode>>({
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"enter", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"space", KeyCode::Space},
    {"pageup", KeyCode::PageUp},
    {"pagedown", KeyCode::PageDown},
    {"end", KeyCode::End},
    {"home", KeyCode::Home},
    {"left", KeyCode::LeftArrow},
    {"up", KeyCode::UpArrow},
    {"right", KeyCode::RightArrow},
    {"down", KeyCode::DownArrow},
    {"delete", KeyCode::Delete},
    {"f1", KeyCode::F1},
    {"f2", KeyCode::F2},
    {"f3", KeyCode::F3},
    {"f4", KeyCode::F4},
    {"f5", KeyCode::F5},
    {"f6", KeyCode::F6},
    {"f7", KeyCode::F7},
    {"f8", KeyCode::F8},
    {"f9", KeyCode::F9},
    {"f10", KeyCode::F10},
    {"f11", KeyCode::F11},
    {"f12", KeyCode::F12},
});

// Both tables are indexed by the value of the flags.
constexpr auto BindableModifiers =
    std::to_array<std::string_view>({"", "control", "shift", "control+shift", "alt", "control+alt",
                                     "shift+alt", "control+shift+alt"});
constexpr auto ModifierNames = std::to_array<std::string_view>(
    {"None", "Control", "Shift", "ControlShift", "Alt", "ControlAlt", "ShiftAlt", "ControlShiftAlt",
     "Command", "ControlCommand", "ShiftCommand"});

bool IsLower(int character) {
  return character >= 'a' && character <= 'z';
}

bool IsUpper(int character) {
  return character >= 'A' && character <= 'Z';
}

char ToUpper(char character) {
  return IsLower(character) ? static_cast<char>(character - CaseDistance) : character;
}

char Shifted(char character) {
  const size_t symbol = PlainSymbols.find(character);
  return symbol == std::string_view::npos ? ToUpper(character) : ShiftedSymbols[symbol];
}

}  // namespace

KeyInfo::KeyInfo(pugi::xml_node binding) : KeyInfo(GetKeyInfo(binding), GetModifier(binding)) {}

KeyInfo KeyInfo::GetKeyInfo(pugi::xml_node binding) {
  if (!binding) return Empty;
  const std::string wanted = XmlUtils::GetAttribute(binding, "key");
  for (const auto& [name, code] : BindableKeys) {
    if (name == wanted) return KeyInfo(code);
  }
  Error::WriteLine("Key xml not matched: {}, {}", binding.name(), wanted);
  return Empty;
}

KeyModifiers KeyInfo::GetModifier(pugi::xml_node binding) {
  const std::string wanted = XmlUtils::GetAttribute(binding, "keyModifier");
  for (size_t flags = 0; flags < BindableModifiers.size(); ++flags) {
    if (BindableModifiers[flags] == wanted) return static_cast<KeyModifiers>(flags);
  }
  Error::WriteLine("Modifier xml not matched: {}, {}", binding.name(), wanted);
  return KeyModifiers::None;
}

KeyInfo KeyInfo::FromAscii(char character) {
  if (!ValidAscii(character)) return Empty;
  if (IsUpper(character)) {
    return KeyInfo(static_cast<KeyCode>(character + CaseDistance), KeyModifiers::Shift);
  }
  if (const size_t symbol = ShiftedSymbols.find(character); symbol != std::string_view::npos) {
    return KeyInfo(static_cast<KeyCode>(PlainSymbols[symbol]), KeyModifiers::Shift);
  }
  return KeyInfo(static_cast<KeyCode>(character));
}

char KeyInfo::Ascii() const {
  const int code = static_cast<int>(Code);
  if (ValidAscii(code)) {
    const char plain = static_cast<char>(code);
    return Modifier == KeyModifiers::Shift ? Shifted(plain) : plain;
  }
  const int keypadIndex = code - static_cast<int>(KeyCode::Keypad0);
  const bool onKeypad = keypadIndex >= 0 && keypadIndex < std::ssize(KeypadCharacters);
  return onKeypad ? KeypadCharacters[keypadIndex] : '\0';
}

bool KeyInfo::IsLetter() const {
  return IsLower(Ascii()) || IsUpper(Ascii());
}

bool KeyInfo::IsDigit() const {
  return Ascii() >= '0' && Ascii() <= '9';
}

int KeyInfo::NumericValue() const {
  return IsDigit() ? Ascii() - '0' : -1;
}

std::string KeyInfo::ToString() const {
  const std::string key = fmt::format("{}[{}]", Engine::KeyName(Code), static_cast<int>(Code));
  if (Modifier == KeyModifiers::None) return key;
  const auto flags = static_cast<size_t>(Modifier);
  if (flags >= ModifierNames.size()) return fmt::format("{}+{}", key, flags);
  return fmt::format("{}+{}", key, ModifierNames[flags]);
}

std::string KeyInfo::ShortcutKey() const {
  return IsAscii() ? std::string(1, ToUpper(Ascii())) : Engine::KeyName(Code);
}

std::string KeyInfo::ShortcutText() const {
  if (Code == KeyCode::None) return {};
  std::string text;
  if (Has(KeyModifiers::Control)) text += "Ctrl+";
  if (Has(KeyModifiers::Alt)) text += "Atl+";
  if (Has(KeyModifiers::Shift)) text += "Shift+";
  return text + ShortcutKey();
}

}  // namespace Quendry
