/*
 * Turns an SDL key symbol into the engine's KeyCode: letters, digits and F1 to F12 by their
 * distance from the start of their range, other keys by a switch. SDL key symbols name what a key
 * means in the current keyboard layout, not its place on the board, and Shift does not change
 * them.
 */
#include "SdlKeyMap.h"

namespace eng {

namespace {

// Needs KeyCode to number its letters, digits and F1 to F12 in order and without gaps; SDLK_c is 2
// past SDLK_a, so it gives the value of KeyCode::A plus 2.
KeyCode offset(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

} // namespace

KeyCode keyCodeFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return offset(KeyCode::A, key - SDLK_a);
    }
    // Keypad digits have symbols of their own, outside this range and without a case below, so
    // they give None.
    if (key >= SDLK_0 && key <= SDLK_9) {
        return offset(KeyCode::Digit0, key - SDLK_0);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return offset(KeyCode::F1, key - SDLK_F1);
    }
    switch (key) {
    case SDLK_LEFT:
        return KeyCode::Left;
    case SDLK_UP:
        return KeyCode::Up;
    case SDLK_DOWN:
        return KeyCode::Down;
    case SDLK_RIGHT:
        return KeyCode::Right;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    // Keys that share a code look the same to listeners.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_RCTRL:
        return KeyCode::RightCtrl;
    case SDLK_LCTRL:
        return KeyCode::LeftCtrl;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Back;
    case SDLK_KP_MULTIPLY:
        return KeyCode::KeypadMultiply;
    // Only layouts with an unshifted plus key send SDLK_PLUS; on a US keyboard, Shift and =
    // arrives as Equals.
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
        return KeyCode::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return KeyCode::Minus;
    case SDLK_PERIOD:
    case SDLK_KP_PERIOD:
        return KeyCode::Period;
    case SDLK_KP_DIVIDE:
        return KeyCode::KeypadDivide;
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return KeyCode::Menu;
    case SDLK_NUMLOCKCLEAR:
        return KeyCode::NumLock;
    case SDLK_SCROLLLOCK:
        return KeyCode::ScrollLock;
    case SDLK_BACKQUOTE:
        return KeyCode::Grave;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_COMMA:
        return KeyCode::Comma;
    case SDLK_SLASH:
        return KeyCode::Slash;
    case SDLK_SEMICOLON:
        return KeyCode::Semicolon;
    case SDLK_QUOTE:
        return KeyCode::Apostrophe;
    case SDLK_LEFTBRACKET:
        return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET:
        return KeyCode::RightBracket;
    case SDLK_BACKSLASH:
        return KeyCode::Backslash;
    case SDLK_EQUALS:
        return KeyCode::Equals;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_CAPSLOCK:
        return KeyCode::CapsLock;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

} // namespace eng
