#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace eng {

namespace {

// libjpeg reports errors by a callback that must not return: it jumps back to
// the decode, which owns no object with a destructor between the jump's ends.
struct JumpingErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->jump, 1);
}

void staySilent(j_common_ptr) {}

// Spreads one decoded row of `components` bytes a pixel over RGBA8, in place
// (back to front, since the row was decoded at the start of its RGBA8 space).
void widenRow(uint8_t* row, unsigned width, int components, bool inverted) {
    for (unsigned i = width; i-- > 0;) {
        const uint8_t* s = row + size_t(i) * size_t(components);
        uint8_t* d = row + size_t(i) * 4;
        if (components == 1) {
            d[0] = d[1] = d[2] = s[0];
        } else if (components == 3) {
            const uint8_t r = s[0], g = s[1], b = s[2];
            d[0] = r;
            d[1] = g;
            d[2] = b;
        } else {
            // Ink to light: each colour is what its ink and the black leave.
            const unsigned c = inverted ? s[0] : 255u - s[0], m = inverted ? s[1] : 255u - s[1];
            const unsigned y = inverted ? s[2] : 255u - s[2], k = inverted ? s[3] : 255u - s[3];
            d[0] = uint8_t((c * k + 127) / 255);
            d[1] = uint8_t((m * k + 127) / 255);
            d[2] = uint8_t((y * k + 127) / 255);
        }
        d[3] = 255;
    }
}

} // namespace

bool decodeJpeg(const uint8_t* data, size_t size, size_t maxPixels, int& width, int& height,
                std::vector<uint8_t>& rgba) {
    jpeg_decompress_struct info;
    JumpingErrors errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpBack;
    errors.base.output_message = staySilent;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        size_t(info.image_width) * info.image_height > maxPixels || info.image_width == 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    switch (info.jpeg_color_space) {
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        break;
    case JCS_GRAYSCALE:
        info.out_color_space = JCS_GRAYSCALE;
        break;
    default:
        info.out_color_space = JCS_RGB;
        break;
    }
    jpeg_start_decompress(&info);
    const unsigned w = info.output_width;
    const size_t rowBytes = size_t(w) * 4;
    rgba.assign(rowBytes * info.output_height, 0);
    // Image editors store CMYK inverted and say so with the Adobe marker.
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        uint8_t* row = &rgba[size_t(info.output_scanline) * rowBytes];
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&info, rows, 1) != 1) {
            break; // a cut file: the rows not decoded stay black
        }
        widenRow(row, w, info.output_components, inverted);
    }
    width = int(w);
    height = int(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace eng
