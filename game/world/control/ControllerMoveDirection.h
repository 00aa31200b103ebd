#pragma once

#include "EntityController.h"

// Drifts in a set direction at a set speed, or wanders inside the direction and speed bands with
// smooth random drifts of the turn rate and of the speed.
class ControllerMoveDirection : public EntityController {
public:
    ControllerMoveDirection(ZGUI::Window* window, EntityEngine* engine);
    ~ControllerMoveDirection() override;

    // Always the effective priority.
    double getPriority() override;
    void doControl() override;

    // Degrees (90 is up).
    void setDirection(double direction) { this->direction = direction; }
    double getDirection() const { return direction; }
    // These store the absolute value.
    void setDirectionVariance(double variance);
    void setDirectionVaryAccel(double accel);
    void setSpeed(double speed);
    void setSpeedVariance(double variance);
    void setSpeedVaryAccel(double accel);
    double getSpeed() const { return speed; }

private:
    // The heading h brought back into the direction band, resetting the turn rate when it was out.
    double boundHeading(double h);
    // The speed s brought back into the speed band, resetting its change rate when it was out.
    double boundSpeed(double s);

    double direction = 0;
    double directionVariance = 0;
    double directionVaryAccel = 0;
    double speed = 0;
    double speedVariance = 0;
    double speedVaryAccel = 0;
    double turnRate = 0;
    double speedChangeRate = 0;
};
