/*
 * Turns character and key events into edits of one string and a cursor, and draws both. A typed
 * character passes the filter, then the size check on the whole edited text, and only then
 * change() stores it and tells the listener. setText() takes another path: it cuts the text to
 * size but applies no filter and makes no report. Edits index the string with the cursor, so it
 * must stay between 0 and the text's length.
 */
#include "TextInput.h"

#include "DEvent.h"
#include "Font.h"
#include "KInput.h"
#include "Listener.h"
#include "Shapes.h"
#include "Timer.h"
#include "ZGUIFormat.h"

#include <cstdlib>

namespace ZGUI {

namespace {

// Seconds the cursor is shown, and then hidden, so a full blink takes twice this.
constexpr double kBlinkPeriod = 0.5;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

TextInput::TextInput() = default;

void TextInput::setIntsOnly(bool on) {
    filter = on ? FILTER_INTS : FILTER_NONE;
}

void TextInput::setFloatsOnly(bool on) {
    filter = on ? FILTER_INTS : FILTER_NONE;
}

void TextInput::setLettersOrNumbersOnly(bool on) {
    filter = on ? FILTER_LETTERS_OR_NUMBERS : FILTER_NONE;
}

bool TextInput::acceptsCharacter(char c) const {
    switch (filter) {
    case FILTER_INTS:
        return isDigit(c) || c == '-';
    case FILTER_LETTERS_OR_NUMBERS:
        return isLetter(c) || isDigit(c) || c == ' ';
    case FILTER_NONE:
        break;
    }
    // The printable ASCII range. Control characters and bytes outside ASCII are refused whether
    // char is signed or not.
    return c >= ' ' && c <= '~';
}

// The mask has one '*' per character, so cursor positions in the real text also hold in the shown
// one.
std::string TextInput::shown(const std::string& candidate) const {
    return password ? std::string(candidate.size(), '*') : candidate;
}

bool TextInput::fits(const std::string& candidate) {
    if (maxChars >= 0 && int(candidate.size()) > maxChars) {
        return false;
    }
    // Both margins are taken off: a field 100 wide with marginX 3 leaves 94 pixels for the text.
    // Without a font only the character limit counts, and an empty text fits any width.
    return !font || candidate.empty() || font->getStringWidth(shown(candidate)) <= pixWidth - 2 * marginX;
}

bool TextInput::setText(const std::string& value) {
    std::string fitted = value;
    // With a limit of 4, "abcdef" is cut to "abcd", a cursor at 6 moves to 4 and the result is
    // false.
    while (!fitted.empty() && !fits(fitted)) {
        fitted.pop_back();
    }
    text = fitted;
    if (cursor > int(text.size())) {
        cursor = int(text.size());
    }
    return fitted.size() == value.size();
}

bool TextInput::setText(int value) {
    return setText(intToString(value));
}

int TextInput::getTextInt() const {
    // Reading stops at the first character that cannot continue the number, so "12-3", which the
    // digit filter lets through, gives 12.
    return int(std::strtol(text.c_str(), nullptr, 10));
}

double TextInput::getTextDouble() const {
    return std::strtod(text.c_str(), nullptr);
}

void TextInput::change(const std::string& edited, int newCursor) {
    text = edited;
    cursor = newCursor;
    blinkTime = 0;
    // Told last, so the listener already sees the new text and cursor.
    if (listener) {
        listener->textChanged(this);
    }
}

void TextInput::typeCharacter(char c) {
    if (!acceptsCharacter(c)) {
        return;
    }
    std::string edited = text;
    edited.insert(size_t(cursor), 1, c);
    if (fits(edited)) {
        change(edited, cursor + 1);
    }
}

void TextInput::pressKey(int key) {
    const int length = int(text.size());
    switch (key) {
    case K_KEY_BACKSPACE:
        if (cursor > 0) {
            change(std::string(text).erase(size_t(cursor - 1), 1), cursor - 1);
        }
        break;
    case K_KEY_DELETE:
        if (cursor < length) {
            change(std::string(text).erase(size_t(cursor), 1), cursor);
        }
        break;
    case K_KEY_LEFT:
        cursor = cursor > 0 ? cursor - 1 : 0;
        break;
    case K_KEY_RIGHT:
        cursor = cursor < length ? cursor + 1 : length;
        break;
    case K_KEY_HOME:
        cursor = 0;
        break;
    case K_KEY_END:
        cursor = length;
        break;
    default:
        // Other keys leave the blink alone; the editing keys restart it, even when they change
        // nothing, so the cursor shows at once.
        return;
    }
    blinkTime = 0;
}

void TextInput::messageCallback(DEvent& event) {
    if (event.type == EVENT_CHARACTER) {
        typeCharacter(event.character);
    } else if (event.type == EVENT_KEY_DOWN) {
        pressKey(event.key);
    }
    Window::messageCallback(event);
}

void TextInput::updateSelf() {
    Window::updateSelf();
    blinkTime += Timer::staticDeltaT;
    if (blinkTime >= 2 * kBlinkPeriod) {
        // Subtracting the full blink instead of resetting to 0 keeps the remainder, so 1.01
        // becomes 0.01 and the rhythm does not drift.
        blinkTime -= 2 * kBlinkPeriod;
    }
}

void TextInput::draw() {
    if (!visible || !visibleAtFrameStart) {
        return;
    }
    Shapes* shapes = Shapes::instance();
    const int left = getLeft(), top = getTop(), right = getRight(), bottom = getBottom();
    shapes->drawFillRect(left, top, right, bottom, 1, 1, 1, opacity);
    shapes->drawRectEdge(left, top, right, bottom, 0.3, 0.3, 0.35, opacity);
    if (font) {
        font->setColour(0, 0, 0, opacity);
        font->drawStringFromLeft(shown(text), left + marginX, top + marginY);
        if (active && blinkTime < kBlinkPeriod) {
            const int x =
                left + marginX + (cursor > 0 ? font->getStringWidth(shown(text.substr(0, cursor))) : 0);
            shapes->drawLine(x, top + marginY, x, top + marginY + font->getHeightPix() - 1, 0, 0, 0, opacity);
        }
    }
    Window::draw();
}

} // namespace ZGUI
