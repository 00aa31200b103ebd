#pragma once

#include "Button.h"
#include "Listener.h"

#include <string>

namespace ZGUI {

class ImageMap;

// A check box: a button that listens to itself, flips its checked flag on
// each release inside and forwards the press, repeat and release reports to
// its own listener. Drawn as a box cell by state, a check mark when checked,
// and a black text beside it. No operation sets the box map; without one
// the box takes no room and only the text is drawn.
class CheckBox : public Button, public Listener {
public:
    CheckBox();
    ~CheckBox() override = default;

    void setText(const std::string& text) { this->text = text; }
    const std::string& getText() const { return text; }
    // The box and check-mark cells' map (not owned); none draws no box.
    void setBoxImageMap(ImageMap* map) { boxMap = map; }

    // The checked flag (not the toggle latch).
    bool getSelected() override;
    void setSelected(bool on) override;
    // The check box's own listener (not owned), which receives the forwarded reports.
    void setListener(Listener* l) override;

    // Sizes the box to its box cell, gap and text.
    void updateSelf() override;
    void draw() override;

    // As its own listener: a release flips the check, then every report but drags is forwarded.
    void buttonReleased(Button* button) override;
    void buttonPressed(Button* button) override;
    void buttonRepeat(Button* button) override;

private:
    // Selects the box cell of the state; its size, 0 x 0 without a map.
    void selectBoxCell(int& width, int& height);

    ImageMap* boxMap = nullptr;
    int boxCells[4] = {0, 1, 0, 2}; // up, down, over, disabled
    int checkCell = 3;
    int gap = 4;
    bool checked = false;
    Listener* ownListener = nullptr;
    std::string text;
};

} // namespace ZGUI
