#pragma once

#include "Texture.h"

#include <cstdint>
#include <vector>

namespace eng {

// A colour with straight float channels 0..1 (premultiplied when the texels are).
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
};

// Samples one texture as a GPU would: texel centres at half-texel offsets,
// nearest or linear filtering, clamp / repeat / mirrored-repeat wrap, and
// mipmaps (box-filtered) when the texture has them and its filter asks.
// Keeps a reference to the texture's pixels: the texture must outlive it.
class TextureSampler {
public:
    explicit TextureSampler(const Texture& texture);
    TextureSampler(const TextureSampler&) = delete;
    TextureSampler& operator=(const TextureSampler&) = delete;

    // The texel colour at (u, v) for a footprint of `texelsPerPixel` level-0
    // texels per frame pixel (above 1 the minifying filter is used).
    Colour sample(float u, float v, float texelsPerPixel) const;

    struct Level {
        int width, height;
        const std::vector<uint8_t>* pixels;
    };
    // The levels and filter one footprint uses; a flat triangle has one
    // footprint, so it is chosen once per triangle rather than per pixel.
    struct Footprint {
        const Level* lower = nullptr; // null: an empty texture
        const Level* upper = nullptr; // null: one level only
        float between = 0;            // weight of the upper level
        bool linear = false;
    };
    Footprint footprint(float texelsPerPixel) const;
    Colour sample(const Footprint& footprint, float u, float v) const;

private:
    Colour sampleLevel(const Level& level, float u, float v, bool linear) const;
    const uint8_t* texel(const Level& level, int x, int y) const; // x, y already wrapped

    TextureParams params_;
    bool mipmapped_;
    std::vector<Level> levels_;
    std::vector<std::vector<uint8_t>> ownedLevels_; // levels 1.. built here
};

} // namespace eng
