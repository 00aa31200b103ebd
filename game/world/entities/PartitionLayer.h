#pragma once

#include "Vector2d.h"

#include <cstddef>
#include <vector>

class Entity;
class EntityController;
namespace ZGUI {
class Window;
}

// One uniform grid of the collision grid: square cells over the whole level, each holding the
// entities placed in it this frame. An entity sits in one cell of the finest layer whose cell is
// at least its diameter, so only its own and the eight neighbouring cells of its layer (and the
// nearby cells of finer layers) can hold entities that touch it. Entities are not owned.
class PartitionLayer {
public:
    // The cells of the last column and row may reach past the level's edge.
    PartitionLayer(double width, double height, double left, double top, double cellSize);

    // The next finer layer (not owned), or none for the finest.
    void setSmallerLayer(PartitionLayer* layer) { smallerLayer = layer; }
    // The play screen's goo (not owned), set before every collision pass; may be none.
    void setGreyGoo(Entity* goo) { greyGoo = goo; }

    // Places e in the cell of its position (an entity outside the level in the nearest border
    // cell); false, nothing placed, when its diameter exceeds the cell.
    bool addEntity(Entity* e);
    void clearEntities();
    // Takes flagged entities out of their cells, keeping the order of the rest.
    void removeDeleteMes();

    // The collision pass of this layer: every touching pair of an entity of this layer with one
    // of this or a finer layer reacts once.
    void checkIntersections();
    // Tests e against the entities of this and every finer layer in the cell range of the box,
    // given in grid coordinates (world minus left and top).
    void checkIntersectionSmallerLayer(Entity* e, double x1, double x2, double y1, double y2);
    // One pair test: when they touch both react, the goo first, else b (the one found) first.
    void checkIntersectionDoCollision(Entity* a, Entity* b);

    // The number of pairs of this layer's entities with this or finer layers' entities whose
    // circles touch, found as the collision pass finds them but without reacting.
    std::size_t countTouchingPairs();

    // The per-layer halves of the engine's queries over the cell range of a world box; the
    // closest ones keep a running best that only a strictly lower score replaces.
    void getClosestEntity(Entity* self, EntityController* c, double maxGap, double x1, double x2,
                          double y1, double y2, Entity*& best, double& bestScore);
    void getClosestEntityWithArea(Entity* self, EntityController* c, double maxGap, double x1,
                                  double x2, double y1, double y2, Entity*& best, double& bestScore,
                                  double, double maxArea);
    void getClosestTouch(Entity* self, EntityController* c, const ZGUI::Vector2d& point,
                         double maxDist, double x1, double x2, double y1, double y2, Entity*& best,
                         double& bestScore);
    void getEntitiesInRadius(const ZGUI::Vector2d& point, double radius, double maxArea, double x1,
                             double x2, double y1, double y2, std::vector<Entity*>& out);
    // The first entity in visiting order that self touches and c affects, or none.
    Entity* findIntersectingEntity(Entity* self, EntityController* c, double x1, double x2,
                                   double y1, double y2);

    // The grid's debug picture on the play screen (any other window draws nothing): every cell
    // outlined, the ones holding entities filled; red on the finest layer, green on the next,
    // blue on the coarser ones.
    void draw(ZGUI::Window* playScreen);

    double getCellSize() const { return cellSize; }
    int getCols() const { return cols; }
    int getRows() const { return rows; }
    // The entities of one cell in placing order; the cell must lie in the grid.
    std::vector<Entity*> getCellEntities(int col, int row);

private:
    // A placed entity with its cell, the position and radius it had when last looked at and its
    // kind's goo-only flag, so that the pair scan reads them without visiting the entity.
    struct Placed {
        double x, y, radius;
        Entity* entity;
        int cell;
        bool gooReactionOnly;
    };
    // The walks' two kinds of visit: the reacting pass and the pair count.
    struct ReactingVisit;
    struct CountingVisit;
    // Inclusive column and row bounds of a box, widened by one cell on each side.
    struct CellRange {
        int col1, col2, row1, row2;
    };

    // Truncates and clamps a cell coordinate to 0..count-1 in double, so that a NaN or huge
    // position never reaches the int conversion.
    static int clampCell(double cell, int count);
    // The range of a box in grid coordinates (world minus left and top).
    CellRange cellRange(double x1, double x2, double y1, double y2) const;
    int cellIndex(int col, int row) const { return col + row * cols; }
    // Lays the placed entities out cell by cell (placing order within a cell) when the
    // placing changed since the last layout.
    void layOut();
    // Takes p's position and radius from its entity again; when they changed, p may have left
    // its cell, and the scans stop ruling that cell out.
    void refresh(Placed& p);
    // Whether an entity of the cell may touch e: false when it is empty or its square, widened
    // by its reach (the largest radius in it) and e's radius, misses e's centre. Border cells
    // reach out without end, as they hold the entities beyond the edge.
    bool cellInReach(const Placed& e, int col, int row) const;

    // The collision pass's walk, shared by the reacting pass and the counting one: for every
    // entity e of this layer, visit(e, eLayer, f, fLayer) for each entity f of its reach whose
    // circle may touch e's. A visit that moves entities refreshes their circles.
    template <class Visit> void scanPairs(Visit& visit);
    // e (of the layer home) against the entities of this layer in the range of a box in grid
    // coordinates, then the same box on every finer layer.
    template <class Visit>
    void scanBox(Placed& e, PartitionLayer& home, double x1, double x2, double y1, double y2, Visit& visit);
    // e (of the layer home) against the entities of one cell of this layer, in placing order.
    template <class Visit> void scanCell(Placed& e, PartitionLayer& home, int cell, Visit& visit);
    // Calls visit(f) for the placed entities in the cell range of a world box, in visiting order,
    // until it returns true; that entity, or none.
    template <class Visit> Entity* forEachInBox(double x1, double x2, double y1, double y2, Visit&& visit);

    // Cells are runs of one array, so that a cell and its right-hand neighbour are adjacent in
    // memory; every array keeps its capacity, so a warm frame allocates nothing.
    std::vector<Placed> placed;    // placing order
    std::vector<int> placedCell;   // cell of each placed entity
    std::vector<Placed> byCell;    // the same, cell after cell
    std::vector<int> cellStart;    // run of cell i: byCell[cellStart[i]] up to byCell[cellStart[i + 1]]
    std::vector<int> cellCursor;
    // Per cell, the largest radius in it; unbounded once a reaction moved one of its entities.
    std::vector<double> cellReach;
    bool laidOut = true;
    // A pass may have moved entities since the layout: a new layout takes their circles again.
    bool passSinceLayout = false;
    double cellSize;
    int cols, rows;
    double left, top;
    PartitionLayer* smallerLayer = nullptr;
    Entity* greyGoo = nullptr;
};
