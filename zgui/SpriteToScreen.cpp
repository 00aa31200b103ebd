/*
 * Converts between world and screen coordinates with a scale and an offset per axis, derived from
 * two stored rectangles. Both setters end in updateSpriteCoords, which must run before any
 * conversion; the screen-to-world methods use the rectangles directly instead of the scales.
 */
#include "SpriteToScreen.h"

void SpriteToScreen::set(double left, double top, double right, double bottom, int displayLeft,
                         int displayTop, int displayWidth, int displayHeight) {
    spriteLeft = left;
    spriteTop = top;
    spriteRight = right;
    spriteBottom = bottom;
    this->displayLeft = displayLeft;
    this->displayTop = displayTop;
    this->displayWidth = displayWidth;
    this->displayHeight = displayHeight;
    updateSpriteCoords();
}

void SpriteToScreen::setToView(double centreX, double centreY, double zoom, int displayLeft, int displayTop,
                               int displayWidth, int displayHeight) {
    // At zoom 0.5 a display 800 wide has a half width of 200, so a centre of 100 shows world x
    // from -100 to 300.
    const double halfWidth = zoom * displayWidth * 0.5;
    const double halfHeight = zoom * displayHeight * 0.5;
    set(centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight, displayLeft,
        displayTop, displayWidth, displayHeight);
}

void SpriteToScreen::updateSpriteCoords() {
    spriteWidth = spriteRight - spriteLeft;
    spriteHeight = spriteBottom - spriteTop;
    // The world rectangle must have a non-zero width and height, as both are divisors here.
    scaleX = displayWidth / spriteWidth;
    // World 100 to 300 on a display starting at 10 and 400 wide gives scale 2 and offset 190, so x
    // = 100 lands on 2 * 100 - 190 = 10.
    offsetX = scaleX * spriteLeft - displayLeft;
    scaleY = displayHeight / spriteHeight;
    offsetY = scaleY * spriteTop - displayTop;
}

double SpriteToScreen::screenToSpriteX(double x) const {
    return spriteLeft + spriteWidth * ((x - displayLeft) / displayWidth);
}

double SpriteToScreen::screenToSpriteY(double y) const {
    return spriteTop + spriteHeight * ((y - displayTop) / displayHeight);
}

double SpriteToScreen::screenToSpriteWidth(double w) const {
    return spriteWidth * (w / displayWidth);
}

double SpriteToScreen::screenToSpriteHeight(double h) const {
    return spriteHeight * (h / displayHeight);
}
