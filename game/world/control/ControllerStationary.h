#pragma once

#include "EntityController.h"

// Stands still: only the animation is chosen, and the entity counts as stationary.
class ControllerStationary : public EntityController {
public:
    ControllerStationary(ZGUI::Window* window, EntityEngine* engine);
    ~ControllerStationary() override;

    bool isStationary() override { return true; }
    // Always the effective priority.
    double getPriority() override;
};
