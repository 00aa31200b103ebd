/*
 * Draws the entry by its button state: the state picks the fill, the edge and the strength of the
 * text, then the name goes on top, centred, and the base class draws last.
 */
#include "PlayerNameButton.h"

#include "Font.h"
#include "Shapes.h"

void PlayerNameButton::drawEdges(double alpha) {
    // The second rectangle lies one pixel inside the first, which gives an edge two pixels thick.
    ZGUI::Shapes* shapes = ZGUI::Shapes::instance();
    const int l = getLeft(), t = getTop(), r = getRight(), b = getBottom();
    shapes->drawRectEdge(l, t, r, b, 0, 0, 0.3, alpha);
    shapes->drawRectEdge(l + 1, t + 1, r - 1, b - 1, 0, 0, 0.3, alpha);
}

void PlayerNameButton::draw() {
    if (!isVisible()) {
        return;
    }
    const double opacity = getOpacity();
    double textAlpha = opacity;
    switch (getState()) {
    case STATE_DOWN:
        ZGUI::Shapes::instance()->drawFillRect(getLeft(), getTop(), getRight(), getBottom(), 1, 1, 1,
                                               opacity);
        drawEdges(opacity);
        break;
    case STATE_OVER:
        drawEdges(opacity);
        break;
    case STATE_DISABLED:
        textAlpha = opacity / 2;
        break;
    default:
        break;
    }
    if (ZGUI::Font* face = getFont()) {
        face->setColour(0, 0, 0, textAlpha);
        // Centred by the measured text: a name 60 wide in a button 100 wide at left 20 starts at
        // 40.
        const int x = getLeft() + (getPixWidth() - face->getStringWidth(name)) / 2;
        const int y = getTop() + (getPixHeight() - face->getHeightPix()) / 2;
        face->drawStringFromLeft(name, x, y);
    }
    ZGUI::Button::draw();
}
