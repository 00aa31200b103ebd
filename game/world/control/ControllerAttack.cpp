/*
 * Turns the entity towards its chosen target and fires when the facing and the shot timer allow
 * it. The update picks the target, and the control step then aims, counts time and shoots, so a
 * shot depends on a target chosen earlier.
 */
#include "ControllerAttack.h"

#include "Entity.h"
#include "EntityDef.h"
#include "EntityEngine.h"
#include "GameWindow.h"
#include "SoundEffect.h"
#include "Sprite.h"
#include "SteeringAim.h"
#include "Timer.h"
#include "ZGUIAngles.h"

#include <cmath>

ControllerAttack::ControllerAttack(ZGUI::Window* window, EntityEngine* engine)
    : ControllerTargeting(window, engine) {
    controllerType = kAttack;
    priority = 0.6;
    firstPriority = 0.6;
    affectDist = 300;
    firstAffectDist = 300;
}

ControllerAttack::~ControllerAttack() = default;

void ControllerAttack::setShotPos(double x, double y) {
    shotX = x;
    shotY = y;
}

void ControllerAttack::updateSelf() {
    chooseTarget(entityEngine ? entityEngine->getClosestEntity(this, getEffectiveAffectDistance()) : nullptr);
}

void ControllerAttack::doControl() {
    if (target && entity) {
        const ZGUI::Vector2d way = towardsTarget();
        SteeringAim::aimAlong(entity, way, speed, accel);
        if (shot >= 0) {
            // The timer runs only while there is a target. It starts at 1000, so with a shorter
            // period the first shot waits only for the facing.
            timeSinceShot += ZGUI::Timer::staticDeltaT;
            const double off = ZGUI::angleDifference(entity->getAngle(), way.getTheta());
            if (timeSinceShot > shotPeriod && std::fabs(off) <= kFiringArc) {
                timeSinceShot = 0;
                shoot();
            }
        }
    }
    EntityController::doControl();
}

void ControllerAttack::shoot() {
    const double bigger = entity->getBiggerDim();
    // The offset scales with the entity's size and turns with it: a bigger dimension of 40 and a
    // shot position of (0.5, 0) put the muzzle 20 units from the centre along the facing.
    ZGUI::Vector2d muzzle(bigger * shotX, bigger * shotY);
    muzzle.rotatePoint(entity->getAngle());
    muzzle += entity->getPos();
    EntityDef* def = entity->getEntityDef();
    if (def && def->getAttackSound()) {
        float volume = 0;
        float pan = 0;
        entity->getVolumePan(volume, pan);
        def->getAttackSound()->play(volume, 0);
    }
    if (window) {
        window->shoot(shot, muzzle, entity->getAngle());
    }
    if (def && def->getAttackAnimation() && entity->getSprite()) {
        entity->getSprite()->playAnimation(def->getAttackAnimation(), nullptr);
    }
}
