#pragma once

#include "Scrollable.h"

#include <string>
#include <vector>

namespace ZGUI {

// Text wrapped at word ends to the box's width, left-aligned in black, scrolled by whole lines. A
// new text or width is laid out at the next update, so the content height (the lines and the
// insets above and below them) is valid after one.
// Line breaks in the text start new lines; a word wider than the box keeps a line of its own.
class TextBox : public Scrollable {
public:
    // Empty, scroll steps of one line, layout pending.
    TextBox();

    // Sets the text, back at its first line; it is wrapped at the next update.
    void setText(const std::string& text);
    const std::string& getText() const { return text; }
    // The wrapped lines of the last layout.
    const std::vector<std::string>& getLines() const { return lines; }
    // Pixels between the box's edges and its text.
    static constexpr int kInset = 4;

    void updateSelf() override;

protected:
    void drawContent() override;

private:
    void layout();

    std::string text;
    std::vector<std::string> lines;
    bool layoutPending = true;
    int laidOutWidth = -1;
    Font* laidOutFont = nullptr;
};

} // namespace ZGUI
