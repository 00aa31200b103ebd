#pragma once

namespace ZGUI {

class Window;

// Stand-in until the real transitions land: every transition is done at its
// first update and leaves its window visible (in) or hidden (out), with no effect drawn.
class Transition {
public:
    virtual ~Transition() = default;

    // Effect code; 2, 4, 5, 7 and 10 take the window out, every other code brings it in.
    void setType(int code);
    bool isIn() const { return in_; }
    bool isDone() const { return done_; }

    // Called by Window::setTransition: the window (not owned) is made visible.
    void setWindow(Window* window);
    // One frame: done at once.
    void update() { done_ = true; }
    // Called by the window once done: its visibility follows the sense.
    void finish();
    void drawOnTop() {}

private:
    Window* window_ = nullptr;
    bool in_ = true;
    bool done_ = false;
};

} // namespace ZGUI
