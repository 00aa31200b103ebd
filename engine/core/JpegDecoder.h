#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Decodes a JPEG held in memory to RGBA8 rows, top first (alpha 255): grey,
// YCbCr and RGB, and CMYK or YCCK as image editors write them (inverted when the
// Adobe marker says so). False when it is no readable JPEG or declares more than
// maxPixels pixels; the outputs are then unspecified.
bool decodeJpeg(const uint8_t* data, size_t size, size_t maxPixels, int& width, int& height,
                std::vector<uint8_t>& rgba);

} // namespace eng
