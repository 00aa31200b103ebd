/*
 * Recycles a fixed set of particles between two lists of plain pointers while a third list owns
 * them. An emitter pops one, fills it in and pushes it as active; update() returns it to the pool
 * once it is done.
 */
#include "ParticleEngine.h"

#include "ImageMap.h"
#include "ImageMaps.h"
#include "Particle.h"

ParticleEngine::ParticleEngine(ZGUI::Window* window, int count)
    : window_(window), imageMap_(ZGUI::ImageMaps::get("particles")) {
    const size_t n = count > 0 ? size_t(count) : 0;
    particles_.reserve(n);
    active_.reserve(n);
    inactive_.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        particles_.push_back(std::make_unique<Particle>(window, this));
        inactive_.push_back(particles_.back().get());
    }
}

ParticleEngine::~ParticleEngine() = default;

Particle* ParticleEngine::popInactive() {
    if (inactive_.empty()) {
        return nullptr;
    }
    Particle* particle = inactive_.back();
    inactive_.pop_back();
    particle->init();
    return particle;
}

void ParticleEngine::pushActive(Particle* particle) {
    // Push a popped particle once: duplicates are not looked for, and one would be updated twice a
    // frame and enter the pool twice.
    if (particle && particle->engine == this) {
        active_.push_back(particle);
    }
}

void ParticleEngine::clearActive() {
    inactive_.insert(inactive_.end(), active_.begin(), active_.end());
    active_.clear();
}

void ParticleEngine::update() {
    size_t kept = 0;
    for (Particle* particle : active_) {
        particle->update();
        if (particle->done) {
            inactive_.push_back(particle);
        } else {
            // Compacts in place and keeps the order: A, B (done), C becomes A, C. The write index
            // cannot pass the read position, so no unread entry is overwritten.
            active_[kept++] = particle;
        }
    }
    active_.resize(kept);
}

void ParticleEngine::draw(SpriteToScreen* screen) {
    for (Particle* particle : active_) {
        particle->draw(screen);
    }
    // The map is shared: leave it as other users expect it.
    if (imageMap_ && !active_.empty()) {
        imageMap_->setNormalBlending();
        imageMap_->setBlitColour(1, 1, 1, 1);
    }
}
