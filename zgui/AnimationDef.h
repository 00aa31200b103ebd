#pragma once

#include <string>
#include <vector>

namespace ZGUI {

class ImageMap;

// A named frame animation: image-map cells shown one after another, each for
// its time, once or looping. Owned by the animation registry; the image maps
// are the image-map registry's.
class AnimationDef {
public:
    struct Frame {
        ImageMap* imageMap = nullptr;
        int cell = 0;
        bool flipX = false;
        bool flipY = false;
        double time = 0.1; // seconds shown, above 0
    };

    AnimationDef(const std::string& name, bool loop);

    void addFrame(const Frame& frame) { frames_.push_back(frame); }
    const std::string& getName() const { return name_; }
    bool getLoop() const { return loop_; }
    int getNumFrames() const { return int(frames_.size()); }
    // Frame i, 0 <= i < getNumFrames().
    const Frame& getFrame(int i) const { return frames_[size_t(i)]; }

    // Marks each frame's image map as needed for drawing the animation size
    // pixels wide: the map's width scaled by size over the first frame's cell
    // width. Nothing when that cell has no width.
    void setNeededImages(int size);
    // The first frame's cell; 0 without frames.
    int getFirstFrameCellNum() const;
    // The first frame's image map; none without frames.
    ImageMap* getFirstFrameImageMap() const;

private:
    std::string name_;
    bool loop_;
    std::vector<Frame> frames_;
};

} // namespace ZGUI
