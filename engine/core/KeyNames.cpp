/*
 * Translates between key codes and their spelled names through one table laid out in enum order.
 * Lookup by code is a bounds-checked index; lookup by name is a linear scan of the same table. A
 * code added to the enum needs its name at the same position here.
 */
#include "KeyNames.h"

namespace eng {

namespace {

// In the order of KeyCode, so a code indexes its name.
const char* const kNames[] = {
    "None",
    "Left",
    "Up",
    "Down",
    "Right",
    "Space",
    "LeftShift",
    "RightShift",
    "Enter",
    "RightCtrl",
    "LeftCtrl",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Backspace",
    "Tab",
    "Back",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Digit0",
    "Digit1",
    "Digit2",
    "Digit3",
    "Digit4",
    "Digit5",
    "Digit6",
    "Digit7",
    "Digit8",
    "Digit9",
    "KeypadMultiply",
    "Plus",
    "Minus",
    "Period",
    "KeypadDivide",
    "Menu",
    "NumLock",
    "ScrollLock",
    "Grave",
    "End",
    "Home",
    "Delete",
    "Insert",
    "Comma",
    "Slash",
    "Semicolon",
    "Apostrophe",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "Equals",
    "PageUp",
    "PageDown",
    "CapsLock",
    "LeftAlt",
    "RightAlt",
};
// Compares counts only: two swapped names would still compile, and each key would then carry the
// other's name.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(KeyCode::Count),
              "one name per key code");

} // namespace

const char* keyCodeName(KeyCode key) {
    int index = static_cast<int>(key);
    // Values outside the enum, such as a cast -1 or Count itself, fall back to entry 0.
    return index > 0 && index < static_cast<int>(KeyCode::Count) ? kNames[index] : kNames[0];
}

bool keyCodeFromName(const std::string& name, KeyCode& key) {
    // Starts at 1, so "None" is refused like an unknown name; "A" matches at i = 26.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        if (name == kNames[i]) {
            key = static_cast<KeyCode>(i);
            return true;
        }
    }
    return false;
}

} // namespace eng
