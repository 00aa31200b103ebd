#pragma once

#include "ControllerTargeting.h"

// Flees the nearest affected entity within its affect distance.
class ControllerEvade : public ControllerTargeting {
public:
    ControllerEvade(ZGUI::Window* window, EntityEngine* engine);
    ~ControllerEvade() override;

    void updateSelf() override;
    void doControl() override;
};
