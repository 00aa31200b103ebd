#pragma once

#include "EntityNum.h"

#include <memory>
#include <vector>

class Entity;

// What the goo ate in the current level: one record per kind, in the order each kind was first
// eaten. The play screen owns one and empties it at every level load; the victory dialog and the
// lifetime totals read it when the level ends.
class EatenEntities {
public:
    // Deletes every record.
    void clear() { records.clear(); }
    // Counts the entity under its kind; a kind's first meal appends a record with the picture the
    // entity's sprite shows now. An entity without a kind is not counted.
    void addEntity(Entity* entity);
    // The i-th record in first-eaten order (owned by the list); none outside 0..size - 1.
    EntityNum* getEntityNumByIndex(int i) const;
    int getNumEntityNums() const { return int(records.size()); }

private:
    std::vector<std::unique_ptr<EntityNum>> records;
};
