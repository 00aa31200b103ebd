/*
 * Holds a picture's texture and drawing state, and fills the texture from a file, from a picture
 * and mask pair, or from a pixel array. Each of these ends in setTexture, which takes over one
 * texture reference and releases the former one. The stored filter and wrap settings are applied
 * right after, so they may be chosen before or after loading. Unexpected arguments are reported
 * through one check function, and many of them do not stop the call. Operations the platform lacks
 * log their name and return a fixed value or nothing.
 */
#include "KGraphicHost.h"

#include "FrameLoop.h"
#include "Image.h"
#include "KCore.h"
#include "KGraphicColour.h"
#include "Log.h"
#include "PictureStore.h"
#include "PixelPreparer.h"

#include <string>

namespace {

const char* const kSource = "platform/src/host/KGraphicHost";

// Larger arrays are refused rather than risking an overflowing size.
constexpr long kMaxArraySide = 16384;

const char* formatMessage(eng::PixelFormat format) {
    switch (format) {
    case eng::PixelFormat::RGBA8:
        return "RGBA8888 color format not supported";
    case eng::PixelFormat::Grey8:
        return "I8 color format not supported";
    case eng::PixelFormat::GreyAlpha8:
        return "AI88 color format not supported";
    // Leaves the switch for the fallback text; the mask loader asks only about the other formats.
    case eng::PixelFormat::RGB8:
        break;
    }
    return "Color Format not found";
}

// Colour times (mask + 1) / 256 and the mask as alpha: premultiplied RGBA.
// The mask's first channel is its intensity; a colour picture that is not
// RGB leaves the pixels clear.
std::vector<uint8_t> maskedPixels(const eng::Image& picture, const eng::Image& mask) {
    // One index walks both images, so they must be of equal size; the caller checks this first.
    size_t count = size_t(picture.width) * size_t(picture.height);
    std::vector<uint8_t> rgba(count * 4, 0);
    if (picture.format != eng::PixelFormat::RGB8) {
        return rgba;
    }
    // A mask may have several bytes per pixel; stepping by its pixel size reads the first channel
    // of each.
    size_t maskStep = size_t(eng::bytesPerPixel(mask.format));
    for (size_t i = 0; i < count; ++i) {
        unsigned m = mask.pixels[i * maskStep];
        for (size_t c = 0; c < 3; ++c) {
            // Adding 1 lets a full mask keep the colour exactly: with colour 200, mask 255 gives
            // 256 * 200 >> 8 = 200, mask 127 gives 100 and mask 0 gives 0.
            rgba[i * 4 + c] = uint8_t(((m + 1) * picture.pixels[i * 3 + c]) >> 8);
        }
        rgba[i * 4 + 3] = uint8_t(m);
    }
    return rgba;
}

} // namespace

void KGraphicHost::check(const char* function, int line) {
    KCore::logCheck(kSource, function, line);
}

bool KGraphicHost::decodeMaskPairFile(const char* path, int line, eng::Image& out) {
    // A null path counts as a failed decode. It is logged as an empty string, since printf-style
    // formatting must not be given a null for %s.
    if (path && eng::decodeImageFile(path, out)) {
        return true;
    }
    check("loadPictureWithMask", line);
    KCore::logMessagePriority("Couldnt find %s", path ? path : "");
    return false;
}

KGraphicHost::~KGraphicHost() {
    setTexture(nullptr);
}

// Takes over the caller's reference without retaining, so a caller that borrowed the texture must
// retain it first. Null drops the current texture and sets the surface size to 0.
void KGraphicHost::setTexture(eng::Texture* texture) {
    if (texture_) {
        texture_->release();
    }
    texture_ = texture;
    surfaceWidth_ = texture ? float(texture->pixelsWide()) : 0;
    surfaceHeight_ = texture ? float(texture->pixelsHigh()) : 0;
}

// Without a texture the settings simply wait in textureParams_ until one is loaded. Pictures of
// one path share a texture, so settings applied here reach the others too.
void KGraphicHost::applyTextureParameters() {
    if (!texture_) {
        return;
    }
    texture_->setParameters(textureParams_);
}

void KGraphicHost::adoptLoadedTexture() {
    // Needs texture_ to be set. The levels are built before the parameters are applied, because a
    // mipmap minification filter needs them to sample from.
    if (mipmaps_) {
        texture_->generateMipmaps();
    }
    applyTextureParameters();
}

void KGraphicHost::generateMipMaps(bool on) {
    if (on == mipmaps_) {
        return;
    }
    // Switches between the same pairs that setTextureQuality chooses from, NEAREST with
    // LINEAR_MIPMAP_NEAREST and LINEAR with LINEAR_MIPMAP_LINEAR, so turning mipmaps on or off
    // keeps the chosen quality.
    uint32_t& filter = textureParams_.minFilter;
    if (on) {
        filter = filter == eng::gl::NEAREST  ? eng::gl::LINEAR_MIPMAP_NEAREST
                 : filter == eng::gl::LINEAR ? eng::gl::LINEAR_MIPMAP_LINEAR
                                             : filter;
    } else {
        filter = filter == eng::gl::LINEAR_MIPMAP_NEAREST  ? eng::gl::NEAREST
                 : filter == eng::gl::LINEAR_MIPMAP_LINEAR ? eng::gl::LINEAR
                                                           : filter;
    }
    mipmaps_ = on;
    applyTextureParameters();
}

void KGraphicHost::setTextureQuality(bool high) {
    if (high == textureQuality_) {
        return;
    }
    textureQuality_ = high;
    if (high) {
        textureParams_.minFilter = mipmaps_ ? eng::gl::LINEAR_MIPMAP_LINEAR : eng::gl::LINEAR;
    } else {
        textureParams_.minFilter = mipmaps_ ? eng::gl::LINEAR_MIPMAP_NEAREST : eng::gl::NEAREST;
    }
    applyTextureParameters();
}

void KGraphicHost::allowTextureWrap(long mode) {
    if (mode == wrapMode_) {
        return;
    }
    switch (mode) {
    case 0:
        textureParams_.wrapS = textureParams_.wrapT = eng::gl::CLAMP_TO_EDGE;
        break;
    case 1:
        textureParams_.wrapS = textureParams_.wrapT = eng::gl::REPEAT;
        break;
    case 2:
        textureParams_.wrapS = textureParams_.wrapT = eng::gl::MIRRORED_REPEAT;
        break;
    default:
        // The wrap parameters keep their former values, but the mode is still remembered below, so
        // repeating it returns early without a second report.
        check("allowTextureWrap", 1135);
        break;
    }
    applyTextureParameters();
    wrapMode_ = mode;
}

void KGraphicHost::setAlphaMode(long mode) {
    if (mode == alphaMode_) {
        return;
    }
    alphaMode_ = mode;
    if (mode == 1) {
        blend_ = eng::BlendPair::premultiplied();
    } else if (mode == 0) {
        blend_ = eng::BlendPair::additive();
    } else {
        // The former blend pair stays in force.
        check("setAlphaMode", 1079);
    }
}

void KGraphicHost::setAlphaOp(eKAlphaOp, eKAlphaOp) {
    KCore::logMessage("!!!KGraphicHost::setAlphaOp stub.");
}

void KGraphicHost::setBlitColor(float r, float g, float b, float a) {
    blitColour_[0] = KGraphicColour::clampUnit(r);
    blitColour_[1] = KGraphicColour::clampUnit(g);
    blitColour_[2] = KGraphicColour::clampUnit(b);
    blitColour_[3] = KGraphicColour::clampUnit(a);
}

bool KGraphicHost::loadPicture(const char* path, bool flag1, bool flag2, bool flag3, long,
                               KGraphicSpliceStruct* splice) {
    // These four checks only report; loading goes on whatever the arguments are.
    if (!flag1) {
        check("loadPicture", 395);
    }
    if (!flag2) {
        check("loadPicture", 396);
    }
    if (flag3) {
        check("loadPicture", 397);
    }
    if (splice) {
        check("loadPicture", 398);
    }
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    // The picture store belongs to the frame loop, so before one exists every load fails.
    eng::Texture* texture = frameLoop && path ? frameLoop->pictures().load(path) : nullptr;
    if (!texture) {
        // A failed load also drops the texture held before, whereas loadPictureWithMask leaves it
        // in place.
        setTexture(nullptr);
        return false;
    }
    // The store lends its texture, so this picture takes a reference of its own. It does so before
    // setTexture releases the old one, which is the same texture when a path is loaded again.
    texture->retain();
    setTexture(texture);
    adoptLoadedTexture();
    return true;
}

bool KGraphicHost::loadPictureWithMask(const char* path, const char* maskPath, bool flag1, bool flag2, long,
                                       KGraphicSpliceStruct* splice) {
    if (!flag1) {
        check("loadPictureWithMask", 463);
    }
    if (flag2) {
        check("loadPictureWithMask", 464);
    }
    if (splice) {
        check("loadPictureWithMask", 465);
    }
    eng::Image picture;
    eng::Image mask;
    // Both files are tried before either result is tested, so that two bad files are both
    // reported.
    bool pictureDecoded = decodeMaskPairFile(path, 474, picture);
    bool maskDecoded = decodeMaskPairFile(maskPath, 475, mask);
    if (!pictureDecoded || !maskDecoded) {
        return false;
    }
    if (mask.width != picture.width || mask.height != picture.height) {
        // Reading the mask at the picture's size would run past a smaller mask.
        if (mask.width != picture.width) {
            check("loadPictureWithMask", 493);
        }
        if (mask.height != picture.height) {
            check("loadPictureWithMask", 494);
        }
        eng::logLine(eng::LogPriority::Error, "KGraphicHost",
                     std::string("mask ") + maskPath + " is not the size of " + path + ": not loaded");
        return false;
    }
    // Neither format check refuses the load: another mask format supplies its first channel, and a
    // colour picture that is not RGB gives fully clear pixels while the call still returns true.
    if (mask.format != eng::PixelFormat::Grey8) {
        check("loadPictureWithMask", 507);
    }
    if (picture.format != eng::PixelFormat::RGB8) {
        check("loadPictureWithMask", 683);
        KCore::logMessagePriority("%s", formatMessage(picture.format));
    }
    // The new texture's first reference passes straight to setTexture, so no retain is needed
    // here.
    setTexture(new eng::Texture(picture.width, picture.height, maskedPixels(picture, mask)));
    adoptLoadedTexture();
    return true;
}

bool KGraphicHost::makePictureFromArray(const unsigned int* pixels, long width, long height, bool, bool flag2,
                                        bool flag3, KGraphicSpliceStruct* splice) {
    // Has no part in the upload; it is kept for the pixel preparation functions.
    fillEdges_ = flag2;
    // At the largest size, 16384 * 16384 pixels of 4 bytes make 1073741824 bytes, which still fits
    // in 32 bits.
    bool sizeOk = width > 0 && height > 0 && width <= kMaxArraySide && height <= kMaxArraySide;
    arrayPixels_.clear();
    if (pixels && sizeOk) {
        // The copy is kept after the upload so that pollArray can make the texture again.
        arrayPixels_.assign(pixels, pixels + size_t(width) * size_t(height));
    }
    arrayWidth_ = sizeOk ? width : 0;
    arrayHeight_ = sizeOk ? height : 0;
    // A refused array leaves the former texture in place, but the former pixels are gone, so a
    // later pollArray does nothing.
    if (!uploadArray(flag3, splice)) {
        arrayPixels_.clear();
        return false;
    }
    return true;
}

void KGraphicHost::setColorKey(bool on, unsigned char r, unsigned char g, unsigned char b) {
    colourKeyOn_ = on;
    // Packed with red highest: r 255, g 128, b 0 becomes 0xFF8000.
    colourKey_ = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

void KGraphicHost::preparePixels(const unsigned int* pixels, long pitch, long x, long y, long width,
                                 long height, unsigned int* destination, long destinationPitch,
                                 long offset) const {
    // The null mask with pitch 0 stands for no mask, so both forms share one path.
    preparePixelsWithMask(pixels, pitch, nullptr, 0, x, y, width, height, destination, destinationPitch,
                          offset);
}

void KGraphicHost::preparePixelsWithMask(const unsigned int* pixels, long pitch, const unsigned int* mask,
                                         long maskPitch, long x, long y, long width, long height,
                                         unsigned int* destination, long destinationPitch,
                                         long offset) const {
    // Built afresh for each call, so it uses the edge and colour key settings of that moment.
    PixelPreparer(fillEdges_, colourKeyOn_, colourKey_)
        .copy({pixels, pitch}, {mask, maskPitch}, x, y, width, height, destination, destinationPitch, offset);
}

void KGraphicHost::pollArray() {
    if (!arrayPixels_.empty()) {
        uploadArray(false, nullptr);
    }
}

bool KGraphicHost::uploadArray(bool flag3, KGraphicSpliceStruct* splice) {
    if (flag3) {
        check("uploadArray", 2485);
    }
    if (splice) {
        check("uploadArray", 2486);
    }
    // Only reported; the upload goes on and replaces the texture.
    if (texture_) {
        check("uploadArray", 2490);
    }
    if (arrayPixels_.empty()) {
        check("uploadArray", 2508);
        return false;
    }
    std::vector<uint8_t> rgba(arrayPixels_.size() * 4);
    for (size_t i = 0; i < arrayPixels_.size(); ++i) {
        uint32_t pixel = arrayPixels_[i];
        for (size_t c = 0; c < 4; ++c) {
            // Shifting takes the lowest byte first whatever the machine's byte order: 0x80FF4020
            // becomes R 0x20, G 0x40, B 0xFF, A 0x80.
            rgba[i * 4 + c] = uint8_t(pixel >> (8 * c));
        }
    }
    // The old texture is released: making the texture again must not leak it.
    setTexture(new eng::Texture(int(arrayWidth_), int(arrayHeight_), std::move(rgba)));
    applyTextureParameters();
    return true;
}

void KGraphicHost::freePicture() {
    // The array pixels are kept, so pollArray can bring back a picture made from them.
    setTexture(nullptr);
}

bool KGraphicHost::loadPictureFromPtr(const char*, const unsigned char*, long, bool, bool, bool, long,
                                      KGraphicSpliceStruct*) {
    // Like the stubs below, this reads no argument and leaves the picture as it is.
    KCore::logMessage("!!!KGraphicHost::loadPictureFromPtr stub.");
    return false;
}

bool KGraphicHost::loadPictureWithMaskFromPtr(const char*, const unsigned char*, long, const char*,
                                              const unsigned char*, long, bool, bool, long,
                                              KGraphicSpliceStruct*) {
    KCore::logMessage("!!!KGraphicHost::loadPictureWithMaskFromPtr stub.");
    return false;
}

bool KGraphicHost::makeRenderTarget(long, long, bool, bool, bool) {
    KCore::logMessage("!!!KGraphicHost::makeRenderTarget stub.");
    return false;
}

void KGraphicHost::beginRenderToTarget() {
    KCore::logMessage("!!!KGraphicHost::beginRenderToTarget stub.");
}

void KGraphicHost::endRenderToTarget() {
    KCore::logMessage("!!!KGraphicHost::endRenderToTarget stub.");
}

bool KGraphicHost::isRenderTargetLost() {
    KCore::logMessage("!!!KGraphicHost::isRenderTargetLost stub.");
    return false;
}

bool KGraphicHost::grabBackBuffer(KGraphicGrabCallback, bool, KGraphicSpliceStruct*) {
    KCore::logMessage("!!!KGraphicHost::grabBackBuffer stub.");
    return false;
}

bool KGraphicHost::savePicture(const char*, long) {
    KCore::logMessage("!!!KGraphicHost::savePicture stub.");
    return false;
}

float KGraphicHost::get3dUDivider() {
    KCore::logMessage("!!!KGraphicHost::get3dUDivider stub.");
    // Dividing by 1 leaves a texture coordinate unchanged.
    return 1;
}

float KGraphicHost::get3dVDivider() {
    KCore::logMessage("!!!KGraphicHost::get3dVDivider stub.");
    return 1;
}

void KGraphicHost::buffersFlipped() {
    KCore::logMessage("!!!KGraphicHost::buffersFlipped stub.");
}
