#pragma once

#include "KObjectBase.h"

class KImage;

// A codec between file bytes and a KImage.
class KImageHandler : public KObjectBase {
public:
    ~KImageHandler() override = default;

    // Decodes the bytes into the image (replacing its pixels); false, image
    // untouched, when the bytes are not a picture this codec reads.
    virtual bool decode(const unsigned char* data, unsigned long length, KImage* image) = 0;
    // Encodes the image; on success the caller owns data (array delete).
    virtual bool encode(unsigned char*& data, unsigned long& length, KImage* image, long quality) = 0;
};
