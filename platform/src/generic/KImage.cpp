/*
 * Holds a picture as one heap array of 32-bit pixels, row after row without padding, and can
 * resize it in place or encode it as BMP. Both resamplers fill a new array by averaging four
 * source samples per pixel, delete the old array and hand the new one to setPixels. Format
 * detection and decoding report failure here for every input.
 */
#include "KImage.h"

#include "KImageHandlerBmp.h"

#include <cstdint>
#include <memory>

namespace {

// The truncated mean of four pixels, channel by channel.
unsigned int average4(unsigned int a, unsigned int b, unsigned int c, unsigned int d) {
    unsigned int result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Each channel is summed on its own, at most 1020, and divided before shifting back, so no
        // carry reaches its neighbour. 10, 11, 11 and 11 give 43 / 4 = 10.
        unsigned int sum =
            ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF) + ((d >> shift) & 0xFF);
        result |= (sum / 4) << shift;
    }
    return result;
}

} // namespace

KImage::~KImage() {
    freeImage();
}

void KImage::freeImage() {
    delete[] m_lpPixels;
    m_lpPixels = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
}

// Takes ownership: the array must come from new[], because freeImage releases it with delete[].
// The previous array is not released here, so the resamplers delete it first.
void KImage::setPixels(unsigned int width, unsigned int height, bool hasAlpha, unsigned int* pixels) {
    m_nWidth = width;
    m_nHeight = height;
    m_bHasAlpha = hasAlpha;
    m_lpPixels = pixels;
}

long KImage::detectFormat(const char*) {
    return -1;
}

bool KImage::decodeImage(long, const unsigned char*, unsigned long) {
    return false;
}

bool KImage::encodeImage(long format, unsigned char*& data, unsigned long& length, long quality) {
    if (format != 0) {
        return false;
    }
    auto handler = std::make_unique<KImageHandlerBmp>();
    return handler->encode(data, length, this, quality);
}

void KImage::resampleImage(unsigned int newWidth, unsigned int newHeight) {
    // Zero sizes must be turned away before the divisions below; in each of these cases the
    // picture stays as it is.
    if (newWidth == 0 || newHeight == 0 || m_nWidth == 0 || m_nHeight == 0 || !m_lpPixels ||
        (newWidth == m_nWidth && newHeight == m_nHeight)) {
        return;
    }
    // 16.16 fixed point source positions; a sample half a pixel beyond an edge
    // is replaced by the pixel under the position itself.
    const int64_t stepX = static_cast<int64_t>(m_nWidth) * 65536 / newWidth;
    // Shrinking 8 rows to 4 gives a step of 131072, which is 2.0. The product is 64-bit because
    // 65536 rows would already overflow 32 bits.
    const int64_t stepY = static_cast<int64_t>(m_nHeight) * 65536 / newHeight;
    const int64_t width = m_nWidth;
    const int64_t height = m_nHeight;
    unsigned int* out = new unsigned int[static_cast<size_t>(newWidth) * newHeight];
    auto sample = [&](int64_t sx, int64_t sy, int64_t x, int64_t y) {
        int64_t px = sx >> 16;
        int64_t py = sy >> 16;
        // At x = 0 the left sample is at -0.5 and falls back to pixel 0. The fallback replaces
        // both coordinates, even if just one is outside, and stays in range because the steps are
        // rounded down.
        if (sx < 0 || sy < 0 || px >= width || py >= height) {
            px = x >> 16;
            py = y >> 16;
        }
        return m_lpPixels[py * width + px];
    };
    int64_t y = 0;
    for (unsigned int j = 0; j < newHeight; ++j, y += stepY) {
        int64_t x = 0;
        for (unsigned int i = 0; i < newWidth; ++i, x += stepX) {
            out[static_cast<size_t>(j) * newWidth + i] =
                average4(sample(x - 0x8000, y - 0x8000, x, y), sample(x + 0x8000, y - 0x8000, x, y),
                         sample(x - 0x8000, y + 0x8000, x, y), sample(x + 0x8000, y + 0x8000, x, y));
        }
    }
    // Deleted only now, since sample reads the old pixels until the last output pixel is done.
    delete[] m_lpPixels;
    setPixels(newWidth, newHeight, m_bHasAlpha, out);
}

void KImage::resampleImageHalf(unsigned int newWidth, unsigned int newHeight) {
    // The upper limits keep 2 * i and 2 * j inside the source: a width of 5 allows 3, whose last
    // pixel reads column 4.
    if (newWidth == 0 || newHeight == 0 || m_nWidth == 0 || m_nHeight == 0 || !m_lpPixels ||
        (newWidth == m_nWidth && newHeight == m_nHeight) || newWidth > (m_nWidth + 1) / 2 ||
        newHeight > (m_nHeight + 1) / 2) {
        return;
    }
    const size_t width = m_nWidth;
    unsigned int* out = new unsigned int[static_cast<size_t>(newWidth) * newHeight];
    for (size_t j = 0; j < newHeight; ++j) {
        for (size_t i = 0; i < newWidth; ++i) {
            const size_t x = 2 * i;
            const size_t y = 2 * j;
            const unsigned int first = m_lpPixels[y * width + x];
            const bool right = x + 1 < m_nWidth;
            const bool below = y + 1 < m_nHeight;
            // A neighbour missing at an odd edge is replaced by the block's first pixel, so the
            // sum still has four parts.
            out[j * newWidth + i] = average4(first, right ? m_lpPixels[y * width + x + 1] : first,
                                             below ? m_lpPixels[(y + 1) * width + x] : first,
                                             right && below ? m_lpPixels[(y + 1) * width + x + 1] : first);
        }
    }
    delete[] m_lpPixels;
    setPixels(newWidth, newHeight, m_bHasAlpha, out);
}
