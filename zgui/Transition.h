#pragma once

namespace ZGUI {

class Window;

// A short effect a window plays while it appears or disappears: show or hide
// at once, wait, fade from or to a colour, slide along an angle, fade its
// opacity. It may carry a next transition and a next window, handed to the
// window manager's queue once it is done, so that screen changes chain.
// Owned by the window it plays on; the next transition is owned by this one
// until it is handed over.
//
// Effect codes (type or second type): 1 appear and 2 disappear at once,
// 3 and 4 wait (in, out), 5 fade to the colour, 6 fade from it, 7 slide out,
// 8 slide in, 9 opacity in, 10 opacity out.
class Transition {
public:
    Transition();
    // Hands a held next transition over when a next window is held too, else deletes it.
    virtual ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    // The effect code; also sets the sense (out for 2, 4, 5, 7 and 10).
    void setType(int code);
    // An extra effect combined with the first; 0 for none.
    void setType2(int code);
    // Easing of slides: 0 p squared for slide-outs and square root otherwise,
    // 1 linear, 2 square root, 3 squared.
    void setSlideFunctionType(int code);
    // Colour of the colour fades, 0..1.
    void setColour(double r, double g, double b);
    // Slide direction in degrees: 0 right, 90 up.
    void setAngle(double degrees);
    // Duration in seconds; values below 0.05 become 0.05.
    void setTotalTime(double seconds);
    // Takes ownership of t (deleting a next transition already held).
    void setNextTransition(Transition* t);
    // The window (not owned) that receives the next transition.
    void setNextWindow(Window* w);

    bool isIn() const { return in; }
    bool isOut() const { return !in; }
    bool isDone() const { return done; }
    // The sense of a code: false for 2, 4, 5, 7 and 10.
    static bool typeIsIn(int code);
    // True when the type or the second type is the code.
    bool typeEqual(int code) const;

    int getType() const { return type; }
    int getType2() const { return type2; }
    double getTotalTime() const { return totalTime; }
    double getProgress() const { return progress; }
    Transition* getNextTransition() const { return nextTransition; }
    Window* getNextWindow() const { return nextWindow; }

    // Called by Window::setTransition: stores the window (not owned) and, when
    // it is given, shows it and puts it where the effect starts.
    void setWindow(Window* w);
    // Advances the effect by one frame (the frame timer's delta). Slides need
    // the window manager, whose root window gives the screen's edges.
    void update();
    // Draws the colour overlay over the window's parent (codes 5 and 6).
    void drawOnTop();
    // Called by the window once done: hidden after an out transition, shown otherwise.
    void finish();
    // Turning done on from off hands the next transition over (kept, and
    // deleted with this one, while there is no window manager to take it).
    void setDone(bool flag);

private:
    // Gives the next transition and window to the window manager when both are held.
    void handOver();
    // The slide function of the progress, 0..1.
    double slideAmount() const;
    // Puts the window at the point of the slide; `out` slides away from the start.
    void slide(bool out);
    // Distance per second that takes the window off the screen along the angle.
    double slideSpeed() const;

    Window* window = nullptr;
    Transition* nextTransition = nullptr;
    Window* nextWindow = nullptr;
    int type = 1;
    int type2 = 0;
    int slideFunction = 0;
    bool in = true;
    double colourR, colourG, colourB;
    double angle = 0;
    int startX = 0, startY = 0;
    bool firstUpdate = true;
    double totalTime = 1.0;
    double elapsed = 0;
    double progress = 0;
    bool done = false;
};

} // namespace ZGUI
