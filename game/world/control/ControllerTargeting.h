#pragma once

#include "EntityController.h"

#include "Vector2d.h"

// What the chasing, fleeing and avoiding behaviours share: one target, re-chosen every update
// period and recorded with the entity (so a deleted target clears itself here), and a top speed.
// The target is kept, not owned.
class ControllerTargeting : public EntityController {
public:
    ControllerTargeting(ZGUI::Window* window, EntityEngine* engine);
    ~ControllerTargeting() override;

    void targetDeleted(Entity* entity) override;
    // The effective priority while there is a target, else 0.
    double getPriority() override;

    void setSpeed(double speed) { this->speed = speed; }
    double getSpeed() const { return speed; }
    Entity* getTarget() const { return target; }

protected:
    // Makes found the target, moving the entity's target record when it changes.
    void chooseTarget(Entity* found);
    // The way from the entity to the target (zero without either).
    ZGUI::Vector2d towardsTarget() const;
    // Aims straight away from the target.
    void fleeTarget();

    Entity* target = nullptr;
    double speed = 0;
};
