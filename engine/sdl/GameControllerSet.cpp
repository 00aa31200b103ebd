/*
 * Turns SDL controller events into one shared stick position, which the latest left-stick motion
 * from any open controller overwrites an axis at a time. Added controllers are opened and held in
 * a map until they are removed or closeAll runs, which the destructor also calls.
 */
#include "GameControllerSet.h"

#include "Log.h"

#include <cstdlib>

namespace eng {

namespace {

// Sticks rest a little off centre.
const int kDeadZone = 8000;

// Each sign has its own divisor so that both ends reach exactly -1 and 1. Nothing is rescaled past
// the dead zone: 7999 gives 0, 8000 about 0.244.
double axisValue(Sint16 raw) {
    if (std::abs(int(raw)) < kDeadZone) {
        return 0;
    }
    return raw < 0 ? double(raw) / 32768.0 : double(raw) / 32767.0;
}

} // namespace

GameControllerSet::~GameControllerSet() {
    closeAll();
}

void GameControllerSet::closeAll() {
    for (auto& entry : controllers_) {
        SDL_GameControllerClose(entry.second);
    }
    controllers_.clear();
    stickX_ = stickY_ = 0;
}

bool GameControllerSet::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) {
            logFormat(LogPriority::Warn, "input", "game controller cannot be opened: %s", SDL_GetError());
            return false;
        }
        // An added event carries a device index but a removed event an instance id, so the map is
        // keyed by the id.
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (controllers_.count(id)) {
            SDL_GameControllerClose(controller); // announced twice; keep the first
        } else {
            controllers_[id] = controller;
        }
        return false;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto found = controllers_.find(event.cdevice.which);
        if (found == controllers_.end()) {
            return false;
        }
        SDL_GameControllerClose(found->second);
        controllers_.erase(found);
        // No later motion event would recentre a stick held as its controller went.
        stickX_ = stickY_ = 0;
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            stickX_ = axisValue(event.caxis.value);
            return true;
        }
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            stickY_ = axisValue(event.caxis.value);
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace eng
