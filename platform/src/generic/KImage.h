#pragma once

#include "KObjectBase.h"

// A 32-bit image in memory: one word a pixel, red in bits 0-7, green 8-15,
// blue 16-23, alpha 24-31 (bytes red, green, blue, alpha in memory); rows top
// first, width words a row, no padding.
class KImage : public KObjectBase {
public:
    KImage() = default;
    // Frees the pixel array unless it was lent and given back (see setPixels).
    ~KImage() override;
    KImage(const KImage&) = delete;
    KImage& operator=(const KImage&) = delete;

    // Frees the pixel array now; the image is then 0 x 0.
    void freeImage();

    unsigned int getImageWidth() const { return m_nWidth; }
    unsigned int getImageHeight() const { return m_nHeight; }
    bool hasAlphaChannel() const { return m_bHasAlpha; }
    unsigned int* getPixels() const { return m_lpPixels; }

    // Takes the array as it is, without copying and without freeing the one held
    // before; the image frees it (array delete) unless the caller, having only
    // lent it, sets the pixels back to none before the image is destroyed.
    void setPixels(unsigned int width, unsigned int height, bool hasAlpha, unsigned int* pixels);

    // No format is recognised by name: -1.
    long detectFormat(const char* name);
    // Decoding by format is not provided: false, nothing done.
    bool decodeImage(long format, const unsigned char* data, unsigned long length);
    // Encodes format 0 (BMP); the quality is ignored. On success the caller owns
    // data (array delete). False for another format or an image too large for the file.
    bool encodeImage(long format, unsigned char*& data, unsigned long& length, long quality);

    // Resizes by averaging four samples around each new pixel's source position.
    // Nothing when a size is 0, there are no pixels or the size is unchanged.
    void resampleImage(unsigned int newWidth, unsigned int newHeight);
    // Halves by averaging 2 x 2 blocks; sizes above half the old ones (rounded
    // up) are refused like the cases above.
    void resampleImageHalf(unsigned int newWidth, unsigned int newHeight);

private:
    unsigned int m_nWidth = 0;
    unsigned int m_nHeight = 0;
    bool m_bHasAlpha = false;
    unsigned int* m_lpPixels = nullptr;
};
