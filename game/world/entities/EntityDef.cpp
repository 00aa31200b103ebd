/*
 * Turns one entitydef element into an entity kind and then makes entities of that kind. readXML
 * comes first: it takes the name, derives the custom type from it, then reads the attributes,
 * reactions and shapes. The reactions have no target kind until resolveReactions runs against a
 * catalogue that holds all the kinds. After that createNewEntity picks the entity class by custom
 * type, and setNeededImages passes the drawing size on to the picture and the animations.
 */
#include "EntityDef.h"

#include "AARect.h"
#include "AnimationDef.h"
#include "AnimationDefs.h"
#include "EntityDefs.h"
#include "Circle.h"
#include "Entity.h"
#include "EntityEnergy.h"
#include "EntityGalaxyGroup.h"
#include "EntityPoliceCar.h"
#include "EntitySoil.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Log.h"
#include "Reaction.h"
#include "RotRect.h"
#include "SoundEffectSystem.h"
#include "StringTable.h"
#include "XmlElement.h"

#include <cmath>

namespace {

const char* const kTag = "EntityDefs";

void warn(const std::string& text) {
    eng::logLine(eng::LogPriority::Warn, kTag, text);
}

// The fallback parameter doubles as the output: a successful query overwrites it, and the code
// relies on a failed one leaving it as it was. The status is dropped, so a missing attribute gives
// the fallback without a log line.
double readDouble(const ZGUI::XmlElement& element, const char* attribute, double fallback) {
    element.queryDoubleAttribute(attribute, fallback);
    return fallback;
}

// A query status of 0 means the attribute was read. Without the attribute the result is null, so
// every user of an animation has to test for it, as setNeededImages does.
ZGUI::AnimationDef* readAnimation(const ZGUI::XmlElement& element, const char* attribute) {
    std::string name;
    return element.queryStringAttribute(attribute, name) == 0 ? ZGUI::AnimationDefs::get(name) : nullptr;
}

SoundEffect* readSound(const ZGUI::XmlElement& element, const char* attribute) {
    std::string name;
    return element.queryStringAttribute(attribute, name) == 0
               ? SoundEffectSystem::instance()->getSoundEffect(name)
               : nullptr;
}

SoundEffectLoop* readLoopSound(const ZGUI::XmlElement& element, const char* attribute) {
    std::string name;
    return element.queryStringAttribute(attribute, name) == 0
               ? SoundEffectSystem::instance()->getLoopSoundEffect(name)
               : nullptr;
}

// Builds the shape that the element's tag names, with a default for each missing attribute. A bare
// circle is centred on 0,0 with radius 0.5, so it spans 1 unit, the bigger dimension of the
// entity. An unknown tag gives null, which readShapes leaves out.
std::unique_ptr<ZGUI::Shape> readShape(const ZGUI::XmlElement& element) {
    const std::string tag = element.getName();
    if (tag == "circle") {
        return std::make_unique<ZGUI::Circle>(
            ZGUI::Vector2d(readDouble(element, "posx", 0), readDouble(element, "posy", 0)),
            readDouble(element, "radius", 0.5));
    }
    if (tag == "aarect") {
        return std::make_unique<ZGUI::AARect>(
            ZGUI::Vector2d(readDouble(element, "posx", 1), readDouble(element, "posy", 1)),
            readDouble(element, "x1", -0.5), readDouble(element, "y1", -0.5), readDouble(element, "x2", 0.5),
            readDouble(element, "y2", 0.5));
    }
    if (tag == "rotrect") {
        return std::make_unique<ZGUI::RotRect>(
            ZGUI::Vector2d(readDouble(element, "posx", 0), readDouble(element, "posy", 0)),
            readDouble(element, "width", 1), readDouble(element, "height", 1), readDouble(element, "angle", 0));
    }
    return nullptr;
}

} // namespace

EntityDef::EntityDef() = default;

EntityDef::~EntityDef() = default;

// The match is exact and case-sensitive, and the name alone decides: renaming one of these kinds
// in the XML turns its entities into plain ones, because createNewEntity switches on this result.
int EntityDef::determineCustomType(const std::string& name) {
    if (name == "energy1" || name == "energy2") {
        return kEnergy;
    }
    if (name == "galaxygroup" || name == "supercluster" || name == "galaxycluster") {
        return kGalaxyGroup;
    }
    if (name == "policecar") {
        return kPoliceCar;
    }
    if (name == "clay") {
        return kSoil;
    }
    return kPlain;
}

// Meant for a freshly made kind: reactions and shapes are appended to whatever is already there.
// The name has to be read first, since the custom type, the display name and the warnings logged
// while reading attributes all use it.
void EntityDef::readXML(const ZGUI::XmlElement& element) {
    element.queryStringAttribute("name", name);
    customType = determineCustomType(name);
    displayName = ZGUI::StringTable::instance()->getString(name);
    readAttributes(element);
    // Iterating moves a cursor kept in the element, so the walk runs on a local handle and the
    // const parameter stays untouched.
    ZGUI::XmlElement children = element;
    children.resetIterateChildren();
    for (ZGUI::XmlElement child = children.iterateChildren(); child.isValid(); child = children.iterateChildren()) {
        if (child.getName() == "reaction") {
            reactions.push_back(std::make_unique<Reaction>());
            reactions.back()->readXML(child);
        } else if (child.getName() == "intersectionshapes") {
            readShapes(child);
        }
    }
}

// Only an attribute that was read and is not above 0 is logged; a missing one takes the fallback
// silently. With a fallback of 1, "-2" gives 1 and a warning. The test is written as !(value > 0)
// so that NaN, which fails every comparison, is turned down too.
double EntityDef::readPositive(const ZGUI::XmlElement& element, const char* attribute, double fallback) const {
    double value = fallback;
    if (element.queryDoubleAttribute(attribute, value) == 0 && !(value > 0)) {
        warn("kind " + name + ": " + attribute + " must be above 0, taken as " + std::to_string(fallback));
        return fallback;
    }
    return value;
}

// Flags and numbers that are missing keep the field's initial value, while missing animations and
// sounds are set to null. The text buffer is shared by two queries, and each use of it depends on
// its own query having succeeded.
void EntityDef::readAttributes(const ZGUI::XmlElement& element) {
    std::string text;
    if (element.queryStringAttribute("imagemap", text) == 0) {
        imageMap = ZGUI::ImageMaps::get(text);
    }
    animationDef = readAnimation(element, "animationdef");
    moveSlowAnimation = readAnimation(element, "moveslowanimation");
    moveFastAnimation = readAnimation(element, "movefastanimation");
    attackAnimation = readAnimation(element, "attackanimation");
    element.queryIntAttribute("imagemapcell", imageMapCell);
    eatenSound = readSound(element, "eatensound");
    attackSound = readSound(element, "attacksound");
    damageSound = readSound(element, "damagesound");
    loopSound = readLoopSound(element, "loopsound");
    firstLoopSound = readLoopSound(element, "firstloopsound");
    element.queryBoolAttribute("groweat", growEat);
    element.queryBoolAttribute("wobble", wobble);
    aspectRatio = readPositive(element, "aspectratio", 1);
    areaCoverage = readPositive(element, "areacoverage", 1);
    // The query status is kept as a separate flag, so a kind with no lifelength can be told from
    // one whose lifelength is 0.
    hasLifeLength = element.queryDoubleAttribute("lifelength", lifeLength) == 0;
    // Unlike the ratios, a bad value is only reported here: it stays in lifeLength and
    // hasLifeLength stays true.
    if (hasLifeLength && !(lifeLength > 0)) {
        warn("kind " + name + ": a lifelength not above 0 ends every entity on its first frame");
    }
    element.queryBoolAttribute("directedtravel", directedTravel);
    element.queryBoolAttribute("newtontravel", newtonTravel);
    element.queryBoolAttribute("movetoturn", moveToTurn);
    element.queryBoolAttribute("matchangletovel", matchAngleToVel);
    element.queryBoolAttribute("drawfloat", drawFloat);
    turnRadius = readPositive(element, "turnradius", 1);
    element.queryDoubleAttribute("movetoturnextra", moveToTurnExtra);
    element.queryDoubleAttribute("maxangularvel", maxAngularVel);
    // Any other text leaves reactShape as it was, which is 0 (circle) for a new kind.
    if (element.queryStringAttribute("reactshape", text) == 0) {
        if (text == "rect") {
            reactShape = 1;
        } else if (text == "circle") {
            reactShape = 0;
        }
    }
    element.queryBoolAttribute("smoothturn", smoothTurn);
    element.queryBoolAttribute("normaldeathexplosion", normalDeathExplosion);
    // Has to come after both eatenSound and normalDeathExplosion have been read, since it chooses
    // between them. Without the explosion flag, a kind that has no eatensound has no death sound
    // either.
    deathSound = normalDeathExplosion ? SoundEffectSystem::instance()->getSoundEffect("explosion") : eatenSound;
    element.queryDoubleAttribute("r", r);
    element.queryDoubleAttribute("g", g);
    element.queryDoubleAttribute("b", b);
    element.queryDoubleAttribute("a", a);
    element.queryDoubleAttribute("effectr", effectR);
    element.queryDoubleAttribute("effectg", effectG);
    element.queryDoubleAttribute("effectb", effectB);
    element.queryDoubleAttribute("effecta", effectA);
    element.queryBoolAttribute("gooreactiononly", gooReactionOnly);
}

void EntityDef::readShapes(const ZGUI::XmlElement& element) {
    ZGUI::XmlElement children = element;
    children.resetIterateChildren();
    for (ZGUI::XmlElement child = children.iterateChildren(); child.isValid(); child = children.iterateChildren()) {
        if (auto shape = readShape(child)) {
            shapes.push_back(std::move(shape));
        }
    }
}

// Runs only once every kind has been read, because a reaction may name a kind that stands later in
// the file.
void EntityDef::resolveReactions(EntityDefs* catalogue) {
    for (const auto& reaction : reactions) {
        reaction->setEntityDefFromString(catalogue);
    }
}

// The entity is handed this kind as a plain pointer and takes no ownership through it. Types
// without a case of their own, kPlain included, become a plain Entity.
std::unique_ptr<Entity> EntityDef::createNewEntity(ZGUI::Window* window) {
    switch (customType) {
    case kEnergy:
        return std::make_unique<EntityEnergy>(this, window);
    case kGalaxyGroup:
        return std::make_unique<EntityGalaxyGroup>(this, window);
    case kPoliceCar:
        return std::make_unique<EntityPoliceCar>(this, window);
    case kSoil:
        return std::make_unique<EntitySoil>(this, window);
    default:
        return std::make_unique<Entity>(this, window);
    }
}

// The size is that of one cell, while the picture loader is told the width of the whole map, so
// the size is scaled up by map width over cell width.
void EntityDef::setNeededImages(int size) {
    if (imageMap) {
        imageMap->setCell(imageMapCell);
        const int cellWidth = imageMap->getCellWidth();
        // Guards the division below against a cell width of 0.
        if (cellWidth > 0) {
            // With size 50, cells 100 wide and a map 400 wide this is 0.5 * 400 = 200. Dividing as
            // integers would give 0, hence the cast to double before the division.
            imageMap->setNeeded(int(std::lround(double(size) / cellWidth * imageMap->getWidth())));
        }
    }
    for (ZGUI::AnimationDef* animation : {animationDef, moveSlowAnimation, moveFastAnimation, attackAnimation}) {
        if (animation) {
            animation->setNeededImages(size);
        }
    }
}
