/*
 * Builds the linear map between a world rectangle and a screen rectangle. The setters all end in
 * set, which stores both rectangles and has updateSpriteCoords derive the sizes, scales and
 * offsets that the conversions use.
 */
#include "SpriteToScreen.h"

#include "Options.h"
#include "SpriteCamera.h"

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

void SpriteToScreen::setToCamera(const SpriteCamera* camera, double factorX, double factorY, int displayLeft,
                                 int displayTop, int displayWidth, int displayHeight) {
    // A factor below 1 makes the view follow the camera more slowly: at 0.5, a camera at x 1000
    // shows the world round 500.
    const double centreX = camera->getPos().getX() * factorX;
    const double centreY = camera->getPos().getY() * factorY;
    const double halfWidth = camera->getZoom() * displayWidth * 0.5;
    const double halfHeight = camera->getZoom() * displayHeight * 0.5;
    set(centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight, displayLeft,
        displayTop, displayWidth, displayHeight);
    // set leaves the opacity and the editor flag alone, so a map reused with set or setToScreen
    // keeps the last camera's.
    opacity = camera->getOpacity();
    isLevelEditor = camera->getIsLevelEditor();
}

void SpriteToScreen::setToCameraLayer(const SpriteCamera* camera, int displayLeft, int displayTop,
                                      int displayWidth, int displayHeight) {
    setToCamera(camera, 1, 1, displayLeft, displayTop, displayWidth, displayHeight);
}

void SpriteToScreen::setToScreen() {
    const Options* options = Options::instance();
    set(0, 0, options->getWidth(), options->getHeight(), 0, 0, options->getWidth(), options->getHeight());
}

void SpriteToScreen::updateSpriteCoords() {
    spriteWidth = spriteRight - spriteLeft;
    spriteHeight = spriteBottom - spriteTop;
    // The world rectangle needs a width and height other than zero, as both are divisors. World
    // 100 to 300 shown on 800 pixels from x 10 gives scale 4 and offset 390, so world 100 lands on
    // pixel 10.
    scaleX = displayWidth / spriteWidth;
    offsetX = scaleX * spriteLeft - displayLeft;
    scaleY = displayHeight / spriteHeight;
    offsetY = scaleY * spriteTop - displayTop;
}

// Works from the rectangles instead of the scale and offset; with the numbers above, pixel 410 is
// halfway across and gives 200.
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
