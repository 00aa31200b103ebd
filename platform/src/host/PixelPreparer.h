#pragma once

#include <cstdint>

// Copies a rectangle of 32-bit pixels (red in the low byte, alpha in the high
// one) into a destination array. With edge filling on, a transparent pixel
// (alpha 0, or the colour key's RGB while the key is on) is written with alpha
// 0 and the RGB of an opaque neighbour, so that linear filtering at the edge
// of a shape does not bleed in the colour of the empty area.
class PixelPreparer {
public:
    struct Area {
        const uint32_t* pixels = nullptr;
        long pitch = 0; // pixels from one row to the next
    };

    PixelPreparer(bool fillEdges, bool keyOn, uint32_t key)
        : fillEdges_(fillEdges), keyOn_(keyOn), key_(key) {}

    // The rectangle x, y, width, height of source goes to destination + offset,
    // row after row `destinationPitch` pixels apart. When mask.pixels is set,
    // each pixel's alpha is the second byte of the mask's pixel at the same place.
    // Nothing for a missing array or an empty rectangle.
    void copy(Area source, Area mask, long x, long y, long width, long height, uint32_t* destination,
              long destinationPitch, long offset) const;

private:
    uint32_t pixelAt(Area source, Area mask, long x, long y) const;
    bool isTransparent(uint32_t pixel) const;
    // The RGB (alpha 0) of the first opaque pixel around column, row of the rectangle; else fallback.
    uint32_t opaqueNeighbourRgb(Area source, Area mask, long x, long y, long width, long height, long column,
                                long row, uint32_t fallback) const;

    bool fillEdges_;
    bool keyOn_;
    uint32_t key_; // r << 16 | g << 8 | b
};
