#pragma once

#include "EntityController.h"

#include "Vector2d.h"

// Pushes its entity back inwards when it comes within the affect distance of an edge of the level
// (diagonally near a corner).
class ControllerStayInLevel : public EntityController {
public:
    ControllerStayInLevel(ZGUI::Window* window, EntityEngine* engine);
    ~ControllerStayInLevel() override;

    // Sums a unit push away from every edge that is nearer than the affect distance.
    void updateSelf() override;
    // The effective priority while pushing, else 0.
    double getPriority() override;
    void doControl() override;

    void setSpeed(double speed) { this->speed = speed; }
    bool isPushing() const { return pushing; }
    ZGUI::Vector2d getPushDirection() const { return pushDirection; }

private:
    ZGUI::Vector2d pushDirection;
    bool pushing = false;
    double speed = 0;
};
