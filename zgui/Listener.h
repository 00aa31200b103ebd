#pragma once

namespace ZGUI {

class Animation;
class Button;
class Slider;
class TextInput;
class Window;

// What widgets report to: screens take it as a second base and override the
// callbacks they need; each one does nothing by default.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void buttonPressed(Button*) {}
    virtual void buttonReleased(Button*) {}
    virtual void buttonRepeat(Button*) {}
    virtual void buttonDragged(int, int, Button*) {}
    virtual void textChanged(TextInput*) {}
    virtual void sliderValueChanged(Slider*) {}
    virtual void itemSelected(Window*, int) {}
    virtual void animationDone(Animation*) {}
};

} // namespace ZGUI
