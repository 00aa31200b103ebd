#pragma once

#include "Vector2d.h"

#include <cstddef>
#include <memory>
#include <vector>

class Entity;
class EntityController;
class PartitionLayer;
class SpriteCamera;
namespace ZGUI {
class Window;
}

// Owns every entity of a level and runs them once per frame: their updates, the gravity-well
// cheat, the refilling of the six-layer collision grid, the collision pass and the removal of
// flagged entities. Draws them in list order with the goo last, and answers the spatial queries
// of the goo and the AI controllers from the grid as the last update filled it.
class EntityEngine {
public:
    // The play screen is kept (not owned) and asked for the goo.
    explicit EntityEngine(ZGUI::Window* window);
    // Deletes the entities from the last added to the first, then the layers.
    ~EntityEngine();
    EntityEngine(const EntityEngine&) = delete;
    EntityEngine& operator=(const EntityEngine&) = delete;

    // Appends six layers over a level of that size, cells min(width, height) / 2^k, coarsest
    // first, each pointing to the next finer one.
    void createPartionLayers(double width, double height);
    ZGUI::Window* getWindow() const { return window; }

    // Takes the entity; it joins the collision grid at the next update. One added during an
    // update (a shot fired by a controller) joins the list at the end of that update.
    void addEntity(std::unique_ptr<Entity> entity);
    int getNumEntities() const { return int(entities.size()); }
    // The listed entities in the order they were added (owned by the engine).
    const std::vector<std::unique_ptr<Entity>>& getEntities() const { return entities; }

    // One frame: updates, gravity well, grid fill, collision pass, removal of flagged entities.
    void update();
    // Every entity not being swallowed, in list order, the goo last.
    void draw(SpriteCamera* camera, int x, int y, int width, int height);

    // Whether some listed entity other than e is no larger than e.
    bool smallerEqualEntityExists(Entity* e) const;

    // The queries; self is the controller's entity. Each returns the best candidate or none.
    Entity* getClosestEntity(EntityController* c, double maxGap);
    Entity* getClosestEntityWithArea(EntityController* c, double maxGap, double, double maxArea);
    Entity* getClosestTouch(EntityController* c, const ZGUI::Vector2d& point, double maxDist);
    // Appends every edible entity smaller than maxArea whose edge is within radius of point.
    void getEntitiesInRadius(const ZGUI::Vector2d& point, double radius, double maxArea,
                             std::vector<Entity*>& out);
    // The first entity that self, doubled in area, would touch moving along its velocity for
    // that many seconds; none. Self is left as it was.
    Entity* intersectFuture(EntityController* c, double seconds);

    // Refills the grid from the entities as they are now and counts the touching pairs that the
    // collision pass would find, without reacting.
    std::size_t countTouchingPairs();
    const std::vector<std::unique_ptr<PartitionLayer>>& getLayers() const { return layers; }

private:
    // The play screen's goo, or none.
    Entity* getGreyGoo() const;
    void fillPartitionLayers();
    void removeFlaggedEntities();

    ZGUI::Window* window;
    std::vector<std::unique_ptr<Entity>> entities;
    std::vector<std::unique_ptr<PartitionLayer>> layers;
    // Entities added while the update walks the list wait here until its end.
    std::vector<std::unique_ptr<Entity>> joining;
    bool updating = false;
};
