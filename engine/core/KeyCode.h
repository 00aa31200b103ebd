#pragma once

namespace eng {

// The engine's own key codes (all below 256). Back ends translate their keys
// into these; the game maps them by name.
enum class KeyCode : int {
    None = 0,
    Left, Up, Down, Right,
    Space, LeftShift, RightShift, Enter, RightCtrl, LeftCtrl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Backspace, Tab,
    Back, // Escape on the desktop, the phone's back key
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    KeypadMultiply, Plus, Minus, Period, KeypadDivide, Menu, NumLock, ScrollLock,
    Grave, End, Home, Delete, Insert,
    Comma, Slash, Semicolon, Apostrophe, LeftBracket, RightBracket, Backslash, Equals,
    PageUp, PageDown, CapsLock, LeftAlt, RightAlt,
    Count
};
static_assert(static_cast<int>(KeyCode::Count) < 256, "key codes fit in a byte");

} // namespace eng
