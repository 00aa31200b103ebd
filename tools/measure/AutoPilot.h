#pragma once

#include "Vector2d.h"

#include <functional>

class GameWindow;

// A player that never tires, for measuring levels: each frame it picks the
// world point the goo should head for (towards the best meal in reach, away
// from whatever bigger lies close) and holds a finger on it, as a player of
// the tap control method would.
class AutoPilot {
public:
    // Where a touch goes: its phase (ControllerGreyGoo's) and point in screen coordinates.
    using TouchSink = std::function<void(long phase, long x, long y)>;

    // The play screen it steers (not owned; must outlive the pilot). Without a sink the touches
    // go straight to the goo.
    explicit AutoPilot(GameWindow* game, TouchSink sink = {});

    // One frame of steering; call before the play screen's update.
    void steer();

    // A reckless pilot heads for the nearest bigger creature that eats a goo instead (to lose a
    // level on purpose).
    void setReckless(bool on) { reckless = on; }

private:
    // The world point to head for, from the goo's place and its neighbours.
    ZGUI::Vector2d chooseDestination() const;
    // The place of the nearest bigger creature that eats a goo; the goo's own when there is none.
    ZGUI::Vector2d nearestDanger() const;
    void touch(long phase, const ZGUI::Vector2d& world);

    GameWindow* game;
    TouchSink sink;
    bool reckless = false;
    bool fingerDown = false;
    int frame = 0;
};
