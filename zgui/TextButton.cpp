/*
 * Draws a button as a left cap, a repeated middle and a right cap, then its icon and text on top.
 * draw() takes one set of slices and one tint for the current state, measures the caps and gives
 * the span between them to drawMiddle(). The selected cell, blit colour and clip live in the image
 * maps, not in the button. The slice drawing therefore selects its cell right before blitting and
 * puts colour and clip back afterwards.
 */
#include "TextButton.h"

#include "CellPair.h"
#include "Font.h"
#include "Fonts.h"
#include "ImageMap.h"
#include "ImageMaps.h"

namespace ZGUI {

namespace {

// Where the text and the icon sit relative to the button's own box.
constexpr int kTextNudgeX = -4;
constexpr int kTextNudgeY = -6;
// Pixels between the icon's right edge and the text.
constexpr int kIconGap = 5;
constexpr int kClipBottom = 10000;

// Selects the pair's cell; its map, or none.
ImageMap* select(CellPair* pair) {
    if (!pair || !pair->getImageMap()) {
        return nullptr;
    }
    pair->setCell();
    return pair->getImageMap();
}

// Measuring also selects the pair's cell in its map, so a later blit has to select its own cell
// again.
int cellWidth(CellPair* pair) {
    ImageMap* map = select(pair);
    return map ? map->getCellWidth() : 0;
}

// The cell unscaled at (x, y) in the tint, the map's colour set back to white after.
void blitTinted(CellPair* pair, int x, int y, const Colour& tint, float alpha) {
    if (ImageMap* map = select(pair)) {
        map->setBlitColour(tint.r, tint.g, tint.b, tint.a);
        map->blitAlphaRectFx(x, y, 0, 1, alpha, false, false);
        map->setBlitColour(1, 1, 1, 1);
    }
}

} // namespace

TextButton::TextButton() {
    // The loop relies on the four states being consecutive values from STATE_UP to STATE_DISABLED,
    // which also index the four-element slices and tints.
    for (int s = STATE_UP; s <= STATE_DISABLED; ++s) {
        setGraphics(s, "gbguibuttonleft", "gbguibuttonmiddle", "gbguibuttonright");
    }
    tints[STATE_DOWN] = Colour(0.8f, 0.8f, 0.8f, 1);
    setFont(0);
}

void TextButton::setGraphics(int forState, const std::string& left, const std::string& middle,
                             const std::string& right) {
    slices[forState] = {ImageMaps::getPair(left), ImageMaps::getPair(middle), ImageMaps::getPair(right)};
}

void TextButton::setUpGraphics(const std::string& left, const std::string& middle, const std::string& right) {
    setGraphics(STATE_UP, left, middle, right);
}
void TextButton::setDownGraphics(const std::string& left, const std::string& middle,
                                 const std::string& right) {
    setGraphics(STATE_DOWN, left, middle, right);
}
void TextButton::setOverGraphics(const std::string& left, const std::string& middle,
                                 const std::string& right) {
    setGraphics(STATE_OVER, left, middle, right);
}
void TextButton::setDisabledGraphics(const std::string& left, const std::string& middle,
                                     const std::string& right) {
    setGraphics(STATE_DISABLED, left, middle, right);
}

void TextButton::setIconCellPair(CellPair* pair) {
    // Map and cell number are copied here, so a later change to the pair does not reach the icon.
    iconMap = pair ? pair->getImageMap() : nullptr;
    iconCell = pair ? pair->getCell() : -1;
}

void TextButton::draw() {
    const Slices& look = slices[lookIndex()];
    const Colour& tint = currentTint();
    float alpha = float(getOpacity());
    // A missing cap counts as 0 wide, and the middle then runs to that edge of the button.
    int leftWidth = cellWidth(look.left), rightWidth = cellWidth(look.right);
    blitTinted(look.left, getLeft(), getTop(), tint, alpha);
    blitTinted(look.right, getRight() - rightWidth, getTop(), tint, alpha);
    drawMiddle(look.middle, getLeft() + leftWidth, getRight() - rightWidth, tint, alpha);
    drawText();
    Window::draw();
}

void TextButton::drawMiddle(CellPair* middle, int x1, int x2, const Colour& tint, float alpha) {
    ImageMap* map = select(middle);
    int width = map ? map->getCellWidth() : 0;
    if (width <= 0) {
        return;
    }
    map->setBlitColour(tint.r, tint.g, tint.b, tint.a);
    map->setClip(true, x1, 0, x2, kClipBottom);
    // The loop draws one copy more than fits whole, and the clip cuts the excess. A span of 100
    // with a cell 30 wide gives copies = 3 and blits at offsets 0, 30, 60 and 90, the last cut at
    // 100.
    int copies = (x2 - x1) / width;
    for (int i = 0; copies >= 0 && i <= copies; ++i) {
        map->blitAlphaRectFx(x1 + i * width, getTop(), 0, 1, alpha, false, false);
    }
    map->setBlitColour(1, 1, 1, 1);
    map->setClip(false, 0, 0, 0, 0);
}

void TextButton::drawText() {
    Font* f = getFont();
    if (!f) {
        return;
    }
    int width = getPixWidth(), height = getPixHeight();
    int textWidth = f->getStringWidth(text);
    // Without an icon the text alone is centred: width 200 and text 80 give -4 + 60 = 56 from the
    // left edge.
    int textX = getLeft() + kTextNudgeX + (width - textWidth) / 2;
    if (iconMap) {
        iconMap->setCell(iconCell);
        int iconWidth = iconMap->getCellWidth(), iconHeight = iconMap->getCellHeight();
        // Icon, gap and text are centred as one group. With width 200, text 80 and icon 20, the
        // icon starts at -4 + 95 / 2 = 43 and the text at 43 + 20 + 5 = 68.
        int iconX = getLeft() + kTextNudgeX + (width - textWidth - iconWidth - kIconGap) / 2;
        int iconY = getTop() + kTextNudgeY + (height - iconHeight) / 2;
        iconMap->blitAlphaRectFx(iconX, iconY, 0, 1, float(getOpacity()), false, false);
        textX = iconX + iconWidth + kIconGap;
    }
    int textY = getTop() + kTextNudgeY + (height - f->getHeightPix()) / 2;
    double grey = state == STATE_DISABLED ? 0.5 : 1.0;
    f->setColour(grey, grey, grey, getOpacity());
    f->drawStringFromLeft(text, textX, textY);
}

} // namespace ZGUI
