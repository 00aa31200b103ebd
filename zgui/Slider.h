#pragma once

#include "CellRow.h"
#include "Listener.h"
#include "Window.h"

#include <memory>

namespace ZGUI {

class CellPair;
class GraphicButton;

// A horizontal value slider 0..1: a knob dragged along a groove of three cells. The value follows
// the knob's position between the groove's insets; every change (dragged or set) is reported to the
// listener's sliderValueChanged at the next update. Owns its knob.
class Slider : public Window, public Listener {
public:
    static constexpr int kInset = 4;

    // 100 x 104 pixels, the knob ("slider_knob", darker while held) as a child, value 0.5.
    Slider();
    ~Slider() override;

    // The listener of sliderValueChanged (not owned).
    void setListener(Listener* listener) { this->listener = listener; }
    // Clamped to 0..1; the change is reported at the next update.
    void setSliderValue(double value);
    double getSliderValue() const { return value; }
    GraphicButton* getKnob() const { return knob.get(); }

    // Places the knob for the value, then reports a change made since the last update.
    void updateSelf() override;
    void draw() override;
    void messageMousePressed(int x, int y, int b) override;
    void buttonDragged(int x, int y, Button* button) override;

private:
    int knobWidth();
    // Pixels the knob's left edge travels from one end of the groove to the other.
    int travel();

    std::unique_ptr<GraphicButton> knob;
    CellPair* knobCell;
    CellRow groove;
    Listener* listener = nullptr;
    double value = 0.5;
    bool changed = false;
    int grabOffset = 0;
};

} // namespace ZGUI
