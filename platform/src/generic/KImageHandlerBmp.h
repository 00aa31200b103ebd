#pragma once

#include "KImageHandler.h"

// The BMP codec. Writes 24-bit files (32-bit with alpha), bottom row first.
// Reads the core and full header forms: uncompressed 1, 4, 8, 16, 24 and
// 32 bits, 8- and 4-bit run-length, and 16- and 32-bit bit fields with the
// usual masks. The reader takes bytes from anywhere (downloads included): every
// offset and size is checked against the buffer, and images above 4M pixels
// are refused.
class KImageHandlerBmp : public KImageHandler {
public:
    // False (image untouched) for a short, truncated or foreign file, an
    // unsupported header size, depth, compression or mask set.
    bool decode(const unsigned char* data, unsigned long length, KImage* image) override;
    // False only when the image has no pixels or is too large for the file's
    // 32-bit sizes; the quality is ignored.
    bool encode(unsigned char*& data, unsigned long& length, KImage* image, long quality) override;
};
