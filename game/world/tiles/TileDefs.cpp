/*
 * Builds a table of tile kinds from XML and answers lookups by exact name. Both constructors end
 * in readXML, which looks up the image map and animation names while it reads, so a kind holds
 * plain pointers and later users need no second lookup.
 */
#include "TileDefs.h"

#include "AnimationDefs.h"
#include "ImageMaps.h"
#include "Pathnames.h"
#include "TileDef.h"
#include "XmlDocument.h"
#include "XmlElement.h"

TileDefs::TileDefs() {
    ZGUI::XmlDocument document;
    document.loadFile(ZGUI::Pathnames::instance()->getGraphics() + "tiledefs.xml");
    if (document.isLoadOkay()) {
        ZGUI::XmlElement root = document.getRoot();
        readXML(root);
    }
}

TileDefs::TileDefs(ZGUI::XmlElement& root) {
    readXML(root);
}

TileDefs::~TileDefs() = default;

TileDef* TileDefs::get(const std::string& name) const {
    auto found = defs_.find(name);
    return found == defs_.end() ? nullptr : found->second.get();
}

void TileDefs::readXML(ZGUI::XmlElement& root) {
    if (!root.isValid()) {
        return;
    }
    root.resetIterateChildren();
    root.forEachChild("tiledef", [this](ZGUI::XmlElement& element) {
        auto def = std::make_unique<TileDef>();
        element.queryStringAttribute("name", def->name);
        std::string name;
        if (element.queryStringAttribute("imagemap", name) == 0) {
            def->imageMap = ZGUI::ImageMaps::get(name);
        }
        if (element.queryStringAttribute("animationdef", name) == 0) {
            def->animationDef = ZGUI::AnimationDefs::get(name);
        }
        element.queryIntAttribute("cell", def->cell);
        // A repeated name deletes the earlier TileDef here. Tiles keep raw pointers to their kind,
        // so this may only run before tiles are made, as it does from the constructors.
        defs_[def->name] = std::move(def);
    });
}
