#pragma once

#include "Window.h"

#include <string>

namespace ZGUI {

class Listener;

// A one-line text field. While active it takes typed characters at its cursor (through an optional
// character filter) and the editing keys (backspace, delete, left, right, home, end); a text that
// would exceed the character limit or the field's width is refused. The cursor blinks every 0.5 s.
// Every change by typing is reported to the listener's textChanged.
class TextInput : public Window {
public:
    // Empty, cursor 0, margins 3 and 1 pixels, no filter, no limit, no listener.
    TextInput();

    // Filters: only digits and '-' (both forms), or only ASCII letters, digits and space. Each
    // replaces the previous filter; false removes it.
    void setIntsOnly(bool on);
    void setFloatsOnly(bool on);
    void setLettersOrNumbersOnly(bool on);
    // At most n characters; -1 for no limit.
    void setMaxChars(int n) { maxChars = n; }
    // Draws every character as '*'.
    void setPassword(bool on) { password = on; }
    // The listener of textChanged (not owned); none stops the reports.
    void setListener(Listener* listener) { this->listener = listener; }

    // Sets the text, dropping characters from its end until it fits the limit and the width; false
    // when it was cut. The cursor stays where it was, unless the text became shorter than it.
    bool setText(const std::string& text);
    bool setText(int value);
    const std::string& getText() const { return text; }
    // The text as a number; 0 when it does not start with one.
    int getTextInt() const;
    double getTextDouble() const;
    void moveCursorToEnd() { cursor = int(text.size()); }
    int getCursor() const { return cursor; }
    // True when the field would accept the character under its filter (ignoring the limits).
    bool acceptsCharacter(char c) const;

    void updateSelf() override;
    void draw() override;
    void messageCallback(DEvent& event) override;

private:
    enum Filter { FILTER_NONE, FILTER_INTS, FILTER_LETTERS_OR_NUMBERS };

    // True when the text fits the character limit and, shown in the font, the field's width.
    bool fits(const std::string& candidate);
    std::string shown(const std::string& candidate) const;
    // Puts the edited text in place and tells the listener.
    void change(const std::string& edited, int newCursor);
    void typeCharacter(char c);
    void pressKey(int key);

    std::string text;
    int cursor = 0;
    int marginX = 3, marginY = 1;
    Filter filter = FILTER_NONE;
    int maxChars = -1;
    bool password = false;
    Listener* listener = nullptr;
    double blinkTime = 0;
};

} // namespace ZGUI
