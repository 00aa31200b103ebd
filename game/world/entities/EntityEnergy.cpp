/*
 * Runs the normal entity update and then emits short-lived particles around the entity, scaled by
 * its actual area and carried along with its velocity. The timer advances only when emission is
 * reached, so it stands still while the entity is being eaten.
 */
#include "EntityEnergy.h"

#include "EmitTimer.h"
#include "Particle.h"
#include "SpecialEffects.h"
#include "ZGUIRandom.h"

#include <algorithm>
#include <cmath>

EntityEnergy::EntityEnergy(EntityDef* def, ZGUI::Window* window)
    : Entity(def, window), emitTimer(SpecialEffects::randomTimer(5)) {}

EntityEnergy::~EntityEnergy() = default;

void EntityEnergy::update() {
    Entity::update();
    ParticleEngine* pool = particlePool();
    if (beingEaten || deleteMe || !pool) {
        return;
    }
    // Side of a square of the same area; max keeps a negative area from giving NaN. Area 4 gives
    // 2, hence speeds from 0.8 to 4.
    const double f = std::sqrt(std::max(getActualArea(), 0.0));
    const double s = ZGUI::randomDouble(0.5, 2);
    SpecialEffects::emit(pool, emitTimer->update(), [&](Particle& p) {
        p.cell = 0;
        p.pos =
            pos + SpecialEffects::polar(ZGUI::randomDouble(0.1, width * 0.35), ZGUI::randomDouble(0.1, 360));
        p.vel =
            SpecialEffects::polar(ZGUI::randomDouble(f * 2 * 0.2, f * 2), ZGUI::randomDouble(0, 360)) + vel;
        p.r = p.g = p.b = p.a = 1;
        p.size = float(s * f * 0.2);
        p.angle = float(ZGUI::randomDouble(0, 360));
        p.lifetime = 0.25f;
    });
}
