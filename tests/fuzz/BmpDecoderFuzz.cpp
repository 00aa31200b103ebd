// fuzz-sources: platform/src/generic/KImage.cpp platform/src/generic/KImageHandlerBmp.cpp engine/core/Log.cpp
#include "KCore.h"
#include "KImage.h"
#include "KImageHandlerBmp.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// The decoder reports failures to the platform's silent log; the rest of KCore stays out of this target.
void KCore::logMessage(const char*, ...) {}

// Any bytes: the decoder either refuses them or gives an image that the encoder
// writes and the decoder reads back unchanged (checked for small pictures).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Headers that declare more than a million pixels are left out: the reader takes real
    // pictures up to 8192 x 8192 (its unit tests cover the cap), and decoding such sizes would
    // slow the search down a hundredfold.
    if (size >= 26) {
        const int64_t width = int32_t(data[18] | data[19] << 8 | data[20] << 16 | uint32_t(data[21]) << 24);
        const int64_t height = int32_t(data[22] | data[23] << 8 | data[24] << 16 | uint32_t(data[25]) << 24);
        if (std::abs(width * height) > (int64_t(1) << 20)) {
            return 0;
        }
    }
    KImageHandlerBmp bmp;
    KImage image;
    const size_t roundTripLimit = 1 << 16; // larger pictures only slow the search down
    if (!bmp.decode(data, size, &image) ||
        size_t(image.getImageWidth()) * image.getImageHeight() > roundTripLimit) {
        return 0;
    }
    unsigned char* file = nullptr;
    unsigned long length = 0;
    if (!image.encodeImage(0, file, length, 0)) {
        __builtin_trap();
    }
    KImage again;
    const size_t pixels = size_t(image.getImageWidth()) * image.getImageHeight();
    if (!bmp.decode(file, length, &again) || again.getImageWidth() != image.getImageWidth() ||
        again.getImageHeight() != image.getImageHeight() ||
        std::memcmp(again.getPixels(), image.getPixels(), pixels * sizeof(unsigned int)) != 0) {
        __builtin_trap();
    }
    delete[] file;
    return 0;
}
