// fuzz-sources: platform/src/generic/KTextFace.cpp tests/support/FakeTextFace.cpp
#include "FakeTextFace.h"
#include "KTextFace.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Every decoding step moves: forward never past the terminator, backward never before the start.
void walkBothWays(long encoding, const char* text) {
    const long length = KTextFace::getStringLen(encoding, text);
    long pos = 0;
    for (;;) {
        const long before = pos;
        if (KTextFace::decodeChar(encoding, text, pos, true) == 0) {
            check(pos <= length);
            break;
        }
        check(pos > before && pos <= length);
    }
    pos = length;
    while (pos > 0) {
        const long before = pos;
        KTextFace::decodeChar(encoding, text, pos, false);
        check(pos >= 0 && pos < before);
    }
}

} // namespace

// Any bytes as UTF-8 (and, for the walk, as every other encoding): decoding
// ends, re-encoding the codes gives a text that decodes to the same codes, and
// the multi-line layout of it ends.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint64_t> words(size / 8 + 2, 0); // aligned, with a whole zero unit after the bytes
    char* text = reinterpret_cast<char*>(words.data());
    std::memcpy(text, data, size);
    for (long encoding = 0; encoding <= 5; ++encoding) {
        walkBothWays(encoding, text);
    }

    std::vector<unsigned long> codes;
    long pos = 0;
    for (unsigned long code; (code = KTextFace::decodeChar(1, text, pos, true)) != 0;) {
        codes.push_back(code);
    }
    std::vector<char> again(codes.size() * 4 + 1, 0);
    long units = 0;
    for (unsigned long code : codes) {
        KTextFace::encodeChar(1, again.data(), units, code);
    }
    pos = 0;
    for (unsigned long code : codes) {
        check(KTextFace::decodeChar(1, again.data(), pos, true) == (code > 0x10FFFF ? 0x3F : code));
    }

    goo_test::FakeTextFace face;
    const long style = size > 0 ? data[0] % 6 : 0;
    face.getMultilineHeight(text, 0, 60, 0, style);
    face.drawMultiline(text, 0, 60, 0, style);
    face.getMultilineClippedCharPos(text, 0, 0, 60, 200, style, 0, 0, 0, 25, 20);
    return 0;
}
