#pragma once

#include "KeyCode.h"

#include <SDL_keycode.h>

namespace eng {

// The engine key code of an SDL key; KeyCode::None for keys the engine has no code for.
KeyCode keyCodeFromSdl(SDL_Keycode key);

} // namespace eng
