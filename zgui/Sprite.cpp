/*
 * Draws one image-map cell by converting its world centre and width to screen pixels. The picture
 * comes from the playing animation or the sprite's own map, custom mips may replace it, and the
 * result is blitted once, or twice with a shadow. Cell, blending and colour are state of the image
 * map, not arguments of the blit, so draw has to set them before blitting.
 */
#include "Sprite.h"

#include "Animation.h"
#include "ImageMap.h"
#include "SpriteToScreen.h"
#include "ZGUIMath.h"

#include <algorithm>

namespace ZGUI {

Sprite::Sprite(Window*) {}

// Defined here because destroying the unique_ptr needs the full Animation type, which the header
// only forward-declares.
Sprite::~Sprite() = default;

void Sprite::setNeededImages() {
    if (imageMap_) {
        imageMap_->setNeeded(ImageMap::kFullyNeeded);
    }
    for (ImageMap* mip : customMips_) {
        if (mip) {
            mip->setNeeded(ImageMap::kFullyNeeded);
        }
    }
    if (animation_) {
        animation_->setNeededImages(ImageMap::kFullyNeeded);
    }
}

void Sprite::setHasCustomMips(int count) {
    // Drops the maps set before, so call this ahead of setImageMapCustomMip. A count of 0 or less
    // turns custom mips off.
    customMips_.assign(size_t(std::max(count, 0)), nullptr);
}

void Sprite::setImageMapCustomMip(ImageMap* imageMap, int level) {
    if (level >= 0 && level < int(customMips_.size())) {
        customMips_[size_t(level)] = imageMap;
    }
}

void Sprite::playAnimation(AnimationDef* definition, Listener* listener) {
    // The assignment destroys the old animation, so a pointer obtained earlier from getAnimation
    // is no longer valid.
    animation_ = std::make_unique<Animation>(listener, definition);
}

void Sprite::removeCurrentAnimation() {
    animation_.reset();
}

void Sprite::setScaleDraw(double scale) {
    drawScale_ = scale;
    useDrawScale_ = true;
}

void Sprite::setShadow(bool on, int x, int y) {
    shadow_ = on;
    shadowX_ = x;
    shadowY_ = y;
}

void Sprite::getImageMapAndCell(ImageMap*& imageMap, int& cell, bool& flipX, bool& flipY) const {
    // An animation that has no picture falls back to the sprite's own map and cell.
    if (animation_ && animation_->getImageMap()) {
        imageMap = animation_->getImageMap();
        cell = animation_->getCellNum();
        flipX = animation_->getFlipX();
        flipY = animation_->getFlipY();
    } else {
        imageMap = imageMap_;
        cell = cell_;
        flipX = flipY = false;
    }
}

void Sprite::update() {
    if (animation_) {
        animation_->update();
    }
}

ImageMap* Sprite::chooseMip(ImageMap* imageMap, int cell, double drawnWidth) const {
    // Goes on to smaller levels while they are still wide enough, so the picture is shrunk rather
    // than enlarged. With cells 256, 128 and 64 wide and a drawn width of 100, it settles on 128.
    // An unset level ends the search, hiding the levels after it.
    for (size_t level = 1; level < customMips_.size() && customMips_[level]; ++level) {
        customMips_[level]->setCell(cell);
        if (customMips_[level]->getCellWidth() < drawnWidth) {
            break;
        }
        imageMap = customMips_[level];
    }
    return imageMap;
}

void Sprite::blit(ImageMap* imageMap, float x, float y, float scale, float blend, bool flipX,
                  bool flipY) const {
    if (drawUsingFloat_) {
        imageMap->blitAlphaFxFCenter(x, y, float(angle_), scale, blend, flipX, flipY);
    } else {
        // This blit takes the top left corner, so half the unscaled cell is subtracted from the
        // centre: x = 100.2 with a 25 pixel cell gives 87.7, rounded to 88.
        imageMap->blitAlphaRectFx(roundToInt(x - imageMap->getCellWidth() * 0.5),
                                  roundToInt(y - imageMap->getCellHeight() * 0.5), float(angle_), scale,
                                  blend, flipX, flipY);
    }
}

void Sprite::draw(SpriteToScreen* screen) {
    ImageMap* imageMap;
    int cell;
    bool flipX, flipY;
    getImageMapAndCell(imageMap, cell, flipX, flipY);
    // Mips count only when level 0 is set. They then replace even the animation's map, but its
    // cell and flips are kept.
    const bool mips = !customMips_.empty() && customMips_.front();
    if (mips) {
        imageMap = customMips_.front();
    }
    if (!imageMap || !screen) {
        return;
    }
    imageMap->setCell(cell);
    const int cellWidth = imageMap->getCellWidth();
    if (cellWidth <= 0) {
        return;
    }
    // With mips, cellWidth is level 0's, so the size on screen does not depend on the level chosen
    // later. At 2 pixels per world unit, a draw scale of 0.5 shows a 64 pixel cell 64 pixels wide,
    // while a width of 10 gives 20.
    const double drawnWidth = useDrawScale_ ? screen->spriteToScreenWidth(drawScale_) * cellWidth
                                            : screen->spriteToScreenWidth(width_);
    if (mips) {
        imageMap = chooseMip(imageMap, cell, drawnWidth);
        imageMap->setCell(cell);
    }
    // Divides by the width of the map finally chosen: a 128 pixel mip drawn 100 wide is scaled by
    // 0.78125.
    const float scale = float(drawnWidth / imageMap->getCellWidth());
    const float x = float(screen->spriteToScreenX(pos_.getX()));
    const float y = float(screen->spriteToScreenY(pos_.getY()));
    const float opacity = float(screen->getOpacity());
    if (shadow_) {
        // The shadow needs normal blending even for an additive sprite, because adding black
        // changes nothing. Its offset is in screen pixels and so ignores the zoom.
        imageMap->setNormalBlending();
        imageMap->setBlitColour(0, 0, 0, colour_.a * kShadowAlpha);
        blit(imageMap, x + float(shadowX_), y + float(shadowY_), scale, opacity, flipX, flipY);
    }
    if (additive_) {
        imageMap->setAdditiveBlending();
    } else {
        imageMap->setNormalBlending();
    }
    imageMap->setBlitColour(colour_.r, colour_.g, colour_.b, colour_.a);
    blit(imageMap, x, y, scale, opacity, flipX, flipY);
    // The map is shared: leave it as other users expect it.
    imageMap->setNormalBlending();
    imageMap->setBlitColour(1, 1, 1, 1);
}

void Sprite::drawForceColour(SpriteToScreen* screen, const Colour& colour) {
    // The colour is stored, so later plain draws use it too.
    colour_ = colour;
    draw(screen);
}

} // namespace ZGUI
