#pragma once

#include <memory>

namespace ZGUI {
class Animation;
class ImageMap;
class Window;
} // namespace ZGUI
struct TileDef;

// The content of one grid cell: a tile kind's picture (or a playing animation of it, owned) with
// its own flips, turn and colour.
class Tile {
public:
    // Takes the kind's map and cell; plays its animation (no listener) when it has one. The kind
    // (not owned) must outlive the tile.
    Tile(ZGUI::Window* window, TileDef* def, bool flipX, bool flipY, float angle, float r, float g, float b,
         float a);
    ~Tile();
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    TileDef* getTileDef() const { return def_; }
    ZGUI::Window* getWindow() const { return window_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool getFlipX() const { return flipX_; }
    void setFlipY(bool on) { flipY_ = on; }
    bool getFlipY() const { return flipY_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }
    void setR(float v) { r_ = v; }
    void setG(float v) { g_ = v; }
    void setB(float v) { b_ = v; }
    void setA(float v) { a_ = v; }
    float getR() const { return r_; }
    float getG() const { return g_; }
    float getB() const { return b_; }
    float getA() const { return a_; }
    bool isAnimated() const { return animation_ != nullptr; }

    // Marks the picture (and the animation's pictures) fully needed.
    void setNeededImages();
    // Steps the animation, if there is one.
    void update();

    // Centred on the screen point (x, y), turned and flipped, at scale pixels per picture pixel.
    void drawScaled(double x, double y, double scale);
    // The whole picture repeated across x down times over the rectangle; no flip, no turn.
    void drawSingleBlit(double x1, double y1, double x2, double y2, int across, int down);
    // The cell's top left at the screen point (x, y), turned and flipped, unscaled.
    void draw(int x, int y);
    // True when the picture shown now is a whole picture, unflipped, so that repeating the texture
    // (drawSingleBlit) repeats exactly this tile.
    bool canDrawTiled() const;

private:
    // What is shown now: the animation's frame, else the kind's cell; the flips are the tile's,
    // each toggled by the frame's. False without a picture. Selects the cell and the colour.
    bool preparePicture(ZGUI::ImageMap*& map, bool& flipX, bool& flipY) const;

    ZGUI::Window* window_; // the screen that shows the tile, not owned
    ZGUI::ImageMap* imageMap_;
    std::unique_ptr<ZGUI::Animation> animation_;
    TileDef* def_;
    bool flipX_;
    bool flipY_;
    float angle_;
    float r_, g_, b_, a_;
    int cell_;
};
