/*
 * Shows one cell of an image map as a window. The setters choose the picture, updateSelf takes
 * over the cell's size while the natural size holds, and draw selects the cell and colour again
 * just before blitting, since the map's current cell may have changed in between.
 */
#include "Graphic.h"

#include "CellPair.h"
#include "ImageMap.h"

namespace ZGUI {

Graphic::Graphic() = default;

void Graphic::setColour(float r, float g, float b, float a) {
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    colour[3] = a;
}

void Graphic::setCellPair(CellPair* pair) {
    if (pair) {
        setGraphic(pair->getImageMap(), pair->getCell());
    } else {
        setGraphic(nullptr, -1);
    }
}

void Graphic::setGraphic(ImageMap* map, int index) {
    imageMap = map;
    cell = index;
    takeCellSize();
}

void Graphic::takeCellSize() {
    if (!naturalSize || !imageMap) {
        return;
    }
    // The size is asked of the map's current cell, so the cell has to be selected first.
    imageMap->setCell(cell);
    // Direct: the setters would end the natural size.
    pixWidth = imageMap->getCellWidth();
    pixHeight = imageMap->getCellHeight();
    virtWidth = pixToVirtWidth(pixWidth);
    virtHeight = pixToVirtHeight(pixHeight);
}

void Graphic::updateSelf() {
    takeCellSize();
    Window::updateSelf();
}

void Graphic::draw() {
    if (!imageMap || !visible || !visibleAtFrameStart) {
        return;
    }
    imageMap->setCell(cell);
    imageMap->setBlitColour(colour[0], colour[1], colour[2], colour[3]);
    if (naturalSize) {
        imageMap->blitAlphaRectFx(getLeft(), getTop(), 0, 1, float(opacity), false, false);
    } else {
        imageMap->stretchAlphaRect(getLeft(), getTop(), getRight(), getBottom(), 0, float(opacity), false,
                                   false);
    }
    // The colour stays on the map, so white is put back or the next user of a shared map would
    // draw with this tint.
    imageMap->setBlitColour(1, 1, 1, 1);
    Window::draw();
}

} // namespace ZGUI
