#pragma once

#include "ControllerTargeting.h"

// Chases the nearest affected entity and, with a shot number, fires through the play screen's
// shot emitters at most once per shot period while facing within 15 degrees of it.
class ControllerAttack : public ControllerTargeting {
public:
    ControllerAttack(ZGUI::Window* window, EntityEngine* engine);
    ~ControllerAttack() override;

    // The nearest affected entity within the affect distance.
    void updateSelf() override;
    void doControl() override;

    // -1 never shoots.
    void setShot(int shot) { this->shot = shot; }
    // The muzzle, in units of the entity's bigger dimension in its own frame.
    void setShotPos(double x, double y);
    void setShotPeriod(double period) { shotPeriod = period; }
    int getShot() const { return shot; }

    // Facing must be within this of the target to fire, degrees.
    static constexpr double kFiringArc = 15;

private:
    void shoot();

    int shot = -1;
    double shotX = 0;
    double shotY = 0;
    double shotPeriod = 0;
    double timeSinceShot = 1000;
};
