#pragma once

#include "Vector2d.h"

class GameWindow;

// A player that never tires, for measuring levels: each frame it picks the
// world point the goo should head for (towards the best meal in reach, away
// from whatever bigger lies close) and holds a finger on it, as a player of
// the tap control method would.
class AutoPilot {
public:
    // The play screen it steers (not owned; must outlive the pilot).
    explicit AutoPilot(GameWindow* game);

    // One frame of steering; call before the play screen's update.
    void steer();

private:
    // The world point to head for, from the goo's place and its neighbours.
    ZGUI::Vector2d chooseDestination() const;
    void touch(long phase, const ZGUI::Vector2d& world);

    GameWindow* game;
    bool fingerDown = false;
    int frame = 0;
};
