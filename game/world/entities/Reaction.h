#pragma once

#include "Condition.h"

#include <string>

namespace ZGUI {
class XmlElement;
}
class EntityDef;
class EntityDefs;

// One collision rule of a kind: what to do on meeting a kind (or any kind, "default") under a
// size condition.
class Reaction {
public:
    enum Effect { Nothing = 0, Eat = 1, Bounce = 2, Slide = 3, Damage = 4, DestroySelf = 5, DamageDestroySelf = 6 };

    // The code of an effect text; Nothing for any text it does not know.
    static int stringToIntEffect(const std::string& text);

    // Reads the entitydef, condition and effect attributes; a missing condition applies always,
    // a missing effect does nothing.
    void readXML(const ZGUI::XmlElement& element);

    const std::string& getEntityDefName() const { return entityDefName_; }
    // The target kind; none for "default" and for a name no kind has (not owned).
    EntityDef* getEntityDef() const { return entityDef_; }
    // The target from the name: none for "default", for an empty name and for one the
    // catalogue does not have.
    void setEntityDefFromString(EntityDefs* catalogue);
    int getEffect() const { return effect_; }
    int getCondition() const { return condition_; }

private:
    std::string entityDefName_;
    EntityDef* entityDef_ = nullptr;
    int effect_ = Nothing;
    int condition_ = Condition::All;
};
