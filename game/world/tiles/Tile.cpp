/*
 * Draws a tile from a still picture or an animation. The drawing methods go through
 * preparePicture, which picks the image map and cell, combines the mirroring and sets colour and
 * cell on the map. Tiles of one definition can share that map, so it is set up again before each
 * drawing call.
 */
#include "Tile.h"

#include "Animation.h"
#include "ImageMap.h"
#include "TileDef.h"

Tile::Tile(ZGUI::Window* window, TileDef* def, bool flipX, bool flipY, float angle, float r, float g, float b,
           float a)
    : window_(window), imageMap_(def ? def->imageMap : nullptr), def_(def), flipX_(flipX), flipY_(flipY),
      angle_(angle), r_(r), g_(g), b_(b), a_(a), cell_(def ? def->cell : 0) {
    if (def && def->animationDef) {
        animation_ = std::make_unique<ZGUI::Animation>(nullptr, def->animationDef);
    }
}

Tile::~Tile() = default;

void Tile::setNeededImages() {
    if (imageMap_) {
        imageMap_->setNeeded(ZGUI::ImageMap::kFullyNeeded);
    }
    if (animation_) {
        animation_->setNeededImages(ZGUI::ImageMap::kFullyNeeded);
    }
}

void Tile::update() {
    if (animation_) {
        animation_->update();
    }
}

bool Tile::preparePicture(ZGUI::ImageMap*& map, bool& flipX, bool& flipY) const {
    int cell = cell_;
    map = imageMap_;
    flipX = flipX_;
    flipY = flipY_;
    if (animation_) {
        map = animation_->getImageMap();
        cell = animation_->getCellNum();
        // Unequal flags mean mirrored: a flip of the tile and one of the animation cancel each
        // other out.
        flipX = flipX != animation_->getFlipX();
        flipY = flipY != animation_->getFlipY();
    }
    if (!map) {
        return false;
    }
    map->setBlitColour(r_, g_, b_, a_);
    map->setCell(cell);
    return true;
}

void Tile::drawScaled(double x, double y, double scale) {
    ZGUI::ImageMap* map;
    bool flipX, flipY;
    if (preparePicture(map, flipX, flipY)) {
        map->drawTile(float(x), float(y), angle_, float(scale), 1.0f, flipX, flipY, false);
    }
}

void Tile::drawSingleBlit(double x1, double y1, double x2, double y2, int across, int down) {
    ZGUI::ImageMap* map;
    bool flipX, flipY;
    if (preparePicture(map, flipX, flipY)) {
        // The flips are not passed on here; canDrawTiled tells beforehand whether the picture
        // needs any.
        map->drawTiled(x1, y1, x2, y2, across, down);
    }
}

void Tile::draw(int x, int y) {
    ZGUI::ImageMap* map;
    bool flipX, flipY;
    if (preparePicture(map, flipX, flipY)) {
        map->blitAlphaRectFx(x, y, angle_, 1.0f, 1.0f, flipX, flipY);
    }
}

bool Tile::canDrawTiled() const {
    ZGUI::ImageMap* map;
    bool flipX, flipY;
    // Repeating works on the whole picture, so the cell must fill it. The call also sets the map's
    // colour and cell.
    return preparePicture(map, flipX, flipY) && !flipX && !flipY && map->getCellWidth() == map->getWidth() &&
           map->getCellHeight() == map->getHeight() && map->getWidth() > 0;
}
