/*
 * Turns one collision rule from XML text into codes, and binds its target name to a kind in a
 * separate step, the only one that asks the catalogue.
 */
#include "Reaction.h"

#include "Condition.h"
#include "EntityDefs.h"
#include "XmlElement.h"

int Reaction::stringToIntEffect(const std::string& text)
{
    if (text == "eat") return Eat;
    if (text == "bounce") return Bounce;
    if (text == "slide") return Slide;
    if (text == "damage") return Damage;
    if (text == "destroyself") return DestroySelf;
    if (text == "damagedestroyself") return DamageDestroySelf;
    return Nothing;
}

void Reaction::readXML(const ZGUI::XmlElement& element)
{
    // A result of 0 is taken as found; on any other the condition and the effect keep their
    // present value.
    element.queryStringAttribute("entitydef", entityDefName_);
    std::string text;
    if (element.queryStringAttribute("condition", text) == 0)
        condition_ = Condition::stringToIntCondition(text);
    text.clear();
    if (element.queryStringAttribute("effect", text) == 0)
        effect_ = stringToIntEffect(text);
}

void Reaction::setEntityDefFromString(EntityDefs* catalogue)
{
    // An empty or "default" name is settled before the catalogue is touched, so the pointer is
    // used only for a real name.
    entityDef_ = entityDefName_.empty() || entityDefName_ == "default" ? nullptr
                                                                      : catalogue->getEntityDef(entityDefName_);
}
