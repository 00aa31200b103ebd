#pragma once

#include "Vector2d.h"

namespace ZGUI {
class ImageMap;
class Window;
} // namespace ZGUI
class ParticleEngine;
class SpriteToScreen;

// One short-lived sprite of a particle pool. Emitters take it from the pool (already reset), fill
// its fields and hand it back to the pool's active list; the pool owns it throughout.
class Particle {
public:
    Particle(ZGUI::Window* window, ParticleEngine* engine);

    // The reset values: the engine's map, cell -1 (nothing drawn until a cell is set), white,
    // opacity 1, size 1, angle 1, age and lifetime 0, normal blending, not done. Position and
    // velocity keep their values.
    void init();
    // Ages the particle by the frame time; done once the age exceeds the lifetime, else it moves
    // and fades.
    void update();
    // Draws the cell centred on pos, through the world-to-screen map when given, else in pixels.
    // Draws nothing without a map or a cell.
    void draw(SpriteToScreen* screen);

    ZGUI::Window* window;   // owner window, not owned
    ParticleEngine* engine; // its pool
    ZGUI::ImageMap* imageMap;
    int cell = -1;
    ZGUI::Vector2d pos;
    ZGUI::Vector2d vel; // per second
    float r = 1, g = 1, b = 1, a = 1;
    float opacity = 1;
    float size = 1;  // drawn width, world units (pixels without a map)
    float angle = 1; // degrees
    float age = 0;
    float lifetime = 0;
    bool additive = false;
    bool done = false;
};
