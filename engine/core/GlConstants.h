#pragma once

#include <cstdint>

namespace eng {

// The GL enum values the texture and blend settings are expressed in.
namespace gl {
constexpr uint32_t ZERO = 0;
constexpr uint32_t ONE = 1;
constexpr uint32_t SRC_ALPHA = 0x0302;
constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr uint32_t NEAREST = 9728;
constexpr uint32_t LINEAR = 9729;
constexpr uint32_t NEAREST_MIPMAP_NEAREST = 9984;
constexpr uint32_t LINEAR_MIPMAP_NEAREST = 9985;
constexpr uint32_t NEAREST_MIPMAP_LINEAR = 9986;
constexpr uint32_t LINEAR_MIPMAP_LINEAR = 9987;
constexpr uint32_t CLAMP_TO_EDGE = 0x812F;
constexpr uint32_t REPEAT = 0x2901;
constexpr uint32_t MIRRORED_REPEAT = 0x8370;

// Whether a minifying filter reads mipmap levels.
constexpr bool isMipmapFilter(uint32_t filter) {
    return filter == NEAREST_MIPMAP_NEAREST || filter == LINEAR_MIPMAP_NEAREST ||
           filter == NEAREST_MIPMAP_LINEAR || filter == LINEAR_MIPMAP_LINEAR;
}
} // namespace gl

// A source/destination blend factor pair. The renderer supports the two pairs
// the game uses: premultiplied alpha and additive.
struct BlendPair {
    uint32_t src = gl::ONE;
    uint32_t dst = gl::ONE_MINUS_SRC_ALPHA;

    static constexpr BlendPair premultiplied() { return {gl::ONE, gl::ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendPair additive() { return {gl::SRC_ALPHA, gl::ONE}; }
    bool operator==(const BlendPair& o) const { return src == o.src && dst == o.dst; }
};

} // namespace eng
