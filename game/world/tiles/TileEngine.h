#pragma once

#include <memory>
#include <vector>

namespace ZGUI {
class Window;
class XmlElement;
} // namespace ZGUI
class SpriteToScreen;
class TileDefs;
class TileLayer;

// The tile layers of one level, in drawing order, and the tile kinds they use. Owns the kinds
// (read once, when the engine is made) and every layer.
class TileEngine {
public:
    // Reads the tile kinds of tiledefs.xml; no layers; level edges 0. The window (not owned) is
    // the screen that draws the layers.
    explicit TileEngine(ZGUI::Window* window);
    ~TileEngine();
    TileEngine(const TileEngine&) = delete;
    TileEngine& operator=(const TileEngine&) = delete;

    // Replaces every layer by one per "tilelayer" child of a level file's "tilelayers" element.
    void readXML(ZGUI::XmlElement& element);
    // Appends one "tilelayer" child per layer, in drawing order, to a "tilelayers" element.
    void writeXML(ZGUI::XmlElement& element) const;

    void setLevelDim(int left, int top, int right, int bottom);
    int getLevelLeft() const { return levelLeft_; }
    int getLevelTop() const { return levelTop_; }
    int getLevelRight() const { return levelRight_; }
    int getLevelBottom() const { return levelBottom_; }

    TileDefs* getTileDefs() const { return tileDefs_.get(); }
    // The layer at a drawing-order index; none outside 0..getNumLayers() - 1.
    TileLayer* getTileLayer(int index) const;
    int getNumLayers() const { return int(layers_.size()); }

    void setNeededImages();
    void update();
    // The layers under the entities, then (drawTop) those over them, each in list order.
    void drawBottom(SpriteToScreen* screen);
    void drawTop(SpriteToScreen* screen);

    // Editing, by rows of the editor's layer list, which shows the layers in reverse order (row 0
    // is the last layer). A new layer: 32 x 32 units a cell, 4 x 4 empty cells, at the end.
    void addLayer();
    // Deletes the layer of that row; nothing for a row outside the list.
    void removeLayer(int row);
    // One step later in drawing order (one row up in the list); nothing for row 0.
    void moveLayerUp(int row);
    // One step earlier in drawing order; nothing for the last row.
    void moveLayerDown(int row);

private:
    void drawLayers(SpriteToScreen* screen, bool onTop);

    ZGUI::Window* window_;
    std::unique_ptr<TileDefs> tileDefs_;
    int levelLeft_ = 0;
    int levelTop_ = 0;
    int levelRight_ = 0;
    int levelBottom_ = 0;
    std::vector<std::unique_ptr<TileLayer>> layers_;
};
