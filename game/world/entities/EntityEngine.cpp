/*
 * Owns the entities of a window and runs their frame: update them, sort them into grid layers of
 * halving cell size, let the layers handle collisions, then destroy the flagged ones. The layers
 * hold plain pointers into the entity list, so they have to drop an entity before it is destroyed.
 * The search methods look in the layers as they were last filled, while drawing goes through the
 * list itself. Entities created in the middle of an update wait in a separate list until it ends.
 */
#include "EntityEngine.h"

#include "Cheats.h"
#include "Entity.h"
#include "EntityController.h"
#include "GameWindow.h"
#include "GreyGoo.h"
#include "Input.h"
#include "PartitionLayer.h"
#include "SpriteToScreen.h"
#include "ZGUIMath.h"

#include <cfloat>

namespace {

// The sweep of intersectFuture tests at most this many positions, whatever the radius.
constexpr int kMaxFutureSteps = 64;

// The box round a controller's entity within which a closest-entity scan looks.
struct Reach {
    Entity* self;
    double left, right, top, bottom;
};

// The best entity the layers' scans find in the box of the entity's radius plus the gap.
template <typename Scan>
Entity* closestInLayers(const std::vector<std::unique_ptr<PartitionLayer>>& layers, EntityController* c,
                        double maxGap, Scan scan)
{
    Entity* self = c->getEntity();
    const ZGUI::Vector2d pos = self->getPos();
    // The box reaches past the entity's edge by the gap: at (100, 50) with radius 10 and gap 5 it
    // spans 85 to 115 across and 35 to 65 down.
    const double reach = self->getRadius() + maxGap;
    const Reach box{self, pos.getX() - reach, pos.getX() + reach, pos.getY() - reach, pos.getY() + reach};
    Entity* best = nullptr;
    // The best entity and its score are passed by reference from layer to layer, so a later layer
    // competes with what the earlier ones found.
    double bestScore = DBL_MAX;
    for (const auto& layer : layers)
        scan(*layer, box, best, bestScore);
    return best;
}

} // namespace

EntityEngine::EntityEngine(ZGUI::Window* window) : window(window) {}

EntityEngine::~EntityEngine()
{
    // Entities go last-added first and before the layers, which therefore still exist while the
    // entity destructors run.
    while (!entities.empty())
        entities.pop_back();
    joining.clear();
    layers.clear();
}

// Makes six layers from coarse to fine, centred on 0,0. A 1600 by 1000 area gets cells of 1000,
// 500, 250, 125, 62.5 and 31.25. Each layer is linked to the next finer one; the link stays valid
// as the vector grows because only the owning pointers move.
void EntityEngine::createPartionLayers(double width, double height)
{
    const double smaller = ZGUI::minimum(width, height);
    double cell = smaller;
    for (int k = 0; k < 6; ++k, cell /= 2) {
        auto layer = std::make_unique<PartitionLayer>(width, height, -width / 2, -height / 2, cell);
        if (!layers.empty())
            layers.back()->setSmallerLayer(layer.get());
        layers.push_back(std::move(layer));
    }
}

void EntityEngine::addEntity(std::unique_ptr<Entity> entity)
{
    // Appending to the main list during an update could reallocate it under the loops that walk
    // it, so newcomers are held back in joining.
    if (updating)
        joining.push_back(std::move(entity));
    else
        entities.push_back(std::move(entity));
}

Entity* EntityEngine::getGreyGoo() const
{
    // A window that is not a GameWindow gives null, and the callers then skip what concerns the
    // goo.
    auto* game = dynamic_cast<GameWindow*>(window);
    return game ? game->getGreyGoo() : nullptr;
}

void EntityEngine::update()
{
    updating = true;
    for (const auto& entity : entities)
        entity->update();

    Entity* goo = getGreyGoo();
    if (goo && Cheats::instance()->getGravityWell() && ZGUI::Input::instance()->isLeftMouseButtonDown()) {
        const ZGUI::Vector2d gooPos = goo->getPos();
        for (const auto& entity : entities)
            if (entity.get() != goo)
                entity->forceTowardsPoint(gooPos);
    }

    // Follows the movement above, so that collisions are checked at this frame's positions.
    fillPartitionLayers();
    if (!layers.empty()) {
        // Three separate passes: the goo is set on all layers before any of them checks, and no
        // layer drops a flagged entity until all have checked.
        for (const auto& layer : layers)
            layer->setGreyGoo(goo);
        for (const auto& layer : layers)
            layer->checkIntersections();
        for (const auto& layer : layers)
            layer->removeDeleteMes();
    }
    // Has to follow removeDeleteMes, or the layers would be left with pointers to destroyed
    // entities.
    removeFlaggedEntities();

    // Entities made during this update join behind the others: updated, placed and found from
    // the next frame on, like those the emitters add.
    updating = false;
    for (auto& entity : joining)
        entities.push_back(std::move(entity));
    joining.clear();
}

// Layers are tried from the finest cells to the coarsest and the first to accept an entity keeps
// it, so an entity is in one layer at most. One that no layer accepts is still updated and drawn,
// but takes no part in collisions or searches.
void EntityEngine::fillPartitionLayers()
{
    for (const auto& layer : layers)
        layer->clearEntities();
    for (const auto& entity : entities)
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
            if ((*layer)->addEntity(entity.get()))
                break;
}

// Closes the gaps in one pass and keeps the order of the survivors: A, B (flagged), C becomes A, C
// with kept at 2. Until the first removal an entry is moved onto itself, which leaves a unique_ptr
// unchanged.
void EntityEngine::removeFlaggedEntities()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (entities[i]->getDeleteMe())
            entities[i].reset();
        else
            entities[kept++] = std::move(entities[i]);
    }
    entities.resize(kept);
}

std::size_t EntityEngine::countTouchingPairs()
{
    // Refills the layers first, so that entities added or moved since the last update are counted
    // where they are now.
    fillPartitionLayers();
    std::size_t pairs = 0;
    for (const auto& layer : layers)
        pairs += layer->countTouchingPairs();
    return pairs;
}

void EntityEngine::draw(SpriteCamera* camera, int x, int y, int width, int height)
{
    SpriteToScreen screen;
    screen.setToCameraLayer(camera, x, y, width, height);
    Entity* goo = getGreyGoo();
    // The goo is drawn last, on top of the others, and only if this engine's list contains it. A
    // null goo matches no entry, so the flag also protects the call on it below.
    bool gooListed = false;
    for (const auto& entity : entities) {
        if (entity.get() == goo)
            gooListed = true;
        else if (!entity->getEater())
            entity->draw(&screen);
    }
    if (gooListed && !goo->getEater())
        goo->draw(&screen);
}

bool EntityEngine::smallerEqualEntityExists(Entity* e) const
{
    for (const auto& entity : entities)
        if (entity.get() != e && entity->getActualArea() <= e->getActualArea())
            return true;
    return false;
}

Entity* EntityEngine::getClosestEntity(EntityController* c, double maxGap)
{
    return closestInLayers(layers, c, maxGap, [&](PartitionLayer& layer, const Reach& r, Entity*& best,
                                                  double& bestScore) {
        layer.getClosestEntity(r.self, c, maxGap, r.left, r.right, r.top, r.bottom, best, bestScore);
    });
}

Entity* EntityEngine::getClosestEntityWithArea(EntityController* c, double maxGap, double unused,
                                               double maxArea)
{
    return closestInLayers(layers, c, maxGap, [&](PartitionLayer& layer, const Reach& r, Entity*& best,
                                                  double& bestScore) {
        layer.getClosestEntityWithArea(r.self, c, maxGap, r.left, r.right, r.top, r.bottom, best, bestScore,
                                       unused, maxArea);
    });
}

// The search box is centred on the given point and not on the controller's entity, whose radius
// plays no part in it.
Entity* EntityEngine::getClosestTouch(EntityController* c, const ZGUI::Vector2d& point, double maxDist)
{
    Entity* self = c->getEntity();
    Entity* best = nullptr;
    double bestScore = DBL_MAX;
    for (const auto& layer : layers)
        layer->getClosestTouch(self, c, point, maxDist, point.getX() - maxDist, point.getX() + maxDist,
                               point.getY() - maxDist, point.getY() + maxDist, best, bestScore);
    return best;
}

void EntityEngine::getEntitiesInRadius(const ZGUI::Vector2d& point, double radius, double maxArea,
                                       std::vector<Entity*>& out)
{
    for (const auto& layer : layers)
        layer->getEntitiesInRadius(point, radius, maxArea, point.getX() - radius, point.getX() + radius,
                                   point.getY() - radius, point.getY() + radius, out);
}

// Moves the entity itself along its velocity and tests each position, then puts it back. An entity
// that stands still gives null even if it touches something now.
Entity* EntityEngine::intersectFuture(EntityController* c, double seconds)
{
    Entity* self = c->getEntity();
    const ZGUI::Vector2d vel = self->getVel();
    const double speed = vel.getR();
    const double radius = self->getRadius();
    // A point-sized entity gives no step length; the sweep is also capped so that a tiny
    // radius cannot make it endless.
    if (!(radius > 0))
        return nullptr;
    // Steps are at most 1.5 radii long: 100 units of travel at radius 5 is 13.3, rounded up to 14
    // steps of about 7.1. The start is position 0, so the last one tested lies one step short of
    // the end.
    int steps = ZGUI::roundUpToInt(speed * seconds / (1.5 * radius));
    if (steps < 1)
        return nullptr;
    steps = std::min(steps, kMaxFutureSteps);

    const ZGUI::Vector2d start = self->getPos();
    const double area = self->getDisplayArea();
    // The sweep runs with twice the display area, which is why the radius is read again for the
    // search box at each position.
    self->setDisplayArea(2 * area);
    ZGUI::Vector2d step = vel;
    // Divides by the capped count, so a capped sweep still covers the whole distance, with longer
    // steps.
    step.setR(speed * seconds / steps);
    Entity* hit = nullptr;
    for (int k = 0; k < steps && !hit; ++k) {
        const ZGUI::Vector2d p = start + step * k;
        self->setPos(p);
        // The shapes have to be brought up to the new position before the layers test against
        // them.
        self->updateIntersectionShapes();
        const double r = self->getRadius();
        for (const auto& layer : layers) {
            hit = layer->findIntersectingEntity(self, c, p.getX() - r, p.getX() + r, p.getY() - r,
                                                p.getY() + r);
            if (hit)
                break;
        }
    }
    // Restores position, area and shapes. The loops stop through hit and not through a return, so
    // that this runs in every case.
    self->setPos(start);
    self->setDisplayArea(area);
    self->updateIntersectionShapes();
    return hit;
}
