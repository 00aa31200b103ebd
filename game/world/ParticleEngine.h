#pragma once

namespace ZGUI {
class Window;
}
class SpriteToScreen;

// Stand-in until the real particle pool lands: it holds no particles.
class ParticleEngine {
public:
    // A pool of `count` particles drawn relative to `parent` (not owned).
    ParticleEngine(ZGUI::Window* parent, int count) : parent_(parent), count_(count) {}

    // Advances every live particle by one frame.
    void update() {}
    // Draws the particles; none given means screen coordinates.
    void draw(SpriteToScreen*) {}

    ZGUI::Window* getParent() const { return parent_; }
    int getCount() const { return count_; }

private:
    ZGUI::Window* parent_;
    int count_;
};
