/*
 * Maps a knob's pixel position to a value in 0..1 and back. A drag changes just the value;
 * updateSelf later moves the knob to match and tells the listener, so several changes between two
 * updates give one report.
 */
#include "Slider.h"

#include "CellTiling.h"
#include "GraphicButton.h"
#include "ImageMaps.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>

namespace ZGUI {

Slider::Slider() : knob(std::make_unique<GraphicButton>()), knobCell(ImageMaps::getPair("slider_knob")) {
    setUseVirtCoordPos(false, false);
    setUseVirtCoordDim(false, false);
    setPixSize(100, 104);
    groove.setCells("slider_left", "slider_middle", "slider_right");
    knob->setGraphic("slider_knob", "slider_knob", "slider_knob", "slider_knob");
    knob->setDragButton(true);
    knob->setDownColor(0.8, 0.8, 0.8, 1);
    knob->setUseVirtCoordPos(false, false);
    knob->setListener(this);
    addWindow(knob.get());
}

Slider::~Slider() {
    // The knob member is destroyed before the Window base, so it is taken out of the child list
    // while it still exists.
    removeWindow(knob.get());
}

void Slider::setSliderValue(double v) {
    v = std::isnan(v) ? 0.0 : std::max(0.0, std::min(v, 1.0));
    if (v != value) {
        value = v;
        changed = true;
    }
}

int Slider::knobWidth() {
    return knobCell ? cellWidth(knobCell) : knob->getPixWidth();
}

int Slider::travel() {
    // With width 100 and a knob 20 wide this is 100 - 8 - 20 = 72; it can be zero or negative on a
    // narrow slider, which callers must allow for.
    return pixWidth - 2 * kInset - knobWidth();
}

void Slider::messageMousePressed(int x, int y, int b) {
    // Remembers where on the knob the press fell, so that the knob does not jump to put its left
    // edge under the pointer.
    grabOffset = pixParToCurX(x) - knob->getPixPosX();
    Window::messageMousePressed(x, y, b);
}

void Slider::buttonDragged(int x, int, Button* button) {
    // A slider too narrow for its knob keeps its value.
    if (button != knob.get() || travel() <= 0) {
        return;
    }
    const int left = std::max(kInset, std::min(x - grabOffset, kInset + travel()));
    // With a travel of 72, a left edge at 40 gives (40 - 4) / 72 = 0.5, and updateSelf turns 0.5
    // back into 40.
    setSliderValue(double(left - kInset) / travel());
}

void Slider::updateSelf() {
    Window::updateSelf();
    const int knobHeight = knobCell ? cellHeight(knobCell) : knob->getPixHeight();
    knob->setPixAlPos(kInset + roundToInt(value * std::max(0, travel())), (pixHeight - knobHeight) / 2);
    if (changed) {
        // Cleared before the call, so a value set by the listener itself is reported at the next
        // update.
        changed = false;
        if (listener) {
            listener->sliderValueChanged(this);
        }
    }
}

void Slider::draw() {
    if (!visible || !visibleAtFrameStart) {
        return;
    }
    groove.draw(getLeft() + kInset, getRight() - kInset, getTop() + (pixHeight - groove.getHeight()) / 2,
                float(opacity), unclipped());
    Window::draw();
}

} // namespace ZGUI
