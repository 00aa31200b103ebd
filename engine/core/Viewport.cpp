/*
 * Maps between window pixels and the design resolution, keeping proportions and centring the
 * design area. Nothing derived is stored: scale and area are worked out on each call, so frame and
 * design size may be set in any order and the scissor follows a resize.
 */
#include "Viewport.h"

#include <algorithm>

namespace eng {

Viewport::Viewport(float frameWidth, float frameHeight)
    : frameWidth_(frameWidth), frameHeight_(frameHeight), designWidth_(frameWidth),
      designHeight_(frameHeight) {}

void Viewport::setFrameSize(float width, float height) {
    frameWidth_ = width;
    frameHeight_ = height;
}

void Viewport::setDesignResolution(float width, float height, ResolutionPolicy) {
    // Show-all is the only policy; a degenerate design size keeps the previous one.
    if (width > 0 && height > 0) {
        designWidth_ = width;
        designHeight_ = height;
    }
}

float Viewport::scale() const {
    if (designWidth_ <= 0 || designHeight_ <= 0) {
        return 1;
    }
    // The smaller ratio lets the whole design area fit. A 960x640 design in a 1280x720 frame gives
    // min(1.333, 1.125) = 1.125, an area of 1080x720 with bars 100 pixels wide left and right.
    return std::min(frameWidth_ / designWidth_, frameHeight_ / designHeight_);
}

Rect Viewport::designAreaInFrame() const {
    float s = scale();
    Rect r;
    r.width = designWidth_ * s;
    r.height = designHeight_ * s;
    r.x = (frameWidth_ - r.width) / 2;
    r.y = (frameHeight_ - r.height) / 2;
    return r;
}

void Viewport::frameToDesign(float frameX, float frameY, float& designX, float& designY) const {
    Rect r = designAreaInFrame();
    float s = scale();
    // An empty frame gives scale 0, which must not be divided by.
    if (s <= 0) {
        designX = designY = 0;
        return;
    }
    designX = (frameX - r.x) / s;
    // Flips y from top-down to bottom-up before removing the bar.
    designY = (frameHeight_ - frameY - r.y) / s;
}

void Viewport::designToFrame(float designX, float designY, float& frameX, float& frameY) const {
    Rect r = designAreaInFrame();
    float s = scale();
    frameX = r.x + designX * s;
    frameY = frameHeight_ - r.y - designY * s;
}

void Viewport::setScissorInPoints(float x, float y, float width, float height) {
    scissor_.x = x;
    scissor_.y = y;
    scissor_.width = width;
    scissor_.height = height;
}

Rect Viewport::scissorInFrame() const {
    Rect area = designAreaInFrame();
    float s = scale();
    return Rect{area.x + scissor_.x * s, area.y + scissor_.y * s, scissor_.width * s, scissor_.height * s};
}

} // namespace eng
