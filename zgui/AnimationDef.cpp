/*
 * Looks up an animation's first frame and tells its image maps how wide they will be drawn, all by
 * one scale.
 */
#include "AnimationDef.h"

#include "ImageMap.h"
#include "ZGUIMath.h"

namespace ZGUI {

AnimationDef::AnimationDef(const std::string& name, bool loop) : name_(name), loop_(loop) {}

void AnimationDef::setNeededImages(int size) {
    ImageMap* first = getFirstFrameImageMap();
    if (!first) {
        return;
    }
    // getCellWidth() takes no cell, so the first frame's is set beforehand.
    first->setCell(frames_.front().cell);
    const int cellWidth = first->getCellWidth();
    if (cellWidth <= 0) {
        return;
    }
    for (const Frame& frame : frames_) {
        if (frame.imageMap) {
            // Size 50 with cell width 100 needs a 400 wide map at 200; integer division would give
            // 0.
            frame.imageMap->setNeeded(roundToInt(double(size) / cellWidth * frame.imageMap->getWidth()));
        }
    }
}

int AnimationDef::getFirstFrameCellNum() const {
    return frames_.empty() ? 0 : frames_.front().cell;
}

ImageMap* AnimationDef::getFirstFrameImageMap() const {
    return frames_.empty() ? nullptr : frames_.front().imageMap;
}

} // namespace ZGUI
