#pragma once

#include "Rgba8.h"
#include "Texture.h"

#include <cstdint>
#include <vector>

namespace eng {

// A filtered texel colour with 8 fractional bits a channel: 256 is one step of
// a byte, 65280 is full (premultiplied when the texels are).
struct TexelColour {
    int32_t r = 0, g = 0, b = 0, a = 0;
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
    TexelColour sample(float u, float v, float texelsPerPixel) const;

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
    // The texels of `count` pixels in a row, the first at (u, v), each next one
    // (du, dv) further on: coordinates are stepped in fixed point, and the
    // wrap is only worked out for a span that leaves the texture.
    void sampleSpan(const Footprint& footprint, double u, double v, double du, double dv, int count,
                    TexelColour* out) const;

    // Level 0's texels at whole texel coordinates, not filtered: for spans
    // whose pixel centres sit on texel centres.
    int width() const { return levels_[0].width; }
    int height() const { return levels_[0].height; }
    // Row y's texels (RGBA8) when y and the columns first..last lie inside the
    // texture, so that nothing wraps; null otherwise.
    const uint8_t* rowHolding(int first, int last, int y) const {
        const bool inside = unsigned(first) < unsigned(width()) && unsigned(last) < unsigned(width()) &&
                            unsigned(y) < unsigned(height());
        return inside ? texel(levels_[0], 0, y) : nullptr;
    }
    // One texel, wrapped as the texture asks.
    Rgba8 texelAt(int x, int y) const {
        if (unsigned(x) >= unsigned(width())) {
            x = wrapIndex(x, width(), params_.wrapS);
        }
        if (unsigned(y) >= unsigned(height())) {
            y = wrapIndex(y, height(), params_.wrapT);
        }
        const uint8_t* p = texel(levels_[0], x, y);
        return {p[0], p[1], p[2], p[3]};
    }

private:
    static int wrapIndex(int i, int size, uint32_t mode);
    // Texel coordinates of a level in fixed point, at the first pixel and per pixel.
    struct LevelSpan {
        int64_t x, y, dx, dy;
    };
    // Writes the level's texels, or mixes them in with `upperWeight` (12 bits) when it is not 0.
    void sampleLevelSpan(const Level& level, bool linear, double u, double v, double du, double dv, int count,
                         TexelColour* out, int upperWeight) const;
    template <bool Linear, bool Wraps>
    void sampleLevelSpanWith(const Level& level, LevelSpan span, int count, TexelColour* out,
                             int upperWeight) const;
    template <bool Wraps>
    TexelColour nearest(const Level& level, int64_t x, int64_t y) const;
    template <bool Wraps>
    TexelColour bilinear(const Level& level, int64_t x, int64_t y) const;
    const uint8_t* texel(const Level& level, int x, int y) const { // x, y already wrapped
        return &(*level.pixels)[(size_t(y) * size_t(level.width) + size_t(x)) * 4];
    }

    TextureParams params_;
    bool mipmapped_;
    std::vector<Level> levels_;
    std::vector<std::vector<uint8_t>> ownedLevels_; // levels 1.. built here
};

} // namespace eng
