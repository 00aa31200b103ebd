/*
 * Keeps a world position and writes the window's world rectangle from it on every update, after a
 * pan step if one is running. Moves between updates change only the position, so the window
 * follows at the next update. The view size is measured once, at construction.
 */
#include "Camera.h"

#include "Timer.h"
#include "Window.h"
#include "ZGUIAngles.h"

#include <algorithm>
#include <cmath>

Camera::Camera(ZGUI::Window* window)
    : window(window), viewWidth(window->getSpriteRight() - window->getSpriteLeft()),
      viewHeight(window->getSpriteBottom() - window->getSpriteTop()) {
    pos = ZGUI::Vector2d(window->getSpriteLeft() + viewWidth / 2, window->getSpriteTop() + viewHeight / 2);
    drawnPos = pos;
}

void Camera::moveCameraBy(double dx, double dy) {
    pos += ZGUI::Vector2d(dx, dy);
    drawnPos = pos;
}

void Camera::setCameraTo(double x, double y) {
    pos = ZGUI::Vector2d(x, y);
    drawnPos = pos;
}

void Camera::getCameraPos(double& x, double& y) const {
    x = pos.getX();
    y = pos.getY();
}

bool Camera::panCameraTo(const ZGUI::Vector2d& dest, double speed, bool accelerate) {
    if (panning) {
        return false;
    }
    panning = true;
    panMaxSpeed = speed;
    panAccelerate = accelerate;
    panSpeed = 0;
    panDest = dest;
    panHeading = (dest - pos).getTheta();
    return true;
}

void Camera::moveCameraToDest() {
    if (panning) {
        // The next stepPan finds no distance left, copies pos to drawnPos and ends the pan.
        pos = panDest;
    }
}

void Camera::getFadeColour(float& r, float& g, float& b, float& a) const {
    r = g = b = a = 0;
}

void Camera::update() {
    if (panning) {
        stepPan(ZGUI::Timer::staticDeltaT);
    }
    const double left = std::floor(drawnPos.getX() - viewWidth * 0.5);
    const double top = std::floor(drawnPos.getY() - viewHeight * 0.5);
    window->setSpriteLeft(left);
    window->setSpriteRight(std::round(left + viewWidth));
    window->setSpriteTop(top);
    window->setSpriteBottom(std::round(top + viewHeight));
}

void Camera::stepPan(double dt) {
    ZGUI::Vector2d dir = panDest - pos;
    if (panAccelerate) {
        // The distance needed to stop at a deceleration of 1000: at speed 400 it is 200 * 0.4 =
        // 80, so braking starts with less than 80 left.
        const bool braking = dir.getR() < panSpeed * 0.5 * (panSpeed / 1000);
        panSpeed += (braking ? -1000 : 1000) * dt;
    } else {
        panSpeed = panMaxSpeed;
    }
    panSpeed = std::min(std::max(panSpeed, 1.0), panMaxSpeed);
    if (std::fabs(dir.getX()) > 0.005 || std::fabs(dir.getY()) > 0.005) {
        dir.normalize();
    }
    pos += dir * (panSpeed * dt);
    const ZGUI::Vector2d left = panDest - pos;
    // A step past the destination turns the remaining heading round by about 180 degrees, which
    // ends the pan just as a rest of at most 1 does.
    if (std::fabs(ZGUI::angleDifference(left.getTheta(), panHeading)) > 5 || left.getR() <= 1) {
        pos = panDest;
        panning = false;
    }
    drawnPos = pos;
}
