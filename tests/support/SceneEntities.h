#pragma once

#include <vector>

class Entity;
class EntityDef;
class EntityEngine;

namespace goo_test {

class CircleScene;

// The collision benchmark's scene as entities of one kind in an engine: one entity per circle,
// added in circle order, whose radius becomes the circle's. The scene, kind and engine are kept,
// not owned; the engine owns the entities.
class SceneEntities {
public:
    SceneEntities(CircleScene& scene, EntityDef* kind, EntityEngine& engine);

    // The entities take the scene's positions.
    void place();
    // The scene takes the entities' motion, and both turn back at the walls.
    void follow();

private:
    CircleScene& scene;
    std::vector<Entity*> entities;
};

} // namespace goo_test
