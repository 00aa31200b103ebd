/*
 * Builds a PNG in memory with no compression library, so the bytes depend only on the arguments.
 * makePng checks the sizes, prefixes each row with a filter byte, wraps the rows in a stored zlib
 * stream and emits the chunks in order. Two checksums are at work: a CRC-32 closes each chunk, and
 * an Adler-32 closes the zlib stream inside IDAT.
 */
#include "PngBuilder.h"

#include <algorithm>

namespace goo_test {

namespace {

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction yields an all-ones mask when the low bit is set and zero otherwise,
            // so the polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xffffffffu;
}

void putBigEndian32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += char((value >> shift) & 0xff);
    }
}

void putChunk(std::string& out, const char* type, const std::string& body) {
    putBigEndian32(out, uint32_t(body.size()));
    // The CRC covers the type and the body but not the length, so those two are joined first.
    const std::string typed = std::string(type, 4) + body;
    out += typed;
    putBigEndian32(out, crc32(typed));
}

// A zlib stream of stored (uncompressed) blocks.
std::string storedZlib(const std::string& data) {
    std::string out = "\x78\x01";
    // A stored block holds its length in 16 bits, so longer data is split: 70000 bytes become
    // blocks of 65535 and 4465.
    const size_t block = 65535;
    size_t at = 0;
    // The test comes last so that empty data still yields one block, marked final.
    do {
        const size_t length = std::min(block, data.size() - at);
        const bool last = at + length == data.size();
        out += char(last ? 1 : 0);
        out += char(length & 0xff);
        out += char(length >> 8);
        // The length is repeated as its complement, low byte first like the length itself.
        out += char(~length & 0xff);
        out += char((~length >> 8) & 0xff);
        out.append(data, at, length);
        at += length;
    } while (at < data.size());
    uint32_t a = 1;
    uint32_t b = 0;
    for (unsigned char byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian32(out, (b << 16) | a);
    return out;
}

int samplesPerPixel(PngColour colour) {
    switch (colour) {
    case PNG_GREY:
        return 1;
    case PNG_RGB:
        return 3;
    case PNG_GREY_ALPHA:
        return 2;
    case PNG_RGBA:
        return 4;
    }
    return 4;
}

} // namespace

std::string makePng(int width, int height, PngColour colour, const std::vector<uint8_t>& pixels,
                    size_t padTo) {
    const size_t rowBytes = size_t(width) * size_t(samplesPerPixel(colour));
    if (width <= 0 || height <= 0 || pixels.size() != rowBytes * size_t(height)) {
        return std::string();
    }
    std::string header;
    putBigEndian32(header, uint32_t(width));
    putBigEndian32(header, uint32_t(height));
    header += char(8);      // bits per sample
    header += char(colour); // colour type
    header += std::string(3, '\0');

    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0'; // no filter
        rows.append(reinterpret_cast<const char*>(&pixels[size_t(y) * rowBytes]), rowBytes);
    }

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    const std::string data = storedZlib(rows);
    const size_t chunkOverhead = 12;
    // Signature, IHDR, IDAT and IEND together; 12 is a chunk's length, type and CRC. For a 1 x 1
    // grey picture this is 33 + 25 + 12 = 70, so padTo 82 adds an empty padding chunk, while 81
    // adds none and leaves 70 bytes.
    const size_t unpadded = png.size() + (data.size() + chunkOverhead) + chunkOverhead;
    if (padTo >= unpadded + chunkOverhead) {
        putChunk(png, "paDd", std::string(padTo - unpadded - chunkOverhead, '\0'));
    }
    putChunk(png, "IDAT", data);
    putChunk(png, "IEND", std::string());
    return png;
}

} // namespace goo_test
