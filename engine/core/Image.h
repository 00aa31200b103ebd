#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The layout a picture decoded to.
enum class PixelFormat { RGBA8, RGB8, Grey8, GreyAlpha8 };

// Bytes per pixel of a format.
int bytesPerPixel(PixelFormat format);

// A decoded picture: rows top first, tightly packed, straight (not premultiplied) alpha.
struct Image {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA8;
    std::vector<uint8_t> pixels;

    // The same picture as RGBA8 (grey spreads to r, g, b; missing alpha is 255).
    Image toRgba() const;
};

// Decodes a PNG or JPEG file. False (and a log line) when the file is missing
// or not a picture; `out` is then unchanged.
bool decodeImageFile(const std::string& path, Image& out);

// Decodes a PNG or JPEG held in memory; false when it is not a picture.
bool decodeImageMemory(const uint8_t* data, size_t size, Image& out);

// The width and height that a PNG or JPEG held in memory declares in its header, read without
// decoding it (so that a caller can refuse a huge picture before any pixel is allocated). False
// when it is neither, or declares no size.
bool readImageSize(const uint8_t* data, size_t size, int& width, int& height);

// Writes RGBA8 pixels (rows top first) as a PNG file; false on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

// Multiplies r, g, b by alpha, in place, on RGBA8 pixels.
void premultiplyAlpha(std::vector<uint8_t>& rgba);

} // namespace eng
