#pragma once

#include "Window.h"

#include <string>

namespace ZGUI {

// One line of text in a window sized to the text (pixel sized, re-measured every frame): its own
// colour, an optional shadow drawn under it at an offset, and optionally a kerning of its own.
class Label : public Window {
public:
    // Empty, black, no shadow (offset 1, 1 and white once switched on), the font's kerning.
    Label();

    void setText(const std::string& text) { this->text = text; }
    const std::string& getText() const { return text; }
    // Text colour r, g, b; the alpha becomes the window's own opacity.
    void setColour(double r, double g, double b, double a);
    void setShadow(bool on) { shadow = on; }
    void setShadowOffset(int dx, int dy);
    void setShadowColour(double r, double g, double b, double a);
    // Measures and draws with this kerning (pixels after each character) instead of the font's.
    void setCustomKerning(bool on, float kerning);

    // Takes the text's size, then the window update (so alignment sees the new size).
    void updateSelf() override;
    void draw() override;

private:
    // The text's width with the label's kerning; 0 without a font.
    int measureText();

    std::string text;
    double colour[3] = {0, 0, 0};
    bool shadow = false;
    int shadowDx = 1, shadowDy = 1;
    double shadowColour[4] = {1, 1, 1, 1};
    bool customKerning = false;
    float kerning = 0;
};

} // namespace ZGUI
