/*
 * Keeps a level's layers in one list whose order is the drawing order, and passes loading, saving,
 * stepping and drawing on to them. The two draw passes walk the same list and pick layers by their
 * on-top flag, so both sorts may be mixed in it. Each layer gets a pointer to this engine and
 * reaches the tile kinds and the level edges through it.
 */
#include "TileEngine.h"

#include "TileDefs.h"
#include "TileLayer.h"
#include "XmlElement.h"

#include <utility>

TileEngine::TileEngine(ZGUI::Window* window) : window_(window), tileDefs_(std::make_unique<TileDefs>()) {}

// Members are destroyed in reverse order of declaration, so the layers and their tiles go before
// tileDefs_, whose kinds the tiles point to.
TileEngine::~TileEngine() = default;

void TileEngine::readXML(ZGUI::XmlElement& element) {
    layers_.clear();
    element.resetIterateChildren();
    element.forEachChild("tilelayer", [this](ZGUI::XmlElement& child) {
        auto layer = std::make_unique<TileLayer>(window_, this);
        layer->readXML(child);
        layers_.push_back(std::move(layer));
    });
}

void TileEngine::writeXML(ZGUI::XmlElement& element) const {
    for (const auto& layer : layers_) {
        ZGUI::XmlElement child("tilelayer");
        layer->writeXML(child);
        element.insertEndChild(child);
    }
}

void TileEngine::setLevelDim(int left, int top, int right, int bottom) {
    levelLeft_ = left;
    levelTop_ = top;
    levelRight_ = right;
    levelBottom_ = bottom;
}

TileLayer* TileEngine::getTileLayer(int index) const {
    return index >= 0 && index < getNumLayers() ? layers_[size_t(index)].get() : nullptr;
}

void TileEngine::setNeededImages() {
    for (auto& layer : layers_) {
        layer->setNeededImages();
    }
}

void TileEngine::update() {
    for (auto& layer : layers_) {
        layer->update();
    }
}

void TileEngine::drawLayers(SpriteToScreen* screen, bool onTop) {
    for (auto& layer : layers_) {
        if (layer->isOnTop() == onTop) {
            layer->drawScaled(screen);
        }
    }
}

void TileEngine::drawBottom(SpriteToScreen* screen) {
    drawLayers(screen, false);
}

void TileEngine::drawTop(SpriteToScreen* screen) {
    drawLayers(screen, true);
}

void TileEngine::addLayer() {
    auto layer = std::make_unique<TileLayer>(window_, this);
    layer->setTileWidth(32);
    layer->setTileHeight(32);
    layer->setTilesWideHigh(4, 4);
    layers_.push_back(std::move(layer));
}

void TileEngine::removeLayer(int row) {
    // With 3 layers, row 0 is index 2 and row 2 is index 0. The long long keeps the subtraction
    // from overflowing for a hugely negative row.
    const long long index = getNumLayers() - 1LL - row;
    if (index >= 0 && index < getNumLayers()) {
        layers_.erase(layers_.begin() + index);
    }
}

void TileEngine::moveLayerUp(int row) {
    const int n = getNumLayers();
    if (row > 0 && row < n) {
        // With 3 layers, row 1 is index 1 and changes places with index 2. Row 0 is excluded
        // because n - row would be one past the end.
        std::swap(layers_[size_t(n - row - 1)], layers_[size_t(n - row)]);
    }
}

void TileEngine::moveLayerDown(int row) {
    const long long i = getNumLayers() - 1LL - row;
    if (i > 0 && i < getNumLayers()) {
        std::swap(layers_[size_t(i)], layers_[size_t(i - 1)]);
    }
}
