// fuzz-sources: zgui/SplashPicture.cpp engine/core/Image.cpp engine/core/PngDecoder.cpp
// fuzz-sources: engine/core/JpegDecoder.cpp
// fuzz-link: goo_all
// Feeds arbitrary bytes to the splash picture reader as a downloaded picture: the size probe and
// the decoder agree, nothing larger than the side cap is decoded, and the pixels fill the picture.
#include "FuzzCheck.h"
#include "Image.h"
#include "SplashPicture.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int maxSide = 512;
    std::vector<unsigned int> pixels;
    int width = 0;
    int height = 0;
    int probedWidth = 0;
    int probedHeight = 0;
    const bool probed = eng::readImageSize(data, size, probedWidth, probedHeight);
    if (!ZGUI::SplashPicture::decode(data, size, maxSide, pixels, width, height)) {
        check(pixels.empty());
        return 0;
    }
    check(probed && probedWidth == width && probedHeight == height);
    check(width > 0 && height > 0 && width <= maxSide && height <= maxSide);
    check(pixels.size() == size_t(width) * size_t(height));
    return 0;
}
