/*
 * Each update runs the base step, then asks the emit timer how many stars are due and fills them
 * in through a callback, scattered around the body and at rest.
 */
#include "EntityGalaxyGroup.h"

#include "EmitTimer.h"
#include "Particle.h"
#include "SpecialEffects.h"
#include "ZGUIRandom.h"

#include <algorithm>
#include <cmath>

EntityGalaxyGroup::EntityGalaxyGroup(EntityDef* def, ZGUI::Window* window)
    : Entity(def, window), emitTimer(SpecialEffects::randomTimer(3)) {}

EntityGalaxyGroup::~EntityGalaxyGroup() = default;

void EntityGalaxyGroup::update() {
    Entity::update();
    ParticleEngine* pool = particlePool();
    if (beingEaten || deleteMe || !pool) {
        return;
    }
    // The root turns area into a length and the clamp keeps a negative area from giving NaN. Area
    // 10000 gives f = 100, so sizes run from 20 to 80; one s is shared by all the stars of an
    // update.
    const double f = std::sqrt(std::max(getActualArea(), 0.0));
    const double s = ZGUI::randomDouble(0.5, 2);
    SpecialEffects::emit(pool, emitTimer->update(), [&](Particle& p) {
        p.cell = 3;
        p.pos =
            pos + SpecialEffects::polar(ZGUI::randomDouble(0.1, width * 0.4), ZGUI::randomDouble(0.1, 360));
        p.vel = ZGUI::Vector2d(0, 0);
        p.angle = float(ZGUI::randomDouble(0, 360));
        p.size = float(s * f * 0.4);
        p.r = float(effectR);
        p.g = float(effectG);
        p.b = float(effectB);
        p.a = float(effectA);
        p.lifetime = 1;
    });
}
