/*
 * Takes the entity's current velocity as heading and speed, adds two randomly drifting rates,
 * brings both results back into their bands and hands them to the steering. The rates carry over
 * between frames, so the path bends gradually instead of jittering. Reaching the end of a band
 * zeroes the rate concerned, and the drift starts afresh from there.
 */
#include "ControllerMoveDirection.h"

#include "Entity.h"
#include "SteeringAim.h"
#include "Timer.h"
#include "ZGUIAngles.h"
#include "ZGUIRandom.h"

#include <cmath>

namespace {

// Brings an angle into the range from 0 up to 360: for -30 the floor is -1, which gives 330.
double wrap360(double angle) {
    return angle - std::floor(angle / 360) * 360;
}

} // namespace

ControllerMoveDirection::ControllerMoveDirection(ZGUI::Window* window, EntityEngine* engine)
    : EntityController(window, engine) {
    controllerType = kMoveDirection;
    priority = 0.5;
    firstPriority = 0.5;
}

ControllerMoveDirection::~ControllerMoveDirection() = default;

void ControllerMoveDirection::setDirectionVariance(double variance) {
    directionVariance = std::fabs(variance);
}
void ControllerMoveDirection::setDirectionVaryAccel(double accel) {
    directionVaryAccel = std::fabs(accel);
}
void ControllerMoveDirection::setSpeed(double speed) {
    this->speed = std::fabs(speed);
}
void ControllerMoveDirection::setSpeedVariance(double variance) {
    // With a negative variance the lower bound in boundSpeed would lie above the upper one.
    speedVariance = std::fabs(variance);
}
void ControllerMoveDirection::setSpeedVaryAccel(double accel) {
    speedVaryAccel = std::fabs(accel);
}

double ControllerMoveDirection::getPriority() {
    return getEffectivePriority();
}

void ControllerMoveDirection::doControl() {
    if (entity) {
        const double dt = ZGUI::Timer::staticDeltaT;
        const ZGUI::Vector2d vel = entity->getVel();
        turnRate += ZGUI::randomDouble(-directionVaryAccel, directionVaryAccel) * dt;
        const double heading = boundHeading(vel.getTheta() + dt * turnRate);
        speedChangeRate += ZGUI::randomDouble(-speedVaryAccel, speedVaryAccel) * dt;
        const double topSpeed = boundSpeed(vel.getR() + dt * speedChangeRate);
        SteeringAim::aimAtHeading(entity, heading, topSpeed, accel);
    }
    EntityController::doControl();
}

double ControllerMoveDirection::boundHeading(double h) {
    if (ZGUI::angleIsBetweenAngles(h, direction, directionVariance)) {
        return h;
    }
    turnRate = 0;
    // The nearer edge wins: direction 90, variance 20 and heading 130 give the edges 70 and 110,
    // which are 60 and 20 degrees away, so 110 is returned.
    const double low = wrap360(direction - directionVariance);
    const double high = wrap360(direction + directionVariance);
    return std::fabs(ZGUI::angleDifference(low, h)) < std::fabs(ZGUI::angleDifference(high, h)) ? low : high;
}

double ControllerMoveDirection::boundSpeed(double s) {
    // With variance 0 one of the two tests is met by any speed, so the result is exactly the set
    // speed.
    if (s <= speed - speedVariance) {
        speedChangeRate = 0;
        return speed - speedVariance;
    }
    if (s >= speed + speedVariance) {
        speedChangeRate = 0;
        return speed + speedVariance;
    }
    return s;
}
