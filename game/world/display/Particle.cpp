/*
 * Holds the life of one pooled sprite: init() wipes the traces of its last use, update() ages,
 * moves and fades it by the frame time, and draw() sets up the shared image map and blits one
 * cell. The done flag set by update() is what sends it back to the pool.
 */
#include "Particle.h"

#include "ImageMap.h"
#include "ParticleEngine.h"
#include "SpriteToScreen.h"
#include "Timer.h"
#include "ZGUIMath.h"

Particle::Particle(ZGUI::Window* window, ParticleEngine* engine)
    : window(window), engine(engine), imageMap(engine ? engine->getImageMap() : nullptr) {}

void Particle::init() {
    imageMap = engine ? engine->getImageMap() : nullptr;
    cell = -1;
    r = g = b = a = 1;
    opacity = 1;
    size = 1;
    angle = 1;
    age = 0;
    lifetime = 0;
    additive = false;
    done = false;
}

void Particle::update() {
    const float dt = ZGUI::Timer::staticDeltaTFloat;
    age += dt;
    if (age > lifetime) {
        done = true;
        return;
    }
    pos += vel * dt;
    // Fades linearly: at age 0.125 of a lifetime of 0.5 the opacity is 0.75.
    opacity = 1 - age / lifetime;
}

void Particle::draw(SpriteToScreen* screen) {
    if (!imageMap || cell < 0) {
        return;
    }
    imageMap->setCell(cell);
    const int cellWidth = imageMap->getCellWidth();
    const int cellHeight = imageMap->getCellHeight();
    if (cellWidth <= 0 || cellHeight <= 0) {
        return;
    }
    if (additive) {
        imageMap->setAdditiveBlending();
    } else {
        imageMap->setNormalBlending();
    }
    imageMap->setBlitColour(r, g, b, a);
    double x = pos.getX();
    double y = pos.getY();
    double width = size;
    if (screen) {
        x = screen->spriteToScreenX(x);
        y = screen->spriteToScreenY(y);
        width = screen->spriteToScreenWidth(width);
    }
    // In floating point: a particle narrower than its cell must not scale to nothing.
    const float scale = float(width / cellWidth);
    // The corner is offset by half the unscaled cell, since the scale goes in separately: size 16
    // with a 64 pixel cell gives 0.25.
    imageMap->blitAlphaRectFx(ZGUI::roundToInt(x - cellWidth * 0.5), ZGUI::roundToInt(y - cellHeight * 0.5),
                              angle, scale, opacity, false, false);
}
