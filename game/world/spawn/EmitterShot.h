#pragma once

#include "EntityEmitter.h"

#include "Vector2d.h"

// Releases projectiles for the attackers whose shot number matches its own; random and scheduled
// emission make nothing.
class EmitterShot : public EntityEmitter {
public:
    EmitterShot(EntityEngine* engine, EntityDefs* defs, ControllerTypes* types);

    using EntityEmitter::emit;
    // One projectile at the position, its movedirection controllers heading at angle; nothing once
    // maximum alive of its projectiles are alive (a projectile that shoots would multiply).
    void emit(ZGUI::Vector2d position, double angle);
    // Also "shotemitnum".
    void readXML(bool timeAttack, ZGUI::XmlElement& element) override;
};
