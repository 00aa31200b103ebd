#pragma once

#include "Vector2d.h"

#include <functional>

class Particle;
class ParticleEngine;

// What the special entity kinds share to give off particles from the play screen's pool.
class SpecialEffects {
public:
    // Takes up to `count` particles from the pool, has `fill` set each one and hands it back to
    // the active list; fewer when the pool runs dry, none without a pool.
    static void emit(ParticleEngine* pool, int count, const std::function<void(Particle&)>& fill);
    // A vector of that length at that angle (degrees): (length, 0) turned to the angle.
    static ZGUI::Vector2d polar(double length, double angle);
};
