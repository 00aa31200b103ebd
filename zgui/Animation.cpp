/*
 * Steps one playback through the frames of its definition. update() collects the timer's time in
 * elapsed_ and spends it frame by frame, while the getters look up the definition at frame_ and
 * fall back to null, 0 or false when there are no frames.
 */
#include "Animation.h"

#include "AnimationDef.h"
#include "Listener.h"
#include "Timer.h"

namespace ZGUI {

Animation::Animation(Listener* listener, AnimationDef* definition)
    : listener_(listener), definition_(definition) {}

bool Animation::hasFrames() const {
    return definition_ && definition_->getNumFrames() > 0;
}

void Animation::setNeededImages(int size) {
    if (definition_) {
        definition_->setNeededImages(size);
    }
}

ImageMap* Animation::getImageMap() const {
    return hasFrames() ? definition_->getFrame(frame_).imageMap : nullptr;
}

int Animation::getCellNum() const {
    return hasFrames() ? definition_->getFrame(frame_).cell : 0;
}

bool Animation::getFlipX() const {
    return hasFrames() && definition_->getFrame(frame_).flipX;
}

bool Animation::getFlipY() const {
    return hasFrames() && definition_->getFrame(frame_).flipY;
}

void Animation::update() {
    if (!playing_ || !hasFrames()) {
        return;
    }
    elapsed_ += Timer::staticDeltaT;
    // With 0.1 s frames, 0.25 s moves on two frames and leaves 0.05 s for the third.
    for (int steps = 0; elapsed_ >= definition_->getFrame(frame_).time; ++steps) {
        if (steps == kMaxFramesPerUpdate) {
            // Dropping the rest keeps later updates from racing to catch up after a long stall.
            elapsed_ = 0;
            return;
        }
        elapsed_ -= definition_->getFrame(frame_).time;
        if (frame_ + 1 < definition_->getNumFrames()) {
            ++frame_;
        } else if (definition_->getLoop()) {
            frame_ = 0;
        } else {
            // The state is final before the listener is called, so it already sees isDone() true.
            playing_ = false;
            done_ = true;
            elapsed_ = 0;
            if (listener_) {
                listener_->animationDone(this); // last: the listener may delete this
            }
            return;
        }
    }
}

} // namespace ZGUI
