#pragma once

#include "Texture.h"

#include <SDL_opengl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

// The GL copies of the engine's textures, by texture name. A texture is
// uploaded on first use and again whenever its revision changes; when an
// engine texture is deleted its entry goes at once (so nothing can find a
// stale copy) and the GL texture is deleted at the next collect().
// Every call but textureDeleted needs the GL context current.
class GlTextureStore : public TextureObserver {
public:
    GlTextureStore() = default;
    ~GlTextureStore() override;
    GlTextureStore(const GlTextureStore&) = delete;
    GlTextureStore& operator=(const GlTextureStore&) = delete;

    // Starts hearing of deleted textures (the store becomes the textures' observer).
    void attach();
    // Deletes every GL texture and stops hearing of deleted ones.
    void detach();

    // Binds the GL copy of `texture` to GL_TEXTURE_2D, uploading it first when it is new or changed.
    void bind(const Texture& texture);
    // Deletes the GL copies of textures deleted since the last call.
    void collect();
    // Whether every texel is wholly opaque; found once for each revision of the texture.
    bool isOpaque(const Texture& texture);

    void textureDeleted(uint32_t name) override;

    // GL copies held, including those waiting to be collected.
    size_t size() const { return entries_.size() + dead_.size(); }

private:
    struct Entry {
        GLuint id;
        uint64_t revision;
    };

    static void upload(const Texture& texture);

    struct Opacity {
        uint64_t revision;
        bool opaque;
    };

    std::unordered_map<uint32_t, Entry> entries_;
    std::unordered_map<uint32_t, Opacity> opacity_;
    std::vector<GLuint> dead_;
    bool attached_ = false;
};

} // namespace eng
