#pragma once

#include <map>
#include <memory>
#include <string>

class EntityDef;

namespace ZGUI {
class XmlDocument;
}

// The catalogue of entity kinds read from entitydefs.xml, by name. It owns the kinds and the
// document of the last read (kept for writing edited shapes back).
class EntityDefs {
public:
    // Reads "entitydefs.xml" from the edition graphics folder.
    EntityDefs();
    ~EntityDefs();
    EntityDefs(const EntityDefs&) = delete;
    EntityDefs& operator=(const EntityDefs&) = delete;

    // A catalogue read from the text of such a file rather than from the game's folders.
    static std::unique_ptr<EntityDefs> fromText(const std::string& text);

    // Loads the file from the edition graphics folder and reads every kind of it; the kinds read
    // before are dropped. A file that fails to load leaves the catalogue empty.
    void readXML(const std::string& fileName);
    // Writes every kind's circles and rotated rectangles into the kept document and saves it to
    // the graphics folder; false when there is nothing to write or saving failed.
    bool writeXML(const std::string& fileName);

    // The kind of that name (owned by the catalogue), or none.
    EntityDef* getEntityDef(const std::string& name) const;
    // Every kind, ordered by name.
    const std::map<std::string, std::unique_ptr<EntityDef>>& getEntityDefs() const { return defs; }

private:
    struct Empty {};
    explicit EntityDefs(Empty);
    // Reads the kinds of the kept document, resolves the reactions and applies the goo's rules.
    void readKinds();
    void applyGooRules();

    std::unique_ptr<ZGUI::XmlDocument> document;
    std::map<std::string, std::unique_ptr<EntityDef>> defs;
};
