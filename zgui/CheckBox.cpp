/*
 * Adds a checked flag, a box picture and a label to a button by standing in as that button's
 * listener. Button's handlers call the report methods here, which update the flag and pass the
 * report to ownListener if there is one. updateSelf and draw both measure the box through
 * selectBoxCell, so size and drawing agree.
 */
#include "CheckBox.h"

#include "Font.h"
#include "ImageMap.h"

#include <algorithm>

namespace ZGUI {

CheckBox::CheckBox() {
    // Calls the base version by name, because the override here only stores ownListener and would
    // leave the button without its own listener.
    Button::setListener(this);
}

bool CheckBox::getSelected() {
    return checked;
}

void CheckBox::setSelected(bool on) {
    checked = on;
}

void CheckBox::setListener(Listener* l) {
    ownListener = l;
}

void CheckBox::selectBoxCell(int& width, int& height) {
    width = height = 0;
    if (!boxMap) {
        return;
    }
    boxMap->setCell(boxCells[lookIndex()]);
    width = boxMap->getCellWidth();
    height = boxMap->getCellHeight();
}

void CheckBox::updateSelf() {
    Button::updateSelf();
    int boxWidth, boxHeight;
    selectBoxCell(boxWidth, boxHeight);
    Font* f = getFont();
    int textWidth = f ? f->getStringWidth(text) : 0;
    int fontHeight = f ? f->getHeightPix() : 0;
    // The gap is counted even without a box, matching where draw puts the text.
    setPixSize(textWidth + boxWidth + gap, std::max(fontHeight, boxHeight));
}

void CheckBox::draw() {
    int boxWidth, boxHeight;
    selectBoxCell(boxWidth, boxHeight);
    double opacity = getOpacity();
    // Halves the opacity of the check mark and text when disabled; the box keeps full opacity, as
    // it has a disabled cell of its own.
    double factor = state == STATE_DISABLED ? 0.5 : 1.0;
    int middle = (getTop() + getBottom()) / 2;
    if (boxMap) {
        int y = middle - boxHeight / 2;
        boxMap->blitAlphaRectFx(getLeft(), y, 0, 1, float(opacity), false, false);
        if (checked) {
            // Changes the map's current cell, so the box has to be drawn before this.
            boxMap->setCell(checkCell);
            boxMap->blitAlphaRectFx(getLeft(), y, 0, 1, float(factor * opacity), false, false);
        }
    }
    if (Font* f = getFont()) {
        f->setColour(0, 0, 0, factor * opacity);
        f->drawStringFromLeft(text, getLeft() + boxWidth + gap, middle - f->getHeightPix() / 2);
    }
    Window::draw();
}

void CheckBox::buttonReleased(Button* button) {
    // Flipped before forwarding, so the outer listener already reads the new value from
    // getSelected.
    checked = !checked;
    if (ownListener) {
        ownListener->buttonReleased(button);
    }
}

void CheckBox::buttonPressed(Button* button) {
    if (ownListener) {
        ownListener->buttonPressed(button);
    }
}

void CheckBox::buttonRepeat(Button* button) {
    if (ownListener) {
        ownListener->buttonRepeat(button);
    }
}

} // namespace ZGUI
