#pragma once

#include "Vector2d.h"

class ParticleEngine;

// One row of the particle table of eating, damage and deaths: how many particles of which cell
// of the "particles" map, with speeds, colours, sizes and lifetimes drawn from ranges (a range
// whose ends are equal is a fixed value). Each particle leaves the origin in a random direction
// within spread degrees of the given one, turned at random.
struct ParticleBurst {
    int count = 1;
    int cell = 0;
    double speedLo = 0, speedHi = 0;
    double spread = 180;
    double rLo = 1, rHi = 1, gLo = 1, gHi = 1, bLo = 1, bHi = 1, aLo = 1, aHi = 1;
    double sizeLo = 1, sizeHi = 1;
    double lifeLo = 1, lifeHi = 1;
    bool additive = false;

    // Sets every colour range to one colour.
    ParticleBurst& colour(double r, double g, double b, double a);
    // Takes the particles from the pool (none when there is no pool; a particle is skipped when
    // the pool is empty) and sets them off.
    void emit(ParticleEngine* pool, const ZGUI::Vector2d& origin, double direction = 0) const;
};
