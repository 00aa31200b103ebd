#pragma once

class Entity;
class EntityDef;
class EntityDefs;

namespace ZGUI {
class XmlElement;
}

// One filter of a controller: a kind (or every kind) and a size condition on the other entity.
class AffectEntity {
public:
    AffectEntity() = default;
    AffectEntity(const AffectEntity& other) = default;
    AffectEntity& operator=(const AffectEntity& other) = default;

    // Whether other passes the filter for self: of the kind (or all set) and meeting the condition.
    bool affect(Entity* self, Entity* other) const;
    // Reads "all", "entitydef" (looked up in the catalogue) and "condition"; a missing attribute
    // keeps its default. The flag is not used.
    void readXML(bool affect, const ZGUI::XmlElement& element, EntityDefs* defs);

    bool getAll() const { return all; }
    void setAll(bool on) { all = on; }
    // The kind (not owned), or none.
    EntityDef* getEntityDef() const { return entityDef; }
    void setEntityDef(EntityDef* def) { entityDef = def; }
    int getCondition() const { return condition; }
    void setCondition(int code) { condition = code; }

private:
    bool all = false;
    EntityDef* entityDef = nullptr;
    int condition = 1;
};
