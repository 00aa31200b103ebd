/*
 * Sizes a window to one line of text and draws it, with an optional shadow. Each update measures
 * the text before the base window update, and draw then places it at the window's top left.
 * Measuring and drawing both borrow the label's kerning through KerningScope, so the width matches
 * what is drawn and the shared font gets its own kerning back.
 */
#include "Label.h"

#include "Font.h"

namespace ZGUI {

namespace {

// Lends a font a kerning for the length of a scope (the font is shared by many windows).
class KerningScope {
public:
    // With the option off or no font, font_ is null and neither the constructor nor the destructor
    // touches the font.
    KerningScope(Font* font, bool on, float kerning) : font_(on ? font : nullptr) {
        if (font_) {
            saved_ = font_->getKerning();
            font_->setKerning(kerning);
        }
    }
    ~KerningScope() {
        if (font_) {
            font_->setKerning(saved_);
        }
    }
    KerningScope(const KerningScope&) = delete;
    KerningScope& operator=(const KerningScope&) = delete;

private:
    Font* font_;
    float saved_ = 0;
};

} // namespace

Label::Label() {
    setUseVirtCoordPos(false, false);
    setUseVirtCoordDim(false, false);
}

void Label::setColour(double r, double g, double b, double a) {
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    // The alpha is not kept in colour; draw takes it from the window's opacity.
    setOpacitySelf(a);
}

void Label::setShadowOffset(int dx, int dy) {
    shadowDx = dx;
    shadowDy = dy;
}

void Label::setShadowColour(double r, double g, double b, double a) {
    shadowColour[0] = r;
    shadowColour[1] = g;
    shadowColour[2] = b;
    shadowColour[3] = a;
}

void Label::setCustomKerning(bool on, float value) {
    customKerning = on;
    kerning = value;
}

int Label::measureText() {
    if (!font) {
        return 0;
    }
    // Lasts until the width has been computed for the return, then restores the font.
    KerningScope scope(font, customKerning, kerning);
    return text.empty() ? 0 : font->getStringWidth(text);
}

void Label::updateSelf() {
    // Only the text is measured: a shadow offset does not enlarge the window. Empty text gives
    // width 0 but keeps the font's height.
    setPixWidth(measureText());
    setPixHeight(font ? font->getHeightPix() : 0);
    Window::updateSelf();
}

void Label::draw() {
    if (!visible || !visibleAtFrameStart) {
        return;
    }
    if (font && !text.empty()) {
        KerningScope scope(font, customKerning, kerning);
        const int left = getLeft(), top = getTop();
        if (shadow) {
            // The shadow fades with the label: a shadow alpha of 0.5 at opacity 0.5 is drawn at
            // 0.25. It goes first so that the text covers it.
            font->setColour(shadowColour[0], shadowColour[1], shadowColour[2], shadowColour[3] * opacity);
            font->drawStringFromLeft(text, left + shadowDx, top + shadowDy);
        }
        font->setColour(colour[0], colour[1], colour[2], opacity);
        font->drawStringFromLeft(text, left, top);
    }
    Window::draw();
}

} // namespace ZGUI
