/*
 * Supplies the state and default steps that the behaviours build on. update stores the mode and
 * throttles updateSelf, getPriority tells how much the controller wants the entity, and doControl
 * picks an animation from the entity's current speed. The stored mode selects which priority and
 * affect distance the effective getters return, so update has to run before they are asked.
 * Subclasses steer first and then call the base doControl.
 */
#include "EntityController.h"

#include "Entity.h"
#include "EntityDef.h"
#include "GameWindow.h"
#include "Sprite.h"
#include "Timer.h"

// The cast gives null for a window of another kind, so code using window has to test it first.
EntityController::EntityController(ZGUI::Window* window, EntityEngine* engine)
    : window(dynamic_cast<GameWindow*>(window)), entityEngine(engine) {}

EntityController::~EntityController() = default;

void EntityController::setEntity(Entity* entity) {
    this->entity = entity;
}

Entity* EntityController::getEntity() {
    return entity;
}

void EntityController::setUpdatePeriod(double period) {
    updatePeriod = period;
    timeSinceUpdate = period;
}

void EntityController::setAccel(double accel) {
    this->accel = accel;
}

void EntityController::addAffectEntity(std::unique_ptr<AffectEntity> filter) {
    affectEntities.push_back(std::move(filter));
}

void EntityController::addDontAffectEntity(std::unique_ptr<AffectEntity> filter) {
    dontAffectEntities.push_back(std::move(filter));
}

// With no affect filter nothing matches and the controller reacts to nobody. A match among the
// second list overrules any match in the first.
bool EntityController::affectEntity(Entity* other) {
    bool affected = false;
    for (const auto& filter : affectEntities) {
        if (filter->affect(entity, other)) {
            affected = true;
            break;
        }
    }
    if (!affected) {
        return false;
    }
    for (const auto& filter : dontAffectEntities) {
        if (filter->affect(entity, other)) {
            return false;
        }
    }
    return true;
}

bool EntityController::isStationary() {
    return false;
}

void EntityController::setPriority(double value) {
    if (value >= 0) {
        priority = value;
    }
}

void EntityController::setFirstPriority(double value) {
    if (value >= 0) {
        firstPriority = value;
    }
}

void EntityController::setAffectDist(double value) {
    if (value >= 0) {
        affectDist = value;
    }
}

void EntityController::setFirstAffectDist(double value) {
    if (value >= 0) {
        firstAffectDist = value;
    }
}

void EntityController::setFirst(bool first) {
    this->first = first;
}

bool EntityController::isFirst() {
    return first;
}

double EntityController::getEffectivePriority() {
    return inFirstMode ? firstPriority : priority;
}

double EntityController::getEffectiveAffectDistance() {
    return inFirstMode ? firstAffectDist : affectDist;
}

void EntityController::targetDeleted(Entity*) {}

void EntityController::touchEvent(ZGUI::DEvent&) {}

void EntityController::resetControls() {}

void EntityController::updateSelf() {}

double EntityController::getPriority() {
    return priority;
}

void EntityController::update(bool firstMode) {
    inFirstMode = firstMode;
    // Returning before the timer advances freezes the wait, which resumes where it stopped once
    // first mode ends.
    if (firstMode && !first && firstPriority <= 0) {
        return; // asleep through first mode
    }
    timeSinceUpdate += ZGUI::Timer::staticDeltaT;
    // The overshoot is dropped: with a period of 0.5 and frames of 0.2 the step runs every 0.6 s.
    // A period of 0 runs it at every update.
    if (timeSinceUpdate >= updatePeriod) {
        timeSinceUpdate = 0;
        updateSelf();
    }
}

void EntityController::doControl() {
    if (!entity) {
        return;
    }
    EntityDef* def = entity->getEntityDef();
    // Definitions are compared by pointer; the null test keeps a kind without an attack animation
    // from matching an entity that plays nothing.
    if (def && !entity->animationDone() && entity->getAnimationDef() &&
        entity->getAnimationDef() == def->getAttackAnimation()) {
        return; // an attack plays to its end
    }
    const double speed = entity->getVel().getR();
    // The limits belong to the faster class: with 20 and 100, speed 20 already counts as slow
    // movement and 100 as fast.
    if (speed < entity->getSlowAnimSpeed()) {
        playIdleAnimation();
    } else if (speed < entity->getFastAnimSpeed()) {
        playSlowMoveAnimation();
    } else {
        playFastMoveAnimation();
    }
}

void EntityController::playIdleAnimation() {
    EntityDef* def = entity ? entity->getEntityDef() : nullptr;
    ZGUI::Sprite* sprite = entity ? entity->getSprite() : nullptr;
    if (!def || !sprite) {
        return; // a kind without picture or animation has nothing to play
    }
    if (def->getAnimationDef()) {
        if (entity->getAnimationDef() != def->getAnimationDef()) {
            sprite->playAnimation(def->getAnimationDef(), nullptr);
        }
    } else {
        // With no idle animation to switch to, one left over from moving would otherwise stay on
        // the sprite.
        sprite->removeCurrentAnimation();
    }
}

void EntityController::playSlowMoveAnimation() {
    EntityDef* def = entity ? entity->getEntityDef() : nullptr;
    if (!def || !entity->getSprite() || !def->getMoveSlowAnimation()) {
        playIdleAnimation();
        return;
    }
    if (entity->getAnimationDef() != def->getMoveSlowAnimation()) {
        entity->getSprite()->playAnimation(def->getMoveSlowAnimation(), nullptr);
    }
}

void EntityController::playFastMoveAnimation() {
    EntityDef* def = entity ? entity->getEntityDef() : nullptr;
    if (!def || !entity->getSprite() || !def->getMoveFastAnimation()) {
        // The fallback runs one way, from fast to slow to idle, so it ends even for a kind without
        // animations.
        playSlowMoveAnimation();
        return;
    }
    if (entity->getAnimationDef() != def->getMoveFastAnimation()) {
        entity->getSprite()->playAnimation(def->getMoveFastAnimation(), nullptr);
    }
}
