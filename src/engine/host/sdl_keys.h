#pragma once

#include <SDL_keyboard.h>

#include "engine/input/key_code.h"

namespace Engine {

/// `None` for a key that the engine does not report.
KeyCode KeyCodeOf(const SDL_Keysym& key);
ModifierKeys ModifiersOf(const SDL_Keysym& key);

}  // namespace Engine
