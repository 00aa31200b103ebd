/*
 * Keeps one texture per picture path and owns one reference to each. load looks in the map first
 * and decodes only on a miss; the other methods give the cache's references back. Pointers are
 * handed out without an added reference, so a caller that wants one to outlast the cache entry
 * must retain it.
 */
#include "PictureStore.h"

#include "Log.h"

namespace eng {

namespace {

// Lets go of the cache's reference; a texture kept elsewhere no longer names a cache path.
void dropCacheReference(Texture* texture) {
    // The path is cleared before release(), after which the pointer must not be used.
    texture->setCachePath(std::string());
    texture->release();
}

} // namespace

PictureStore::~PictureStore() {
    for (auto& entry : textures_) {
        dropCacheReference(entry.second);
    }
}

Texture* PictureStore::load(const std::string& path) {
    if (Texture* cached = find(path)) {
        return cached;
    }
    Image image;
    if (!decodeImageFile(path, image)) {
        // Nothing is stored for a failed decode, so the next load of this path tries again.
        return nullptr;
    }
    Image rgba = image.toRgba();
    // The test reads image, which still has the source format; rgba is already converted.
    if (image.format == PixelFormat::RGBA8 || image.format == PixelFormat::GreyAlpha8) {
        premultiplyAlpha(rgba.pixels);
    }
    // The cache's own reference is the one the texture is born with.
    Texture* texture = new Texture(rgba.width, rgba.height, std::move(rgba.pixels), image.format);
    texture->setCachePath(path);
    textures_[path] = texture;
    return texture;
}

Texture* PictureStore::find(const std::string& path) const {
    auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}

void PictureStore::release(const std::string& path) {
    auto found = textures_.find(path);
    if (found == textures_.end()) {
        return;
    }
    Texture* texture = found->second;
    textures_.erase(found);
    dropCacheReference(texture);
}

void PictureStore::releaseUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture* texture = it->second;
        // A count of 1 is the cache's own reference, so nobody else holds the texture.
        if (texture->referenceCount() == 1) {
            it = textures_.erase(it);
            dropCacheReference(texture);
        } else {
            ++it;
        }
    }
}

} // namespace eng
