#pragma once

#include "KeyCode.h"

#include <string>

namespace eng {

// The name of a key code as written in KeyCode.h ("Left", "A", "Digit0", "F1"); "None" for unknown codes.
const char* keyCodeName(KeyCode key);

// The key code of a name as keyCodeName gives it; false (and `key` unchanged) for an unknown name.
bool keyCodeFromName(const std::string& name, KeyCode& key);

} // namespace eng
