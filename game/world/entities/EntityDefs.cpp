/*
 * Builds the catalogue of entity kinds from XML, out of a file or a string, and can write edited
 * collision shapes back. Both ways in end in readKinds, which works in three passes that depend on
 * each other: create all the kinds, link their reactions, then derive what the goo can eat. The
 * parsed document is kept beside the kinds, so that writeXML replaces just the shapes in it and
 * the rest of the XML survives a save.
 */
#include "EntityDefs.h"

#include "Circle.h"
#include "EntityDef.h"
#include "Log.h"
#include "Pathnames.h"
#include "Reaction.h"
#include "RotRect.h"
#include "XmlDocument.h"
#include "XmlElement.h"

namespace {

const char* const kTag = "EntityDefs";

// The shape's element for the file, or an invalid one for a shape that is not written.
ZGUI::XmlElement shapeElement(ZGUI::Shape* shape) {
    const ZGUI::Vector2d local = shape->getLocalPos();
    // The type tag decides the static_cast in each branch, so tag and class have to stay paired.
    if (shape->getShapeType() == ZGUI::Shape::TYPE_CIRCLE) {
        ZGUI::XmlElement element("circle");
        element.setDoubleAttribute("posx", local.getX());
        element.setDoubleAttribute("posy", local.getY());
        element.setDoubleAttribute("radius", static_cast<ZGUI::Circle*>(shape)->getLocalRadius());
        return element;
    }
    if (shape->getShapeType() == ZGUI::Shape::TYPE_ROTRECT) {
        auto* rect = static_cast<ZGUI::RotRect*>(shape);
        ZGUI::XmlElement element("rotrect");
        element.setDoubleAttribute("posx", local.getX());
        element.setDoubleAttribute("posy", local.getY());
        element.setDoubleAttribute("width", rect->getWidth());
        element.setDoubleAttribute("height", rect->getHeight());
        element.setDoubleAttribute("angle", rect->getLocalAngle());
        return element;
    }
    return ZGUI::XmlElement();
}

} // namespace

EntityDefs::EntityDefs() {
    readXML("entitydefs.xml");
}

// Makes a catalogue with no kinds and no document, without touching the game's folders; fromText
// fills it in.
EntityDefs::EntityDefs(Empty) {}

EntityDefs::~EntityDefs() = default;

std::unique_ptr<EntityDefs> EntityDefs::fromText(const std::string& text) {
    // Uses new because the constructor is private and make_unique could not reach it.
    std::unique_ptr<EntityDefs> defs(new EntityDefs(Empty{}));
    defs->document = std::make_unique<ZGUI::XmlDocument>();
    defs->document->loadString(text);
    defs->readKinds();
    return defs;
}

void EntityDefs::readXML(const std::string& fileName) {
    // Destroys the kinds read before, so pointers from getEntityDef must not be held across a
    // reload. This happens before the load, so a failed one does not leave old kinds behind.
    defs.clear();
    document = std::make_unique<ZGUI::XmlDocument>();
    const std::string path = ZGUI::Pathnames::instance()->getSpecificVersion() + fileName;
    document->loadFile(path);
    if (!document->isLoadOkay()) {
        eng::logLine(eng::LogPriority::Warn, kTag, "no entity kinds: " + path + " did not load");
        return;
    }
    readKinds();
}

void EntityDefs::readKinds() {
    ZGUI::XmlElement root = document->getRoot();
    if (!root.isValid()) {
        return;
    }
    root.forEachChild("entitydef", [this](ZGUI::XmlElement& element) {
        std::string name;
        // The name is read here as well as in the kind's own readXML, because it is also the map
        // key.
        if (element.queryStringAttribute("name", name) != 0) {
            eng::logLine(eng::LogPriority::Warn, kTag, "an entitydef without a name is skipped");
            return;
        }
        auto def = std::make_unique<EntityDef>();
        def->readXML(element);
        defs[name] = std::move(def); // a later kind of the same name replaces the earlier
    });
    // A separate pass, since a reaction may point forward to a kind further down the file, and a
    // replaced duplicate must not be linked to.
    for (const auto& entry : defs) {
        entry.second->resolveReactions(this);
    }
    applyGooRules();
}

// A kind that the goo bounces off, slides on or is hurt by, for every size it is smaller than, is
// one the goo cannot eat.
void EntityDefs::applyGooRules() {
    // Needs resolved reactions, as each target is marked through its pointer. One matching rule is
    // enough and nothing here sets the flag back, so the order of the rules does not matter. A
    // rule with condition 2 and an effect other than Eat marks its target; one with condition 4
    // changes nothing.
    EntityDef* goo = getEntityDef("greygoo");
    if (!goo) {
        return;
    }
    for (const auto& reaction : goo->getReactions()) {
        const int condition = reaction->getCondition();
        if (reaction->getEntityDef() && condition >= 1 && condition <= 3 && reaction->getEffect() != Reaction::Eat) {
            reaction->getEntityDef()->setGooCanEat(false);
        }
    }
}

EntityDef* EntityDefs::getEntityDef(const std::string& name) const {
    // Uses find because operator[] would add an empty entry for an unknown name.
    auto it = defs.find(name);
    return it == defs.end() ? nullptr : it->second.get();
}

bool EntityDefs::writeXML(const std::string& fileName) {
    if (!document) {
        return false;
    }
    ZGUI::XmlElement root = document->getRoot();
    if (!root.isValid()) {
        return false;
    }
    root.forEachChild("entitydef", [this](ZGUI::XmlElement& element) {
        std::string name;
        // Elements are matched to kinds by name; one without a name or without a kind is left as
        // it stands.
        EntityDef* def = element.queryStringAttribute("name", name) == 0 ? getEntityDef(name) : nullptr;
        if (!def) {
            return;
        }
        ZGUI::XmlElement shapes = element.firstChild("intersectionshapes");
        if (!shapes.isValid()) {
            ZGUI::XmlElement added("intersectionshapes");
            element.insertEndChild(added);
            // Fetched again after the insert, so that the shapes go in through the document's
            // element and not through the local one.
            shapes = element.firstChild("intersectionshapes");
        }
        // Emptied first, or every save would append the shapes behind those already there.
        shapes.clear();
        for (const auto& shape : def->getShapes()) {
            ZGUI::XmlElement child = shapeElement(shape.get());
            if (child.isValid()) {
                shapes.insertEndChild(child);
            }
        }
    });
    return document->saveFile(ZGUI::Pathnames::instance()->getGraphics() + fileName);
}
