/*
 * After the base step, each update asks the emit timer how many emissions are due and sprays soil
 * from both sides of the body, against its direction of travel.
 */
#include "EntitySoil.h"

#include "EmitTimer.h"
#include "Manager.h"
#include "Particle.h"
#include "SpecialEffects.h"
#include "ZGUIRandom.h"

EntitySoil::EntitySoil(EntityDef* def, ZGUI::Window* window)
    : Entity(def, window), emitTimer(SpecialEffects::randomTimer(10)) {}

EntitySoil::~EntitySoil() = default;

void EntitySoil::update() {
    Entity::update();
    ParticleEngine* pool = particlePool();
    if (ZGUI::Manager::slowDevice || beingEaten || deleteMe || !pool) {
        return;
    }
    const double s = ZGUI::randomDouble(0.8, 1.2);
    const double h = vel.getTheta();
    // Two sprays an emission, one off each side, leaving backwards slightly apart.
    int side = 0;
    SpecialEffects::emit(pool, emitTimer->update() * 2, [&](Particle& p) {
        // The alternation runs across the whole call, so pairs stay matched. With a heading of 0,
        // the first particle starts at -90 degrees and leaves at 195, the second starts at 90 and
        // leaves at 165.
        const double sign = side++ % 2 == 0 ? -1 : 1;
        p.cell = 5;
        p.pos = pos + SpecialEffects::polar(width * 0.6, h + sign * 90);
        p.vel = SpecialEffects::polar(60, h + 180 - sign * 15);
        p.angle = float(ZGUI::randomDouble(0, 360));
        p.r = float(effectR);
        p.g = float(effectG);
        p.b = float(effectB);
        p.a = 0.5f;
        p.size = float(s * 12);
        p.lifetime = 0.25f;
    });
}
