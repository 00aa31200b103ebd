#pragma once

namespace ZGUI {

class AnimationDef;
class ImageMap;
class Listener;

// One playing instance of an animation definition (not owned: the registry
// owns it). Steps by the frame timer's time; reports the end of a run that
// does not loop to its listener (not owned), once.
class Animation {
public:
    // Playing from frame 0. Either may be none: without a definition nothing plays.
    Animation(Listener* listener, AnimationDef* definition);

    // Forwards the needed size to the definition.
    void setNeededImages(int size);
    // True once an animation that does not loop has shown its last frame for its time.
    bool isDone() const { return done_; }
    // The current frame's image map (none without frames), cell and flips.
    ImageMap* getImageMap() const;
    int getCellNum() const;
    bool getFlipX() const;
    bool getFlipY() const;
    AnimationDef* getAnimationDef() const { return definition_; }

    // Adds the frame time and moves on by the frames it covers, at most
    // kMaxFramesPerUpdate (time beyond them is dropped). A looping animation
    // wraps to its first frame; one that does not stops on its last frame and
    // calls the listener's animationDone, which may delete this animation.
    void update();

    static constexpr int kMaxFramesPerUpdate = 20;

private:
    bool hasFrames() const;

    Listener* listener_;
    AnimationDef* definition_;
    double elapsed_ = 0;
    int frame_ = 0;
    bool playing_ = true;
    bool done_ = false;
};

} // namespace ZGUI
