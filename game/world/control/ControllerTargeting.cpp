/*
 * Holds the one target that a subclass picks and keeps it in step with the entity's own target
 * records, through chooseTarget and targetDeleted. Having a target is what lifts the priority
 * above 0.
 */
#include "ControllerTargeting.h"

#include "Entity.h"
#include "SteeringAim.h"

ControllerTargeting::ControllerTargeting(ZGUI::Window* window, EntityEngine* engine)
    : EntityController(window, engine) {}

ControllerTargeting::~ControllerTargeting() = default;

void ControllerTargeting::targetDeleted(Entity* deleted) {
    if (deleted == target) {
        target = nullptr;
    }
}

double ControllerTargeting::getPriority() {
    return target ? getEffectivePriority() : 0;
}

void ControllerTargeting::chooseTarget(Entity* found) {
    if (found == target) {
        return;
    }
    // The old record goes before the new one is added, so a change leaves no stale record behind;
    // on the first choice the old target is null.
    if (entity) {
        entity->removeTarget(target);
        entity->addTarget(found);
    }
    target = found;
}

ZGUI::Vector2d ControllerTargeting::towardsTarget() const {
    if (!entity || !target) {
        return {};
    }
    return target->getPos() - entity->getPos();
}

void ControllerTargeting::fleeTarget() {
    if (target) {
        SteeringAim::aimAlong(entity, towardsTarget() * -1, speed, accel);
    }
}
