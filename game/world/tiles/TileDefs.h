#pragma once

#include <map>
#include <memory>
#include <string>

namespace ZGUI {
class XmlElement;
}
struct TileDef;

// The tile kinds by exact name, read once from tiledefs.xml. Owns them; the pointers it hands out
// stay valid as long as it does.
class TileDefs {
public:
    // Reads tiledefs.xml of the graphics folder; a missing or unreadable file leaves no kinds.
    TileDefs();
    // Reads the "tiledef" children of a document's root (any root name).
    explicit TileDefs(ZGUI::XmlElement& root);
    ~TileDefs();
    TileDefs(const TileDefs&) = delete;
    TileDefs& operator=(const TileDefs&) = delete;

    // The kind of that name; none when there is no such kind.
    TileDef* get(const std::string& name) const;
    int getNumDefs() const { return int(defs_.size()); }
    // Every kind, ordered by name (for the level editor's palette).
    const std::map<std::string, std::unique_ptr<TileDef>>& getDefs() const { return defs_; }

private:
    // One kind per "tiledef" child, in document order; a name already there is replaced.
    void readXML(ZGUI::XmlElement& root);

    std::map<std::string, std::unique_ptr<TileDef>> defs_;
};
