/*
 * Measures the gap between the entity's rim and each level edge in the periodic step and adds up a
 * push for the near ones. The sum decides both whether the controller asks to run and where it
 * steers. It is kept until the next periodic step, so a long update period makes the reaction
 * late.
 */
#include "ControllerStayInLevel.h"

#include "Entity.h"
#include "GameWindow.h"
#include "SteeringAim.h"

ControllerStayInLevel::ControllerStayInLevel(ZGUI::Window* window, EntityEngine* engine)
    : EntityController(window, engine) {
    controllerType = kStayInLevel;
    priority = 0.8;
    firstPriority = 0.8;
    affectDist = 100;
    firstAffectDist = 100;
}

ControllerStayInLevel::~ControllerStayInLevel() = default;

void ControllerStayInLevel::updateSelf() {
    pushing = false;
    if (!entity || !window) {
        return;
    }
    const ZGUI::Vector2d pos = entity->getPos();
    const double r = entity->getRadius();
    const double reach = getEffectiveAffectDistance();
    ZGUI::Vector2d push;
    // At x 130 with radius 40 and the left edge at 0 the gap is 90, so a reach of 100 pushes to
    // the right.
    if ((pos.getX() - r) - window->getLevelLeft() < reach) {
        push += {1, 0};
    }
    if (window->getLevelRight() - (pos.getX() + r) < reach) {
        push += {-1, 0};
    }
    if ((pos.getY() - r) - window->getLevelTop() < reach) {
        push += {0, 1};
    }
    if (window->getLevelBottom() - (pos.getY() + r) < reach) {
        push += {0, -1};
    }
    // Opposite pushes cancel out in a level narrower than both reaches, which leaves no direction
    // to steer in.
    if (push.getR() > 0.1) {
        pushing = true;
        pushDirection = push;
    }
}

double ControllerStayInLevel::getPriority() {
    return pushing ? getEffectivePriority() : 0;
}

void ControllerStayInLevel::doControl() {
    if (pushing) {
        SteeringAim::aimAlong(entity, pushDirection, speed, accel);
    }
    EntityController::doControl();
}
