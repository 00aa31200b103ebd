/*
 * Makes one projectile on request, placed and aimed by the caller, through the creation steps
 * shared with the other emitters.
 */
#include "EmitterShot.h"

#include "Entity.h"
#include "XmlElement.h"

EmitterShot::EmitterShot(EntityEngine* engine, EntityDefs* defs, ControllerTypes* types)
    : EntityEmitter(engine, defs, types) {}

void EmitterShot::readXML(bool timeAttack, ZGUI::XmlElement& element) {
    EntityEmitter::readXML(timeAttack, element);
    element.queryIntAttribute("shotemitnum", shotEmitNum);
}

void EmitterShot::emit(ZGUI::Vector2d position, double angle) {
    // The limit is tested before anything is created, so a refused shot leaves nothing to undo.
    if (!lessThanMaxEmitted()) {
        return;
    }
    std::vector<EntityController*> controllers;
    Entity* entity = createEntityAndController(controllers);
    if (!entity) {
        return;
    }
    entity->setPos(position);
    setMoveDirections(controllers, angle);
}
