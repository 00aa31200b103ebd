/*
 * Releases entities from just outside a randomly chosen level edge, heading inward. readXML opens
 * the edges that have a child element and stores the band along each. emit picks an open edge,
 * creates the entity, places it, aims it and its controllers, and finally discards it if it landed
 * too near the goo.
 */
#include "EmitterSide.h"

#include "ControllerMoveDirection.h"
#include "Entity.h"
#include "EntityDef.h"
#include "GameWindow.h"
#include "GreyGoo.h"
#include "XmlElement.h"
#include "ZGUIRandom.h"

#include <utility>

EmitterSide::EmitterSide(EntityEngine* engine, EntityDefs* defs, ControllerTypes* types)
    : EntityEmitter(engine, defs, types) {}

void EmitterSide::readXML(bool timeAttack, ZGUI::XmlElement& element) {
    EntityEmitter::readXML(timeAttack, element);
    // The order has to match the side constants, because the same index reaches edges, this table
    // and the headings in inwardHeading.
    static const char* const kNames[kSides] = {"left", "right", "top", "bottom"};
    for (int side = 0; side < kSides; ++side) {
        const ZGUI::XmlElement child = element.firstChild(kNames[side]);
        if (!child.isValid()) {
            continue;
        }
        double min = 0;
        double max = 0;
        child.queryDoubleAttribute("min", min);
        child.queryDoubleAttribute("max", max);
        if (min > max) {
            std::swap(min, max);
        }
        setBand(edges[side], min, max);
        edges[side].enabled = true;
    }
}

// Changes the band only. Whether the edge can be picked stays as it was, and unlike readXML the
// setters do not swap a reversed pair.
void EmitterSide::setBand(Edge& edge, double min, double max) {
    edge.min = min;
    edge.max = max;
}

void EmitterSide::setLeft(double min, double max) {
    setBand(edges[kLeft], min, max);
}
void EmitterSide::setRight(double min, double max) {
    setBand(edges[kRight], min, max);
}
void EmitterSide::setTop(double min, double max) {
    setBand(edges[kTop], min, max);
}
void EmitterSide::setBottom(double min, double max) {
    setBand(edges[kBottom], min, max);
}

double EmitterSide::inwardHeading(int side) {
    static const double kHeadings[kSides] = {0, 180, 270, 90};
    return kHeadings[side];
}

void EmitterSide::emit() {
    int enabled = 0;
    for (const Edge& edge : edges) {
        enabled += edge.enabled ? 1 : 0;
    }
    // Without this return the walk below would find no open edge to stop at and would run off the
    // array.
    if (enabled == 0) {
        return;
    }
    int rank = ZGUI::randomInt(0, enabled);
    int side = 0;
    // Closed edges are skipped without using up rank. With right and bottom open and rank 1, left
    // is skipped, right lowers rank to 0, top is skipped and bottom is chosen.
    while (!edges[side].enabled || rank-- > 0) {
        ++side;
    }
    std::vector<EntityController*> controllers;
    Entity* entity = createEntityAndController(controllers);
    if (!entity) {
        return;
    }
    place(*entity, side);
    const double heading = inwardHeading(side);
    EntityDef* def = entity->getEntityDef();
    if (def && (def->getDirectedTravel() || def->getMatchAngleToVel())) {
        entity->setAngle(heading);
    }
    setMoveDirections(controllers, heading);
    for (EntityController* controller : controllers) {
        if (controller && controller->getControllerType() == EntityController::kMoveDirection) {
            // Gives the entity its inward velocity at once, at the controller's speed. With
            // several such controllers the last one decides.
            ZGUI::Vector2d vel;
            vel.setPolar(static_cast<ControllerMoveDirection*>(controller)->getSpeed(), heading);
            entity->setVel(vel);
        }
    }
    // The distance depends on the random position, so the test can only follow placement; by then
    // the entity exists and is marked for deletion.
    if (tooCloseToGoo(*entity)) {
        entity->setDeleteMe();
    }
}

void EmitterSide::place(Entity& entity, int side) const {
    GameWindow* window = getGameWindow();
    const double left = window ? window->getLevelLeft() : 0;
    const double right = window ? window->getLevelRight() : 0;
    const double top = window ? window->getLevelTop() : 0;
    const double bottom = window ? window->getLevelBottom() : 0;
    // Offsetting by the radius leaves the entity just touching the edge from outside: radius 20 at
    // a left edge of 0 gives x -20.
    const double r = entity.getRadius();
    const double along = ZGUI::randomDouble(edges[side].min, edges[side].max);
    switch (side) {
    case kLeft:
        entity.setPos({left - r, along});
        break;
    case kRight:
        entity.setPos({right + r, along});
        break;
    case kTop:
        entity.setPos({along, top - r});
        break;
    default:
        entity.setPos({along, bottom + r});
        break;
    }
}

bool EmitterSide::tooCloseToGoo(Entity& entity) const {
    GameWindow* window = getGameWindow();
    Entity* goo = window ? window->getGreyGoo() : nullptr;
    if (!goo) {
        return false;
    }
    // Measured from rim to rim: centres 300 apart with radii 100 and 50 leave a gap of 150.
    // Overlapping circles give a negative gap.
    const double gap = (goo->getPos() - entity.getPos()).getR() - goo->getRadius() - entity.getRadius();
    return gap < kGooClearance;
}
