/*
 * Puts a new entity at a fixed point, then on its path if one of its controllers follows a path
 * with a length above 0.
 */
#include "EmitterSpot.h"

#include "Entity.h"
#include "EntityController.h"
#include "XmlElement.h"

EmitterSpot::EmitterSpot(EntityEngine* engine, EntityDefs* defs, ControllerTypes* types)
    : EntityEmitter(engine, defs, types) {}

void EmitterSpot::readXML(bool timeAttack, ZGUI::XmlElement& element) {
    EntityEmitter::readXML(timeAttack, element);
    element.queryDoubleAttribute("posx", posX);
    element.queryDoubleAttribute("posy", posY);
}

void EmitterSpot::setPos(double x, double y) {
    posX = x;
    posY = y;
}

void EmitterSpot::emit() {
    std::vector<EntityController*> controllers;
    Entity* entity = createEntityAndController(controllers);
    if (!entity) {
        return;
    }
    entity->setPos({posX, posY});
    // A path follower starts on its path instead, where its description says.
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        // Slot i of controllers belongs to description i, empty slots included, so one index
        // serves both lists. With several path followers the last one decides the position.
        const ControllerVars& vars = *controllerVars[i];
        if (controllers[i] && vars.path && vars.path->getLength() > 0 &&
            controllers[i]->getControllerType() == EntityController::kPathFollow) {
            entity->setPos(vars.path->getPos(vars.initPathPos));
        }
    }
}

void EmitterSpot::draw(ZGUI::Window* window, SpriteToScreen* screen) {
    // The base call comes first because it makes or renews the preview that is fetched next.
    EntityEmitter::draw(window);
    Entity* preview = getPreviewEntity();
    if (preview) {
        preview->setPos({posX, posY});
        preview->draw(screen);
    }
}
