/*
 * Turns downloaded PNG or JPEG bytes into packed RGBA pixels with premultiplied alpha. The checks
 * run from cheap to costly, and the output arguments are written after the last one, so a refused
 * picture leaves them untouched.
 */
#include "SplashPicture.h"

#include "Image.h"
#include "KCore.h"

namespace ZGUI {

bool SplashPicture::decode(const unsigned char* bytes, size_t length, int maxSide,
                           std::vector<unsigned int>& pixels, int& width, int& height) {
    if (!bytes || length < kMinBytes) {
        KCore::logMessage("splash picture of %zu bytes refused", length);
        return false;
    }
    int declaredWidth = 0;
    int declaredHeight = 0;
    // Reads the declared size before the full decode, so an oversized picture is refused without
    // memory being spent on its pixels. A side equal to maxSide is accepted.
    if (!eng::readImageSize(bytes, length, declaredWidth, declaredHeight)) {
        KCore::logMessage("splash picture is not a PNG or JPEG");
        return false;
    }
    if (declaredWidth > maxSide || declaredHeight > maxSide) {
        KCore::logMessage("splash picture of %d x %d refused", declaredWidth, declaredHeight);
        return false;
    }
    eng::Image image;
    // The limit was tested on the declared size, so the decoded size has to match it.
    if (!eng::decodeImageMemory(bytes, length, image) || image.width != declaredWidth ||
        image.height != declaredHeight) {
        KCore::logMessage("splash picture does not decode");
        return false;
    }
    // Every format the decoder reports (grey, grey and alpha, RGB, RGBA) widens to RGBA here; grey
    // and alpha come in that order, grey first.
    eng::Image rgba = image.toRgba();
    eng::premultiplyAlpha(rgba.pixels);
    const size_t count = size_t(rgba.width) * size_t(rgba.height);
    std::vector<unsigned int> packed(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = &rgba.pixels[i * 4];
        // Red goes into the lowest byte and alpha into the highest: bytes 1, 2, 3, 4 become
        // 0x04030201.
        packed[i] = unsigned(p[0]) | (unsigned(p[1]) << 8) | (unsigned(p[2]) << 16) | (unsigned(p[3]) << 24);
    }
    pixels.swap(packed);
    width = rgba.width;
    height = rgba.height;
    return true;
}

} // namespace ZGUI
