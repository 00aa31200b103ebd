#pragma once

#include <memory>
#include <vector>

namespace ZGUI {
class ImageMap;
class Window;
} // namespace ZGUI
class Particle;
class SpriteToScreen;

// A fixed pool of particles drawn from the "particles" image map: a pool of inactive ones and the
// list of active ones, which are moved and faded each frame and go back to the pool when they
// expire. The engine owns every particle, wherever it is; nothing is allocated after construction.
class ParticleEngine {
public:
    // Builds `count` particles into the pool for `window` (not owned).
    ParticleEngine(ZGUI::Window* window, int count);
    ~ParticleEngine();
    ParticleEngine(const ParticleEngine&) = delete;
    ParticleEngine& operator=(const ParticleEngine&) = delete;

    // Takes the last particle of the pool, reset; none when the pool is empty.
    Particle* popInactive();
    // Appends a particle of this engine to the active list (another engine's is ignored).
    void pushActive(Particle* particle);
    // Moves every active particle back to the end of the pool.
    void clearActive();
    // Updates every active particle in order; those that are done go back to the pool.
    void update();
    // Draws the active particles through the world-to-screen map, or in pixels when none is given.
    void draw(SpriteToScreen* screen);

    // The "particles" map of the image-map registry; none when it has no such map.
    ZGUI::ImageMap* getImageMap() const { return imageMap_; }
    ZGUI::Window* getParent() const { return window_; }
    int getCount() const { return int(particles_.size()); }
    int getNumActive() const { return int(active_.size()); }
    int getNumInactive() const { return int(inactive_.size()); }

private:
    ZGUI::Window* window_;
    ZGUI::ImageMap* imageMap_;
    std::vector<std::unique_ptr<Particle>> particles_; // every particle, the owner
    std::vector<Particle*> active_;
    std::vector<Particle*> inactive_;
};
