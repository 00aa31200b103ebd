/*
 * Both ways of aiming end in one goToPos call relative to the entity's current position; the
 * heading form builds a vector and leaves the checks to aimAlong.
 */
#include "SteeringAim.h"

#include "Entity.h"

void SteeringAim::aimAlong(Entity* entity, const ZGUI::Vector2d& direction, double maxSpeed, double accel) {
    if (!entity || direction.getR() <= 0) {
        return;
    }
    ZGUI::Vector2d reach = direction;
    reach.setR(kAimDistance);
    entity->goToPos(entity->getPos() + reach, maxSpeed, accel);
}

void SteeringAim::aimAtHeading(Entity* entity, double heading, double maxSpeed, double accel) {
    ZGUI::Vector2d direction;
    direction.setPolar(kAimDistance, heading);
    aimAlong(entity, direction, maxSpeed, accel);
}
