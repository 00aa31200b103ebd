/*
 * Draws one list entry in two steps: the caption at the bottom of the box, then the picture cell
 * in the space left above it.
 */
#include "GraphicListBoxItem.h"

#include "CellPair.h"
#include "Font.h"
#include "Fonts.h"
#include "ImageMap.h"

#include <algorithm>

namespace ZGUI {

namespace {

constexpr int kPadding = 4;
constexpr int kCaptionFont = 2;

} // namespace

void GraphicListBoxItem::setGraphic(ImageMap* map, int index) {
    imageMap = map;
    cell = index;
}

void GraphicListBoxItem::setCellPair(CellPair* pair) {
    imageMap = pair ? pair->getImageMap() : nullptr;
    cell = pair ? pair->getCell() : -1;
}

void GraphicListBoxItem::draw(int x, int y, int w, int h, float alpha) {
    Font* font = text.empty() ? nullptr : Fonts::instance()->getFont(kCaptionFont);
    const int captionHeight = font ? font->getHeightPix() : 0;
    if (font) {
        font->setColour(0, 0, 0, alpha);
        font->drawStringCentered(text, x, x + w, y + h - kPadding - captionHeight);
    }
    if (!imageMap) {
        return;
    }
    // The size getters answer for the map's current cell, so the cell is selected first. An
    // invalid cell has size 0 and ends the draw before the divisions below.
    imageMap->setCell(cell);
    const int cellW = imageMap->getCellWidth(), cellH = imageMap->getCellHeight();
    const int boxW = w - 2 * kPadding, boxH = h - 2 * kPadding - captionHeight;
    if (cellW <= 0 || cellH <= 0 || boxW <= 0 || boxH <= 0) {
        return;
    }
    // The 1.0 keeps small cells at their own size. A 200 x 100 cell in a 100 x 100 box without a
    // caption has 92 x 92 to fill: the scale is 0.46 and it is drawn 92 x 46.
    const double scale = std::min({1.0, double(boxW) / cellW, double(boxH) / cellH});
    const double drawnW = cellW * scale, drawnH = cellH * scale;
    const double left = x + kPadding + (boxW - drawnW) / 2, top = y + kPadding + (boxH - drawnH) / 2;
    imageMap->stretchAlphaRect(float(left), float(top), float(left + drawnW), float(top + drawnH), 0, alpha,
                               false, false);
}

} // namespace ZGUI
