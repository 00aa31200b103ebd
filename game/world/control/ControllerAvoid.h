#pragma once

#include "ControllerTargeting.h"

// Steers away from the first affected entity on its present course; its affect distance is a
// look-ahead time in seconds.
class ControllerAvoid : public ControllerTargeting {
public:
    ControllerAvoid(ZGUI::Window* window, EntityEngine* engine);
    ~ControllerAvoid() override;

    void updateSelf() override;
    void doControl() override;
};
