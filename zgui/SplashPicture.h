#pragma once

#include <cstddef>
#include <vector>

namespace ZGUI {

// Turns the downloaded bytes of a splash picture into the 32-bit pixels a picture is made from.
class SplashPicture {
public:
    // Fewer bytes than this cannot be a splash picture.
    static const size_t kMinBytes = 4096;

    // Decodes a PNG or JPEG into width x height pixels, R in the lowest byte, premultiplied as the
    // drawing layer blends them. False, `pixels` untouched, for fewer than kMinBytes bytes, a
    // picture wider or taller than maxSide (checked in its header, before anything is allocated),
    // or bytes that do not decode.
    static bool decode(const unsigned char* bytes, size_t length, int maxSide,
                       std::vector<unsigned int>& pixels, int& width, int& height);
};

} // namespace ZGUI
