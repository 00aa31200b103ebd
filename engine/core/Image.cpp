#include "Image.h"

#include "FileSystem.h"
#include "JpegDecoder.h"
#include "Log.h"
#include "PngDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng {

namespace {

const char* const kTag = "image";

enum class Container { Unknown, Png, Jpeg };

uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

Container containerOf(const uint8_t* data, size_t size) {
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, pngSignature, 8) == 0) {
        return Container::Png;
    }
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) {
        return Container::Jpeg;
    }
    return Container::Unknown;
}

// The format a PNG stores, read from its header chunks: the decoder widens
// everything to RGBA, so it cannot tell a grey picture from a colour one.
bool pngFormat(const uint8_t* data, size_t size, PixelFormat& format) {
    size_t at = 8;
    int colourType = -1;
    bool greyPalette = true;
    bool transparency = false;
    while (at + 8 <= size) {
        uint32_t length = readBigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        const uint8_t* body = data + at + 8;
        if (length > size - at - 8) {
            break;
        }
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            colourType = body[9];
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            for (uint32_t i = 0; i + 2 < length; i += 3) {
                greyPalette = greyPalette && body[i] == body[i + 1] && body[i] == body[i + 2];
            }
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            transparency = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + size_t(length);
    }
    switch (colourType) {
    case 0:
        format = transparency ? PixelFormat::GreyAlpha8 : PixelFormat::Grey8;
        return true;
    case 2:
        format = transparency ? PixelFormat::RGBA8 : PixelFormat::RGB8;
        return true;
    case 3:
        if (greyPalette) {
            format = transparency ? PixelFormat::GreyAlpha8 : PixelFormat::Grey8;
        } else {
            format = transparency ? PixelFormat::RGBA8 : PixelFormat::RGB8;
        }
        return true;
    case 4:
        format = PixelFormat::GreyAlpha8;
        return true;
    case 6:
        format = PixelFormat::RGBA8;
        return true;
    default:
        return false;
    }
}

// The JPEG's frame header (at its marker's 0xff), or none when image data or the end comes first.
const uint8_t* jpegFrameHeader(const uint8_t* data, size_t size) {
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xff) {
            return nullptr;
        }
        uint8_t marker = data[at + 1];
        if (marker == 0xff) {
            ++at; // fill byte
            continue;
        }
        size_t length = (size_t(data[at + 2]) << 8) | data[at + 3];
        bool frameHeader =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frameHeader) {
            return at + 9 < size ? data + at : nullptr;
        }
        if (marker == 0xda || length < 2) {
            return nullptr; // image data before any frame header
        }
        at += 2 + length;
    }
    return nullptr;
}

// A JPEG is grey when its frame header has one component.
bool jpegFormat(const uint8_t* data, size_t size, PixelFormat& format) {
    const uint8_t* header = jpegFrameHeader(data, size);
    if (!header) {
        return false;
    }
    format = header[9] == 1 ? PixelFormat::Grey8 : PixelFormat::RGB8;
    return true;
}

// Packs RGBA8 pixels into `format`.
std::vector<uint8_t> packRgba(const std::vector<uint8_t>& rgba, PixelFormat format) {
    if (format == PixelFormat::RGBA8) {
        return rgba;
    }
    size_t count = rgba.size() / 4;
    int bytes = bytesPerPixel(format);
    std::vector<uint8_t> out(count * size_t(bytes));
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = &rgba[i * 4];
        uint8_t* d = &out[i * size_t(bytes)];
        switch (format) {
        case PixelFormat::RGB8:
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            break;
        case PixelFormat::Grey8:
            d[0] = s[0];
            break;
        case PixelFormat::GreyAlpha8:
            d[0] = s[0];
            d[1] = s[3];
            break;
        case PixelFormat::RGBA8:
            break;
        }
    }
    return out;
}

// Larger pictures are refused before any pixel is allocated: 8192 x 8192, 256 MB as RGBA8.
constexpr size_t kMaxPixels = size_t(8192) * 8192;

} // namespace

int bytesPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8:
        return 4;
    case PixelFormat::RGB8:
        return 3;
    case PixelFormat::Grey8:
        return 1;
    case PixelFormat::GreyAlpha8:
        return 2;
    }
    return 4;
}

Image Image::toRgba() const {
    Image result;
    result.width = width;
    result.height = height;
    result.format = PixelFormat::RGBA8;
    if (format == PixelFormat::RGBA8) {
        result.pixels = pixels;
        return result;
    }
    int bytes = bytesPerPixel(format);
    size_t count = pixels.size() / size_t(bytes);
    result.pixels.resize(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = &pixels[i * size_t(bytes)];
        uint8_t* d = &result.pixels[i * 4];
        switch (format) {
        case PixelFormat::RGB8:
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = 255;
            break;
        case PixelFormat::Grey8:
            d[0] = d[1] = d[2] = s[0];
            d[3] = 255;
            break;
        case PixelFormat::GreyAlpha8:
            d[0] = d[1] = d[2] = s[0];
            d[3] = s[1];
            break;
        case PixelFormat::RGBA8:
            break;
        }
    }
    return result;
}

bool readImageSize(const uint8_t* data, size_t size, int& width, int& height) {
    if (!data) {
        return false;
    }
    uint32_t w = 0;
    uint32_t h = 0;
    switch (containerOf(data, size)) {
    case Container::Png:
        // IHDR is the first chunk: length, type, width, height.
        if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) {
            return false;
        }
        w = readBigEndian32(data + 16);
        h = readBigEndian32(data + 20);
        break;
    case Container::Jpeg: {
        const uint8_t* header = jpegFrameHeader(data, size);
        if (!header) {
            return false;
        }
        h = (uint32_t(header[5]) << 8) | header[6];
        w = (uint32_t(header[7]) << 8) | header[8];
        break;
    }
    case Container::Unknown:
        return false;
    }
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) {
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

bool decodeImageMemory(const uint8_t* data, size_t size, Image& out) {
    if (!data || size == 0) {
        return false;
    }
    Container container = containerOf(data, size);
    PixelFormat format = PixelFormat::RGBA8;
    bool known = (container == Container::Png && pngFormat(data, size, format)) ||
                 (container == Container::Jpeg && jpegFormat(data, size, format));
    if (!known) {
        return false;
    }
    Image decoded;
    std::vector<uint8_t> rgba;
    const bool decodedRgba = container == Container::Png
                                 ? decodePng(data, size, kMaxPixels, decoded.width, decoded.height, rgba)
                                 : decodeJpeg(data, size, kMaxPixels, decoded.width, decoded.height, rgba);
    if (!decodedRgba) {
        return false;
    }
    decoded.format = format;
    decoded.pixels = packRgba(rgba, format);
    out = std::move(decoded);
    return true;
}

bool decodeImageFile(const std::string& path, Image& out) {
    std::vector<uint8_t> bytes;
    if (!FileSystem().readFile(path, bytes)) {
        logLine(LogPriority::Error, kTag, "cannot read picture " + path);
        return false;
    }
    if (!decodeImageMemory(bytes.data(), bytes.size(), out)) {
        logLine(LogPriority::Error, kTag, "not a PNG or JPEG picture: " + path);
        return false;
    }
    return true;
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        logLine(LogPriority::Error, kTag, "bad pixels for " + path);
        return false;
    }
    // SDL only reads the pixels here, the cast is for its signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logLine(LogPriority::Error, kTag, std::string("cannot make a surface: ") + SDL_GetError());
        return false;
    }
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        logLine(LogPriority::Error, kTag, "cannot write " + path + ": " + SDL_GetError());
    }
    return saved;
}

void premultiplyAlpha(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            rgba[i + c] = uint8_t((rgba[i + c] * alpha + 127) / 255);
        }
    }
}

} // namespace eng
