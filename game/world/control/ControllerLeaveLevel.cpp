/*
 * The periodic step latches the leaving flag and refreshes the heading; until then getPriority
 * gives 0, and afterwards the effective priority, at which doControl steers along the entity's own
 * position vector.
 */
#include "ControllerLeaveLevel.h"

#include "Entity.h"
#include "SteeringAim.h"

ControllerLeaveLevel::ControllerLeaveLevel(ZGUI::Window* window, EntityEngine* engine)
    : EntityController(window, engine) {
    controllerType = kLeaveLevel;
    priority = 0.65;
    firstPriority = 0.65;
    affectDist = 100;
    firstAffectDist = 100;
}

ControllerLeaveLevel::~ControllerLeaveLevel() = default;

void ControllerLeaveLevel::updateSelf() {
    if (!entity) {
        return;
    }
    // The flag is not cleared here, so an entity that shrinks again still leaves.
    if (entity->getActualArea() > leaveSize || entity->getLivedFor() > leaveTime) {
        leaving = true;
    }
    if (leaving) {
        // Seen from the level centre, the world origin.
        leaveDirection = entity->getPos();
    }
}

double ControllerLeaveLevel::getPriority() {
    return leaving ? getEffectivePriority() : 0;
}

void ControllerLeaveLevel::doControl() {
    if (leaving) {
        SteeringAim::aimAlong(entity, leaveDirection, speed, accel);
    }
    EntityController::doControl();
}
