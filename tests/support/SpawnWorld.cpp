/*
 * Sets up a small playable level and steps it without the window's own update. The constructor
 * sizes the window before the engine and its grid are made. Emitters are held here and entities by
 * the engine, and both are advanced by frames(), which run() calls with a rounded count. The frame
 * time is written to the timer's static fields, so it applies beyond this object.
 */
#include "SpawnWorld.h"

#include "Entity.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "EntityEmitter.h"
#include "GreyGoo.h"
#include "Timer.h"
#include "XmlDocument.h"
#include "XmlElement.h"

#include <cmath>

namespace goo_test {

namespace {

const char* const kKinds = R"(<entitydefs>
  <entitydef name="fish"/>
  <entitydef name="dart" directedtravel="true"/>
  <entitydef name="rock"/>
  <entitydef name="greygoo"/>
</entitydefs>)";

} // namespace

// Members are built in declaration order, so the content folder exists before the harness is
// pointed at it, and the toolkit is up before the window is made.
SpawnWorld::SpawnWorld()
    : harness_(1024, 768, content_.path()), window_(std::make_unique<GameWindow>()),
      defs_(EntityDefs::fromText(kKinds)) {
    window_->setLevelWidth(kWidth);
    window_->setLevelHeight(kHeight);
    engine_ = std::make_unique<EntityEngine>(window_.get());
    engine_->createPartionLayers(kWidth, kHeight);
    ZGUI::Timer::staticDeltaT = kFrameTime;
    ZGUI::Timer::staticDeltaTFloat = static_cast<float>(kFrameTime);
}

// The entities go before their emitters, which they tell when they go.
SpawnWorld::~SpawnWorld() {
    engine_.reset();
    emitters_.clear();
}

EntityEmitter* SpawnWorld::addEmitter(const std::string& xml) {
    ZGUI::XmlDocument document;
    document.loadString(xml);
    ZGUI::XmlElement root = document.getRoot();
    std::unique_ptr<EntityEmitter> emitter =
        EntityEmitter::createFromXML(false, root, engine_.get(), defs_.get(), &types_);
    // A null emitter is not stored, so frames() can call every element without a check.
    if (!emitter) {
        return nullptr;
    }
    emitters_.push_back(std::move(emitter));
    return emitters_.back().get();
}

Entity* SpawnWorld::addEntity(const std::string& kind, double x, double y, double area) {
    // The kind must be one of the names in kKinds, since the lookup result is used unchecked.
    std::unique_ptr<Entity> entity = defs_->getEntityDef(kind)->createNewEntity(window_.get());
    entity->setActualArea(area);
    entity->setDisplayArea(area);
    entity->setPos({x, y});
    Entity* made = entity.get();
    engine_->addEntity(std::move(entity));
    return made;
}

Entity* SpawnWorld::addGoo(double x, double y, double area) {
    auto goo = std::make_unique<GreyGoo>(defs_->getEntityDef("greygoo"), window_.get());
    goo->setPos({x, y});
    goo->setDisplayArea(area);
    goo->setActualArea(area);
    // The window gets a plain pointer; the engine becomes the owner two lines on.
    window_->setGreyGoo(goo.get());
    Entity* made = goo.get();
    engine_->addEntity(std::move(goo));
    return made;
}

void SpawnWorld::frames(int count) {
    for (int i = 0; i < count; ++i) {
        for (const auto& emitter : emitters_) {
            emitter->update();
        }
        engine_->update();
    }
}

void SpawnWorld::run(double seconds) {
    // Rounding matters because the quotient may fall just below a whole number; 0.25 s gives 15
    // frames.
    frames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

std::vector<Entity*> SpawnWorld::entitiesOf(const EntityEmitter* emitter) const {
    std::vector<Entity*> found;
    for (const auto& entity : engine_->getEntities()) {
        // Entities already marked for deletion may still be in the engine's list, so they are left
        // out.
        if (entity->getEmitter() == emitter && !entity->getDeleteMe()) {
            found.push_back(entity.get());
        }
    }
    return found;
}

} // namespace goo_test
