#pragma once

#include "GlConstants.h"
#include "Image.h"

#include <cstdint>
#include <vector>

namespace eng {

struct TextureParams {
    uint32_t minFilter = gl::LINEAR;
    uint32_t magFilter = gl::LINEAR;
    uint32_t wrapS = gl::CLAMP_TO_EDGE;
    uint32_t wrapT = gl::CLAMP_TO_EDGE;
};

// Told of every texture deleted, so that a back end holding a GPU copy of it
// can let the copy go.
class TextureObserver {
public:
    virtual ~TextureObserver() = default;
    virtual void textureDeleted(uint32_t name) = 0;
};

// A picture the renderer can sample. Pixels are kept as RGBA8 (rows top first);
// back ends that upload them to a GPU watch `revision()` for changes.
// Textures are reference counted: whoever keeps one calls retain(), and
// release() when done; the last release deletes it.
class Texture {
public:
    // Takes RGBA8 pixels as they are (no premultiplication).
    Texture(int width, int height, std::vector<uint8_t> rgba, PixelFormat decodedFormat = PixelFormat::RGBA8);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void retain();
    // Drops one reference; deletes the texture at zero.
    void release();
    int referenceCount() const { return references_; }

    // A number unique among the live textures of the process (never 0).
    uint32_t name() const { return name_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // The format the source picture decoded to (the pixels are always RGBA8).
    PixelFormat decodedFormat() const { return decodedFormat_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Replaces the pixels (same size); bumps the revision.
    void updatePixels(std::vector<uint8_t> rgba);

    void setParameters(const TextureParams& params);
    const TextureParams& parameters() const { return params_; }

    // Marks the texture as having mipmaps (the back end builds them).
    void generateMipmaps();
    bool hasMipmaps() const { return mipmaps_; }

    // Grows with every change of pixels, parameters or mipmaps.
    uint64_t revision() const { return revision_; }

    // The one observer told of deletions; not owned, none to stop telling.
    static void setObserver(TextureObserver* observer);
    static TextureObserver* observer();

    // Called by the picture store when the texture is dropped from it.
    void setCachePath(const std::string& path) { cachePath_ = path; }
    const std::string& cachePath() const { return cachePath_; }

private:
    ~Texture();

    uint32_t name_;
    int width_;
    int height_;
    PixelFormat decodedFormat_;
    std::vector<uint8_t> pixels_;
    TextureParams params_;
    bool mipmaps_ = false;
    uint64_t revision_ = 1;
    int references_ = 1;
    std::string cachePath_;
};

} // namespace eng
