/*
 * Turns BMP file bytes into a KImage and back. Decoding runs in stages: readInfo takes the headers
 * and palette into a BmpInfo, a Canvas of that size is filled by readRows (fixed-size rows, with
 * one reader function per pixel layout) or by readRunLength, and the finished array is handed to
 * the image. The image is touched after the last check has passed, so a refused file leaves it as
 * it was. Encoding goes straight from the image's pixels to one buffer of computed size. File rows
 * normally run bottom to top while image rows run top to bottom, so both directions flip them.
 */
#include "KImageHandlerBmp.h"

#include "KCore.h"
#include "KImage.h"
#include "Log.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Sizes in bytes. The info header follows the 14-byte file header, so an offset in readInfo is 14
// plus the field's place in the header: the width, at 4 in the info header, is read at 18.
const unsigned long kFileHeaderSize = 14;
const unsigned long kInfoHeaderSize = 40;
const unsigned long kCoreHeaderSize = 12;
// Against hostile sizes; real pictures up to 8192 x 8192 fit (256 MB as 32-bit pixels).
const uint64_t kMaxPixels = uint64_t(8192) * 8192;
// Alpha 255 with black, used both as the alpha part of opaque pixels and as the colour of pixels
// that have no data.
const unsigned int kOpaque = 0xFF000000u;

// Little-endian fields of a byte buffer, every read checked against its end.
class Bytes {
public:
    Bytes(const unsigned char* data, unsigned long length) : data_(data), length_(length) {}
    // Subtracts instead of adding offset and size, so that huge values from a file cannot wrap
    // round. With length 100, offset 98 and size 4 the test is 4 <= 2, false. A size of 0 at the
    // very end is accepted.
    bool has(uint64_t offset, uint64_t size) const { return offset <= length_ && size <= length_ - offset; }
    // The three readers index without a test of their own; the caller must first have asked has()
    // for the range.
    unsigned int u8(uint64_t offset) const { return data_[offset]; }
    unsigned int u16(uint64_t offset) const { return data_[offset] | (data_[offset + 1] << 8); }
    uint32_t u32(uint64_t offset) const {
        // The bytes are widened to unsigned before shifting, because a top byte of 128 or more
        // shifted by 24 would not fit a signed int.
        return static_cast<uint32_t>(data_[offset]) | (static_cast<uint32_t>(data_[offset + 1]) << 8) |
               (static_cast<uint32_t>(data_[offset + 2]) << 16) |
               (static_cast<uint32_t>(data_[offset + 3]) << 24);
    }
    uint64_t length() const { return length_; }

private:
    // Borrowed from the caller of decode, so a Bytes object must not outlive that buffer.
    const unsigned char* data_;
    uint64_t length_;
};

void put16(unsigned char* p, unsigned int v) {
    p[0] = v & 0xFF;
    p[1] = (v >> 8) & 0xFF;
}
// Low half first, so the bytes come out little-endian whatever the machine: 0x12345678 is stored
// as 78 56 34 12.
void put32(unsigned char* p, uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

// Packs in KImage's order, red lowest. The arguments are not masked, so each must be at most 255
// or it spills into the next channel.
unsigned int rgb(unsigned int r, unsigned int g, unsigned int b) {
    return kOpaque | (b << 16) | (g << 8) | r;
}

// What the headers say about the picture.
struct BmpInfo {
    uint64_t width = 0;
    uint64_t height = 0;
    bool topDown = false;
    unsigned int bits = 0;
    uint32_t compression = 0;
    uint64_t pixelOffset = 0;
    std::vector<unsigned int> palette;
    // Red, green and blue masks, in that order; they stay 0 unless the compression is 3.
    uint32_t masks[3] = {0, 0, 0};
};

// Reads the headers and the palette; false for anything short or unknown.
bool readInfo(const Bytes& in, BmpInfo& info) {
    // The extra 4 bytes cover the header size field at offset 14, which decides how the rest is
    // laid out.
    if (!in.has(0, kFileHeaderSize + 4) || in.u8(0) != 'B' || in.u8(1) != 'M') {
        return false;
    }
    info.pixelOffset = in.u32(10);
    const uint32_t headerSize = in.u32(14);
    uint64_t paletteCount;
    unsigned int entrySize;
    if (headerSize == kCoreHeaderSize) {
        if (!in.has(kFileHeaderSize, kCoreHeaderSize)) {
            return false;
        }
        info.width = in.u16(18);
        info.height = in.u16(20);
        info.bits = in.u16(24);
        info.compression = 0;
        // One entry per possible index, so 16 for 4 bits and 256 for 8; deeper pictures carry
        // their colours directly and get no palette here.
        paletteCount = info.bits <= 8 ? (1u << info.bits) : 0;
        entrySize = 3;
    } else if (headerSize >= kInfoHeaderSize) {
        if (!in.has(kFileHeaderSize, headerSize)) {
            return false;
        }
        const int32_t width = static_cast<int32_t>(in.u32(18));
        const int32_t height = static_cast<int32_t>(in.u32(22));
        if (width <= 0) {
            return false;
        }
        info.width = static_cast<uint64_t>(width);
        info.topDown = height < 0;
        // Widened to 64 bits before the sign is changed, since -2147483648 has no positive
        // counterpart in 32 bits.
        info.height = height < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(height)) : height;
        info.bits = in.u16(28);
        info.compression = in.u32(30);
        const uint32_t used = in.u32(46);
        paletteCount = info.bits <= 8 ? (1u << info.bits) : 0;
        // 0 stands for the full table, and a count above the full table is ignored: with 8 bits,
        // 16 gives 16 entries, while 0 or 1000 gives 256.
        if (used != 0 && used < paletteCount) {
            paletteCount = used;
        }
        entrySize = 4;
        if (info.compression == 3) {
            // The masks sit at offset 54 both when they follow a 40-byte header and when a longer
            // header contains them, so one position serves both forms.
            if (!in.has(kFileHeaderSize + kInfoHeaderSize, 12)) {
                return false;
            }
            for (int i = 0; i < 3; ++i) {
                info.masks[i] = in.u32(kFileHeaderSize + kInfoHeaderSize + 4 * i);
            }
        }
    } else {
        return false;
    }
    if (info.width == 0 || info.height == 0) {
        return false;
    }
    // Neither side exceeds 2^31 here, so the 64-bit product cannot overflow. The test must come
    // before Canvas allocates its array from the same product.
    if (info.width * info.height > kMaxPixels) {
        eng::logFormat(eng::LogPriority::Warn, "KImageHandlerBmp",
                       "a BMP picture of %llu x %llu pixels is larger than this reader takes",
                       static_cast<unsigned long long>(info.width),
                       static_cast<unsigned long long>(info.height));
        return false;
    }
    // The palette lies between the headers and the pixels.
    const uint64_t paletteStart = kFileHeaderSize + headerSize;
    // Asks for 0 bytes to establish that the pixel offset lies within the data; the palette reads
    // below rely on it.
    if (!in.has(info.pixelOffset, 0)) {
        return false;
    }
    // Whole entries that fit before the pixels. A file with a 40-byte header and pixels at 118 has
    // (118 - 54) / 4 = 16 entries, even if 256 were announced. Pixels placed before the palette
    // start give 0.
    const uint64_t room = info.pixelOffset > paletteStart ? (info.pixelOffset - paletteStart) / entrySize : 0;
    paletteCount = paletteCount < room ? paletteCount : room;
    info.palette.resize(paletteCount);
    for (uint64_t i = 0; i < paletteCount; ++i) {
        const uint64_t at = paletteStart + i * entrySize;
        // Entries are stored blue, green, red; the fourth byte of the longer form is skipped.
        info.palette[i] = rgb(in.u8(at + 2), in.u8(at + 1), in.u8(at));
    }
    return true;
}

// The destination of the pixels of one image: rows as the file stores them.
class Canvas {
public:
    Canvas(const BmpInfo& info) : info_(info), pixels_(new unsigned int[info.width * info.height]) {
        // Run-length data may skip pixels or end early, and those pixels keep this opaque black.
        std::fill(pixels_.get(), pixels_.get() + info.width * info.height, kOpaque);
    }
    // (x, fileRow) with file row 0 at the bottom unless the image is top-down;
    // points outside the image are ignored.
    void set(uint64_t x, uint64_t fileRow, unsigned int pixel) {
        if (x < info_.width && fileRow < info_.height) {
            // In a picture 10 rows high, file row 0 goes to image row 9 unless the file is
            // top-down.
            const uint64_t row = info_.topDown ? fileRow : info_.height - 1 - fileRow;
            pixels_[row * info_.width + x] = pixel;
        }
    }
    unsigned int paletteAt(unsigned int index) const {
        // An index beyond a shortened palette gives opaque black instead of reading past the
        // vector.
        return index < info_.palette.size() ? info_.palette[index] : kOpaque;
    }
    // Passes ownership of the array to the caller; set() must not be used afterwards.
    unsigned int* release() { return pixels_.release(); }

private:
    // A reference, so the BmpInfo has to live as long as the canvas; in decode both are locals,
    // with the info declared first.
    const BmpInfo& info_;
    std::unique_ptr<unsigned int[]> pixels_;
};

// One pixel of an uncompressed or bit-field row.
typedef unsigned int (*PixelReader)(const Bytes& in, uint64_t rowStart, uint64_t x, const Canvas& canvas);

unsigned int read1(const Bytes& in, uint64_t row, uint64_t x, const Canvas& c) {
    // The leftmost pixel is in the highest bit: x = 10 reads byte 1 and shifts by 5.
    return c.paletteAt((in.u8(row + x / 8) >> (7 - x % 8)) & 1);
}
unsigned int read4(const Bytes& in, uint64_t row, uint64_t x, const Canvas& c) {
    // An even x takes the high four bits, an odd x the low four.
    return c.paletteAt((in.u8(row + x / 2) >> (x % 2 ? 0 : 4)) & 0x0F);
}
unsigned int read8(const Bytes& in, uint64_t row, uint64_t x, const Canvas& c) {
    return c.paletteAt(in.u8(row + x));
}
unsigned int read555(const Bytes& in, uint64_t row, uint64_t x, const Canvas&) {
    const unsigned int v = in.u16(row + 2 * x);
    // Five bits are moved to the top of eight with zeros below, so the brightest value is 31 << 3
    // = 248, not 255.
    return rgb(((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3);
}
unsigned int read565(const Bytes& in, uint64_t row, uint64_t x, const Canvas&) {
    const unsigned int v = in.u16(row + 2 * x);
    // Green has six bits and shifts by 2, reaching 252; red and blue reach 248.
    return rgb(((v >> 11) & 31) << 3, ((v >> 5) & 63) << 2, (v & 31) << 3);
}
unsigned int read24(const Bytes& in, uint64_t row, uint64_t x, const Canvas&) {
    const uint64_t at = row + 3 * x;
    return rgb(in.u8(at + 2), in.u8(at + 1), in.u8(at));
}
unsigned int readBgra(const Bytes& in, uint64_t row, uint64_t x, const Canvas&) {
    const uint64_t at = row + 4 * x;
    // The one reader that keeps the file's fourth byte as alpha, which is why decode sets its
    // alpha flag along with it.
    return (in.u8(at + 3) << 24) | (in.u8(at) << 16) | (in.u8(at + 1) << 8) | in.u8(at + 2);
}
unsigned int readRgbx(const Bytes& in, uint64_t row, uint64_t x, const Canvas&) {
    const uint32_t v = in.u32(row + 4 * x);
    // Red is in the top byte here and the lowest byte is ignored; rgb() makes the pixel opaque.
    return rgb(v >> 24, (v >> 16) & 0xFF, (v >> 8) & 0xFF);
}

// Rows of a fixed size; false when the file ends before the last row.
bool readRows(const Bytes& in, const BmpInfo& info, PixelReader reader, Canvas& canvas) {
    // Rows are rounded up to 4 bytes. Width 5 at 24 bits is 120 bits: (120 + 31) / 32 = 4 words,
    // 16 bytes, the last one padding.
    const uint64_t rowBytes = (info.width * info.bits + 31) / 32 * 4;
    // One test covers the whole block of rows, so the readers can fetch pixels without testing
    // again.
    if (!in.has(info.pixelOffset, rowBytes * info.height)) {
        return false;
    }
    for (uint64_t y = 0; y < info.height; ++y) {
        const uint64_t row = info.pixelOffset + y * rowBytes;
        for (uint64_t x = 0; x < info.width; ++x) {
            canvas.set(x, y, reader(in, row, x, canvas));
        }
    }
    return true;
}

// 8- or 4-bit run-length data; stops at the end mark, the image's last row or the data's end.
void readRunLength(const Bytes& in, const BmpInfo& info, bool fourBit, Canvas& canvas) {
    uint64_t p = info.pixelOffset;
    uint64_t x = 0;
    uint64_t y = 0;
    auto index = [&](unsigned int byte, uint64_t i) {
        // In 4-bit data a byte holds two indexes, the high half for even i; a run therefore
        // alternates between the two halves of its value byte.
        return fourBit ? ((i % 2) ? (byte & 0x0F) : (byte >> 4)) : byte;
    };
    // Data that ends early is not an error: what was drawn so far stays, and decode still
    // succeeds.
    while (in.has(p, 2) && y < info.height) {
        const unsigned int count = in.u8(p);
        const unsigned int value = in.u8(p + 1);
        p += 2;
        if (count > 0) {
            for (unsigned int i = 0; i < count; ++i) {
                // x is not wrapped at the right edge; set() drops what lies beyond it until an
                // end-of-line mark or a new line resets x.
                canvas.set(x++, y, canvas.paletteAt(index(value, i)));
            }
        } else if (value == 0) {
            x = 0;
            y++;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (!in.has(p, 2)) {
                return;
            }
            // A jump right and down by the next two bytes, relative to the current position; the
            // skipped pixels keep the canvas's fill.
            x += in.u8(p);
            y += in.u8(p + 1);
            p += 2;
        } else {
            // Here value, 3 or more, counts literal pixels. Five 4-bit pixels take (5 + 1) / 2 = 3
            // bytes, and the skip below adds one because literal blocks are padded to an even
            // length.
            const uint64_t bytes = fourBit ? (value + 1) / 2 : value;
            for (unsigned int i = 0; i < value && in.has(p + (fourBit ? i / 2 : i), 1); ++i) {
                canvas.set(x++, y, canvas.paletteAt(index(in.u8(p + (fourBit ? i / 2 : i)), i)));
            }
            p += bytes + (bytes % 2);
        }
    }
}

// Returns false so that decode can log and refuse in one statement.
bool unsupportedDepth(const char* method, unsigned int bits) {
    KCore::logMessage("BMP: unsupported bit depth of %d for %s", static_cast<int>(bits), method);
    return false;
}

} // namespace

bool KImageHandlerBmp::decode(const unsigned char* data, unsigned long length, KImage* image) {
    if (!data || !image || length < kFileHeaderSize) {
        return false;
    }
    const Bytes in(data, length);
    BmpInfo info;
    if (!readInfo(in, info)) {
        return false;
    }
    Canvas canvas(info);
    bool alpha = false;
    bool ok = true;
    switch (info.compression) {
    case 0: {
        PixelReader reader = nullptr;
        switch (info.bits) {
        case 1:
            reader = read1;
            break;
        case 4:
            reader = read4;
            break;
        case 8:
            reader = read8;
            break;
        case 16:
            reader = read555;
            break;
        case 24:
            reader = read24;
            break;
        case 32:
            reader = readBgra;
            alpha = true;
            break;
        default:
            return unsupportedDepth("uncompressed data", info.bits);
        }
        ok = readRows(in, info, reader, canvas);
        break;
    }
    case 1:
    case 2: {
        const bool fourBit = info.compression == 2;
        // Method 1 goes with 8-bit pixels and method 2 with 4-bit ones; another pairing is
        // refused, as the index split would not match the data.
        if (info.bits != (fourBit ? 4u : 8u)) {
            return unsupportedDepth(fourBit ? "RLE4 method" : "RLE8 method", info.bits);
        }
        readRunLength(in, info, fourBit, canvas);
        break;
    }
    case 3: {
        const uint32_t* m = info.masks;
        PixelReader reader = nullptr;
        // Bit fields are matched against four known mask sets, not applied in general; a 16- or
        // 32-bit picture with other masks is refused without a log line.
        if (info.bits == 32 && m[0] == 0xFF0000 && m[1] == 0xFF00 && m[2] == 0xFF) {
            reader = readBgra;
            alpha = true;
        } else if (info.bits == 32 && m[0] == 0xFF000000u && m[1] == 0xFF0000 && m[2] == 0xFF00) {
            reader = readRgbx;
        } else if (info.bits == 16 && m[0] == 0x7C00 && m[1] == 0x3E0 && m[2] == 0x1F) {
            reader = read555;
        } else if (info.bits == 16 && m[0] == 0xF800 && m[1] == 0x7E0 && m[2] == 0x1F) {
            reader = read565;
        } else if (info.bits != 16 && info.bits != 32) {
            return unsupportedDepth("bitfields method", info.bits);
        } else {
            return false;
        }
        ok = readRows(in, info, reader, canvas);
        break;
    }
    default:
        KCore::logMessage("BMP: unsupported compression method %d", static_cast<int>(info.compression));
        return false;
    }
    if (!ok) {
        return false;
    }
    // setPixels does not free the array held before, so it must be freed first. The new array then
    // belongs to the image.
    image->freeImage();
    image->setPixels(static_cast<unsigned int>(info.width), static_cast<unsigned int>(info.height), alpha,
                     canvas.release());
    return true;
}

bool KImageHandlerBmp::encode(unsigned char*& data, unsigned long& length, KImage* image, long) {
    if (!image || !image->getPixels()) {
        return false;
    }
    const uint64_t width = image->getImageWidth();
    const uint64_t height = image->getImageHeight();
    const bool alpha = image->hasAlphaChannel();
    // 24-bit rows are padded to a multiple of 4: width 5 gives (15 + 3) & ~3 = 16 bytes. Four-byte
    // pixels need no padding.
    const uint64_t rowBytes = alpha ? width * 4 : (width * 3 + 3) & ~uint64_t(3);
    const uint64_t total = kFileHeaderSize + kInfoHeaderSize + rowBytes * height;
    if (width > uint64_t(std::numeric_limits<int32_t>::max()) ||
        height > uint64_t(std::numeric_limits<int32_t>::max()) ||
        total > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    unsigned char* out = new unsigned char[total];
    // Row padding and the header fields not written below, such as the compression, count on being
    // zero.
    std::memset(out, 0, total);
    out[0] = 'B';
    out[1] = 'M';
    put32(out + 2, static_cast<uint32_t>(total));
    put32(out + 10, kFileHeaderSize + kInfoHeaderSize);
    put32(out + 14, kInfoHeaderSize);
    put32(out + 18, static_cast<uint32_t>(width));
    put32(out + 22, static_cast<uint32_t>(height));
    put16(out + 26, 1);
    put16(out + 28, alpha ? 32 : 24);
    put32(out + 38, 2835);
    put32(out + 42, 2835);
    const unsigned int* pixels = image->getPixels();
    for (uint64_t i = 0; i < height; ++i) {
        // The image's first row goes last in the file, matching the positive height written above.
        unsigned char* row = out + kFileHeaderSize + kInfoHeaderSize + (height - 1 - i) * rowBytes;
        for (uint64_t x = 0; x < width; ++x) {
            // The bytes go out blue, green, red and then alpha, the order in which read24 and
            // readBgra take them back.
            const unsigned int pixel = pixels[i * width + x];
            *row++ = (pixel >> 16) & 0xFF;
            *row++ = (pixel >> 8) & 0xFF;
            *row++ = pixel & 0xFF;
            if (alpha) {
                *row++ = pixel >> 24;
            }
        }
    }
    data = out;
    length = static_cast<unsigned long>(total);
    return true;
}
