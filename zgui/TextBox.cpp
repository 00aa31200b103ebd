/*
 * Wraps text at spaces into lines and draws those that fit, starting from the scroll position.
 * setText only marks the layout as pending; updateSelf redoes it when the text, width or font has
 * changed, and drawContent uses the stored lines.
 */
#include "TextBox.h"

#include "Font.h"

#include <sstream>

namespace ZGUI {

TextBox::TextBox() = default;

void TextBox::setText(const std::string& value) {
    text = value;
    layoutPending = true;
    scrollY = 0;
}

void TextBox::updateSelf() {
    Window::updateSelf();
    if (layoutPending || laidOutWidth != pixWidth || laidOutFont != font) {
        layout();
    }
}

void TextBox::layout() {
    layoutPending = false;
    laidOutWidth = pixWidth;
    laidOutFont = font;
    lines.clear();
    // Without a font nothing can be measured: each paragraph stays on one line and a line counts
    // as 1 high.
    const int lineHeight = font ? font->getHeightPix() : 1;
    const int wrapWidth = pixWidth - 2 * kInset;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        std::string line;
        size_t start = 0;
        // The `<=` lets an empty paragraph through once, so a blank line in the text is kept.
        while (start <= paragraph.size()) {
            size_t end = paragraph.find(' ', start);
            if (end == std::string::npos) {
                end = paragraph.size();
            }
            const std::string word = paragraph.substr(start, end - start);
            start = end + 1;
            if (line.empty()) {
                line = word;
                continue;
            }
            const std::string longer = line + " " + word;
            if (!font || font->getStringWidth(longer) <= wrapWidth) {
                line = longer;
            } else {
                lines.push_back(line);
                // A word is not split: one wider than the box gets a line of its own and overruns
                // it.
                line = word;
            }
        }
        lines.push_back(line);
    }
    setScrollStep(lineHeight);
    setContentHeight(int(lines.size()) * lineHeight + 2 * kInset);
}

void TextBox::drawContent() {
    if (!font) {
        return;
    }
    const int lineHeight = font->getHeightPix();
    font->setColour(0, 0, 0, opacity);
    // Drawing starts at the top inset whatever scrollY is, so scrolling moves by whole lines: 45
    // with a line height of 20 starts at line index 2.
    int y = getTop() + kInset;
    // Only whole lines are shown: the last one that fits ends above the bottom inset.
    for (size_t i = size_t(scrollY / lineHeight); i < lines.size() && y + lineHeight <= getBottom() - kInset;
         ++i, y += lineHeight) {
        font->drawStringFromLeft(lines[i], getLeft() + kInset, y);
    }
}

} // namespace ZGUI
