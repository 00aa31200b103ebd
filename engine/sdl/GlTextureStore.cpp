/*
 * Keeps a GL texture for each engine texture drawn and remembers which textures are wholly opaque.
 * bind() creates and uploads on demand, comparing the stored revision with the texture's. Deletion
 * takes two steps: textureDeleted() only moves the GL id to dead_, as the context may not be
 * current then, and collect() deletes it later.
 */
#include "GlTextureStore.h"

namespace eng {

namespace {

// Without mipmaps a mipmap filter leaves the texture incomplete (it samples
// black); the level-0 filter it starts from is what such a texture shows.
uint32_t baseFilter(uint32_t filter) {
    // Only meant for mipmap filters: a plain NEAREST would come back as LINEAR, so upload() asks
    // isMipmapFilter() first.
    return filter == gl::NEAREST_MIPMAP_NEAREST || filter == gl::NEAREST_MIPMAP_LINEAR ? gl::NEAREST
                                                                                       : gl::LINEAR;
}

} // namespace

GlTextureStore::~GlTextureStore() {
    // Another store may have become the observer since, and must not be unhooked.
    if (attached_ && Texture::observer() == this) {
        Texture::setObserver(nullptr);
    }
}

void GlTextureStore::attach() {
    Texture::setObserver(this);
    attached_ = true;
}

void GlTextureStore::detach() {
    // Ids in dead_ have already left entries_, so the loop below would not reach them.
    collect();
    for (const auto& entry : entries_) {
        glDeleteTextures(1, &entry.second.id);
    }
    entries_.clear();
    opacity_.clear();
    if (attached_ && Texture::observer() == this) {
        Texture::setObserver(nullptr);
    }
    attached_ = false;
}

void GlTextureStore::textureDeleted(uint32_t name) {
    // Dropped too, so that a later texture with the same name can't match an old result.
    opacity_.erase(name);
    auto found = entries_.find(name);
    if (found != entries_.end()) {
        dead_.push_back(found->second.id);
        entries_.erase(found);
    }
}

void GlTextureStore::collect() {
    if (!dead_.empty()) {
        glDeleteTextures(GLsizei(dead_.size()), dead_.data());
        dead_.clear();
    }
}

bool GlTextureStore::isOpaque(const Texture& texture) {
    auto found = opacity_.find(texture.name());
    if (found != opacity_.end() && found->second.revision == texture.revision()) {
        return found->second.opaque;
    }
    const std::vector<uint8_t>& pixels = texture.pixels();
    bool opaque = !pixels.empty();
    // Alpha is the fourth byte of each texel, so indices 3, 7, 11 and so on are read, up to the
    // first that is not 255. A texture without pixels counts as not opaque.
    for (size_t alpha = 3; alpha < pixels.size() && opaque; alpha += 4) {
        opaque = pixels[alpha] == 255;
    }
    opacity_[texture.name()] = {texture.revision(), opaque};
    return opaque;
}

void GlTextureStore::bind(const Texture& texture) {
    auto found = entries_.find(texture.name());
    if (found == entries_.end()) {
        GLuint id = 0;
        glGenTextures(1, &id);
        found = entries_.emplace(texture.name(), Entry{id, 0}).first;
    }
    // Binding comes before upload(), which works on whatever texture is bound.
    glBindTexture(GL_TEXTURE_2D, found->second.id);
    if (found->second.revision != texture.revision()) {
        upload(texture);
        found->second.revision = texture.revision();
    }
}

void GlTextureStore::upload(const Texture& texture) {
    const TextureParams& params = texture.parameters();
    bool mipmaps = texture.hasMipmaps();
    uint32_t minFilter = params.minFilter;
    if (!mipmaps && gl::isMipmapFilter(minFilter)) {
        minFilter = baseFilter(minFilter);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(params.wrapT));
    // The driver builds the smaller levels from level 0 as it is loaded.
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmaps ? GL_TRUE : GL_FALSE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::vector<uint8_t>& pixels = texture.pixels();
    int width = texture.pixelsWide();
    int height = texture.pixelsHigh();
    // glTexImage2D() is given no buffer length, so a short buffer would be read past its end; 2 by
    // 2 texels need 16 bytes. The signs are tested first because a negative size would turn huge
    // as size_t.
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height) * 4) {
        return; // nothing to show: the texture stays empty
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace eng
