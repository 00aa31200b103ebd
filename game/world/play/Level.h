#pragma once

#include "ComicFrame.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class ControllerTypes;
class EntityDefs;
class EntityEmitter;
class EntityEngine;
class TileEngine;

namespace ZGUI {
class XmlDocument;
class XmlElement;
} // namespace ZGUI

// The owner's list of a level's emitters, in file order.
using EmitterList = std::list<std::unique_ptr<EntityEmitter>>;

// One level file of the levels folder, read into a record that lives as long as the level is
// loaded. Reading also makes the level's collision grid, emitters and tile layers in the engines
// it was given (none of them owned); the parsed document is kept so that the tile layers can be
// written back into it with everything else unchanged.
class Level {
public:
    Level(TileEngine* tileEngine, EntityEngine* entityEngine, EntityDefs* entityDefs,
          ControllerTypes* controllerTypes, int levelMode, EmitterList* emitters);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Reads the level file; one that does not load leaves every default and an empty file name.
    void readXML(const std::string& fileName);
    // The same for a document parsed elsewhere, kept as the level's (none, or one that did not
    // load, leaves every default and an empty file name).
    void readDocument(std::unique_ptr<ZGUI::XmlDocument> parsed, const std::string& fileName);
    // Puts the tile engine's layers into the kept document's first "tilelayers" element and, when
    // the level had loaded, saves the document to the levels folder under the given name.
    void writeXML(const std::string& fileName);
    // The first step of writeXML alone: the kept document's first "tilelayers" element is emptied
    // and refilled from the tile engine; nothing without a document or such an element.
    void rewriteTileLayers();
    // The kept document (owned by the record); none before a level loaded.
    const ZGUI::XmlDocument* getDocument() const { return document.get(); }
    // Points the record at other engines and another emitter list (the level editor).
    void setVars(TileEngine* tileEngine, EntityEngine* entityEngine, EntityDefs* entityDefs,
                 ControllerTypes* controllerTypes, EmitterList* emitters);

    bool hasInitialComic() const { return !startComic.empty(); }

    // One attribute into the output, left untouched when missing; the flag is not used. The
    // emitter readers share them.
    static void queryDoubleAttribute(bool timeAttack, const ZGUI::XmlElement& element,
                                     const std::string& name, double& value);
    static void queryBoolAttribute(bool timeAttack, const ZGUI::XmlElement& element, const std::string& name,
                                   bool& value);
    static void queryIntAttribute(bool timeAttack, const ZGUI::XmlElement& element, const std::string& name,
                                  int& value);
    static void queryStringAttribute(bool timeAttack, const ZGUI::XmlElement& element,
                                     const std::string& name, std::string& value);
    // The name with "ta" appended.
    static std::string getTimeAttackName(const std::string& name);
    // The display word of an area key ("picnictable" "Picnic Table"); empty for an unknown key.
    static std::string getAreaDisplayType(const std::string& area);

    // The record, read by the play screen and the screens that replay a level.
    std::string fileName;
    int levelMode;
    bool timeAttack;
    std::string area;
    int levelNum = 0;
    std::string displayName = "No Name";
    bool hasEnd = false;
    bool creditsOnly = false;
    double width = 0, height = 0;
    double left = 0, right = 0, top = 0, bottom = 0;
    double gooX = 0, gooY = 0;
    double gooArea = 250;
    int gooShadowX = 5, gooShadowY = 5;
    double growthRate = 0.1;
    bool redCatOnly = false;
    bool hasTip = false;
    std::string tipTitle, tipText, tipImage;
    std::vector<ComicFrame> startComic;
    std::vector<ComicFrame> endComic;
    bool victoryBySize = false;
    double victorySize = 0;
    bool victoryBySpecialEntities = false;
    int specialEntityNum = 0;
    bool victoryByEatingEverything = false;
    bool smallerEntityCheck = false;
    double smallerCheckThreshold = 0;
    double unitMultiplier = 1;
    // The juke song the level always plays, counted from 1; 0 (no "song" attribute) leaves the
    // choice to the music system.
    int song = 0;

    // The smaller-entity threshold before any random emitter lowers it.
    static constexpr double kSmallerCheckCeiling = 100000;

private:
    void readRoot(ZGUI::XmlElement& root);
    void readChild(ZGUI::XmlElement& child);
    void readEmitter(ZGUI::XmlElement& element);
    void readComic(ZGUI::XmlElement& element);
    void setSmallerCheckThreshold();

    std::unique_ptr<ZGUI::XmlDocument> document;
    TileEngine* tileEngine;
    EntityEngine* entityEngine;
    EntityDefs* entityDefs;
    ControllerTypes* controllerTypes;
    EmitterList* emitters;
};
