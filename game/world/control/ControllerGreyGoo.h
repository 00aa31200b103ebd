#pragma once

#include "EntityController.h"
#include "Vector2d.h"

#include <cstdint>
#include <deque>

// The goo's steering: turns the player's input into the goo's velocity by the effective control
// method (tilt 0, tap 1, virtual joystick 2, game controller 3, trackpad 6, slide 5, keys and
// thrust otherwise). Touches are only recorded here; the steering runs in the goo's update.
// Controller type 0, priority 1, affecting every entity.
class ControllerGreyGoo : public EntityController {
public:
    // window: the play screen (kept, not owned); the engine is the play screen's, asked each frame.
    ControllerGreyGoo(ZGUI::Window* window, EntityEngine* engine);
    ~ControllerGreyGoo() override;

    // A chased entity that goes away is dropped.
    void targetDeleted(Entity* entity) override;
    // Tap: records the finger; trackpad: adds its movement; slide: queues it. Nothing without a
    // play screen.
    void touchEvent(ZGUI::DEvent& event) override;
    // Drops the chase and the travel; the finger counts as lifted and handled.
    void resetControls() override;
    void updateSelf() override {}
    double getPriority() override { return 1.0; }
    // The routine of the effective control method, then the movement animation.
    void doControl() override;

    // Pushes the goo towards point while active, else lets friction slow it.
    virtual void touchGoToPoint(const ZGUI::Vector2d& point, bool active);
    // True when e lies further outside the level than max(1.5 x goo radius, 1.5 x its radius).
    virtual bool entityWayOffscreen(Entity* e);
    virtual void doControlTouchEntity();
    virtual void doControlTouchPoint();
    virtual void doControlTouch();
    virtual void doControlSlide();
    virtual void doControlTrackpad();
    virtual void doControlAccelerometer();
    virtual void doControlJoystick();
    virtual void doControlPhysicalJoystick();
    // Eases the goo's box back inside the level and damps its speed out of it.
    virtual void limitToLevelVel();
    // Steers by a deflection (length clamped to 1), with a pull towards small edible entities.
    virtual void doVirtualJoystickRatio(double rx, double ry);

    // State, for the play screen's tests and the goo.
    Entity* getTouchTarget() const { return touchTarget; }
    int getTouchMode() const { return touchMode; }
    bool isPointTravelActive() const { return pointTravelActive; }
    bool isEntityChaseActive() const { return entityChaseActive; }
    ZGUI::Vector2d getTouchWorld() const { return {touchWorld[0], touchWorld[1]}; }
    bool isRecentInput() const { return recentInput; }

    // Touch phases of the toolkit's touch events.
    static constexpr long kBegan = 0;
    static constexpr long kMoved = 1;
    static constexpr long kEnded = 2;

private:
    // The shared step of tap, trackpad and keys: force a (capped at maxForce) with sideways
    // cancelling, the speed capped at maxSpeed, then friction.
    void steer(ZGUI::Vector2d force, double maxForce, double maxSpeed);
    void applyFriction();
    // clamp((d - a) / b, 0, 1) for the goo's diameter d.
    double growth(double a, double b) const;
    // The touch pixel in world units, clamped into the level; false without a camera.
    bool touchPixelToWorld();
    // The finger's touch: chase the edible entity near it, else travel to the point.
    void handleTouch();
    // The entity stops targeting the chased entity, which is forgotten.
    void dropTouchTarget();
    void doControlKeys(int method);
    // After a frame with (or without) key or stick input.
    void noteInput(bool input);

    bool recentInput = false;
    double timeSinceInput = 10000;
    double thrustRef[2] = {0, 0};
    std::deque<ZGUI::Vector2d> slideQueue;
    double trackpadStep[2] = {0, 0};
    double trackpadAccum[2] = {0, 0};
    int touchMode = 0;
    bool pointTravelActive = false;
    bool entityChaseActive = false;
    Entity* touchTarget = nullptr;
    double travelStart[2] = {0, 0};
    double touchWorld[2] = {0, 0};
    bool touchDown = false;
    bool releaseHandled = true;
    int64_t touchPixel[2] = {0, 0};
    ZGUI::Vector2d previousVelocity;
};
