/*
 * Draws a button either from four cell pairs, one for each look, or from a single image loaded
 * from its own file, which takes precedence. currentLook picks the map, selects the cell and sets
 * the tint. Both updateSelf, which needs the cell's size, and draw go through it, and each puts
 * the map's colour back to white afterwards.
 */
#include "GraphicButton.h"

#include "CellPair.h"
#include "ImageMap.h"
#include "ImageMaps.h"

namespace ZGUI {

GraphicButton::GraphicButton() = default;

GraphicButton::~GraphicButton() = default;

void GraphicButton::setGraphic(const std::string& up, const std::string& down, const std::string& over,
                               const std::string& disabled) {
    looks[STATE_UP] = ImageMaps::getPair(up);
    looks[STATE_DOWN] = ImageMaps::getPair(down);
    looks[STATE_OVER] = ImageMaps::getPair(over);
    looks[STATE_DISABLED] = ImageMaps::getPair(disabled);
}

void GraphicButton::setLoadGraphic(const std::string& fileName) {
    // A second call replaces and frees the earlier image. The full-image cell is added once the
    // size is worked out, and currentLook selects it as cell 0.
    loaded = std::make_unique<ImageMap>(fileName);
    loaded->setAlwaysNeeded(true);
    loaded->setUseMipMaps(false);
    loaded->loadNeeded();
    loaded->calcWidthHeight();
    loaded->addFullImageCell();
}

void GraphicButton::setShiftOnDown(int x, int y) {
    shiftX = x;
    shiftY = y;
}

ImageMap* GraphicButton::currentLook() {
    ImageMap* map = nullptr;
    // Without a loaded image one missing pair removes the picture in every state, so the button
    // does not come and go as its state changes.
    bool allFour = looks[0] && looks[1] && looks[2] && looks[3];
    if (loaded) {
        loaded->setCell(0);
        map = loaded.get();
    } else if (allFour) {
        CellPair* pair = looks[lookIndex()];
        pair->setCell();
        map = pair->getImageMap();
    }
    if (map) {
        const Colour& tint = currentTint();
        map->setBlitColour(tint.r, tint.g, tint.b, tint.a);
    }
    return map;
}

void GraphicButton::updateSelf() {
    Button::updateSelf();
    ImageMap* map = currentLook();
    if (!map) {
        return;
    }
    if (naturalSize) {
        setPixSize(map->getCellWidth(), map->getCellHeight());
        // Setting a size ends the natural size, so without this line a later cell of another size
        // would no longer resize the button.
        naturalSize = true; // taking the cell's size keeps it natural
    }
    map->setBlitColour(1, 1, 1, 1);
}

void GraphicButton::draw() {
    if (ImageMap* map = currentLook()) {
        // Turns off any clip that an earlier user left on the map.
        map->setClip(false, 0, 0, 0, 0);
        // Only the picture shifts: with a shift of 2 a button at left 50 is drawn at 52 while
        // down, and its window rectangle stays put.
        int dx = state == STATE_DOWN ? shiftX : 0;
        int dy = state == STATE_DOWN ? shiftY : 0;
        float alpha = float(getOpacity());
        if (naturalSize) {
            map->blitAlphaRectFx(getLeft() + dx, getTop() + dy, 0, 1, alpha, false, false);
        } else {
            map->stretchAlphaRect(float(getLeft() + dx), float(getTop() + dy), float(getRight() + dx),
                                  float(getBottom() + dy), 0, alpha, false, false);
        }
        map->setBlitColour(1, 1, 1, 1);
    }
    // Runs even without a picture, unlike in Graphic, where a missing map ends the draw early.
    Window::draw();
}

} // namespace ZGUI
