/*
 * Holds a reference-counted RGBA8 picture together with the revision number that tells back ends
 * their copy is out of date. Each accepted change of pixels, parameters or mipmaps raises the
 * revision, and the last release runs the destructor, which reports the name to the observer.
 */
#include "Texture.h"

#include "Log.h"

#include <atomic>

namespace eng {

namespace {

uint32_t nextTextureName() {
    // Names are never handed out twice, so they stay unique among live textures.
    static std::atomic<uint32_t> next{1};
    uint32_t name = next++;
    // The unsigned counter wraps to 0, which is not a valid name, so the next value is taken.
    if (name == 0) {
        name = next++;
    }
    return name;
}

TextureObserver* deletionObserver = nullptr;

} // namespace

void Texture::setObserver(TextureObserver* observer) {
    deletionObserver = observer;
}

TextureObserver* Texture::observer() {
    return deletionObserver;
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, PixelFormat decodedFormat)
    : name_(nextTextureName()), width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      decodedFormat_(decodedFormat), pixels_(std::move(rgba)) {
    size_t expected = size_t(width_) * size_t(height_) * 4;
    if (pixels_.size() != expected) {
        logFormat(LogPriority::Error, "texture", "texture %dx%d given %zu bytes, expected %zu", width, height,
                  pixels_.size(), expected);
        // Pads with transparent black or cuts the excess, so the buffer always matches the stored
        // size.
        pixels_.resize(expected, 0);
    }
}

Texture::~Texture() {
    if (deletionObserver) {
        deletionObserver->textureDeleted(name_);
    }
}

void Texture::retain() {
    ++references_;
}

// The count starts at 1, so the creator's own reference also needs a release.
void Texture::release() {
    if (--references_ == 0) {
        delete this;
    }
}

void Texture::updatePixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) {
        logLine(LogPriority::Error, "texture", "updatePixels with a different size ignored");
        return;
    }
    pixels_ = std::move(rgba);
    ++revision_;
}

void Texture::setParameters(const TextureParams& params) {
    params_ = params;
    ++revision_;
}

void Texture::generateMipmaps() {
    mipmaps_ = true;
    ++revision_;
}

} // namespace eng
