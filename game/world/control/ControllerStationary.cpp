/*
 * Competes with its effective priority and inherits the base class's control step unchanged, so it
 * leaves the velocity as it is.
 */
#include "ControllerStationary.h"

ControllerStationary::ControllerStationary(ZGUI::Window* window, EntityEngine* engine)
    : EntityController(window, engine) {
    controllerType = kStationary;
    priority = 0.5;
    firstPriority = 0.5;
}

ControllerStationary::~ControllerStationary() = default;

double ControllerStationary::getPriority() {
    return getEffectivePriority();
}
