/*
 * Turns touches into a stick with an outline and a nub, in render pixels with y growing downwards.
 * touchEvent stores the thumb's position and places both parts at once; update, run once a frame,
 * then applies the size option, drags the outline after a far thumb or eases a released nub home.
 * The position getters read the nub's offset from the outline's centre, so both centres must have
 * been placed by a touch, reset or update first. A floating stick starts under the thumb, a fixed
 * one stays docked in a lower corner.
 */
#include "VirtualJoystick.h"

#include "DEvent.h"
#include "ImageMap.h"
#include "Manager.h"
#include "Options.h"
#include "Pathnames.h"
#include "Timer.h"
#include "Vector2d.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Least gap in pixels between the outline and the screen's edges.
constexpr double kMargin = 6;
constexpr double kDragSpeed = 150;   // pixels per second, outline towards a thumb past the rim
constexpr double kReturnSpeed = 300; // pixels per second, nub back to the centre
constexpr double kHideAfter = 0.5;   // seconds a floating stick stays after settling

double screenWidth() {
    return Options::instance()->getWidth();
}

double screenHeight() {
    return Options::instance()->getHeight();
}

bool floating() {
    return Options::instance()->getJoystickFloating();
}

// 0.05 inch of the physical width in render pixels; 0 when the device reports no physical size.
int fractionOfInchAcross() {
    // On a screen 6 inches and 2400 pixels wide this gives 0.05 / 6 x 2400 = 20 pixels.
    const double inches = ZGUI::Manager::getPhysicalWidthInches();
    return inches > 0 ? ZGUI::roundToInt(0.05 / inches * screenWidth()) : 0;
}

} // namespace

VirtualJoystick::VirtualJoystick() {
    // setOutlineCenter docks a fixed stick by these two distances, so they are set before anything
    // can place it.
    sideEdgeDist = getStandardEdgeDistLeft();
    bottomEdgeDist = getStandardEdgeDistBottom();
    double scale = 1;
    if (Options::isIPad()) {
        outlineImage = loadDevicePicture("joystickoutlineipad");
        nubImage = loadDevicePicture("joystickcenteripad");
    } else if (ZGUI::Manager::is0_5DeviceByWindowSize) {
        outlineImage = loadDevicePicture("joystickoutline_480");
        nubImage = loadDevicePicture("joystickcenter_480");
        scale = 2;
    } else {
        outlineImage = loadDevicePicture("joystickoutline");
        nubImage = loadDevicePicture("joystickcenter");
    }
    // A missing picture reports size -1: treat it as no size.
    outlineWidth = scale * std::max(0, outlineImage->getWidth());
    outlineHeight = scale * std::max(0, outlineImage->getHeight());
    nubWidth = scale * std::max(0, nubImage->getWidth());
    nubHeight = scale * std::max(0, nubImage->getHeight());
    // From here the outline's diameter follows the size option, while the nub keeps its picture's
    // size.
    updateJoystickSize();
}

VirtualJoystick::~VirtualJoystick() = default;

std::unique_ptr<ZGUI::ImageMap> VirtualJoystick::loadDevicePicture(const char* name) {
    auto picture = std::make_unique<ZGUI::ImageMap>(ZGUI::Pathnames::instance()->getSpecificDevice(), name);
    picture->setAlwaysNeeded(true);
    picture->setUseMipMaps(false);
    picture->loadAllGraphics();
    picture->calcWidthHeight();
    picture->addFullImageCell();
    picture->setCell(0);
    return picture;
}

void VirtualJoystick::touchEvent(ZGUI::DEvent& event) {
    if (event.type != ZGUI::EVENT_TOUCH || event.phase < 0 || event.phase > 2) {
        return;
    }
    // Phase 0 starts a touch and phase 2 ends it; the end still moves the nub, which update then
    // brings back from there.
    touching = event.phase != 2;
    touched = true;
    touchPosX = double(event.touchX);
    touchPosY = double(event.touchY);
    if (event.phase == 0) {
        // The half of the screen first touched picks the corner for a fixed stick; sliding across
        // the middle later does not change it.
        onLeft = event.touchX < long(screenWidth()) / 2;
        setOutlineCenter(touchPosX, touchPosY);
    }
    setNubCenter(touchPosX, touchPosY);
}

void VirtualJoystick::setOutlineCenter(double x, double y) {
    // A fixed stick ignores the position asked for, which is why callers can pass 0, 0.
    if (!floating()) {
        x = onLeft ? outlineWidth * 0.5 + sideEdgeDist : screenWidth() - outlineWidth * 0.5 - sideEdgeDist;
        y = screenHeight() - outlineHeight * 0.5 - bottomEdgeDist;
    }
    // A wide left inset (a notch) takes the side margin; the bottom inset counts only without one.
    const double left = ZGUI::Manager::getSafeAreaInsetLeftRender() * 0.5;
    const double bottom = ZGUI::Manager::getSafeAreaInsetBottomRender() * 0.5;
    double mx = kMargin;
    double my = kMargin;
    if (left > kMargin) {
        mx = left;
    } else if (bottom > kMargin) {
        my = bottom;
    }
    // With a 250 pixel outline and a margin of 6, a touch at x = 0 puts the centre at 131, so the
    // nub starts off centre, pulled towards the thumb.
    ZGUI::boundDouble(x, mx + outlineWidth * 0.5, screenWidth() - outlineWidth * 0.5 - mx);
    ZGUI::boundDouble(y, my + outlineHeight * 0.5, screenHeight() - outlineHeight * 0.5 - my);
    outlineCenterX = x;
    outlineCenterY = y;
}

double VirtualJoystick::travel(double outlineSize, double nubSize) {
    // An outline no bigger than the nub leaves it no room rather than a negative reach.
    return std::max(0.0, (outlineSize - nubSize) * 0.5);
}

void VirtualJoystick::setNubCenter(double x, double y) {
    ZGUI::Vector2d offset(x - outlineCenterX, y - outlineCenterY);
    // The width's reach limits the offset in both directions, which keeps the nub in a circle:
    // outline 250 and nub 100 let it move 75 pixels.
    offset.boundR(0, travel(outlineWidth, nubWidth));
    nubCenterX = outlineCenterX + offset.getX();
    nubCenterY = outlineCenterY + offset.getY();
}

void VirtualJoystick::setOutlineDiameter(double diameter) {
    outlineWidth = diameter;
    outlineHeight = diameter;
}

void VirtualJoystick::updateJoystickSize() {
    const bool tablet = ZGUI::Manager::isIPad;
    const double base = tablet ? 90 : 150;
    const double span = tablet ? 160 : 200;
    // A size option of 0.5 gives 150 + 0.5 x 200 = 250 pixels, or 170 on a tablet.
    setOutlineDiameter(base + Options::instance()->getJoystickSize() * span);
}

// The offset as a fraction of the reach: 30 pixels out of 75 gives 0.4. Without any reach the
// stick reads as centred instead of dividing by zero.
double VirtualJoystick::getJoystickPosX() const {
    const double reach = travel(outlineWidth, nubWidth);
    return reach > 0 ? (nubCenterX - outlineCenterX) / reach : 0;
}

double VirtualJoystick::getJoystickPosY() const {
    const double reach = travel(outlineHeight, nubHeight);
    return reach > 0 ? (nubCenterY - outlineCenterY) / reach : 0;
}

void VirtualJoystick::reset() {
    touching = false;
    // Until the next touch isShown then holds even for a floating stick, so the player can see
    // where it rests.
    touched = false;
    setOutlineCenter(std::trunc(outlineWidth * 0.5 + sideEdgeDist),
                     std::trunc(screenHeight() - outlineHeight * 0.5 - bottomEdgeDist));
    setNubCenter(outlineCenterX, outlineCenterY);
}

void VirtualJoystick::updatePaused() {
    updateJoystickSize();
    touching = false;
    if (floating()) {
        // Far beyond kHideAfter, so a floating stick that has been touched disappears at once
        // instead of waiting out its delay.
        idleTime = 500;
    } else {
        setOutlineCenter(0, 0);
        setNubCenter(outlineCenterX, outlineCenterY);
    }
}

void VirtualJoystick::update() {
    const double dt = ZGUI::Timer::staticDeltaT;
    updateJoystickSize();
    if (!floating()) {
        // Docked again each frame, because the diameter may just have changed and the distance to
        // the corner depends on it.
        setOutlineCenter(0, 0);
    }
    if (touching) {
        idleTime = 0;
        const double vx = touchPosX - outlineCenterX;
        const double vy = touchPosY - outlineCenterY;
        const double length = std::sqrt(vx * vx + vy * vy);
        // Only a thumb more than half a nub past the reach drags the stick (length is then above 0).
        if (length - travel(outlineWidth, nubWidth) > nubWidth * 0.5) {
            // Reach plus half a nub is the outline's rim. At 60 frames a second the outline
            // follows by 2.5 pixels a frame, and the nub is limited anew around the moved centre.
            setOutlineCenter(outlineCenterX + vx / length * kDragSpeed * dt,
                             outlineCenterY + vy / length * kDragSpeed * dt);
            setNubCenter(touchPosX, touchPosY);
        }
        // A thumb held still sends the nub nowhere, so the stick keeps its reading until the touch
        // ends.
        return;
    }
    ZGUI::Vector2d step(outlineCenterX - nubCenterX, outlineCenterY - nubCenterY);
    // The step is at most the distance left, so the nub lands on the centre without overshooting.
    step.boundR(0, kReturnSpeed * dt);
    nubCenterX += step.getX();
    nubCenterY += step.getY();
    // Idle time counts only once the nub has settled: released 75 pixels out, it takes 0.25
    // seconds to return, and a floating stick hides about 0.5 seconds after that.
    if (step.getR() < 0.001) {
        idleTime += dt;
    } else {
        idleTime = 0;
    }
}

bool VirtualJoystick::isShown() const {
    return !(floating() && !touching && idleTime >= kHideAfter && touched);
}

void VirtualJoystick::drawCentred(ZGUI::ImageMap* picture, double cx, double cy, double w, double h) {
    const double left = std::trunc(cx - w * 0.5);
    const double top = std::trunc(cy - h * 0.5);
    picture->setCell(0);
    // The far edges are measured from the truncated near ones, so the picture keeps its size in
    // whole pixels as the centre moves by fractions.
    picture->stretchAlphaRect(float(left), float(top), float(std::trunc(w + left)),
                              float(std::trunc(h + top)), 0, 1, false, false);
}

void VirtualJoystick::draw() {
    if (!isShown()) {
        return;
    }
    // The outline goes first so that the nub lies on top of it.
    drawCentred(outlineImage.get(), outlineCenterX, outlineCenterY, outlineWidth, outlineHeight);
    drawCentred(nubImage.get(), nubCenterX, nubCenterY, nubWidth, nubHeight);
}

int VirtualJoystick::getStandardEdgeDistLeft() const {
    return std::max(fractionOfInchAcross(), ZGUI::Manager::getSafeAreaInsetLeftRender());
}

int VirtualJoystick::getStandardEdgeDistRight() const {
    return std::max(fractionOfInchAcross(), ZGUI::Manager::getSafeAreaInsetRightRender());
}

int VirtualJoystick::getStandardEdgeDistLeftRightPreSafeInset() const {
    return fractionOfInchAcross();
}

int VirtualJoystick::getStandardEdgeDistBottom() const {
    const double inches = ZGUI::Manager::getPhysicalHeightInches();
    int pixels = 0;
    if (inches > 0) {
        // The gap in inches grows with the screen's height, from 0.05 at 3 inches to 1.15 at 5.8.
        // At 4.4 inches it is 0.6, which on 1100 pixels makes 150.
        double a = (inches - 3) / 2.8 * 1.1 + 0.05;
        ZGUI::boundDouble(a, 0.05, 1.15);
        pixels = ZGUI::roundToInt(a / inches * screenHeight());
    }
    return std::max(pixels, ZGUI::Manager::getSafeAreaInsetBottomRender());
}
