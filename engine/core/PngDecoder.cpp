/*
 * Decodes a PNG through libpng's simplified API, reading the header first so that the size limit
 * is checked before the pixel buffer is allocated.
 */
#include "PngDecoder.h"

#include <png.h>

namespace eng {

bool decodePng(const uint8_t* data, size_t size, size_t maxPixels, int& width, int& height,
               std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        return false;
    }
    // Widening before the product matters: 65536 x 65536 would wrap to 0 in 32 bits.
    if (image.width == 0 || image.height == 0 || size_t(image.width) * image.height > maxPixels) {
        png_image_free(&image);
        return false;
    }
    // libpng's own conversion from whatever the file stores: one path for every format.
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on the format set above; a 2 x 3 picture takes 24 bytes.
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = int(image.width);
    height = int(image.height);
    return true;
}

} // namespace eng
