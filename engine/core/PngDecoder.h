#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Decodes a PNG held in memory to RGBA8 rows, top first, straight alpha: every
// colour type and bit depth, palettes and transparent colours (tRNS) included,
// 16-bit samples scaled to 8. False when it is no readable PNG or declares more
// than maxPixels pixels; the outputs are then unspecified.
bool decodePng(const uint8_t* data, size_t size, size_t maxPixels, int& width, int& height,
               std::vector<uint8_t>& rgba);

} // namespace eng
