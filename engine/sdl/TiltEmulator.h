#pragma once

#include "Events.h"

namespace eng {

// Stands in for a phone's accelerometer on the desktop: the arrow keys (held)
// or a game controller's left stick tip an imagined phone away from the pose a
// player holds it in at rest, and the gravity it would feel is the reading.
// Axes as a phone reports them, in g: x to the right edge, y to the top edge,
// z out of the screen; lying flat face up reads (0, 0, -1).
class TiltEmulator {
public:
    // Top edge raised this far at rest: the game's default calibration, so the
    // goo stays still while nothing is pressed.
    static constexpr double kRestPitchDegrees = 35;
    // How far a held key or a full stick tips the phone.
    static constexpr double kFullTiltDegrees = 20;

    // An arrow key went down or up; other keys are ignored.
    void setKey(KeyCode key, bool down);
    // Releases every held key (the window lost the keyboard).
    void releaseKeys();
    // The stick's position, each axis in -1..1 with y down positive, as SDL reports it.
    void setStick(double x, double y);

    // The reading for the current keys and stick, stamped with `timestamp` seconds.
    Acceleration reading(double timestamp) const;

private:
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    double stickX_ = 0, stickY_ = 0;
};

} // namespace eng
