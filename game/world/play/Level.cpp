/*
 * Turns a level's XML file into the settings the play screen uses and feeds the engines along the
 * way. The root's attributes are read first, then its children in file order; tile layers go to
 * the tile engine and emitters into a list the caller supplies. The engines, definitions and list
 * are borrowed pointers, so they have to be set before a read and outlive their use here. The
 * parsed document is kept after loading, so that saving can replace the tile layers and write the
 * rest back as it was read.
 */
#include "Level.h"

#include "EntityEmitter.h"
#include "EntityEngine.h"
#include "Pathnames.h"
#include "StringTable.h"
#include "TileEngine.h"
#include "XmlDocument.h"

#include <algorithm>

namespace {

const char* const kEndComicPage = "comic10";
const char* const kEndComicText = "comic10textoverlay.xml";

struct AreaWord {
    const char* key;
    const char* word;
};
// Keys must match exactly, including case, and the words are fixed English that does not pass
// through the string table.
const AreaWord kAreaWords[] = {
    {"sky", "Sky"},
    {"park", "Park"},
    {"city", "City"},
    {"ocean", "Ocean"},
    {"orbit", "Orbit"},
    {"cosmos", "Cosmos"},
    {"outside", "Outside"},
    {"endurance", "Endurance"},
    {"laboratory", "Laboratory"},
    {"picnictable", "Picnic Table"},
};

} // namespace

// Mode 1 is GameWindow::kTimeAttack; the flag derived from it is handed to each emitter as it is
// created.
Level::Level(TileEngine* tileEngine, EntityEngine* entityEngine, EntityDefs* entityDefs,
             ControllerTypes* controllerTypes, int levelMode, EmitterList* emitters)
    : levelMode(levelMode), timeAttack(levelMode == 1), tileEngine(tileEngine), entityEngine(entityEngine),
      entityDefs(entityDefs), controllerTypes(controllerTypes), emitters(emitters) {}

Level::~Level() = default;

// Only swaps the pointers: nothing already read is built again, and the mode given at construction
// stays.
void Level::setVars(TileEngine* tileEngine, EntityEngine* entityEngine, EntityDefs* entityDefs,
                    ControllerTypes* controllerTypes, EmitterList* emitters) {
    this->tileEngine = tileEngine;
    this->entityEngine = entityEngine;
    this->entityDefs = entityDefs;
    this->controllerTypes = controllerTypes;
    this->emitters = emitters;
}

void Level::readXML(const std::string& name) {
    auto parsed = std::make_unique<ZGUI::XmlDocument>();
    parsed->loadFile(ZGUI::Pathnames::instance()->getLevels() + name);
    readDocument(std::move(parsed), name);
}

// Takes ownership of the parsed document. On a failed load the file name and document are emptied,
// which makes writeXML do nothing; the other fields are left untouched.
void Level::readDocument(std::unique_ptr<ZGUI::XmlDocument> parsed, const std::string& name) {
    if (!parsed || !parsed->isLoadOkay()) {
        fileName.clear();
        document.reset();
        return;
    }
    // Stored before the root is checked, so a document that loads without a root still counts as
    // the current one, but no settings are read from it.
    document = std::move(parsed);
    fileName = name;
    ZGUI::XmlElement root = document->getRoot();
    if (!root.isValid()) {
        return;
    }
    readRoot(root);
    root.resetIterateChildren();
    for (ZGUI::XmlElement child = root.iterateChildren(); child.isValid(); child = root.iterateChildren()) {
        readChild(child);
    }
    // Has to follow the child loop, because the threshold is computed from the emitters that loop
    // adds.
    if (smallerEntityCheck) {
        setSmallerCheckThreshold();
    }
}

void Level::readRoot(ZGUI::XmlElement& root) {
    root.queryDoubleAttribute("width", width);
    root.queryDoubleAttribute("height", height);
    // Needs the size just read, and comes before the children so that the layers exist when
    // emitters are created with this engine.
    if (entityEngine) {
        entityEngine->createPartionLayers(width, height);
    }
    // The level is centred on the origin: a width of 800 gives left -400 and right 400.
    left = -width / 2;
    right = width / 2;
    top = -height / 2;
    bottom = height / 2;
    root.queryDoubleAttribute("growthrate", growthRate);
    root.queryBoolAttribute("redcatonly", redCatOnly);
    root.queryDoubleAttribute("victorysize", victorySize);
    root.queryIntAttribute("numspecialentities", specialEntityNum);
    root.queryBoolAttribute("victoryeateverything", victoryByEatingEverything);
    root.queryDoubleAttribute("unitmultiplier", unitMultiplier);
    root.queryBoolAttribute("smallerentitycheck", smallerEntityCheck);
    root.queryStringAttribute("area", area);
    root.queryIntAttribute("levelnum", levelNum);
    root.queryIntAttribute("song", song);
    // A victory size of 0 or less turns the size rule off, and a special entity count below 1 does
    // the same for that rule.
    victoryBySize = victorySize > 0;
    victoryBySpecialEntities = specialEntityNum >= 1;
    // Must come after area and levelnum are read: area "park" with number 3 looks up
    // "levelnamepark" and passes "3" along.
    displayName = ZGUI::StringTable::instance()->getString("levelname" + area, std::to_string(levelNum));
}

// Tags not listed here are skipped, as are tile layers when there is no tile engine. A second goo
// element writes to the same fields as the first, whereas comic pages and emitters accumulate.
void Level::readChild(ZGUI::XmlElement& child) {
    const std::string tag = child.getName();
    if (tag == "goo") {
        child.queryDoubleAttribute("x", gooX);
        child.queryDoubleAttribute("y", gooY);
        child.queryDoubleAttribute("area", gooArea);
        child.queryIntAttribute("shadowx", gooShadowX);
        child.queryIntAttribute("shadowy", gooShadowY);
    } else if (tag == "tip") {
        hasTip = true;
        std::string titleKey, textKey;
        child.queryStringAttribute("title", titleKey);
        child.queryStringAttribute("text", textKey);
        child.queryStringAttribute("image", tipImage);
        ZGUI::StringTable* strings = ZGUI::StringTable::instance();
        tipTitle = strings->getString(titleKey);
        tipText = strings->getString(textKey);
    } else if (tag == "end") {
        hasEnd = true;
        child.queryBoolAttribute("creditsonly", creditsOnly);
        endComic.push_back({kEndComicPage, kEndComicText});
    } else if (tag == "comic") {
        readComic(child);
    } else if (tag == "emitter") {
        readEmitter(child);
    } else if (tag == "tilelayers" && tileEngine) {
        tileEngine->readXML(child);
    }
}

void Level::readComic(ZGUI::XmlElement& element) {
    element.resetIterateChildren();
    for (ZGUI::XmlElement page = element.iterateChildren(); page.isValid();
         page = element.iterateChildren()) {
        // A fresh frame for each page keeps a missing attribute from inheriting the previous
        // page's file name.
        ComicFrame frame;
        page.queryStringAttribute("chunkedfilename", frame.chunkedFileName);
        page.queryStringAttribute("textoverlayfilename", frame.textOverlayFileName);
        startComic.push_back(frame);
    }
}

void Level::readEmitter(ZGUI::XmlElement& element) {
    if (!emitters) {
        return;
    }
    // An element that yields no emitter is skipped; otherwise ownership moves to the list, which
    // keeps file order.
    if (auto emitter =
            EntityEmitter::createFromXML(timeAttack, element, entityEngine, entityDefs, controllerTypes)) {
        emitters->push_back(std::move(emitter));
    }
}

// Takes the smallest minimum area among the random emitters, capped by the ceiling: areas 5 and 2
// give 2 if the ceiling is higher. With no random emitter, or no list, the ceiling itself stands.
void Level::setSmallerCheckThreshold() {
    smallerCheckThreshold = kSmallerCheckCeiling;
    if (!emitters) {
        return;
    }
    for (const auto& emitter : *emitters) {
        if (emitter->isRandomEmit()) {
            smallerCheckThreshold = std::min(smallerCheckThreshold, emitter->getMinArea());
        }
    }
}

// Changes only the document in memory. The old layers are cleared first so that writing does not
// add to them, and a document without a tilelayers element does not gain one.
void Level::rewriteTileLayers() {
    if (!document) {
        return;
    }
    ZGUI::XmlElement layers = document->getRoot().firstChild("tilelayers");
    if (layers.isValid() && tileEngine) {
        layers.clear();
        tileEngine->writeXML(layers);
    }
}

// The name is the target within the levels folder and may differ from the loaded one; the
// remembered file name does not change.
void Level::writeXML(const std::string& name) {
    rewriteTileLayers();
    if (document && !fileName.empty()) {
        document->saveFile(ZGUI::Pathnames::instance()->getLevels() + name);
    }
}

void Level::queryDoubleAttribute(bool, const ZGUI::XmlElement& element, const std::string& name,
                                 double& value) {
    element.queryDoubleAttribute(name, value);
}

void Level::queryBoolAttribute(bool, const ZGUI::XmlElement& element, const std::string& name, bool& value) {
    element.queryBoolAttribute(name, value);
}

void Level::queryIntAttribute(bool, const ZGUI::XmlElement& element, const std::string& name, int& value) {
    element.queryIntAttribute(name, value);
}

void Level::queryStringAttribute(bool, const ZGUI::XmlElement& element, const std::string& name,
                                 std::string& value) {
    element.queryStringAttribute(name, value);
}

// The suffix goes at the very end: "park1" becomes "park1ta".
std::string Level::getTimeAttackName(const std::string& name) {
    return name + "ta";
}

// Returns an empty string for a key that is not in the table; "picnictable" gives "Picnic Table".
std::string Level::getAreaDisplayType(const std::string& key) {
    for (const AreaWord& entry : kAreaWords) {
        if (key == entry.key) {
            return entry.word;
        }
    }
    return std::string();
}
