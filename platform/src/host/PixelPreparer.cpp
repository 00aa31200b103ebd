/*
 * Builds each pixel from source and mask, then, with edge filling on, swaps a transparent one for
 * a neighbour's colour. Neighbours are read from source and mask again, not from the destination,
 * so a filled colour reaches one pixel out from the shape and no further.
 */
#include "PixelPreparer.h"

namespace {

constexpr uint32_t kAlpha = 0xFF000000u;

// Swaps the red and blue bytes and drops alpha to match the key's layout: opaque red 0xFF0000FF
// becomes 0xFF0000.
uint32_t rgbAsKey(uint32_t pixel) {
    return (pixel & 0xFF) << 16 | (pixel >> 8 & 0xFF) << 8 | (pixel >> 16 & 0xFF);
}

} // namespace

uint32_t PixelPreparer::pixelAt(Area source, Area mask, long x, long y) const {
    uint32_t pixel = source.pixels[y * source.pitch + x];
    if (mask.pixels) {
        const uint32_t alpha = mask.pixels[y * mask.pitch + x] >> 8 & 0xFF;
        pixel = (pixel & ~kAlpha) | alpha << 24;
    }
    return pixel;
}

bool PixelPreparer::isTransparent(uint32_t pixel) const {
    return (pixel & kAlpha) == 0 || (keyOn_ && rgbAsKey(pixel) == key_);
}

uint32_t PixelPreparer::opaqueNeighbourRgb(Area source, Area mask, long x, long y, long width, long height,
                                           long column, long row, uint32_t fallback) const {
    // The first opaque neighbour inside the rectangle, row by row.
    for (long dy = -1; dy <= 1; ++dy) {
        for (long dx = -1; dx <= 1; ++dx) {
            const long nx = column + dx, ny = row + dy;
            if ((dx || dy) && nx >= 0 && ny >= 0 && nx < width && ny < height) {
                const uint32_t near = pixelAt(source, mask, x + nx, y + ny);
                // Partly transparent neighbours do not count, and an opaque one in the key colour
                // is passed over, or the key itself would bleed into the edge.
                if ((near & kAlpha) == kAlpha && !isTransparent(near)) {
                    return near & ~kAlpha;
                }
            }
        }
    }
    return fallback;
}

void PixelPreparer::copy(Area source, Area mask, long x, long y, long width, long height,
                         uint32_t* destination, long destinationPitch, long offset) const {
    if (!source.pixels || !destination || width <= 0 || height <= 0) {
        return;
    }
    for (long row = 0; row < height; ++row) {
        for (long column = 0; column < width; ++column) {
            uint32_t pixel = pixelAt(source, mask, x + column, y + row);
            if (fillEdges_ && isTransparent(pixel)) {
                // Both outcomes have alpha 0, which is what turns a keyed pixel transparent; with
                // filling off it keeps its alpha.
                pixel = opaqueNeighbourRgb(source, mask, x, y, width, height, column, row, pixel & ~kAlpha);
            }
            destination[offset + row * destinationPitch + column] = pixel;
        }
    }
}
