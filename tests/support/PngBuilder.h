#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace goo_test {

// PNG colour types with 8 bits per sample.
enum PngColour { PNG_GREY = 0, PNG_RGB = 2, PNG_GREY_ALPHA = 4, PNG_RGBA = 6 };

// The bytes of a PNG of width x height pixels (rows top first, tightly packed, in the colour
// type's layout), stored without compression. With padTo, a private ancillary chunk that decoders
// skip makes the file exactly that long (when it is long enough to hold one). Empty on a bad size.
std::string makePng(int width, int height, PngColour colour, const std::vector<uint8_t>& pixels,
                    size_t padTo = 0);

} // namespace goo_test
