/*
 * Tests whether one entity passes a kind-and-size filter for another, with the filter's fields
 * filled from XML attributes.
 */
#include "AffectEntity.h"

#include "Condition.h"
#include "Entity.h"
#include "EntityDefs.h"
#include "XmlElement.h"

bool AffectEntity::affect(Entity* self, Entity* other) const {
    // Kinds are compared by pointer, so both must come from the same catalogue.
    if (!all && entityDef != other->getEntityDef()) {
        return false;
    }
    return Condition::conditionMet(condition, self->getActualArea(), other->getActualArea());
}

void AffectEntity::readXML(bool, const ZGUI::XmlElement& element, EntityDefs* defs) {
    element.queryBoolAttribute("all", all);
    std::string text;
    // A query result of 0 means the attribute was found.
    if (element.queryStringAttribute("entitydef", text) == 0) {
        entityDef = defs ? defs->getEntityDef(text) : nullptr;
    }
    if (element.queryStringAttribute("condition", text) == 0) {
        condition = Condition::stringToIntCondition(text);
    }
}
