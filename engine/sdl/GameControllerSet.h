#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>

namespace eng {

// The game controllers plugged in, opened as SDL announces them and closed as
// they go; reports the left stick of the one moved last.
class GameControllerSet {
public:
    GameControllerSet() = default;
    ~GameControllerSet();
    GameControllerSet(const GameControllerSet&) = delete;
    GameControllerSet& operator=(const GameControllerSet&) = delete;

    // Takes controller events (added, removed, axis motion); true when the stick moved or a controller went.
    bool handle(const SDL_Event& event);
    // Closes every controller (before SDL's controller support stops).
    void closeAll();

    size_t connected() const { return controllers_.size(); }
    // The left stick, each axis in -1..1 (y down positive), with a small dead zone.
    double stickX() const { return stickX_; }
    double stickY() const { return stickY_; }

private:
    std::map<SDL_JoystickID, SDL_GameController*> controllers_; // owned
    double stickX_ = 0, stickY_ = 0;
};

} // namespace eng
