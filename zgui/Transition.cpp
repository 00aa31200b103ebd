/*
 * Plays timed show and hide effects on a window by changing its position, opacity or visibility
 * from frame to frame. Window::setTransition() calls setWindow(); Window::updateSelf() then calls
 * update() after working out position and opacity afresh, and finish() once the transition is
 * done. Two effect codes can run together, driven by the same progress from 0 to 1. Becoming done
 * passes a held next transition to the manager, and the destructor tries the same for one that is
 * cut short.
 */
#include "Transition.h"

#include "Manager.h"
#include "Shapes.h"
#include "Timer.h"
#include "Window.h"
#include "ZGUIAngles.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZGUI {

namespace {

// Keeps the total time above zero, since update() and slideSpeed() divide by it.
constexpr double kShortestTime = 0.05;
// Where a slide-in window waits until its first update puts it back.
constexpr int kOffScreenY = -2000;

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// True when the angle lies strictly less than 90 degrees from the direction.
bool within90(double angle, double direction) {
    double difference = angle - direction;
    setNeg180To180(difference);
    return std::abs(difference) < 90.0;
}

// |distance / component|, a zero component counting as the largest double.
double alongAngle(double distance, double component) {
    // A slide without movement on this axis never reaches its edge, so the largest double makes
    // std::min() pick the other axis.
    if (component == 0.0) {
        return std::numeric_limits<double>::max();
    }
    return std::abs(distance / component);
}

} // namespace

Transition::Transition()
    : colourR(Manager::getDefaultBackR()), colourG(Manager::getDefaultBackG()),
      colourB(Manager::getDefaultBackB()) {}

Transition::~Transition() {
    // After a handover the pointer is null and the delete below does nothing.
    handOver();
    delete nextTransition;
}

void Transition::setType(int code) {
    type = code;
    in = typeIsIn(code);
}

void Transition::setType2(int code) {
    type2 = code;
}

void Transition::setSlideFunctionType(int code) {
    slideFunction = code;
}

void Transition::setColour(double r, double g, double b) {
    colourR = r;
    colourG = g;
    colourB = b;
}

void Transition::setAngle(double degrees) {
    angle = degrees;
}

void Transition::setTotalTime(double seconds) {
    // Written so that NaN also becomes the shortest time.
    totalTime = seconds >= kShortestTime ? seconds : kShortestTime;
}

void Transition::setNextTransition(Transition* t) {
    if (t == nextTransition) {
        return;
    }
    delete nextTransition;
    nextTransition = t;
}

void Transition::setNextWindow(Window* w) {
    nextWindow = w;
}

bool Transition::typeIsIn(int code) {
    // Codes not listed here, unknown ones included, count as in. The second type has no influence
    // on the sense.
    return !(code == 2 || code == 4 || code == 5 || code == 7 || code == 10);
}

bool Transition::typeEqual(int code) const {
    return type == code || type2 == code;
}

// The effect codes must be set before this call, because they decide the starting state.
void Transition::setWindow(Window* w) {
    window = w;
    if (!window) {
        return;
    }
    window->setVisible(true);
    if (typeEqual(9)) {
        window->setOpacity(0);
    }
    // Window::updateSelf() puts an aligned window back in its place before the first update()
    // reads the start position, so this y does not become the start of the slide.
    if (typeEqual(8)) {
        window->setPixPosY(kOffScreenY);
    }
}

void Transition::update() {
    elapsed += Timer::staticDeltaT;
    progress = clamp01(elapsed / totalTime);
    // Done is set before the effects run, so the last frame still applies them with progress 1.
    if (progress >= 1.0) {
        setDone(true);
    }
    if (firstUpdate && window) {
        startX = window->getPixPosX();
        startY = window->getPixPosY();
    }
    firstUpdate = false;
    if (typeEqual(1) || typeEqual(2)) {
        setDone(true);
        return;
    }
    if (!window) {
        return;
    }
    if (typeEqual(7)) {
        slide(true);
    }
    if (typeEqual(8)) {
        slide(false);
    }
    // Multiplying does not build up over frames, because Window::updateSelf() recomputes the
    // opacity before calling this: 0.8 at half progress gives 0.4.
    if (typeEqual(9)) {
        window->setOpacity(progress * window->getOpacity());
    }
    if (typeEqual(10)) {
        window->setOpacity(window->getOpacity() * (1.0 - progress));
    }
}

void Transition::drawOnTop() {
    if (!window) {
        return;
    }
    double alpha;
    if (typeEqual(5)) {
        alpha = progress;
    } else if (typeEqual(6)) {
        alpha = 1.0 - progress;
    } else {
        return;
    }
    double left = window->getParentPixPosX(), top = window->getParentPixPosY();
    Shapes::instance()->drawFillRect(left, top, left + window->getParentPixWidth(),
                                     top + window->getParentPixHeight(), colourR, colourG, colourB, alpha);
}

void Transition::finish() {
    if (window) {
        window->setVisible(in);
    }
}

void Transition::setDone(bool flag) {
    bool wasDone = done;
    done = flag;
    // Reacts just to the change from off to on, so the repeated calls from update() hand over
    // once.
    if (done && !wasDone) {
        handOver();
    }
}

void Transition::handOver() {
    // Without a window manager nobody would play it: it stays held and the destructor deletes it.
    if (!nextTransition || !nextWindow || !Manager::instanceExists()) {
        return;
    }
    Manager::instance()->addTransition(nextTransition, nextWindow);
    // The manager has the transition now; keeping the pointer would let the destructor delete it.
    nextTransition = nullptr;
    nextWindow = nullptr;
}

double Transition::slideAmount() const {
    double p = clamp01(progress);
    double s;
    switch (slideFunction) {
    case 1:
        s = p;
        break;
    case 2:
        s = std::sqrt(p);
        break;
    case 3:
        s = p * p;
        break;
    default: // 0: a slide-out accelerates, anything else slows as it arrives
        // Halfway through the time a slide-out has covered 0.25 of its way, other slides about
        // 0.71.
        s = typeEqual(7) ? p * p : std::sqrt(p);
        break;
    }
    return clamp01(s);
}

double Transition::slideSpeed() const {
    Window* root = Manager::instance()->getRoot();
    // To leave on the right, the window's left edge must reach the root's right edge; to leave on
    // the left, its right edge must reach the left one. With a root 800 wide at 0 and a 200 wide
    // window at 100, that is 700 or -300.
    double dx = within90(angle, 0) ? root->getPixPosX() + root->getPixWidth() - startX
                                   : root->getPixPosX() - startX - window->getPixWidth();
    double dy = within90(angle, 90) ? root->getPixPosY() - startY - window->getPixHeight()
                                    : root->getPixPosY() + root->getPixHeight() - startY;
    // The window is out of sight as soon as it has cleared one edge, so the shorter way counts.
    double distance = std::min(alongAngle(dx, cosDeg(angle)), alongAngle(dy, sinDeg(angle)));
    return std::abs(distance / totalTime);
}

void Transition::slide(bool out) {
    // The screen edges come from the window manager's root window.
    if (!Manager::instanceExists()) {
        return;
    }
    double s = slideAmount();
    // The total time cancels out against slideSpeed(). Sliding out runs from 0 to the full
    // distance, sliding in from the full distance back to 0.
    double travelled = slideSpeed() * (out ? s : 1.0 - s) * totalTime;
    window->setPixPosX(Manager::roundToEven(travelled * cosDeg(angle) + startX));
    window->setPixPosY(Manager::roundToEven(startY - travelled * sinDeg(angle)));
}

} // namespace ZGUI
