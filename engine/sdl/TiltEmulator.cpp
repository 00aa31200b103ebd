/*
 * Makes accelerometer readings from held arrow keys and a stick: the setters only store state, and
 * reading() turns it into two angles and then a gravity vector.
 */
#include "TiltEmulator.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

double radians(double degrees) {
    return degrees * M_PI / 180.0;
}

double clampUnit(double value) {
    return std::clamp(value, -1.0, 1.0);
}

} // namespace

void TiltEmulator::setKey(KeyCode key, bool down) {
    switch (key) {
    case KeyCode::Left:
        left_ = down;
        break;
    case KeyCode::Right:
        right_ = down;
        break;
    case KeyCode::Up:
        up_ = down;
        break;
    case KeyCode::Down:
        down_ = down;
        break;
    default:
        break;
    }
}

void TiltEmulator::releaseKeys() {
    left_ = right_ = up_ = down_ = false;
}

void TiltEmulator::setStick(double x, double y) {
    stickX_ = x;
    stickY_ = y;
}

Acceleration TiltEmulator::reading(double timestamp) const {
    // -1..1 towards the right edge and towards the top edge.
    double sideways = clampUnit((right_ ? 1 : 0) - (left_ ? 1 : 0) + stickX_);
    // Positive stick y counts as backwards. Up with stickY_ at -0.5 sums to 1.5 and is held to 1;
    // Up and Down together cancel.
    double forward = clampUnit((up_ ? 1 : 0) - (down_ ? 1 : 0) - stickY_);
    // Tipping forward lowers the top edge; tipping right lowers the right edge.
    double pitch = radians(kRestPitchDegrees - forward * kFullTiltDegrees);
    double roll = radians(sideways * kFullTiltDegrees);
    Acceleration a;
    // The vector has length 1 at any angle; with nothing held, x is 0 and the rest pitch alone
    // sets y and z.
    a.x = std::sin(roll);
    a.y = -std::sin(pitch) * std::cos(roll);
    a.z = -std::cos(pitch) * std::cos(roll);
    a.timestamp = timestamp;
    return a;
}

} // namespace eng
