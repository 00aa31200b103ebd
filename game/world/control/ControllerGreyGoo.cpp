/*
 * Turns the player's input into the velocity of the controlled entity. Touch events only store
 * pixels and finger movements; the control step later reads them, or polls the keys, sticks and
 * tilt, according to the effective control method. Tap, trackpad and key control build a force and
 * pass it through one shared steering step with friction, ratio control blends towards a target
 * velocity and keeps it to the level, and slide control sets the velocity outright.
 */
#include "ControllerGreyGoo.h"

#include "Cheats.h"
#include "DEvent.h"
#include "Entity.h"
#include "EntityEngine.h"
#include "GameWindow.h"
#include "IOSGameController.h"
#include "Input.h"
#include "LevelEdgePull.h"
#include "Manager.h"
#include "Options.h"
#include "SpriteToScreen.h"
#include "Timer.h"
#include "VirtualJoystick.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Toolkit key codes of the arrow keys.
constexpr int kKeyLeft = 0;
constexpr int kKeyUp = 1;
constexpr int kKeyDown = 2;
constexpr int kKeyRight = 3;
// Joystick axes run 0..65535; a push beyond this dead band counts.
constexpr int kAxisCentre = 32767;
constexpr int kAxisLow = 29766;
constexpr int kAxisHigh = 35768;
constexpr size_t kSlideQueueLength = 10;
constexpr double kRecentInputFor = 1.5;

// Works on its own copy, because the toolkit's bound changes its argument in place.
double clampValue(double value, double lo, double hi) {
    ZGUI::boundDouble(value, lo, hi);
    return value;
}

int effectiveMethod() {
    return Options::instance()->getEffectiveControlMethod();
}

// A joystick axis's push, as a fraction of full deflection; 0 inside the dead band.
double axisPush(int axis) {
    // The result is not rescaled at the dead band's edge: 35767 gives 0, while 35768 jumps to 3001
    // / 32767, about 0.09.
    return axis <= kAxisLow || axis >= kAxisHigh ? double(axis - kAxisCentre) / kAxisCentre : 0.0;
}

} // namespace

ControllerGreyGoo::ControllerGreyGoo(ZGUI::Window* window, EntityEngine* engine)
    : EntityController(window, engine) {
    controllerType = kGreyGoo;
    auto all = std::make_unique<AffectEntity>();
    all->setAll(true);
    addAffectEntity(std::move(all));
}

ControllerGreyGoo::~ControllerGreyGoo() = default;

void ControllerGreyGoo::targetDeleted(Entity* e) {
    // The entity is going away, so the pointer must be cleared here or the next chase step would
    // read a deleted object. The touch mode stays on chasing, which then only applies friction
    // until another touch.
    if (e == touchTarget) {
        touchTarget = nullptr;
        entityChaseActive = false;
    }
}

void ControllerGreyGoo::touchEvent(ZGUI::DEvent& event) {
    if (!window || event.type != ZGUI::EVENT_TOUCH) {
        return;
    }
    const ZGUI::Vector2d moved(double(event.touchX - event.prevX), double(event.touchY - event.prevY));
    switch (effectiveMethod()) {
    case Options::kTouch:
        if (event.phase == kBegan || event.phase == kMoved) {
            // While the finger is down, each control step handles the touch again, so a drag keeps
            // moving the goal.
            touchDown = releaseHandled = true;
        } else if (event.phase == kEnded) {
            // Clearing the second flag as well makes the next control step handle the touch once
            // more, with the pixel where the finger lifted.
            touchDown = releaseHandled = false;
        }
        touchPixel[0] = event.touchX;
        touchPixel[1] = event.touchY;
        break;
    case Options::kTrackpad:
        if (event.phase != kBegan) {
            trackpadAccum[0] += moved.getX();
            trackpadAccum[1] += moved.getY();
        }
        break;
    case Options::kSlide:
        // The slide method follows the finger's own movement.
        if (event.phase == kMoved) {
            slideQueue.push_back(moved);
        }
        break;
    default:
        break;
    }
}

// Marks the release as handled, so no stale touch pixel starts a new journey after the reset.
void ControllerGreyGoo::resetControls() {
    dropTouchTarget();
    pointTravelActive = false;
    entityChaseActive = false;
    touchDown = false;
    releaseHandled = true;
}

void ControllerGreyGoo::dropTouchTarget() {
    // The target was also registered with the entity, so it is removed there before the pointer is
    // forgotten.
    if (entity && touchTarget) {
        entity->removeTarget(touchTarget);
    }
    touchTarget = nullptr;
}

void ControllerGreyGoo::doControl() {
    if (entity) {
        const int method = effectiveMethod();
        switch (method) {
        case Options::kTouch:
            doControlTouch();
            break;
        case Options::kSlide:
            doControlSlide();
            break;
        case Options::kTrackpad:
            doControlTrackpad();
            break;
        case Options::kAccelerometer:
            doControlAccelerometer();
            break;
        case Options::kJoystick:
            doControlJoystick();
            break;
        case Options::kPhysicalJoystick:
            doControlPhysicalJoystick();
            break;
        default:
            // Methods without a case of their own, thrust among them, are steered by the keys.
            doControlKeys(method);
            break;
        }
    }
    // The base step runs even without an entity.
    EntityController::doControl();
}

double ControllerGreyGoo::growth(double a, double b) const {
    // A ramp over the entity's diameter, 0 at a and 1 from a + b on: growth(40, 110) is 0 at 40,
    // 0.5 at 95 and 1 from 150.
    return clampValue((entity->getDiameter() - a) / b, 0, 1);
}

void ControllerGreyGoo::steer(ZGUI::Vector2d force, double maxForce, double maxSpeed) {
    const double dt = ZGUI::Timer::staticDeltaT;
    force.boundR(0, maxForce);
    const ZGUI::Vector2d vel = entity->getVel();
    ZGUI::Vector2d cancel;
    // The threshold also keeps a zero force, which has no direction, away from the normalising.
    if (force.getR() > 100) {
        // The velocity across the force, negated: the goo turns into the push instead of drifting.
        ZGUI::Vector2d along = force;
        along.normalize();
        const double onto = vel.getX() * along.getX() + vel.getY() * along.getY();
        // With velocity (100, 50) and a push along x, the part along is 100 and the cancel is (0,
        // -50), so sideways drift fades at a rate of 1 per second.
        cancel = (vel - along * onto) * -1.0;
    }
    ZGUI::Vector2d v = vel + force * dt + cancel * dt;
    // The speed is bounded before the friction, so the friction still acts on an entity held at
    // top speed.
    v.boundR(0, maxSpeed);
    entity->setVel(v);
    applyFriction();
}

void ControllerGreyGoo::applyFriction() {
    // The rates are per second: with a step of 0.02 s the velocity loses 12 % after recent input
    // and 4 % otherwise.
    const double k = recentInput ? -6 : -2;
    ZGUI::Vector2d v = entity->getVel();
    v += v * (k * ZGUI::Timer::staticDeltaT);
    entity->setVel(v);
}

// --- Tap

bool ControllerGreyGoo::touchPixelToWorld() {
    SpriteCamera* camera = window ? window->getSpriteCamera() : nullptr;
    if (!camera) {
        return false;
    }
    Options* options = Options::instance();
    SpriteToScreen mapping;
    mapping.setToCamera(camera, 1, 1, 0, 0, options->getWidth(), options->getHeight());
    // The point is kept inside the level, so a tap beyond an edge sends the goo to that edge
    // rather than to a place it can't reach.
    touchWorld[0] = clampValue(mapping.screenToSpriteX(double(touchPixel[0])), window->getLevelLeft(),
                               window->getLevelRight());
    touchWorld[1] = clampValue(mapping.screenToSpriteY(double(touchPixel[1])), window->getLevelTop(),
                               window->getLevelBottom());
    return true;
}

void ControllerGreyGoo::handleTouch() {
    // Without a window or camera the touch is ignored. The code below relies on this check when it
    // uses the window.
    if (!touchPixelToWorld()) {
        return;
    }
    EntityEngine* engine = window->getEntityEngine();
    const double radius = ZGUI::Manager::isIPad ? 59.4 : 81.5;
    Entity* found = engine
                        ? engine->getClosestTouch(this, ZGUI::Vector2d(touchWorld[0], touchWorld[1]), radius)
                        : nullptr;
    if (found) {
        touchMode = 1;
        entityChaseActive = true;
        // A finger held on the same entity comes here each step, so only a change of target
        // touches the entity's target list.
        if (found != touchTarget) {
            dropTouchTarget();
            entity->addTarget(found);
            touchTarget = found;
        }
    } else {
        touchMode = 0;
        pointTravelActive = true;
        // The start moves along with the goo while the finger is held, so progress is measured
        // from the last handled touch.
        travelStart[0] = entity->getPos().getX();
        travelStart[1] = entity->getPos().getY();
    }
}

void ControllerGreyGoo::doControlTouch() {
    // True while the finger is down and for one step after it lifts.
    if (touchDown || !releaseHandled) {
        handleTouch();
        releaseHandled = true;
    }
    if (touchMode == 0) {
        doControlTouchPoint();
    } else {
        doControlTouchEntity();
    }
}

void ControllerGreyGoo::doControlTouchPoint() {
    const ZGUI::Vector2d point(touchWorld[0], touchWorld[1]);
    if (pointTravelActive) {
        const ZGUI::Vector2d start(travelStart[0], travelStart[1]);
        const ZGUI::Vector2d line = point - start;
        const ZGUI::Vector2d pos = entity->getPos();
        // A line shorter than 2 units ends the trip at once, which also keeps the division by its
        // length below away from zero.
        if (line.getR() < 2 || (point - pos).getR() < 2) {
            pointTravelActive = false;
        } else {
            // The goo's progress along the line, as its offset from the start turned onto it.
            const ZGUI::Vector2d offset = pos - start;
            const double progress = (offset.getX() * line.getX() + offset.getY() * line.getY()) / line.getR();
            // Passing the point counts as arriving, even off to one side: from (0, 0) to (100, 0),
            // a goo at (104, 30) has progress 104 and stops pulling instead of circling back.
            if (progress > line.getR()) {
                pointTravelActive = false;
            }
        }
    }
    // Keeps the stronger friction on after arrival too, so the goo brakes quickly at the point.
    recentInput = true;
    touchGoToPoint(point, pointTravelActive);
}

void ControllerGreyGoo::doControlTouchEntity() {
    if (entityChaseActive && touchTarget) {
        // A target being eaten or well outside the level is given up; from then on the goo only
        // slows down.
        if (touchTarget->getBeingEaten() || entityWayOffscreen(touchTarget)) {
            dropTouchTarget();
            touchGoToPoint(ZGUI::Vector2d(), false);
        } else {
            touchGoToPoint(touchTarget->getPos(), true);
        }
        return;
    }
    touchGoToPoint(ZGUI::Vector2d(), false);
}

bool ControllerGreyGoo::entityWayOffscreen(Entity* e) {
    // The margin comes from the larger of the two: radii of 20 and 40 give 60, so the target must
    // be more than 60 units beyond an edge. The window must exist, which holds because a touch
    // target is set only after the window was checked.
    const double m = std::max(1.5 * entity->getRadius(), 1.5 * e->getRadius());
    const ZGUI::Vector2d p = e->getPos();
    return p.getX() + m < window->getLevelLeft() || p.getX() - m > window->getLevelRight() ||
           p.getY() + m < window->getLevelTop() || p.getY() - m > window->getLevelBottom();
}

void ControllerGreyGoo::touchGoToPoint(const ZGUI::Vector2d& point, bool active) {
    if (!active) {
        applyFriction();
        return;
    }
    // The pull weakens within 20 units of the point.
    ZGUI::Vector2d dir = (point - entity->getPos()) * 0.05;
    // Further out the direction is cut to length 1 for the full pull; at 10 units its length is
    // 0.5, giving half.
    if (dir.getR() > 1) {
        dir.normalize();
    }
    // A small goo is pulled more gently: 3000 at diameter 40, 6500 at 95 and 10000 from 150 on.
    const ZGUI::Vector2d force = dir * (10000 * (0.7 * growth(40, 110) + 0.3));
    steer(force, 10000, 600 + 150 * growth(40, 260));
}

// --- Trackpad and slide

void ControllerGreyGoo::doControlTrackpad() {
    // Half of the stored movement is spent per step and half kept, which spreads a swipe over
    // several steps: 20 pixels give 10, 5, 2, 1 and then 0 after truncation, so forces of 2000,
    // 1000, 400, 200 and 0.
    trackpadStep[0] = trackpadAccum[0] * 0.5;
    trackpadStep[1] = trackpadAccum[1] * 0.5;
    const ZGUI::Vector2d force(std::trunc(trackpadStep[0]) * 200, std::trunc(trackpadStep[1]) * 200);
    const double maxForce = 6000 + 4000 * growth(40, 160);
    const double maxSpeed = 600 + 400 * growth(40, 160);
    timeSinceInput += ZGUI::Timer::staticDeltaT;
    if (timeSinceInput > kRecentInputFor) {
        recentInput = false;
    }
    steer(force, maxForce, maxSpeed);
    trackpadAccum[0] *= 0.5;
    trackpadAccum[1] *= 0.5;
}

void ControllerGreyGoo::doControlSlide() {
    const double dt = ZGUI::Timer::staticDeltaT;
    // The oldest movements are dropped first, so the goo can't lag far behind the finger.
    while (slideQueue.size() > kSlideQueueLength) {
        slideQueue.pop_front();
    }
    // The speed this step may use up: it grows by at most 1000 units per second each second and
    // stops at 600.
    double budget = std::min(entity->getVel().getR() + 1000 * dt, 600.0);
    ZGUI::Vector2d v;
    // The step time must be above zero because the movements are divided by it.
    while (budget > 0 && !slideQueue.empty() && dt > 0) {
        ZGUI::Vector2d& delta = slideQueue.front();
        const double speed = delta.getR() / dt;
        if (speed < budget) {
            v += delta / dt;
            budget -= speed;
            slideQueue.pop_front();
        } else {
            // Only part of this movement fits, and the rest stays at the front of the queue. From
            // rest with a step of 0.02 s the budget is 20; a movement of 1 unit needs speed 50, so
            // 0.4 of it is used and 0.6 waits.
            const double share = budget / speed;
            v += delta * (share / dt);
            delta *= 1 - share;
            break;
        }
    }
    // Replaces the old velocity without friction, so the goo stops at once when the queue is
    // empty.
    entity->setVel(v);
}

// --- Ratio steering: tilt, virtual joystick, game controller

void ControllerGreyGoo::doVirtualJoystickRatio(double rx, double ry) {
    ZGUI::Vector2d ratio(rx, ry);
    // Bounds the length rather than each axis, so a diagonal push is no faster than a straight
    // one.
    ratio.boundR(0, 1);
    ZGUI::Vector2d target = ratio * (400 + 300 * growth(40, 160));

    // Small edible entities close by pull the goo in, less as it grows.
    EntityEngine* engine = window ? window->getEntityEngine() : nullptr;
    const double d = entity->getDiameter();
    // The full 200 up to diameter 60, 100 at diameter 100 and nothing from 140 on.
    const double maxPull = 200 * clampValue(1 - (d - 60) / 80, 0, 1);
    if (engine && maxPull > 0) {
        const ZGUI::Vector2d pos = entity->getPos();
        std::vector<Entity*> near;
        engine->getEntitiesInRadius(pos, entity->getRadius() + 50, entity->getActualArea(), near);
        ZGUI::Vector2d pull;
        for (Entity* other : near) {
            if (other == entity) {
                continue;
            }
            ZGUI::Vector2d towards = other->getPos() - pos;
            // The distance between the two rims, not the centres. The pull is full up to a gap of
            // 10, half at 30 and zero from 50.
            const double gap = towards.getR() - entity->getRadius() - other->getRadius();
            towards.normalize();
            pull += towards * (maxPull * clampValue(1 - (gap - 10) / 40, 0, 1));
        }
        // The sum is bounded too, so a crowd of entities pulls no harder than a single one could.
        pull.boundR(0, maxPull);
        target += pull;
    }

    // Averaging with the previous step smooths the motion: from rest, a steady target of 400 gives
    // 200, 300, 350 and so on.
    target = target * 0.5 + previousVelocity * 0.5;
    entity->setVel(target);
    // Stored before the level limit is applied, so the smoothing carries on from the wanted
    // velocity and not from the one changed at an edge.
    previousVelocity = target;
    limitToLevelVel();
}

void ControllerGreyGoo::limitToLevelVel() {
    if (!window) {
        return;
    }
    // Works on copies of the position and velocity, one axis at a time, and writes both back. It
    // has to follow the setting of the new velocity, which it reads here.
    const double dt = ZGUI::Timer::staticDeltaT;
    double x = entity->getPos().getX();
    double y = entity->getPos().getY();
    double vx = entity->getVel().getX();
    double vy = entity->getVel().getY();
    LevelEdgePull::pullAxis(x, vx, entity->getWidth(), window->getLevelLeft(), window->getLevelRight(), dt);
    LevelEdgePull::pullAxis(y, vy, entity->getHeight(), window->getLevelTop(), window->getLevelBottom(), dt);
    entity->setPos(ZGUI::Vector2d(x, y));
    entity->setVel(ZGUI::Vector2d(vx, vy));
}

void ControllerGreyGoo::doControlAccelerometer() {
    const ZGUI::Input* input = ZGUI::Input::instance();
    Options* options = Options::instance();
    ZGUI::Vector2d u(input->accelX, input->accelZ);
    // Turns the reading by the calibration angle, so that the player's own resting tilt becomes
    // the neutral position.
    u.rotatePoint(90 - options->getTiltCalibrationAngle());
    double theta1 = u.getTheta();
    // The neutral angle is 180, right where the sign flips. Adding 360 turns -175 into 185, so
    // tilting across neutral gives a smooth change instead of a jump.
    if (theta1 < 0) {
        theta1 += 360;
    }
    const double theta2 = ZGUI::Vector2d(input->accelY, u.getX()).getTheta();
    // The degrees of tilt for a full ratio: 25 at a setting of 0.5, where a second angle of 102.5
    // gives a ratio of 0.5.
    const double full = 40 * options->getTiltSensitivity() + 5;
    doVirtualJoystickRatio((theta2 - 90) / full, (theta1 - 180) / full);
}

void ControllerGreyGoo::doControlJoystick() {
    VirtualJoystick* stick = window ? window->getVirtualJoystick() : nullptr;
    if (!stick) {
        // Still runs the ratio step with no push, so the goo slows smoothly and stays subject to
        // the nearby pull and the level limit.
        doVirtualJoystickRatio(0, 0);
        return;
    }
    doVirtualJoystickRatio(stick->getJoystickPosX(), stick->getJoystickPosY());
}

void ControllerGreyGoo::doControlPhysicalJoystick() {
    const IOSGameController* pad = IOSGameController::instance();
    ZGUI::Vector2d push(pad->getDPadXAxis(), pad->getDPadYAxis());
    const ZGUI::Vector2d stick(pad->getLeftJoystickXAxis(), pad->getLeftJoystickYAxis());
    // The stronger of the two inputs wins; they are not added.
    if (stick.getR() > push.getR()) {
        push = stick;
    }
    if (push.getR() > 0.05) {
        // The factor 1.02 lets a stick that stops a little short, from about 0.98, still reach
        // full ratio. The y axis is negated because y grows downwards in the level.
        doVirtualJoystickRatio(clampValue(1.02 * push.getX(), -1, 1), clampValue(-1.02 * push.getY(), -1, 1));
    } else {
        doVirtualJoystickRatio(0, 0);
    }
}

// --- Keys and thrust

void ControllerGreyGoo::noteInput(bool input) {
    // Input counts as recent until more than 1.5 seconds pass without any. The flag selects the
    // friction and, for the keys, the force cap.
    if (input) {
        recentInput = true;
        timeSinceInput = 0;
        return;
    }
    timeSinceInput += ZGUI::Timer::staticDeltaT;
    if (timeSinceInput > kRecentInputFor) {
        recentInput = false;
    }
}

void ControllerGreyGoo::doControlKeys(int method) {
    Options* options = Options::instance();
    const double sensitivity = options->getMouseSensitivity();
    ZGUI::Vector2d force;
    if (method == Options::kThrust) {
        // Pushed away from the reference point, harder the further out.
        const ZGUI::Vector2d pos = entity->getPos();
        // Truncation leaves a zone of 20 units around the reference point without thrust. At 90
        // units out the step is 4, which at sensitivity 0.5 becomes a force of 1000; the step
        // stops growing at 200 units.
        force = ZGUI::Vector2d(clampValue(std::trunc((pos.getX() - thrustRef[0]) * 0.05), -10, 10),
                               clampValue(std::trunc((pos.getY() - thrustRef[1]) * 0.05), -10, 10));
        force *= 200 * (1.5 * sensitivity + 0.5);
    }

    const bool superFast = Cheats::instance()->getSuperFast();
    // Reads the flag as the previous step left it, so the first step of a new key press still uses
    // the lower cap.
    const double f0 = (recentInput ? 18000 : 10000) * (superFast ? 2 : 1);
    const double f1 = superFast ? 10000 : 5000;
    const double maxSpeed = superFast ? 1200 : 600;
    const double t = clampValue(entity->getDiameter() / 300, -1, 1);
    // The cap falls with size: after recent input and without the cheat it is 11500 at diameter
    // 150 and 5000 from 300 on.
    const double forceCap = f0 - (f0 - f1) * t;
    const double f = (0.9 * sensitivity + 0.1) * forceCap * (0.7 * growth(40, 110) + 0.3);

    bool input = false;
    ZGUI::Input* keys = ZGUI::Input::instance();
    if (options->isJoystickOn()) {
        const double px = axisPush(keys->joyX(0));
        const double py = axisPush(keys->joyY(0));
        force += ZGUI::Vector2d(f * px, f * py);
        input = px != 0 || py != 0;
    }

    const bool left = keys->isDown(kKeyLeft);
    const bool up = keys->isDown(kKeyUp);
    const bool down = keys->isDown(kKeyDown);
    const bool right = keys->isDown(kKeyRight);
    // The share per axis that keeps a diagonal push at length f: 1000 gives about 707 on each
    // axis.
    const double g = std::sqrt(f * f / 2);
    ZGUI::Vector2d push;
    // Pairs are tested before single keys, or a diagonal would never be reached. With opposite
    // keys the first match wins: down beats up and left beats right.
    if (down && left) {
        push = {-g, g};
    } else if (left && up) {
        push = {-g, -g};
    } else if (up && right) {
        push = {g, -g};
    } else if (right && down) {
        push = {g, g};
    } else if (down) {
        push = {0, f};
    } else if (up) {
        push = {0, -f};
    } else if (left) {
        push = {-f, 0};
    } else if (right) {
        push = {f, 0};
    }
    force += push;
    input = input || left || up || down || right;
    // Must come before the steering, so that this step's friction already knows about the input.
    // Thrust on its own doesn't count as input.
    noteInput(input);
    // The cap applies to thrust, joystick and keys together, so combining them can't exceed it.
    steer(force, forceCap, maxSpeed);
}
