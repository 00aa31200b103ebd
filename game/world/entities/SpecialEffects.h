#pragma once

#include "Vector2d.h"

#include <functional>
#include <memory>

class Particle;
class ParticleEngine;
namespace ZGUI {
class EmitTimer;
}

// What the special entity kinds share to give off particles from the play screen's pool.
class SpecialEffects {
public:
    // Takes up to `count` particles from the pool, has `fill` set each one and hands it back to
    // the active list; fewer when the pool runs dry, none without a pool.
    static void emit(ParticleEngine* pool, int count, const std::function<void(Particle&)>& fill);
    // A vector of that length at that angle (degrees): (length, 0) turned to the angle.
    static ZGUI::Vector2d polar(double length, double angle);
    // An emission counter of that rate with its random factor on, as the effects use.
    static std::unique_ptr<ZGUI::EmitTimer> randomTimer(double perSecond);
};
