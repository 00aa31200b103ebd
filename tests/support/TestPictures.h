#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace goo_test {

// Write PNG files in a given layout, so that tests control the format the
// decoder reports. Pixels are rows top first, tightly packed. False on failure.
bool writeRgbPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
// An 8-bit grey picture (stored with a grey palette, which decodes as grey).
bool writeGreyPng(const std::string& path, int width, int height, const std::vector<uint8_t>& grey);
// Straight (not premultiplied) alpha.
bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace goo_test
