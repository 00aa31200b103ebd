/*
 * Turns the passing of time into entities for a level. update advances the clocks and, by chance
 * or by schedule, calls the virtual emit, where a derived kind makes an entity through
 * createEntityAndController and places it. On that path the entity gets random values from the
 * bands filled by readXML, is counted in aliveCount, receives its controllers and passes to the
 * engine. emittedEntityDeleted lowers the count again, which makes room for further random
 * emissions under maxAlive.
 */
#include "EntityEmitter.h"

#include "ControllerMoveDirection.h"
#include "EatenDisplay.h"
#include "EmitterShot.h"
#include "EmitterSide.h"
#include "EmitterSpot.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "EntityEngine.h"
#include "GameWindow.h"
#include "Log.h"
#include "Timer.h"
#include "XmlElement.h"
#include "ZGUIRandom.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands in for a size worked out from maxArea when the kind grows by eating, since the area at
// release is then no upper limit.
constexpr int kGrowingNeededSize = 10000;

} // namespace

std::unique_ptr<EntityEmitter> EntityEmitter::createFromXML(bool timeAttack, ZGUI::XmlElement& element,
                                                            EntityEngine* engine, EntityDefs* defs,
                                                            ControllerTypes* types) {
    std::string type;
    element.queryStringAttribute("type", type);
    std::unique_ptr<EntityEmitter> emitter;
    if (type == "side") {
        emitter = std::make_unique<EmitterSide>(engine, defs, types);
    } else if (type == "spot") {
        emitter = std::make_unique<EmitterSpot>(engine, defs, types);
    } else if (type == "shot") {
        emitter = std::make_unique<EmitterShot>(engine, defs, types);
    } else {
        return nullptr;
    }
    // A virtual call on the finished object, so a derived kind reads its own attributes too. Made
    // from the base constructor it would not reach the override.
    emitter->readXML(timeAttack, element);
    return emitter;
}

EntityEmitter::EntityEmitter(EntityEngine* engine, EntityDefs* defs, ControllerTypes* types)
    : entityEngine(engine), entityDefs(defs), controllerTypes(types) {}

EntityEmitter::~EntityEmitter() = default;

void EntityEmitter::emit() {}

void EntityEmitter::readXML(bool timeAttack, ZGUI::XmlElement& element) {
    std::string defName;
    // A result other than 0 skips the lookup and keeps the present kind. An unknown name leaves
    // entityDef null, and createEntity then makes nothing.
    if (element.queryStringAttribute("entitydef", defName) == 0 && entityDefs) {
        entityDef = entityDefs->getEntityDef(defName);
        if (!entityDef) {
            eng::logLine(eng::LogPriority::Warn, "EntityEmitter", "unknown entitydef \"" + defName + "\"");
        }
    }
    // Starting from the present band lets a query that leaves its variable alone keep that end.
    // Both ends still pass through setEntitySize, so an untouched 0 to 0 becomes 100 to 100.
    double min = minArea;
    double max = maxArea;
    element.queryDoubleAttribute("minarea", min);
    element.queryDoubleAttribute("maxarea", max);
    setEntitySize(min, max);
    element.queryDoubleAttribute("slowanimspeed", slowAnimSpeed);
    element.queryDoubleAttribute("fastanimspeed", fastAnimSpeed);
    element.queryDoubleAttribute("angle", angle);
    element.queryDoubleAttribute("anglevariance", angleVariance);
    element.queryBoolAttribute("anglevelposorneg", angleVelPosOrNeg);
    element.queryDoubleAttribute("angularvel", angularVel);
    element.queryDoubleAttribute("angularvelvariance", angularVelVariance);
    element.queryIntAttribute("maxlive", maxAlive);
    element.queryDoubleAttribute("minemitperiod", minEmitPeriod);
    element.queryIntAttribute("shadowx", shadowX);
    element.queryIntAttribute("shadowy", shadowY);
    shadow = shadowX != 0 || shadowY != 0;
    element.queryDoubleAttribute("absdamage", absDamage);
    element.queryDoubleAttribute("fracdamage", fracDamage);
    element.queryBoolAttribute("special", special);

    element.resetIterateChildren();
    for (ZGUI::XmlElement child = element.iterateChildren(); child.isValid();
         child = element.iterateChildren()) {
        const std::string name = child.getName();
        if (name == "scheduledemit") {
            readScheduledEmits(child);
        } else if (name == "randomemit") {
            // Without a rate random emission is switched on with 0, which gives a chance of 0 per
            // frame and so no entities.
            double rate = 0;
            child.queryDoubleAttribute("rate", rate);
            setRandomEmit(rate);
        } else if (name == "controller") {
            // The order of the children is kept, because createControllers fills its slots in the
            // same order and callers match the two by index.
            auto vars = std::make_unique<ControllerVars>();
            vars->readXML(timeAttack, child, entityDefs);
            controllerVars.push_back(std::move(vars));
        }
    }
}

void EntityEmitter::readScheduledEmits(ZGUI::XmlElement& element) {
    scheduledEmit = true;
    element.forEachChild("emit", [this](ZGUI::XmlElement& emit) {
        ScheduledEmitVars vars;
        emit.queryDoubleAttribute("time", vars.time);
        emit.queryDoubleAttribute("pathpos", vars.pathPos);
        // Appended as read, without sorting; updateScheduledEmits looks at the front entry alone.
        scheduledEmits.push_back(vars);
    });
}

void EntityEmitter::setEntitySize(double min, double max) {
    if (min > max) {
        std::swap(min, max);
    }
    // Written as a negation so that a maximum that is not a number gets the default band too. For
    // example, -50 to 20 ends as 0 to 20, 30 to 10 as 10 to 30, and -5 to 0 as 100 to 100.
    if (!(max > 0)) {
        // An area of 0 gives a radius of 0, which breaks every distance rule of the entities.
        eng::logLine(eng::LogPriority::Warn, "EntityEmitter",
                     "area band has no maximum above 0; using " + std::to_string(int(kDefaultArea)));
        min = kDefaultArea;
        max = kDefaultArea;
    }
    minArea = std::max(min, 0.0);
    maxArea = max;
}

void EntityEmitter::setRandomEmit(double rate) {
    randomEmit = true;
    randomEmitRate = rate;
}

void EntityEmitter::emittedEntityDeleted() {
    // Balances the increment in createEntity, so it must run once per entity; an extra call would
    // let more than maxAlive live at once.
    --aliveCount;
}

void EntityEmitter::update() {
    const double dt = ZGUI::Timer::staticDeltaT;
    // This clock starts at 1000, so the first random emission does not have to wait for
    // minEmitPeriod unless that is longer still.
    timeSinceLastRandomEmit += dt;
    elapsedTime += dt;
    if (randomEmit) {
        updateRandomEmit(dt);
    }
    if (scheduledEmit) {
        updateScheduledEmits();
    }
}

void EntityEmitter::updateRandomEmit(double dt) {
    // The chance for this frame: a rate of 2 with a frame of 0.02 seconds gives 0.04, about two
    // emissions a second on average. One call emits at most once, however long the frame. The test
    // for a chance above 0 is needed because a random value of exactly 0 would otherwise pass at
    // rate 0.
    const double chance = randomEmitRate * dt;
    if (chance > 0 && ZGUI::randomDouble0to1() <= chance && timeSinceLastRandomEmit >= minEmitPeriod &&
        lessThanMaxEmitted()) {
        timeSinceLastRandomEmit = 0;
        emit();
    }
}

void EntityEmitter::updateScheduledEmits() {
    // Entries are expected in ascending time: an early one behind a late one waits for it.
    while (!scheduledEmits.empty() && scheduledEmits.front().time <= elapsedTime) {
        // Each entry that has come due is handled in the same frame, so a long frame can release
        // several entities. Neither maxAlive nor minEmitPeriod is consulted here.
        const double pathPos = scheduledEmits.front().pathPos;
        if (pathPos != 0) {
            // The position is written into the descriptions themselves, so it also holds for later
            // emissions, random ones included. After an entry with 0.5, one with 0 starts at 0.5
            // again.
            for (const auto& vars : controllerVars) {
                vars->initPathPos = pathPos;
            }
        }
        // Removed before emit runs, so the loop moves on even when no entity can be made.
        scheduledEmits.pop_front();
        emit();
    }
}

std::unique_ptr<Entity> EntityEmitter::createEntity() {
    if (!entityDef || !entityEngine) {
        return nullptr;
    }
    std::unique_ptr<Entity> entity = entityDef->createNewEntity(entityEngine->getWindow());
    // One random value serves both areas; two draws would make the actual and the displayed size
    // differ from the start.
    const double area = ZGUI::randomDouble(minArea, maxArea);
    entity->setActualArea(area);
    entity->setDisplayArea(area);
    entity->setSlowAnimSpeed(slowAnimSpeed);
    entity->setFastAnimSpeed(fastAnimSpeed);
    entity->setAbsDamage(absDamage);
    entity->setFracDamage(fracDamage);
    entity->setSpecial(special);
    entity->setAngle(ZGUI::randomDouble(angle - angleVariance, angle + angleVariance));
    double spin = ZGUI::randomDouble(angularVel - angularVelVariance, angularVel + angularVelVariance);
    // The sign is turned after the draw: a spin of 20 with a variance of 5 lies in 15 to 25 or in
    // -25 to -15, not between them.
    if (angleVelPosOrNeg && ZGUI::randomInt(0, 2) == 1) {
        spin = -spin;
    }
    entity->setAngularVel(spin);
    entity->setShadow(shadow, shadowX, shadowY);
    // The count goes up where the entity learns its emitter, because through that link it reports
    // its end and the count comes down.
    ++aliveCount;
    entity->setEmitter(this);
    return entity;
}

std::vector<EntityController*> EntityEmitter::createControllers(Entity* entity) {
    std::vector<EntityController*> slots;
    slots.reserve(controllerVars.size());
    for (const auto& vars : controllerVars) {
        // Needs an engine. createEntityAndController gets here only once createEntity has found
        // one.
        std::unique_ptr<EntityController> controller =
            vars->createController(entityEngine->getWindow(), entityEngine);
        // The plain pointer is taken before ownership moves to the entity, and a null is stored as
        // well, so that slot i stays with description i.
        slots.push_back(controller.get());
        if (controller) {
            entity->addController(std::move(controller));
        }
    }
    return slots;
}

Entity* EntityEmitter::createEntityAndController(std::vector<EntityController*>& controllers) {
    std::unique_ptr<Entity> entity = createEntity();
    if (!entity) {
        controllers.clear();
        return nullptr;
    }
    controllers = createControllers(entity.get());
    // Taken before the move, which empties the unique_ptr but leaves the object where it is. From
    // here on the pointer is good only while the engine keeps the entity.
    Entity* made = entity.get();
    entityEngine->addEntity(std::move(entity));
    return made;
}

void EntityEmitter::setMoveDirections(const std::vector<EntityController*>& controllers,
                                      double heading) const {
    for (EntityController* controller : controllers) {
        // The type test is what makes the static_cast below valid; empty slots are passed over.
        if (controller && controller->getControllerType() == EntityController::kMoveDirection) {
            static_cast<ControllerMoveDirection*>(controller)->setDirection(heading);
        }
    }
}

void EntityEmitter::setNeededImages() {
    if (!entityDef) {
        return;
    }
    int size = kGrowingNeededSize;
    if (!entityDef->getGrowEat()) {
        // With maxArea 5000, coverage 0.5 and aspect ratio 4 this is the root of 40000, so 200.
        size =
            static_cast<int>(std::sqrt(maxArea / entityDef->getAreaCoverage() * entityDef->getAspectRatio()));
    }
    // The eaten panel shows every kind too, at up to its largest display size.
    entityDef->setNeededImages(std::max(size, EatenDisplay::MAX_DISP_SIZE));
}

GameWindow* EntityEmitter::getGameWindow() const {
    // The cast gives null when the engine's window is not a GameWindow, so callers must test the
    // result.
    return entityEngine ? dynamic_cast<GameWindow*>(entityEngine->getWindow()) : nullptr;
}

void EntityEmitter::draw(ZGUI::Window* window) {
    if (!previewInEngine()) {
        std::vector<EntityController*> controllers;
        // The preview takes the ordinary route and therefore counts in aliveCount. Without a kind
        // it stays null, and the next draw tries again.
        previewEntity = createEntityAndController(controllers);
    }
    for (const auto& vars : controllerVars) {
        if (vars->path) {
            vars->path->draw(window);
        }
    }
}

bool EntityEmitter::previewInEngine() const {
    if (!previewEntity || !entityEngine) {
        return false;
    }
    // The engine may have removed it (after a second outside the level, say): then it is made anew.
    const auto& entities = entityEngine->getEntities();
    // Compares addresses without touching the preview, since the pointer may outlast the entity it
    // was taken from.
    return std::any_of(entities.begin(), entities.end(), [this](const std::unique_ptr<Entity>& entity) {
        return entity.get() == previewEntity;
    });
}
