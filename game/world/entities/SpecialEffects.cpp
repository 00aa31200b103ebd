/*
 * Passes pooled particles through a caller's fill function and builds the vectors and randomized
 * timers that such emissions use.
 */
#include "SpecialEffects.h"

#include "EmitTimer.h"
#include "Particle.h"
#include "ParticleEngine.h"

void SpecialEffects::emit(ParticleEngine* pool, int count, const std::function<void(Particle&)>& fill) {
    if (!pool) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        Particle* particle = pool->popInactive();
        // The rest of the count is dropped when the pool is dry, not made up for later.
        if (!particle) {
            return;
        }
        fill(*particle);
        pool->pushActive(particle);
    }
}

ZGUI::Vector2d SpecialEffects::polar(double length, double angle) {
    ZGUI::Vector2d v(length, 0);
    v.setTheta(angle);
    return v;
}

std::unique_ptr<ZGUI::EmitTimer> SpecialEffects::randomTimer(double perSecond) {
    auto timer = std::make_unique<ZGUI::EmitTimer>(perSecond);
    timer->setRandomize(true);
    return timer;
}
