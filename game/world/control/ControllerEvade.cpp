/*
 * Picks the closest entity within the effective affect distance and flees it each control step;
 * without an entity engine it passes on no target.
 */
#include "ControllerEvade.h"

#include "EntityEngine.h"

ControllerEvade::ControllerEvade(ZGUI::Window* window, EntityEngine* engine)
    : ControllerTargeting(window, engine) {
    controllerType = kEvade;
    priority = 0.7;
    firstPriority = 0.7;
    affectDist = 200;
    firstAffectDist = 200;
}

ControllerEvade::~ControllerEvade() = default;

void ControllerEvade::updateSelf() {
    chooseTarget(entityEngine ? entityEngine->getClosestEntity(this, getEffectiveAffectDistance()) : nullptr);
}

void ControllerEvade::doControl() {
    fleeTarget();
    EntityController::doControl();
}
