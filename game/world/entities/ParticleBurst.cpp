/*
 * Turns the ranges of a burst into moving particles, each taken from the pool, given its own
 * random draw of every range and handed back as active.
 */
#include "ParticleBurst.h"

#include "Particle.h"
#include "ParticleEngine.h"
#include "ZGUIRandom.h"

// Returns the burst itself so that further calls can be chained.
ParticleBurst& ParticleBurst::colour(double r, double g, double b, double a)
{
    rLo = rHi = r;
    gLo = gHi = g;
    bLo = bHi = b;
    aLo = aHi = a;
    return *this;
}

void ParticleBurst::emit(ParticleEngine* pool, const ZGUI::Vector2d& origin, double direction) const
{
    if (!pool)
        return;
    for (int i = 0; i < count; ++i) {
        // The first failed take ends the burst: a count of 10 with 4 free particles sets off 4.
        Particle* particle = pool->popInactive();
        if (!particle)
            return;
        particle->cell = cell;
        particle->pos = origin;
        // With the default spread of 180 the whole circle is open, whatever the direction.
        particle->vel.setPolar(ZGUI::randomDouble(speedLo, speedHi), ZGUI::randomAngle(direction, spread));
        particle->angle = float(ZGUI::randomDouble(0, 360));
        particle->r = float(ZGUI::randomDouble(rLo, rHi));
        particle->g = float(ZGUI::randomDouble(gLo, gHi));
        particle->b = float(ZGUI::randomDouble(bLo, bHi));
        particle->a = float(ZGUI::randomDouble(aLo, aHi));
        particle->size = float(ZGUI::randomDouble(sizeLo, sizeHi));
        particle->lifetime = float(ZGUI::randomDouble(lifeLo, lifeHi));
        particle->additive = additive;
        pool->pushActive(particle);
    }
}
