/*
 * Translates an SDL key event into the engine's key code and modifier flags. The digit row is
 * matched by physical position; all other keys go by their symbol, first as ASCII, then by
 * consecutive ranges, and last through a table. A key that matches no step comes out as `None`.
 */
#include "engine/host/sdl_keys.h"

#include <map>
#include <string_view>

namespace Engine {
namespace {

/// SDL numbers these keys as the engine does: by their ASCII character.
constexpr std::string_view AsciiKeys = "\b\t\r\x1b\x7f ',-./;=[\\]`abcdefghijklmnopqrstuvwxyz";

// Works only where both enums number the run without gaps: `SDL_SCANCODE_3` is 2 steps past
// `SDL_SCANCODE_1` and so gives `Digit1` + 2.
KeyCode After(KeyCode first, int steps) {
  return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

}  // namespace

KeyCode KeyCodeOf(const SDL_Keysym& key) {
  // Switch interfaces send the keys of the digit row, which some layouts give other characters.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    return After(KeyCode::Digit1, key.scancode - SDL_SCANCODE_1);
  }
  // SDL numbers 0 after 9, so the range above cannot take it in.
  if (key.scancode == SDL_SCANCODE_0) return KeyCode::Digit0;

  const SDL_Keycode symbol = key.sym;
  // The bound has to come before the cast, which keeps only the low byte: `SDLK_KP_9` is
  // 0x40000061 and would pass for 'a'.
  if (symbol <= SDLK_DELETE && AsciiKeys.find(static_cast<char>(symbol)) != AsciiKeys.npos) {
    return static_cast<KeyCode>(symbol);
  }
  if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return After(KeyCode::F1, symbol - SDLK_F1);
  if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9)
    return After(KeyCode::Keypad1, symbol - SDLK_KP_1);

  // Keypad 0 is here because SDL numbers it after keypad 9, outside the range above.
  static const std::map<SDL_Keycode, KeyCode> others = {
      {SDLK_KP_0, KeyCode::Keypad0},
      {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
      {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
      {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
      {SDLK_KP_MINUS, KeyCode::KeypadMinus},
      {SDLK_KP_PLUS, KeyCode::KeypadPlus},
      {SDLK_KP_ENTER, KeyCode::KeypadEnter},
      {SDLK_UP, KeyCode::UpArrow},
      {SDLK_DOWN, KeyCode::DownArrow},
      {SDLK_RIGHT, KeyCode::RightArrow},
      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_HOME, KeyCode::Home},
      {SDLK_END, KeyCode::End},
      {SDLK_PAGEUP, KeyCode::PageUp},
      {SDLK_PAGEDOWN, KeyCode::PageDown},
  };
  const auto found = others.find(symbol);
  return found != others.end() ? found->second : KeyCode::None;
}

ModifierKeys ModifiersOf(const SDL_Keysym& key) {
  // Each mask covers the left and the right key, so either one sets the flag.
  return {.control = (key.mod & KMOD_CTRL) != 0,
          .shift = (key.mod & KMOD_SHIFT) != 0,
          .alt = (key.mod & KMOD_ALT) != 0,
          .command = (key.mod & KMOD_GUI) != 0};
}

}  // namespace Engine
