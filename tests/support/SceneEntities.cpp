/*
 * Keeps a circle scene and a set of engine entities in step, pairing them by index: entities[i]
 * belongs to circle i. The constructor builds the pairs, place() copies positions from scene to
 * entities, and follow() copies motion back.
 */
#include "SceneEntities.h"

#include "CircleScene.h"
#include "Entity.h"
#include "EntityDef.h"
#include "EntityEngine.h"

namespace goo_test {

SceneEntities::SceneEntities(CircleScene& scene, EntityDef* kind, EntityEngine& engine) : scene(scene)
{
    for (int i = 0; i < scene.size(); ++i) {
        // With radius 10 the area is 200: a square of side 14.14, whose half diagonal is 10 again.
        std::unique_ptr<Entity> entity = kind->createNewEntity(engine.getWindow());
        // a square kind's radius is half its diagonal: area 2 r^2
        const double area = 2 * scene.getRadius(i) * scene.getRadius(i);
        entity->setActualArea(area);
        entity->setDisplayArea(area);
        entity->setPos({scene.getX(i), scene.getY(i)});
        entity->setVel({scene.getVelX(i), scene.getVelY(i)});
        scene.setRadius(i, entity->getRadius());
        // The plain pointer is taken before the move hands ownership to the engine.
        entities.push_back(entity.get());
        engine.addEntity(std::move(entity));
    }
}

void SceneEntities::place()
{
    for (int i = 0; i < scene.size(); ++i)
        entities[i]->setPos({scene.getX(i), scene.getY(i)});
}

void SceneEntities::follow()
{
    for (int i = 0; i < scene.size(); ++i) {
        const ZGUI::Vector2d pos = entities[i]->getPos(), vel = entities[i]->getVel();
        scene.setPos(i, pos.getX(), pos.getY());
        scene.setVel(i, vel.getX(), vel.getY());
        scene.bounceOffWalls(i);
        // The wall bounce may have turned the circle's velocity, so the entity takes it back.
        entities[i]->setVel({scene.getVelX(i), scene.getVelY(i)});
    }
}

} // namespace goo_test
