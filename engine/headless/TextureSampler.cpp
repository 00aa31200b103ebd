#include "TextureSampler.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

int wrapIndex(int i, int size, uint32_t mode) {
    if (unsigned(i) < unsigned(size)) {
        return i; // inside the texture every mode agrees
    }
    switch (mode) {
    case gl::REPEAT: {
        int m = i % size;
        return m < 0 ? m + size : m;
    }
    case gl::MIRRORED_REPEAT: {
        int period = 2 * size;
        int m = i % period;
        if (m < 0) {
            m += period;
        }
        return m < size ? m : period - 1 - m;
    }
    default:
        return std::clamp(i, 0, size - 1);
    }
}

bool linearWithinLevel(uint32_t filter) {
    return filter == gl::LINEAR || filter == gl::LINEAR_MIPMAP_NEAREST || filter == gl::LINEAR_MIPMAP_LINEAR;
}

bool linearBetweenLevels(uint32_t minFilter) {
    return minFilter == gl::NEAREST_MIPMAP_LINEAR || minFilter == gl::LINEAR_MIPMAP_LINEAR;
}

Colour mix(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Halves a level by averaging 2x2 texels (edges of odd sizes repeat).
std::vector<uint8_t> halve(const std::vector<uint8_t>& pixels, int width, int height, int newWidth,
                           int newHeight) {
    std::vector<uint8_t> out(size_t(newWidth) * size_t(newHeight) * 4);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) { return unsigned(pixels[(size_t(py) * width + px) * 4 + c]); };
                out[(size_t(y) * newWidth + x) * 4 + c] =
                    uint8_t((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
            }
        }
    }
    return out;
}

// std::floor is a library call; this is the same for every float an int holds.
int floorToInt(float value) {
    int i = int(value);
    return i - (float(i) > value);
}

} // namespace

TextureSampler::TextureSampler(const Texture& texture)
    : params_(texture.parameters()),
      mipmapped_(texture.hasMipmaps() && gl::isMipmapFilter(params_.minFilter)) {
    levels_.push_back({texture.pixelsWide(), texture.pixelsHigh(), &texture.pixels()});
    if (!mipmapped_) {
        return;
    }
    std::vector<std::pair<int, int>> sizes;
    int width = texture.pixelsWide(), height = texture.pixelsHigh();
    const std::vector<uint8_t>* previous = &texture.pixels();
    while (width > 1 || height > 1) {
        int newWidth = std::max(1, width / 2), newHeight = std::max(1, height / 2);
        ownedLevels_.push_back(halve(*previous, width, height, newWidth, newHeight));
        previous = &ownedLevels_.back();
        sizes.emplace_back(newWidth, newHeight);
        width = newWidth;
        height = newHeight;
    }
    // Pointers into ownedLevels_ are taken once it has stopped growing.
    for (size_t i = 0; i < sizes.size(); ++i) {
        levels_.push_back({sizes[i].first, sizes[i].second, &ownedLevels_[i]});
    }
}

const uint8_t* TextureSampler::texel(const Level& level, int x, int y) const {
    return &(*level.pixels)[(size_t(y) * level.width + x) * 4];
}

Colour TextureSampler::sampleLevel(const Level& level, float u, float v, bool linear) const {
    constexpr float kToUnit = 1.0f / 255.0f;
    float x = u * level.width;
    float y = v * level.height;
    if (!linear) {
        const uint8_t* p = texel(level, wrapIndex(floorToInt(x), level.width, params_.wrapS),
                                 wrapIndex(floorToInt(y), level.height, params_.wrapT));
        return {p[0] * kToUnit, p[1] * kToUnit, p[2] * kToUnit, p[3] * kToUnit};
    }
    x -= 0.5f;
    y -= 0.5f;
    int x0 = floorToInt(x), y0 = floorToInt(y);
    float fx = x - x0, fy = y - y0;
    int left = wrapIndex(x0, level.width, params_.wrapS), right = wrapIndex(x0 + 1, level.width, params_.wrapS);
    int top = wrapIndex(y0, level.height, params_.wrapT), bottom = wrapIndex(y0 + 1, level.height, params_.wrapT);
    const uint8_t* p00 = texel(level, left, top);
    const uint8_t* p10 = texel(level, right, top);
    const uint8_t* p01 = texel(level, left, bottom);
    const uint8_t* p11 = texel(level, right, bottom);
    // Rows mixed across, then between, in the order the pair of mixes had.
    float channel[4];
    for (int c = 0; c < 4; ++c) {
        float upper = p00[c] + (float(p10[c]) - p00[c]) * fx;
        float lower = p01[c] + (float(p11[c]) - p01[c]) * fx;
        channel[c] = (upper + (lower - upper) * fy) * kToUnit;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

Colour TextureSampler::sample(float u, float v, float texelsPerPixel) const {
    return sample(footprint(texelsPerPixel), u, v);
}

TextureSampler::Footprint TextureSampler::footprint(float texelsPerPixel) const {
    if (levels_[0].width <= 0 || levels_[0].height <= 0) {
        return {};
    }
    if (texelsPerPixel <= 1.0f) {
        return {&levels_[0], nullptr, 0, linearWithinLevel(params_.magFilter)};
    }
    bool linear = linearWithinLevel(params_.minFilter);
    if (!mipmapped_) {
        return {&levels_[0], nullptr, 0, linear};
    }
    float lod = std::min(std::log2(texelsPerPixel), float(levels_.size() - 1));
    if (!linearBetweenLevels(params_.minFilter)) {
        return {&levels_[size_t(std::lround(lod))], nullptr, 0, linear};
    }
    size_t lower = size_t(std::floor(lod));
    size_t upper = std::min(lower + 1, levels_.size() - 1);
    return {&levels_[lower], &levels_[upper], lod - float(lower), linear};
}

Colour TextureSampler::sample(const Footprint& footprint, float u, float v) const {
    if (!footprint.lower) {
        return {};
    }
    Colour lower = sampleLevel(*footprint.lower, u, v, footprint.linear);
    if (!footprint.upper) {
        return lower;
    }
    return mix(lower, sampleLevel(*footprint.upper, u, v, footprint.linear), footprint.between);
}

} // namespace eng
