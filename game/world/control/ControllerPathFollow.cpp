/*
 * Advances a fraction along the path, places the entity there and derives its velocity and angle
 * from the step it made. Since the position is set directly, physics and the collision push are
 * switched off for that frame. The base class runs last because it picks the animation from the
 * velocity set here.
 */
#include "ControllerPathFollow.h"

#include "Entity.h"
#include "Path.h"
#include "Timer.h"

#include <cmath>

ControllerPathFollow::ControllerPathFollow(Path* path, ZGUI::Window* window, EntityEngine* engine)
    : EntityController(window, engine), path(path) {
    controllerType = kPathFollow;
    priority = 0;
    firstPriority = 0.55;
}

ControllerPathFollow::~ControllerPathFollow() = default;

void ControllerPathFollow::setInitPathPos(double pos) {
    initPathPos = pos;
    pathPos = pos;
}

// A path without length (no segments) never runs, so doControl never divides by its length.
double ControllerPathFollow::getPriority() {
    return path && path->getLength() > 0 && pathPos < 1 ? getEffectivePriority() : 0;
}

void ControllerPathFollow::doControl() {
    if (entity && path && path->getLength() > 0) {
        const double dt = ZGUI::Timer::staticDeltaT;
        // The path position is a fraction: speed 50 on a length of 200 adds 0.025 in 0.1 s.
        pathPos += speed / path->getLength() * dt;
        if (pathPos >= 1 && loop) {
            pathPos -= std::floor(pathPos);
        }
        const ZGUI::Vector2d p = path->getPos(pathPos);
        const ZGUI::Vector2d d = p - entity->getPos();
        // On the first frame the jump onto the path would count as a huge speed, and a zero time
        // step cannot be divided by.
        entity->setVel(entity->getFirstFrameAlive() || dt <= 0 ? ZGUI::Vector2d() : d / dt);
        if (entity->getDirectedTravel() || entity->getMatchAngleToVel()) {
            entity->setAngle(d.getTheta());
        } else {
            entity->setAngle(entity->getAngle() + entity->getAngularVel() * dt);
        }
        entity->setPos(p);
        entity->setUpdatePhysicsThisFrame(false);
        entity->setCollisionPosReactionThisFrame(false);
    }
    EntityController::doControl();
}
