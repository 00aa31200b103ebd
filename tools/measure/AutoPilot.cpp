#include "AutoPilot.h"

#include "ControllerGreyGoo.h"
#include "DEvent.h"
#include "Entity.h"
#include "EntityDef.h"
#include "EntityEngine.h"
#include "GameWindow.h"
#include "GreyGoo.h"
#include "Options.h"
#include "Reaction.h"
#include "SpriteCamera.h"
#include "SpriteToScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How far a bigger creature is watched, in world units beyond the two edges.
constexpr double kDangerGap = 260;
// How far ahead of the goo the finger is held.
constexpr double kReach = 180;

// True when creatures of that kind eat a goo (smaller than they are).
bool eatsGoo(const EntityDef& kind) {
    for (const auto& reaction : kind.getReactions()) {
        if (reaction->getEffect() == Reaction::Eat && reaction->getEntityDefName() == "greygoo") {
            return true;
        }
    }
    return false;
}

} // namespace

AutoPilot::AutoPilot(GameWindow* game, TouchSink sink) : game(game), sink(std::move(sink)) {}

void AutoPilot::steer() {
    GreyGoo* goo = game->getGreyGoo();
    if (!goo || !game->getEntityEngine()) {
        return;
    }
    // A fresh press now and then, as a player taps again, so a chase of a
    // meal that got away is given up.
    if (fingerDown && ++frame % 30 == 0) {
        touch(ControllerGreyGoo::kEnded, chooseDestination());
        fingerDown = false;
        return;
    }
    touch(fingerDown ? ControllerGreyGoo::kMoved : ControllerGreyGoo::kBegan, chooseDestination());
    fingerDown = true;
}

ZGUI::Vector2d AutoPilot::nearestDanger() const {
    GreyGoo* goo = game->getGreyGoo();
    ZGUI::Vector2d nearest = goo->getPos();
    double nearestDistance = 1e300;
    for (const auto& owned : game->getEntityEngine()->getEntities()) {
        Entity* e = owned.get();
        if (e == goo || e->getDeleteMe() || !e->getEntityDef() || e->getActualArea() <= goo->getActualArea() ||
            !eatsGoo(*e->getEntityDef())) {
            continue;
        }
        const double distance = (e->getPos() - goo->getPos()).getR();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = e->getPos();
        }
    }
    return nearest;
}

ZGUI::Vector2d AutoPilot::chooseDestination() const {
    if (reckless) {
        return nearestDanger();
    }
    GreyGoo* goo = game->getGreyGoo();
    const ZGUI::Vector2d at = goo->getPos();
    const double area = goo->getActualArea();
    const double radius = goo->getRadius();

    Entity* best = nullptr;
    double bestScore = 1e300;
    ZGUI::Vector2d flee(0, 0);
    for (const auto& owned : game->getEntityEngine()->getEntities()) {
        Entity* e = owned.get();
        if (e == goo || e->getDeleteMe() || e->getBeingEaten() || !e->getEntityDef()) {
            continue;
        }
        const ZGUI::Vector2d away = at - e->getPos();
        const double distance = away.getR();
        const double gap = distance - radius - e->getRadius();
        const bool edible = e->getEntityDef()->getGooCanEat() && e->getActualArea() < area;
        if (edible) {
            // Near and big meals first: a meal twice as big is worth going twice as far.
            const double score = std::max(gap, 1.0) / (0.2 + e->getActualArea() / area);
            if (score < bestScore) {
                bestScore = score;
                best = e;
            }
        } else if (gap < kDangerGap && distance > 1e-6) {
            const double push = (kDangerGap - gap) / kDangerGap;
            flee = flee + away * (push * push / distance);
        }
    }
    ZGUI::Vector2d heading(0, 0);
    if (best) {
        const ZGUI::Vector2d toMeal = best->getPos() - at;
        if (toMeal.getR() > 1e-6) {
            heading = toMeal * (1.0 / toMeal.getR());
        }
    } else {
        // Nothing in sight: cruise towards the level's middle, where emitters send their creatures.
        heading = at * -1.0;
        if (heading.getR() > 1e-6) {
            heading = heading * (1.0 / heading.getR());
        }
    }
    heading = heading + flee * 2.5;
    if (heading.getR() < 1e-6) {
        return at;
    }
    ZGUI::Vector2d target = at + heading * (kReach / heading.getR());
    // Keep the point inside the level, away from the walls the goo cannot pass.
    const double margin = radius + 20;
    target.setX(std::clamp(target.getX(), game->getLevelLeft() + margin, game->getLevelRight() - margin));
    target.setY(std::clamp(target.getY(), game->getLevelTop() + margin, game->getLevelBottom() - margin));
    return target;
}

void AutoPilot::touch(long phase, const ZGUI::Vector2d& world) {
    SpriteToScreen screen;
    screen.setToCamera(game->getSpriteCamera(), 1, 1, 0, 0, Options::instance()->getWidth(),
                       Options::instance()->getHeight());
    const long x = long(std::lround(screen.spriteToScreenX(world.getX())));
    const long y = long(std::lround(screen.spriteToScreenY(world.getY())));
    if (sink) {
        sink(phase, x, y);
        return;
    }
    ZGUI::DEvent event;
    event.type = ZGUI::EVENT_TOUCH;
    event.phase = phase;
    event.touchX = x;
    event.touchY = y;
    event.prevX = event.touchX;
    event.prevY = event.touchY;
    game->getGreyGoo()->touchEvent(event);
}
