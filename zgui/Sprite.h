#pragma once

#include "Colour.h"
#include "Vector2d.h"

#include <memory>
#include <vector>

class SpriteToScreen;

namespace ZGUI {

class Animation;
class AnimationDef;
class ImageMap;
class Listener;
class Window;

// The drawable of a game entity: an image-map cell, or the frame of an
// animation it owns, placed in the world by its centre, turned and sized in
// world units, drawn through a world-to-screen map. The image maps are the
// image-map registry's.
class Sprite {
public:
    // 10 world units wide, cell 0, no picture, float drawing, no shadow, white,
    // normal blending. The window is not used.
    explicit Sprite(Window* window = nullptr);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    void setImageMap(ImageMap* imageMap) { imageMap_ = imageMap; }
    // Marks the image map, the custom mips and the animation's pictures as
    // fully needed, so the next load brings them in.
    void setNeededImages();
    // Custom mips on, with that many maps (none set yet): level 0 is the
    // full-size picture, each further level a smaller one. The draw takes the
    // smallest level still at least as wide as the sprite on screen.
    void setHasCustomMips(int count);
    // Sets custom mip level i; nothing for a level outside the count.
    void setImageMapCustomMip(ImageMap* imageMap, int level);

    // Plays a new animation of the definition, reporting to the listener
    // (either may be none); the animation playing before is deleted.
    void playAnimation(AnimationDef* definition, Listener* listener);
    // The playing animation (owned by the sprite), or none.
    Animation* getAnimation() const { return animation_.get(); }
    void removeCurrentAnimation();

    void setPos(const Vector2d& pos) { pos_ = pos; }
    Vector2d getPos() const { return pos_; }
    // The width in world units, the height following the cell's shape.
    void setWidth(double width) { width_ = width; }
    // From now on the cell is drawn at the screen length of `scale` world
    // units per picture pixel, whatever the width.
    void setScaleDraw(double scale);
    void setCell(int cell) { cell_ = cell; }
    // Degrees, counter-clockwise on the screen.
    void setAngle(double angle) { angle_ = angle; }
    // Float drawing centres the cell on the exact point; otherwise its top
    // left is rounded to a whole pixel.
    void setDrawUsingFloat(bool on) { drawUsingFloat_ = on; }
    // A drop shadow (the cell in translucent black) that many pixels off, drawn first.
    void setShadow(bool on, int x, int y);
    void setBlitColour(float r, float g, float b, float a) { colour_ = Colour(r, g, b, a); }
    // Additive blending on or off.
    void setAdditiveColour(bool on) { additive_ = on; }

    // What the sprite shows now: the playing animation's frame, else its own
    // map and cell without flips. The map is none when there is nothing to show.
    void getImageMapAndCell(ImageMap*& imageMap, int& cell, bool& flipX, bool& flipY) const;

    // Advances the animation, if one plays.
    void update();
    // Draws through the map (and its opacity); nothing without a picture to show.
    void draw(SpriteToScreen* screen);
    // Takes the colour as its blit colour, then draws.
    void drawForceColour(SpriteToScreen* screen, const Colour& colour);

    // Alpha of the shadow, times the blit colour's.
    static constexpr float kShadowAlpha = 0.35f;

private:
    // The map to draw from for a cell drawn drawnWidth pixels wide.
    ImageMap* chooseMip(ImageMap* imageMap, int cell, double drawnWidth) const;
    void blit(ImageMap* imageMap, float x, float y, float scale, float blend, bool flipX, bool flipY) const;

    Vector2d pos_;
    double width_ = 10;
    double drawScale_ = 1;
    bool useDrawScale_ = false;
    int cell_ = 0;
    ImageMap* imageMap_ = nullptr;
    std::unique_ptr<Animation> animation_;
    std::vector<ImageMap*> customMips_;
    double angle_ = 0;
    bool drawUsingFloat_ = true;
    bool shadow_ = false;
    int shadowX_ = 0, shadowY_ = 0;
    Colour colour_;
    bool additive_ = false;
};

} // namespace ZGUI
