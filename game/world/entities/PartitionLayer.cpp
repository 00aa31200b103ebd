/*
 * Files entities by their centre into a grid of square cells, so that collisions and queries look
 * at nearby cells instead of the whole level. Placing appends to a list; the next reader sorts it
 * into byCell, where each cell is one run of cached circles and cellReach bounds how far its
 * circles extend. A collision pass walks those runs, lets pairs react, refreshes the circles that
 * changed and follows smallerLayer to meet entities in finer layers. Queries stay within one layer
 * and improve a best candidate passed in by the caller.
 */
#include "PartitionLayer.h"

#include "Entity.h"
#include "EntityController.h"
#include "EntityDef.h"
#include "GameWindow.h"
#include "Shapes.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A hostile level size must not make a layer of billions of cells; past this many columns or
// rows the outer cells simply hold more (clamping keeps neighbours adjacent, so no pair is lost).
constexpr int kMaxCellsPerSide = 512;

// The scan's circle test is a hair looser than the entities' own, which decides.
constexpr double kRoughSlack = 1 + 1e-9;

// Given to a cell once one of its circles has changed: the border tests then no longer rule the
// cell out for an entity at a finite position.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();
// The reach of an empty cell, which no test gets across.
constexpr double kEmptyReach = -kUnbounded;

// A part cell at the far edge counts as a whole one: an extent of 1000 with cells of 600 gives 2.
// The lower bound keeps at least one cell, so clamped indices have somewhere to go.
int cellCount(double extent, double cellSize)
{
    int count = ZGUI::roundUpToInt(extent / cellSize);
    ZGUI::boundInt(count, 1, kMaxCellsPerSide);
    return count;
}

double distance(const ZGUI::Vector2d& a, const ZGUI::Vector2d& b)
{
    return (a - b).getR();
}

// A null self excludes nobody, which the radius query relies on.
bool isCandidate(Entity* f, Entity* self)
{
    return f != self && !f->getBeingEaten() && !f->getDeleteMe();
}

// An entity without a definition counts as inedible.
bool gooCanEat(Entity* f)
{
    return f->getEntityDef() && f->getEntityDef()->getGooCanEat();
}

// The scan's test of a pair's cached circles.
template <class P> bool mayTouch(const P& e, const P& f)
{
    // Comparing squares avoids a root. Centres 3 and 4 apart with radii 2 and 3 give 25 <= 25, so
    // circles that just meet pass. A NaN makes the comparison false and the pair is passed over.
    const double dx = f.x - e.x, dy = f.y - e.y, reach = f.radius + e.radius;
    return dx * dx + dy * dy <= reach * reach * kRoughSlack;
}

} // namespace


PartitionLayer::PartitionLayer(double width, double height, double left, double top, double cellSize)
    : cellSize(cellSize), cols(cellCount(width, cellSize)),
      rows(cellCount(height, cellSize)), left(left), top(top)
{
    const std::size_t cells = std::size_t(cols) * std::size_t(rows);
    // One start more than there are cells, so the run of every cell, the last included, is
    // cellStart[cell] up to but not including cellStart[cell + 1].
    cellStart.assign(cells + 1, 0);
    cellCursor.resize(cells);
    cellReach.resize(cells);
}

// Takes a double because the bounds must be applied before the cast: converting a value too large
// for an int is undefined. The negated test also sends NaN to 0. With a count of 4, -2 gives 0, 2
// gives 2 and 9 gives 3.
int PartitionLayer::clampCell(double cell, int count)
{
    if (!(cell > 0))
        return 0;
    if (cell >= double(count - 1))
        return count - 1;
    return int(cell);
}

// Takes a box measured from the layer's left and top. It is widened by one cell on each side
// because entities are filed by their centre and may stick into the box from next door. With cells
// of 100, x from 120 to 180 covers columns 0 to 2.
PartitionLayer::CellRange PartitionLayer::cellRange(double x1, double x2, double y1, double y2) const
{
    return {clampCell(std::trunc(x1 / cellSize) - 1, cols), clampCell(std::trunc(x2 / cellSize) + 1, cols),
            clampCell(std::trunc(y1 / cellSize) - 1, rows), clampCell(std::trunc(y2 / cellSize) + 1, rows)};
}

bool PartitionLayer::addEntity(Entity* e)
{
    // The neighbour scan depends on this limit: with no diameter above the cell size, two touching
    // entities have centres at most one cell size apart, so they lie in the same or adjacent
    // cells. The negated test also turns away a NaN diameter.
    if (!(e->getDiameter() <= cellSize))
        return false;
    const ZGUI::Vector2d pos = e->getPos();
    const int col = clampCell(std::trunc((pos.getX() - left) / cellSize), cols);
    const int row = clampCell(std::trunc((pos.getY() - top) / cellSize), rows);
    const int cell = cellIndex(col, row);
    // the flag comes from the kind (few, and hot in the cache), which the entity copied it from
    const EntityDef* kind = e->getEntityDef();
    placed.push_back({pos.getX(), pos.getY(), e->getRadius(), e, cell, kind && kind->getGooReactionOnly()});
    placedCell.push_back(cell);
    laidOut = false;
    return true;
}

void PartitionLayer::clearEntities()
{
    placed.clear();
    placedCell.clear();
    laidOut = false;
    passSinceLayout = false;
}

// Brings byCell, cellStart and cellReach up to date with the placed list. Readers call it before
// using the cells, so many placings in a row cost one sort.
void PartitionLayer::layOut()
{
    if (laidOut)
        return;
    laidOut = true;
    // A pass refreshes the copies in byCell, not those in placed, so the circles are read again
    // from the entities before byCell is rebuilt from placed. Each entity keeps the cell it was
    // placed in. This comes before the reaches are reset, since refresh writes to them too.
    if (passSinceLayout) {
        passSinceLayout = false;
        for (Placed& p : placed)
            refresh(p);
    }
    // a counting sort: stable, so each cell keeps its placing order
    std::fill(cellStart.begin(), cellStart.end(), 0);
    std::fill(cellReach.begin(), cellReach.end(), kEmptyReach);
    // Counts go one slot up so that the running sum turns them into starts. For three cells and
    // placings in cells 2, 0, 2 the counts are 0, 1, 0, 2 and the starts 0, 1, 1, 3; the entities
    // then land in slots 1, 0 and 2.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const std::size_t cell = std::size_t(placedCell[i]);
        ++cellStart[cell + 1];
        // NaN never touches anything, so it need not widen the reach
        cellReach[cell] = std::max(cellReach[cell], placed[i].radius);
    }
    for (std::size_t i = 1; i < cellStart.size(); ++i)
        cellStart[i] += cellStart[i - 1];
    // Filling advances a copy, because the starts themselves must survive as the bounds of the
    // runs.
    std::copy(cellStart.begin(), cellStart.end() - 1, cellCursor.begin());
    byCell.resize(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        byCell[std::size_t(cellCursor[std::size_t(placedCell[i])]++)] = placed[i];
}

// Copies the entity's present circle after a reaction. The entry stays in its old cell, which the
// circle may have left, so the reach of that cell becomes unbounded and the border tests cannot
// skip it by its old extent.
void PartitionLayer::refresh(Placed& p)
{
    const ZGUI::Vector2d pos = p.entity->getPos();
    const double radius = p.entity->getRadius();
    if (pos.getX() != p.x || pos.getY() != p.y || radius != p.radius) {
        p.x = pos.getX();
        p.y = pos.getY();
        p.radius = radius;
        cellReach[std::size_t(p.cell)] = kUnbounded;
    }
}

// Drops flagged entities from both the placed list and the cells, keeping their order, so that the
// layout stays valid and no new sort is needed. Reaches are not narrowed, which costs some extra
// tests but loses no pair.
void PartitionLayer::removeDeleteMes()
{
    layOut();
    auto flagged = [](const Placed& p) { return p.entity->getDeleteMe(); };
    if (std::none_of(placed.begin(), placed.end(), flagged))
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!flagged(placed[i])) {
            // placed and placedCell are matched by index, so they must be compacted in step.
            placed[kept] = placed[i];
            placedCell[kept++] = placedCell[i];
        }
    }
    placed.resize(kept);
    placedCell.resize(kept);
    // the cells keep the circles the pass left them with
    kept = 0;
    // The old start of a run is carried along here because cellStart[cell] has already been
    // overwritten. With starts 0, 2, 3 and the second entry flagged, the starts become 0, 1, 2.
    int runStart = 0;
    for (std::size_t cell = 0; cell + 1 < cellStart.size(); ++cell) {
        const int runEnd = cellStart[cell + 1];
        for (int i = runStart; i < runEnd; ++i)
            if (!flagged(byCell[std::size_t(i)]))
                byCell[kept++] = byCell[std::size_t(i)];
        runStart = runEnd;
        cellStart[cell + 1] = int(kept);
    }
    byCell.resize(kept);
}

std::vector<Entity*> PartitionLayer::getCellEntities(int col, int row)
{
    layOut();
    std::vector<Entity*> out;
    const std::size_t cell = std::size_t(cellIndex(col, row));
    for (int i = cellStart[cell]; i < cellStart[cell + 1]; ++i)
        out.push_back(byCell[std::size_t(i)].entity);
    return out;
}

// Tells whether e could touch something in the cell, taking its largest radius as a margin. With
// cells of 100, e at x 80 with radius 5 and a cell reach of 10 gets to 95, so column 1 is skipped.
// Border cells are open on their outer side because clamping puts entities from beyond the edge
// there.
bool PartitionLayer::cellInReach(const Placed& e, int col, int row) const
{
    const std::size_t cell = std::size_t(cellIndex(col, row));
    // Needs its own test: in a layer of one cell every comparison below is waived, and an empty
    // cell would pass.
    if (cellReach[cell] == kEmptyReach)
        return false;
    const double reach = e.radius + cellReach[cell];
    const double x = e.x - left, y = e.y - top;
    return (col == 0 || x + reach >= col * cellSize) && (col == cols - 1 || x - reach <= (col + 1) * cellSize) &&
           (row == 0 || y + reach >= row * cellSize) && (row == rows - 1 || y - reach <= (row + 1) * cellSize);
}

template <class Visit> void PartitionLayer::scanCell(Placed& e, PartitionLayer& home, int cell, Visit& visit)
{
    const int end = cellStart[std::size_t(cell) + 1];
    // A visit may move e and refresh its entry in place, so each later test here uses the new
    // circle.
    for (int i = cellStart[std::size_t(cell)]; i < end; ++i)
        if (mayTouch(e, byCell[std::size_t(i)]))
            visit(e, home, byCell[std::size_t(i)], *this);
}

template <class Visit>
void PartitionLayer::scanBox(Placed& e, PartitionLayer& home, double x1, double x2, double y1, double y2,
                             Visit& visit)
{
    // The box is relative to left and top and is handed down unchanged; each layer converts it
    // with its own cell size. An empty layer is skipped, but the walk still goes on to the finer
    // ones.
    if (!placed.empty()) {
        layOut();
        // Visits may change circles in byCell, so the next layout has to read the placed ones
        // again.
        passSinceLayout = true;
        const CellRange range = cellRange(x1, x2, y1, y2);
        for (int row = range.row1; row <= range.row2; ++row)
            for (int col = range.col1; col <= range.col2; ++col)
                if (cellInReach(e, col, row))
                    scanCell(e, home, cellIndex(col, row), visit);
    }
    if (smallerLayer)
        smallerLayer->scanBox(e, home, x1, x2, y1, y2, visit);
}

// Finds the pairs within this layer and those between it and the finer layers. Pairs with a
// coarser layer are left to that layer's own scan, so a pair across layers is looked for from one
// side.
template <class Visit> void PartitionLayer::scanPairs(Visit& visit)
{
    if (placed.empty())
        return;
    layOut();
    passSinceLayout = true;
    for (int row = 0; row < rows; ++row) {
        // the borders of this row's cells with the next column and with the rows above and below
        const double topEdge = top + row * cellSize, bottomEdge = topEdge + cellSize;
        for (int col = 0; col < cols; ++col) {
            const int cell = cellIndex(col, row);
            const int begin = cellStart[std::size_t(cell)], end = cellStart[std::size_t(cell) + 1];
            if (begin == end)
                continue;
            const double rightEdge = left + (col + 1) * cellSize;
            for (int i = begin; i < end; ++i) {
                Placed& e = byCell[std::size_t(i)];
                // Such an entity starts no pairs itself and is offered to the goo alone, though
                // another entity's scan can still reach it as the second of a pair.
                if (e.gooReactionOnly) {
                    visit.gooOnly(e, *this);
                    continue;
                }
                // the later entities of the own cell, the last first
                for (int j = end - 1; j > i; --j)
                    if (mayTouch(e, byCell[std::size_t(j)]))
                        visit(e, *this, byCell[std::size_t(j)], *this);
                // Forward neighbours: with the own cell these reach every pair of the layer in
                // the same or adjacent cells exactly once. A neighbour's entities lie beyond the
                // shared border (border cells hold those past the edge on the far side), so a
                // neighbour whose reach does not get e across that border is passed over.
                // (an empty cell's reach gets across no border)
                auto crosses = [&](int n, bool right, bool down, bool up) {
                    const double reach = e.radius + cellReach[std::size_t(n)];
                    return (!right || e.x + reach >= rightEdge) && (!down || e.y + reach >= bottomEdge) &&
                           (!up || e.y - reach <= topEdge);
                };
                // From column 1, row 1 this looks at column 2 in rows 0 to 2 and at column 1 in
                // row 2; the other four neighbours look at this cell in their own turn. The index
                // arithmetic relies on cells being numbered row by row.
                if (col + 1 < cols) {
                    if (row > 0 && crosses(cell + 1 - cols, true, false, true))
                        scanCell(e, *this, cell + 1 - cols, visit);
                    if (crosses(cell + 1, true, false, false))
                        scanCell(e, *this, cell + 1, visit);
                    if (row + 1 < rows && crosses(cell + 1 + cols, true, true, false))
                        scanCell(e, *this, cell + 1 + cols, visit);
                }
                if (row + 1 < rows && crosses(cell + cols, false, true, false))
                    scanCell(e, *this, cell + cols, visit);
                // The box is built from e's circle as the reactions above have left it, so a moved
                // e is looked for at its new place.
                if (smallerLayer)
                    smallerLayer->scanBox(e, *this, e.x - e.radius - left, e.x + e.radius - left,
                                          e.y - e.radius - top, e.y + e.radius - top, visit);
            }
        }
    }
}

// The collision pass: each found pair is tested and reacts; moved entities refresh their circles.
struct PartitionLayer::ReactingVisit {
    PartitionLayer& layer;
    // May be null, in which case goo-only entities react to nothing.
    Entity* goo;

    // The two entries can belong to different layers, and each must be refreshed through its own
    // so that the reach of the right cell is widened.
    void operator()(Placed& e, PartitionLayer& eLayer, Placed& f, PartitionLayer& fLayer) {
        layer.checkIntersectionDoCollision(e.entity, f.entity);
        eLayer.refresh(e);
        fLayer.refresh(f);
    }
    void gooOnly(Placed& e, PartitionLayer& eLayer) {
        if (goo && e.entity->checkIntersection(goo)) {
            goo->collisionReaction(e.entity);
            e.entity->collisionReaction(goo);
            eLayer.refresh(e);
        }
    }
};

// The pair count: the exact circle test, no reaction.
struct PartitionLayer::CountingVisit {
    std::size_t pairs = 0;

    void operator()(const Placed& e, PartitionLayer&, const Placed& f, PartitionLayer&) {
        // Uses no slack, unlike the scan, so a pair let through by rounding alone is not counted.
        const double dx = f.x - e.x, dy = f.y - e.y, reach = f.radius + e.radius;
        if (dx * dx + dy * dy <= reach * reach)
            ++pairs;
    }
    void gooOnly(const Placed&, PartitionLayer&) {}
};

void PartitionLayer::checkIntersections()
{
    ReactingVisit visit{*this, greyGoo};
    scanPairs(visit);
}

std::size_t PartitionLayer::countTouchingPairs()
{
    CountingVisit visit;
    scanPairs(visit);
    return visit.pairs;
}

// The box is measured from the layer's left and top, as scanBox expects, whereas the queries
// further down take level positions.
void PartitionLayer::checkIntersectionSmallerLayer(Entity* e, double x1, double x2, double y1, double y2)
{
    // e stands in a cell of this layer for the walk; a move of e widens that cell's reach,
    // which only makes later scans test more
    const ZGUI::Vector2d pos = e->getPos();
    Placed entry{pos.getX(), pos.getY(), e->getRadius(), e, 0, false};
    ReactingVisit visit{*this, greyGoo};
    scanBox(entry, *this, x1, x2, y1, y2, visit);
}

// The entities' own test has the last word, as the scan is slightly loose. The goo reacts first
// whichever side it is on: as a through the first branch, as b because the other branch starts
// with b. The order matters wherever one reaction changes what the other reads.
void PartitionLayer::checkIntersectionDoCollision(Entity* a, Entity* b)
{
    if (!a->checkIntersection(b))
        return;
    if (a == greyGoo) {
        a->collisionReaction(b);
        b->collisionReaction(a);
    } else {
        b->collisionReaction(a);
        a->collisionReaction(b);
    }
}

// Shared walk of the queries. It takes level positions, covers this layer alone and stops at the
// first entity for which visit returns true, returning it. Searches for a best candidate return
// false throughout and report through their captured references.
template <class Visit>
Entity* PartitionLayer::forEachInBox(double x1, double x2, double y1, double y2, Visit&& visit)
{
    if (placed.empty())
        return nullptr;
    layOut();
    const CellRange range = cellRange(x1 - left, x2 - left, y1 - top, y2 - top);
    for (int row = range.row1; row <= range.row2; ++row) {
        for (int col = range.col1; col <= range.col2; ++col) {
            const std::size_t cell = std::size_t(cellIndex(col, row));
            for (int i = cellStart[cell]; i < cellStart[cell + 1]; ++i)
                if (visit(byCell[std::size_t(i)].entity))
                    return byCell[std::size_t(i)].entity;
        }
    }
    return nullptr;
}

// The gap runs from edge to edge: centres 100 apart with radii 30 and 20 leave 50. best and
// bestScore come from the caller, so a search can continue from one layer to the next. A tie keeps
// the earlier find, and the controller is asked only about an entity that would win.
void PartitionLayer::getClosestEntity(Entity* self, EntityController* c, double maxGap, double x1,
                                      double x2, double y1, double y2, Entity*& best, double& bestScore)
{
    forEachInBox(x1, x2, y1, y2, [&](Entity* f) {
        if (!isCandidate(f, self))
            return false;
        const double gap = distance(f->getPos(), self->getPos()) - f->getRadius() - self->getRadius();
        if (gap < maxGap && gap < bestScore && c->affectEntity(f)) {
            best = f;
            bestScore = gap;
        }
        return false;
    });
}

void PartitionLayer::getClosestEntityWithArea(Entity* self, EntityController* c, double maxGap,
                                              double x1, double x2, double y1, double y2,
                                              Entity*& best, double& bestScore, double, double maxArea)
{
    forEachInBox(x1, x2, y1, y2, [&](Entity* f) {
        if (f == self || !(f->getActualArea() < maxArea) || !gooCanEat(f) || !isCandidate(f, self))
            return false;
        const double gap = distance(f->getPos(), self->getPos()) - f->getRadius() - self->getRadius();
        // Small prey is penalised: for a self of area 1000, an f of area 500 adds 200 and one of
        // area 100 adds 1000, so the larger wins even when it is up to 800 farther away. The limit
        // maxGap applies to the gap alone.
        const double score = gap + 100 * self->getActualArea() / f->getActualArea();
        if (gap < maxGap && score < bestScore && c->affectEntity(f) && f->getOutOfBoundsFor() <= 0) {
            best = f;
            bestScore = score;
        }
        return false;
    });
}

void PartitionLayer::getClosestTouch(Entity* self, EntityController* c, const ZGUI::Vector2d& point,
                                     double maxDist, double x1, double x2, double y1, double y2,
                                     Entity*& best, double& bestScore)
{
    forEachInBox(x1, x2, y1, y2, [&](Entity* f) {
        // Prey must be smaller than self but more than a twentieth of its area: for a self of
        // 2000, an area of 100 is refused and 101 is accepted.
        if (f == self || !(f->getActualArea() < self->getActualArea()) || !gooCanEat(f) ||
            !isCandidate(f, self) || !(self->getActualArea() / f->getActualArea() < 20))
            return false;
        // Measured from the touched point, not from self; negative when the point lies inside f.
        const double edge = distance(point, f->getPos()) - f->getRadius();
        const double score = edge + 100 * self->getActualArea() / f->getActualArea();
        if (edge < maxDist && score < bestScore && c->affectEntity(f) && f->getOutOfBoundsFor() <= 0) {
            best = f;
            bestScore = score;
        }
        return false;
    });
}

// Adds to out without clearing it, so results from several layers can be gathered in one list.
// With no self to leave out, the asking entity can be among them if it qualifies.
void PartitionLayer::getEntitiesInRadius(const ZGUI::Vector2d& point, double radius, double maxArea,
                                         double x1, double x2, double y1, double y2,
                                         std::vector<Entity*>& out)
{
    forEachInBox(x1, x2, y1, y2, [&](Entity* f) {
        if (f->getActualArea() < maxArea && gooCanEat(f) && isCandidate(f, nullptr) &&
            distance(point, f->getPos()) - f->getRadius() < radius)
            out.push_back(f);
        return false;
    });
}

// Returns the first match in cell order, which need not be the nearest. The rough test and the
// controller's choice come before the exact test, so that test runs only for entities that passed
// both.
Entity* PartitionLayer::findIntersectingEntity(Entity* self, EntityController* c, double x1, double x2,
                                               double y1, double y2)
{
    return forEachInBox(x1, x2, y1, y2, [&](Entity* f) {
        return isCandidate(f, self) && self->checkRoughIntersection(f) && c->affectEntity(f) &&
               self->checkIntersection(f);
    });
}

void PartitionLayer::draw(ZGUI::Window* playScreen)
{
    // The level's left and top come from the game window, so with another kind of window nothing
    // is drawn.
    auto* game = dynamic_cast<GameWindow*>(playScreen);
    if (!game)
        return;
    layOut();
    double r = 0, g = 0, b = 1;
    // The finest layer is red, the next one up green and all coarser ones blue.
    if (!smallerLayer) {
        r = 1;
        b = 0;
    } else if (!smallerLayer->smallerLayer) {
        g = 1;
        b = 0;
    }
    ZGUI::Shapes* shapes = ZGUI::Shapes::instance();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const double x = game->getLevelLeft() + cellSize * col, y = game->getLevelTop() + cellSize * row;
            const int x1 = ZGUI::roundToInt(playScreen->spriteToScreenX(x));
            const int y1 = ZGUI::roundToInt(playScreen->spriteToScreenY(y));
            const int x2 = ZGUI::roundToInt(playScreen->spriteToScreenX(x + cellSize));
            const int y2 = ZGUI::roundToInt(playScreen->spriteToScreenY(y + cellSize));
            const std::size_t cell = std::size_t(cellIndex(col, row));
            // Equal starts mean an empty cell, which gets its outline but no fill.
            if (cellStart[cell] != cellStart[cell + 1])
                shapes->drawFillRect(x1, y1, x2, y2, r, g, b, 0.2);
            shapes->drawRectEdge(x1, y1, x2, y2, r, g, b, 0.3);
        }
    }
}
