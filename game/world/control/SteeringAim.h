#pragma once

#include "Vector2d.h"

class Entity;

// The AI controllers' one way of steering: accelerate towards a point 1000 units away in the wanted
// direction, so that the point is never reached.
class SteeringAim {
public:
    // Along direction (any length); a zero direction gives no wanted way, so the entity keeps its
    // course. Nothing without an entity.
    static void aimAlong(Entity* entity, const ZGUI::Vector2d& direction, double maxSpeed, double accel);
    // At a heading in degrees (90 is up).
    static void aimAtHeading(Entity* entity, double heading, double maxSpeed, double accel);

    static constexpr double kAimDistance = 1000;
};
