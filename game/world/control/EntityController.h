#pragma once

#include "AffectEntity.h"

#include <memory>
#include <vector>

class Entity;
class EntityEngine;
class GameWindow;

namespace ZGUI {
class DEvent;
class Window;
} // namespace ZGUI

// The base of every behaviour that moves an entity. It keeps what all behaviours share (the steered
// entity, a priority and an affect distance for normal and for "first" running, an update period,
// an acceleration, and the filters of whom it reacts to), throttles the periodic step and picks
// the entity's movement animation from its speed. The window, engine and entity are kept, not
// owned; the entity owns its controllers.
class EntityController {
public:
    // The controller types; the base is none of them.
    static constexpr int kNone = -1;
    static constexpr int kGreyGoo = 0;
    static constexpr int kMoveDirection = 1;
    static constexpr int kPathFollow = 2;
    static constexpr int kAttack = 3;
    static constexpr int kEvade = 4;
    static constexpr int kStayInLevel = 5;
    static constexpr int kLeaveLevel = 6;
    static constexpr int kStationary = 7;
    static constexpr int kAvoid = 8;

    // The game window should be the play screen; any other window is taken as none.
    EntityController(ZGUI::Window* window, EntityEngine* engine);
    virtual ~EntityController();
    EntityController(const EntityController&) = delete;
    EntityController& operator=(const EntityController&) = delete;

    virtual void setEntity(Entity* entity);
    virtual Entity* getEntity();
    // Also makes the next update run the periodic step at once.
    virtual void setUpdatePeriod(double period);
    virtual void setAccel(double accel);
    // Takes the filter.
    virtual void addAffectEntity(std::unique_ptr<AffectEntity> filter);
    virtual void addDontAffectEntity(std::unique_ptr<AffectEntity> filter);
    // Whether this behaviour reacts to other: some affect filter matches and no dont-affect one.
    virtual bool affectEntity(Entity* other);
    virtual bool isStationary();
    // The four setters ignore a negative value.
    virtual void setPriority(double priority);
    virtual void setFirstPriority(double priority);
    virtual void setAffectDist(double dist);
    virtual void setFirstAffectDist(double dist);
    virtual void setFirst(bool first);
    virtual bool isFirst();
    // The first-mode value while in first mode, else the normal one.
    virtual double getEffectivePriority();
    virtual double getEffectiveAffectDistance();
    // An entity this one targets goes away.
    virtual void targetDeleted(Entity* entity);
    virtual void touchEvent(ZGUI::DEvent& event);
    virtual void resetControls();
    // The periodic step, once per update period.
    virtual void updateSelf();
    // How much this behaviour wants to run this frame; 0 or less never runs.
    virtual double getPriority();
    // Steers (in subclasses) and picks the movement animation.
    virtual void doControl();

    int getControllerType() const { return controllerType; }
    EntityEngine* getEntityEngine() const { return entityEngine; }
    // Stores firstMode and runs the periodic step when its period has passed; a non-first
    // controller without a first priority sleeps through first mode.
    void update(bool firstMode);
    // The kind's idle, slow and fast animations on the entity's sprite, never restarting one that plays.
    void playIdleAnimation();
    void playSlowMoveAnimation();
    void playFastMoveAnimation();

    double getUpdatePeriod() const { return updatePeriod; }
    double getAccel() const { return accel; }
    double getAffectDist() const { return affectDist; }
    double getFirstAffectDist() const { return firstAffectDist; }
    bool getInFirstMode() const { return inFirstMode; }

protected:
    GameWindow* window;
    EntityEngine* entityEngine;
    Entity* entity = nullptr;
    int controllerType = kNone;
    double updatePeriod = 0;
    double timeSinceUpdate = 0;
    double accel = 0;
    double priority = 0;
    double firstPriority = 0;
    double affectDist = 0;
    double firstAffectDist = 0;
    bool first = false;
    bool inFirstMode = false;
    std::vector<std::unique_ptr<AffectEntity>> affectEntities;
    std::vector<std::unique_ptr<AffectEntity>> dontAffectEntities;
};
