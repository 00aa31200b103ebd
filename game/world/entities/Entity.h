#pragma once

#include "Vector2d.h"

#include <memory>
#include <vector>

class EntityController;
class EntityDef;
class EntityEmitter;
class GameWindow;
class ParticleEngine;
class SoundEffect;
class SoundEffectLoop;
class SpriteToScreen;

namespace ZGUI {
class AnimationDef;
class Shape;
class Sprite;
class Window;
} // namespace ZGUI

// A creature or object of a level, made from one kind (EntityDef) and owned by the entity engine.
// Area is size: the actual area is the size every rule compares, the display area the size drawn
// (eased towards a target each frame), and the initial area the first actual area it was given.
// Width, height, diameter, radius and the bigger dimension follow the display area. The play screen
// is kept as a window pointer, not owned.
class Entity {
public:
    // A reference to a targeted entity, counted: a target added twice is removed twice.
    struct TargetRecord {
        Entity* entity;
        int count;
    };

    // An entity of the kind (kept, not owned): its sprite, travel and turning flags, colours and
    // copies of the kind's shapes. It has no area until its creator sets one.
    Entity(EntityDef* def, ZGUI::Window* window);
    // An entity without a kind.
    explicit Entity(ZGUI::Window* window);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // The push-out used by bounce and slide; true when moved clear, the push direction in angle.
    virtual bool correctIntersection(Entity* other, double& angle);
    virtual void emitNonGooEatenParticles();
    virtual void emitDamageParticles(Entity* attacker, double amount);
    // The colour of damage particles: the effect colour.
    virtual void getDamageParticleColour(double& r, double& g, double& b, double& a);
    // 0.4 for an actual area of 400 or less, rising to 1 at 15625 and above.
    virtual float getSoundSizeMultiplier();
    virtual void playDamageSound();
    virtual void playEatenSound();
    // Slows a speed above 1.01 x max by 5 x speed per second, never below max; true when it did.
    virtual bool limitMaxSpeedSmooth(double max);
    // The sprite's blit colour becomes the kind's r, g, b, a.
    virtual void setNormalBlitColour();
    // Deletes the sprite, controllers and shapes and stops the loop voices; other entities' lists
    // are left alone (setDeleteMe has unlinked it).
    virtual ~Entity();
    // Every field to its initial value.
    virtual void init(ZGUI::Window* window);
    // Takes the sprite, deleting the old one.
    virtual void setSprite(std::unique_ptr<ZGUI::Sprite> sprite);
    // The sprite (owned by the entity), or none.
    virtual ZGUI::Sprite* getSprite();
    virtual void setShadow(bool on, int x, int y);
    // Takes the controller and tells it its entity; a "first" controller becomes active at once.
    virtual void addController(std::unique_ptr<EntityController> controller);
    // Controller i (owned by the entity); i must be below getNumControllers().
    virtual EntityController* getController(int i);
    virtual void setPos(const ZGUI::Vector2d& pos);
    virtual ZGUI::Vector2d getPos();
    virtual void setAngle(double angle);
    virtual double getAngle();
    virtual void setVel(const ZGUI::Vector2d& vel);
    virtual ZGUI::Vector2d getVel();
    virtual double getAngularVel();
    virtual void setAngularVel(double angularVel);
    virtual void setSlowAnimSpeed(double speed);
    virtual double getSlowAnimSpeed();
    virtual void setFastAnimSpeed(double speed);
    virtual double getFastAnimSpeed();
    virtual void setAbsDamage(double damage);
    virtual void setFracDamage(double damage);
    virtual bool getDirectedTravel();
    virtual void setDirectedTravel(bool on);
    virtual bool getNewtonTravel();
    virtual void setNewtonTravel(bool on);
    virtual bool getMatchAngleToVel();
    virtual void setMatchAngleToVel(bool on);
    // Also the initial area while that is still negative.
    virtual void setActualArea(double area);
    // Recomputes the size model and the sprite's width.
    virtual void setDisplayArea(double area);
    virtual void setAspectRatio(double ratio);
    virtual void setAreaCoverage(double coverage);
    virtual double getActualArea();
    virtual double getDisplayArea();
    virtual double getInitialArea();
    virtual double getWidth();
    virtual double getHeight();
    virtual double getDiameter();
    virtual double getRadius();
    virtual void setBiggerDim(double dim);
    virtual double getBiggerDim();
    virtual double getLivedFor();
    virtual bool getFirstFrameAlive();
    // With exactly one controller its answer; true without controllers, false with several.
    virtual bool isStationary();
    // The centres lie no further apart than the two radii.
    virtual bool checkRoughIntersection(Entity* other);
    // Any shape of this one touches any shape of the other; never while either is swallowed or
    // flagged, nor for an entity without shapes.
    virtual bool checkIntersection(Entity* other);
    // Applies the kind's reaction to meeting other.
    virtual void collisionReaction(Entity* other);
    // False only when the circle round pos lies wholly outside the level.
    virtual bool inLevelBounds();
    // Counts the time spent wholly outside the level; past 1 s the entity is flagged.
    virtual void updateOutOfBounds();
    virtual void eatEntity(Entity* victim);
    virtual void damageEntity(Entity* victim);
    virtual void destroySelf();
    virtual void bounce(Entity* other);
    virtual void slide(Entity* other);
    virtual void takeDamage(Entity* attacker);
    // One frame: lifetime, controller choice, bounds, display easing, swallow, wobble, motion and
    // turning, loop sounds, animation and collision shapes.
    virtual void update();
    // The entities it is swallowing draw themselves.
    virtual void drawEatees(SpriteToScreen* screen);
    // Its eatees, then its sprite when on screen (nothing without a sprite).
    virtual void draw(SpriteToScreen* screen);

    int getNumControllers() const { return int(controllers.size()); }
    // The controller chosen this frame (owned by the entity), or none.
    EntityController* getActiveController() const { return activeController; }
    bool getFirstControllerActive() const { return firstControllerActive; }
    // The kind (not owned), or none.
    EntityDef* getEntityDef() const { return def; }
    double getEffectR() const { return effectR; }
    double getEffectG() const { return effectG; }
    double getEffectB() const { return effectB; }
    double getEffectA() const { return effectA; }
    bool getBeingEaten() const { return beingEaten; }
    bool getDeleteMe() const { return deleteMe; }
    Entity* getEater() const { return eater; }
    double getOutOfBoundsFor() const { return outOfBoundsFor; }
    void setSpecial(bool on) { special = on; }
    bool isSpecial() const { return special; }
    // The emitter that made it (not owned), told when the entity is flagged.
    void setEmitter(EntityEmitter* emitter) { this->emitter = emitter; }
    EntityEmitter* getEmitter() const { return emitter; }
    void setUpdatePhysicsThisFrame(bool on) { updatePhysicsThisFrame = on; }
    void setCollisionPosReactionThisFrame(bool on) { collisionPosReactionThisFrame = on; }
    bool getCollisionPosReactionThisFrame() const { return collisionPosReactionThisFrame; }
    int getReactShape() const { return reactShape; }
    bool getGooReactionOnly() const { return gooReactionOnly; }
    double getGooSizeThreshold1() const { return gooSizeThreshold1; }
    double getGooSizeThreshold2() const { return gooSizeThreshold2; }
    double getGooSizeThreshold3() const { return gooSizeThreshold3; }
    // The collision shapes in world form as of the last refresh (owned by the entity).
    const std::vector<std::unique_ptr<ZGUI::Shape>>& getShapes() const { return shapes; }
    const std::vector<Entity*>& getEatees() const { return eatees; }
    const std::vector<TargetRecord>& getTargets() const { return targets; }
    const std::vector<Entity*>& getTargeters() const { return targeters; }
    double getTimeSinceDamage() const { return timeSinceDamage; }
    double getTimeSinceGrow() const { return timeSinceGrow; }
    double getHeldDisplayTarget() const { return heldDisplayTarget; }
    bool isTurning() const { return turning; }
    double getTurnTarget() const { return turnTarget; }
    double getMaxAngularVel() const { return maxAngularVel; }

    // out = (point - pos) / biggerDim.
    void spriteToShapeCoord(const ZGUI::Vector2d& point, ZGUI::Vector2d& out) const;
    // Every shape takes pos, biggerDim and angle and computes its world form.
    void updateIntersectionShapes();
    // The steering primitive: accelerates towards target by accel, the speed capped at maxSpeed.
    void goToPos(const ZGUI::Vector2d& target, double maxSpeed, double accel);
    // Starts a smooth turn towards angle.
    void turnToAngle(double angle, double accel, double maxAngVel);
    // Pulls the position (not the velocity) towards p, faster the nearer it is.
    void forceTowardsPoint(const ZGUI::Vector2d& p);
    // Frames the play screen's world rectangle round the entity, one world unit per pixel.
    void centerCameraOnMe();

    // Targets: a counted record for each entity this one targets; none is ignored.
    void addTarget(Entity* e);
    void removeTarget(Entity* e);
    // e goes away: its record goes whatever its count, and every controller is told.
    void targetDeleted(Entity* e);
    void addTargeter(Entity* e);
    void removeTargeter(Entity* e);
    void removeEatee(Entity* e);
    void removeEater() { eater = nullptr; }

    // Unlinks it from its eater, emitter, eatees, targets and targeters, then flags it.
    void setDeleteMe();
    // Swallowing by eater begins.
    void setBeingEaten(Entity* eater);
    // The effect its kind's reactions choose for meeting other, not applied.
    int getCollisionEffect(Entity* other);

    // Whether the sprite's animation has finished (false without one).
    bool animationDone() const;
    // The sprite's playing animation definition, or none.
    ZGUI::AnimationDef* getAnimationDef() const;

    // 0..1 by the distance to the goo times the size multiplier, and -1..1 by the side it is on.
    void getVolumePan(float& volume, float& pan);
    // The sound system's notice that a loop voice ended.
    void loopSoundStopped(SoundEffectLoop* loop);
    void stopLoopSound();
    void stopFirstLoopSound();
    // The voices held in the kind's loop and first loop; -1 for none.
    int getLoopSoundHandle() const { return loopSoundHandle; }
    void setLoopSoundHandle(int voice) { loopSoundHandle = voice; }
    int getFirstLoopSoundHandle() const { return firstLoopSoundHandle; }
    void setFirstLoopSoundHandle(int voice) { firstLoopSoundHandle = voice; }

    // The glow of the goo's helper arrow pointing at this entity, 0..1, for this frame.
    void setHelperArrowAtUs(double glow);

    // Swing speed of the wobble, degrees per second per second, and its damping per second.
    static constexpr double kWobbleAccel = 60;
    static constexpr double kWobbleDamping = 2;

protected:
    // The play screen, or none when the window is not one.
    GameWindow* getGameWindow() const { return gameWindow; }
    // The frame step of the loop voices (update step 11).
    void updateLoopSounds();

    ZGUI::Window* window = nullptr;
    std::unique_ptr<ZGUI::Sprite> sprite;
    std::vector<std::unique_ptr<EntityController>> controllers;
    EntityController* activeController = nullptr;
    EntityDef* def = nullptr;
    ZGUI::Vector2d pos;
    ZGUI::Vector2d vel;
    double angle = 0;
    double angularVel = 0;
    double maxAngularVel = 360;
    bool smoothTurn = false;
    int reactShape = 0;
    double slowAnimSpeed = 0, fastAnimSpeed = 0;
    bool wobbleDir = false;
    double absDamage = 0, fracDamage = 0;
    bool updatePhysicsThisFrame = true;
    bool collisionPosReactionThisFrame = true;
    bool turning = false;
    double turnAccel = 1;
    double turnTarget = 0;
    bool directedTravel = false, newtonTravel = false, moveToTurn = false, matchAngleToVel = false;
    double turnRadius = 1, moveToTurnExtra = 0;
    double effectR = 1, effectG = 1, effectB = 1, effectA = 1;
    bool shadow = false;
    int shadowX = 0, shadowY = 0;
    bool arrowGlowSet = false;
    double arrowGlow = 0;
    double actualArea = 0, displayArea = 0, initialArea = -1;
    double heldDisplayTarget = 0;
    double timeSinceGrow = 1000;
    double aspectRatio = 0, areaCoverage = 0, width = 0, height = 0, biggerDim = 0, diameter = 0, radius = 0;
    std::vector<std::unique_ptr<ZGUI::Shape>> shapes;
    double gooSizeThreshold1 = 0, gooSizeThreshold2 = 0, gooSizeThreshold3 = 10;
    bool beingEaten = false, deleteMe = false;
    Entity* eater = nullptr;
    double beingEatenTime = 0;
    bool eatenParticlesDone = false;
    ZGUI::Vector2d offsetFromEater;
    double areaWhenEaten = 10;
    std::vector<Entity*> eatees;
    std::vector<TargetRecord> targets;
    std::vector<Entity*> targeters;
    EntityEmitter* emitter = nullptr;
    double outOfBoundsFor = 0;
    double timeSinceDamage = 100;
    double livedFor = 0;
    bool firstFrameAlive = true;
    bool firstControllerActive = false;
    int loopSoundHandle = -1, firstLoopSoundHandle = -1;
    bool special = false;
    bool gooReactionOnly = false;

    // The play screen's particle pool, or none.
    ParticleEngine* particlePool() const;

private:
    GameWindow* gameWindow = nullptr;

    void chooseController();
    void easeDisplayArea(double dt);
    void updateSwallow(double dt);
    void updateWobble(double dt);
    void updateMotion(double dt);
    void stepSmoothTurn(double dt);
    void stepPlainTurn(double dt);
    // Plays a sound (none plays nothing) at this entity's volume and pan.
    void playSound(SoundEffect* sound);
    // Whether e is the play screen's goo.
    bool isTheGoo(const Entity* e) const;
};
