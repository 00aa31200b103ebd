#pragma once

#include "ControllerVars.h"
#include "ScheduledEmitVars.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class ControllerTypes;
class Entity;
class EntityController;
class EntityDef;
class EntityDefs;
class EntityEngine;
class GameWindow;

namespace ZGUI {
class Window;
class XmlElement;
} // namespace ZGUI

// The source of a level's creatures: it makes entities of one kind with random size, angle and
// spin inside its bands, gives each the controllers of its descriptions in order, hands them to
// the entity engine and counts how many are alive. Kinds: EmitterSide (just outside chosen edges),
// EmitterSpot (a fixed point or a point of a path), EmitterShot (projectiles of attackers).
// The engine, the kinds and the controller types are kept, not owned; the entities belong to the
// engine, and each tells its emitter when it goes, so the emitter must outlive them.
class EntityEmitter {
public:
    // The level reader's entry: the emitter of an "emitter" element's "type" ("side", "spot" or
    // "shot"), having read the element; none for any other type.
    static std::unique_ptr<EntityEmitter> createFromXML(bool timeAttack, ZGUI::XmlElement& element,
                                                        EntityEngine* engine, EntityDefs* defs,
                                                        ControllerTypes* types);

    EntityEmitter(EntityEngine* engine, EntityDefs* defs, ControllerTypes* types);
    EntityEmitter(const EntityEmitter&) = delete;
    EntityEmitter& operator=(const EntityEmitter&) = delete;

    // One entity of this emitter, placed by the kind; nothing in the base.
    virtual void emit();
    virtual ~EntityEmitter();
    // Reads an "emitter" element's attributes and children. The flag is not used.
    virtual void readXML(bool timeAttack, ZGUI::XmlElement& element);
    // Random emission on, at rate emissions per second.
    virtual void setRandomEmit(double rate);
    // One of its entities was destroyed.
    virtual void emittedEntityDeleted();
    // Once per frame: the clocks, then random and scheduled emission.
    virtual void update();
    // Editor view: a preview entity (made once and given to the engine, again if the engine has
    // removed it) and every description's path.
    virtual void draw(ZGUI::Window* window);

    // A new entity of the kind with its size, damage, angle, spin and shadow, counted as alive;
    // none without a kind.
    std::unique_ptr<Entity> createEntity();
    // Gives the entity one controller per description, in order. The result has one slot per
    // description, holding its controller (owned by the entity), or none where the description
    // yields no controller.
    std::vector<EntityController*> createControllers(Entity* entity);
    // Both of the above, and the entity goes to the engine; the entity (owned by the engine), or
    // none without a kind. controllers gets the slots of createControllers.
    Entity* createEntityAndController(std::vector<EntityController*>& controllers);

    bool lessThanMaxEmitted() const { return aliveCount < maxAlive; }
    // Tells the kind the largest size at which its pictures will be drawn.
    void setNeededImages();

    int getShotEmitNum() const { return shotEmitNum; }
    bool isRandomEmit() const { return randomEmit; }
    double getMinArea() const { return minArea; }
    double getMaxArea() const { return maxArea; }
    int getScheduledEmitsLeft() const { return static_cast<int>(scheduledEmits.size()); }
    int getAliveCount() const { return aliveCount; }
    int getMaxAlive() const { return maxAlive; }
    // The kind (owned by the catalogue), or none.
    EntityDef* getEntityDef() const { return entityDef; }
    void setEntityDef(EntityDef* def) { entityDef = def; }
    // The area band: a minimum above the maximum is swapped, a negative minimum becomes 0, and a
    // band whose maximum is not above 0 is refused (logged) for the default band.
    void setEntitySize(double min, double max);
    const std::vector<std::unique_ptr<ControllerVars>>& getControllerVars() const { return controllerVars; }

    // Area of the band an emitter without a usable one gets.
    static constexpr double kDefaultArea = 100;

protected:
    // The play screen that the engine runs on, or none.
    GameWindow* getGameWindow() const;
    // Points every movedirection controller of the slots at the heading.
    void setMoveDirections(const std::vector<EntityController*>& controllers, double heading) const;
    // The preview entity (owned by the engine), or none; valid after draw.
    Entity* getPreviewEntity() const { return previewEntity; }

    EntityEngine* entityEngine;
    EntityDefs* entityDefs;
    ControllerTypes* controllerTypes;
    EntityDef* entityDef = nullptr;
    std::vector<std::unique_ptr<ControllerVars>> controllerVars;
    double minArea = 0;
    double maxArea = 0;
    double slowAnimSpeed = 5;
    double fastAnimSpeed = 75;
    double angle = 0;
    double angleVariance = 0;
    bool angleVelPosOrNeg = false;
    double angularVel = 0;
    double angularVelVariance = 0;
    bool shadow = false;
    int shadowX = 0;
    int shadowY = 0;
    double absDamage = 0;
    double fracDamage = 0;
    bool special = false;
    int aliveCount = 0;
    int maxAlive = 200;
    bool randomEmit = false;
    double randomEmitRate = 0;
    double minEmitPeriod = 0;
    double timeSinceLastRandomEmit = 1000;
    double elapsedTime = 0;
    bool scheduledEmit = false;
    std::deque<ScheduledEmitVars> scheduledEmits;
    int shotEmitNum = -1;
    Entity* previewEntity = nullptr;

private:
    void readScheduledEmits(ZGUI::XmlElement& element);
    // Whether the preview entity is still one of the engine's.
    bool previewInEngine() const;
    void updateRandomEmit(double dt);
    void updateScheduledEmits();
};
