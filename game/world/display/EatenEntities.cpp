/*
 * Tallies meals by kind: addEntity searches the records for the entity's kind, then raises its
 * count or appends a record, and getEntityNumByIndex reads them back.
 */
#include "EatenEntities.h"

#include "Entity.h"
#include "Sprite.h"

void EatenEntities::addEntity(Entity* entity) {
    EntityDef* kind = entity ? entity->getEntityDef() : nullptr;
    if (!kind) {
        return;
    }
    for (const auto& record : records) {
        if (record->definition == kind) {
            ++record->count;
            return;
        }
    }
    auto record = std::make_unique<EntityNum>();
    record->definition = kind;
    record->count = 1;
    // Without a sprite the record keeps its null picture, even after later meals.
    if (ZGUI::Sprite* sprite = entity->getSprite()) {
        sprite->getImageMapAndCell(record->imageMap, record->cell, record->flipX, record->flipY);
    }
    records.push_back(std::move(record));
}

EntityNum* EatenEntities::getEntityNumByIndex(int i) const {
    return i >= 0 && i < int(records.size()) ? records[size_t(i)].get() : nullptr;
}
