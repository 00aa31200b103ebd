/*
 * Picks the entity it is due to meet within the look-ahead time and flees it each control step;
 * without an entity engine it passes on no target.
 */
#include "ControllerAvoid.h"

#include "EntityEngine.h"

ControllerAvoid::ControllerAvoid(ZGUI::Window* window, EntityEngine* engine)
    : ControllerTargeting(window, engine) {
    controllerType = kAvoid;
    priority = 0.8;
    firstPriority = 0.8;
    affectDist = 1;
    firstAffectDist = 1;
}

ControllerAvoid::~ControllerAvoid() = default;

void ControllerAvoid::updateSelf() {
    chooseTarget(entityEngine ? entityEngine->intersectFuture(this, getEffectiveAffectDistance()) : nullptr);
}

void ControllerAvoid::doControl() {
    fleeTarget();
    EntityController::doControl();
}
