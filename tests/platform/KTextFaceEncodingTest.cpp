/*
 * Exercises KTextFace's static text functions on raw memory, with the encoding passed as a number
 * from 0 to 5 or, on purpose, an unknown one. Positions come in two kinds: decodeChar moves a
 * position counted in encoding units, while the insert, delete and index functions take character
 * positions. The helpers build a text with encodeChar and read it forward or backward with
 * decodeChar, so most tests compare lists of codes. A code of 0 marks the end of a text
 * throughout.
 */
#include "KTextFace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Text in an encoding, held in 8-byte words so every unit size is aligned.
struct Text {
    // 512 zero bytes. The zeros behind the written units act as the terminator, so a test text
    // must leave at least one unit free.
    std::vector<uint64_t> words = std::vector<uint64_t>(64, 0);
    // Length in units of the encoding, not in bytes or characters; it doubles as the position just
    // past the text.
    long units = 0;
    char* data() { return reinterpret_cast<char*>(words.data()); }
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(words.data()); }
};

Text encodeAll(long encoding, const std::vector<unsigned long>& codes) {
    Text text;
    for (unsigned long code : codes) {
        // encodeChar advances text.units by what it wrote, which puts the next code right behind
        // this one.
        KTextFace::encodeChar(encoding, text.data(), text.units, code);
    }
    return text;
}

std::vector<unsigned long> decodeAll(long encoding, const char* text) {
    std::vector<unsigned long> codes;
    long pos = 0;
    // decodeChar moves pos itself, so the loop has no step of its own; it stops at the first code
    // of 0.
    for (unsigned long code; (code = KTextFace::decodeChar(encoding, text, pos, true)) != 0;) {
        codes.push_back(code);
    }
    return codes;
}

// Takes pos just past the last unit and returns the codes last first. The loop ends only because
// each backward decode lowers pos.
std::vector<unsigned long> decodeBackward(long encoding, const char* text, long pos) {
    std::vector<unsigned long> codes;
    while (pos > 0) {
        codes.push_back(KTextFace::decodeChar(encoding, text, pos, false));
    }
    return codes;
}

// One code in one encoding. The fields code and decoded differ where the encoding cannot hold the
// code: 0x100 in encoding 0 is written as 0x3F and reads back as that.
struct EncodeCase {
    long encoding;
    unsigned long code;
    std::vector<unsigned char> bytes; // as they lie in memory
    unsigned long decoded;            // what the bytes decode back to
};

class EncodeTable : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTable, WritesTheUnitsAndReadsThemBack) {
    const EncodeCase& c = GetParam();
    Text text = encodeAll(c.encoding, {c.code});
    std::vector<unsigned char> written(text.bytes(), text.bytes() + c.bytes.size());
    EXPECT_EQ(written, c.bytes);
    long pos = 0;
    EXPECT_EQ(KTextFace::decodeChar(c.encoding, text.data(), pos, true), c.decoded);
    EXPECT_EQ(pos, text.units);
    // Reading backward from the end must give the same code and land exactly on 0, so both
    // directions agree on the character's length.
    long back = text.units;
    EXPECT_EQ(KTextFace::decodeChar(c.encoding, text.data(), back, false), c.decoded);
    EXPECT_EQ(back, 0);
}

// The question mark, written in place of a code the encoding cannot represent.
const unsigned long Q = 0x3F;

// The rows sit at the edges of each encoding. For 0x1F600 in encoding 3, subtracting 0x10000
// leaves 0xF600, whose upper bits give 0xD83D and lower ten bits 0xDE00, stored low byte first;
// encoding 4 stores the same two units high byte first. Encoding 2 also splits large codes into
// such pairs, but in 4-byte units. Encoding 5 has room for the whole code, so 0x110000 survives
// there.
INSTANTIATE_TEST_SUITE_P(
    AllEncodings, EncodeTable,
    ::testing::Values(EncodeCase{0, 0x41, {0x41}, 0x41}, EncodeCase{0, 0xE9, {0xE9}, 0xE9},
                      EncodeCase{0, 0x100, {0x3F}, Q}, EncodeCase{1, 0x7F, {0x7F}, 0x7F},
                      EncodeCase{1, 0x7FF, {0xDF, 0xBF}, 0x7FF},
                      EncodeCase{1, 0xFFFF, {0xEF, 0xBF, 0xBF}, 0xFFFF},
                      EncodeCase{1, 0x10FFFF, {0xF4, 0x8F, 0xBF, 0xBF}, 0x10FFFF},
                      EncodeCase{1, 0x110000, {0x3F}, Q}, EncodeCase{2, 0xFFFF, {0xFF, 0xFF, 0, 0}, 0xFFFF},
                      EncodeCase{2, 0x10FFFF, {0xFF, 0xDB, 0, 0, 0xFF, 0xDF, 0, 0}, 0x10FFFF},
                      EncodeCase{2, 0x110000, {0x3F, 0, 0, 0}, Q},
                      EncodeCase{3, 0x1F600, {0x3D, 0xD8, 0x00, 0xDE}, 0x1F600},
                      EncodeCase{3, 0x110000, {0x3F, 0x00}, Q},
                      EncodeCase{4, 0x1F600, {0xD8, 0x3D, 0xDE, 0x00}, 0x1F600},
                      EncodeCase{4, 0xFFFF, {0xFF, 0xFF}, 0xFFFF}, EncodeCase{4, 0x110000, {0x00, 0x3F}, Q},
                      EncodeCase{5, 0x110000, {0x00, 0x00, 0x11, 0, 0, 0, 0, 0}, 0x110000}));

TEST(KTextFaceEncoding, EveryEncodingRoundTripsATextBothWays) {
    // Chosen around the changes of length: 0x7FF and 0x800 take two and three bytes in UTF-8, and
    // 0x10000 is the first code needing four bytes or a surrogate pair.
    const std::vector<unsigned long> codes = {0x41, 0xE9, 0x7FF, 0x800, 0xFFFD, 0x10000, 0x10FFFF, 0x20};
    // Encoding 0 is left out because it replaces codes such as 0x7FF, so the text would not come
    // back.
    for (long encoding = 1; encoding <= 5; ++encoding) {
        Text text = encodeAll(encoding, codes);
        EXPECT_EQ(decodeAll(encoding, text.data()), codes) << "encoding " << encoding;
        EXPECT_EQ(KTextFace::countChars(encoding, text.data()), static_cast<long>(codes.size()));
        std::vector<unsigned long> reversed(codes.rbegin(), codes.rend());
        EXPECT_EQ(decodeBackward(encoding, text.data(), text.units), reversed) << "encoding " << encoding;
    }
}

TEST(KTextFaceEncoding, LoneSurrogatesDecodeAsThemselves) {
    for (long encoding : {2L, 3L, 4L}) {
        // No high surrogate here is followed by a low one: 0xD800 meets 0x41, and 0xDC00 comes
        // before 0xDBFF. Swapping the last two would form a pair and yield one character.
        Text text = encodeAll(encoding, {0xD800, 0x41, 0xDC00, 0xDBFF});
        EXPECT_EQ(decodeAll(encoding, text.data()),
                  (std::vector<unsigned long>{0xD800, 0x41, 0xDC00, 0xDBFF}))
            << "encoding " << encoding;
    }
    Text lone = encodeAll(3, {0x41, 0xDC00});
    // Going backward, a low surrogate may take the unit before it only if that is a high one; here
    // the 0x41 must stay a character of its own.
    EXPECT_EQ(decodeBackward(3, lone.data(), lone.units), (std::vector<unsigned long>{0xDC00, 0x41}));
}

TEST(KTextFaceEncoding, BackwardUtf8StopsAtTheStartOfTheText) {
    // Continuation bytes with no lead in front of them.
    const char text[] = "\x80\x80\xC3\xA9";
    // From 4 the first step finds the lead byte 0xC3 and gives 0xE9. The next finds no lead, runs
    // back to position 0 and gives a single 0x80 for both stray bytes.
    EXPECT_EQ(decodeBackward(1, text, 4), (std::vector<unsigned long>{0xE9, 0x80}));
    long pos = 0;
    EXPECT_EQ(KTextFace::decodeChar(1, text, pos, false), 0u);
    EXPECT_EQ(pos, 0);
}

TEST(KTextFaceEncoding, ATextEndingInsideACharacterStopsAtItsTerminator) {
    const char text[] = "a\xE2\x82";
    long pos = 1;
    // 0xE2 announces three bytes but the text ends after two. The position stops on the terminator
    // at 3, not behind it, so a repeated call stays there and forward loops end.
    EXPECT_EQ(KTextFace::decodeChar(1, text, pos, true), 0u);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(KTextFace::decodeChar(1, text, pos, true), 0u);
    EXPECT_EQ(pos, 3);
}

TEST(KTextFaceEncoding, AnUnknownEncodingReadsBytesAndMoves) {
    const char text[] = "ab";
    long pos = 0;
    EXPECT_EQ(KTextFace::decodeChar(9, text, pos, true), 0x61u);
    EXPECT_EQ(pos, 1);
    // Two characters are counted, so an unknown encoding still advances byte by byte and the count
    // comes to an end.
    EXPECT_EQ(KTextFace::countChars(-3, text), 2);
}

TEST(KTextFaceEncoding, DetectsByteOrderMarks) {
    struct Case {
        const char* data;
        long length;
        bool result;
        long encoding;
    };
    // A mark counts only with text behind it: FF FE plus one byte gives 3, FF FE alone gives 0.
    // The literals are split because a following "a" would be taken into the hex escape.
    const Case cases[] = {{"\xFF\xFE"
                           "a",
                           3, true, 3},
                          {"\xFE\xFF"
                           "a",
                           3, true, 4},
                          {"\xEF\xBB\xBF"
                           "a",
                           4, true, 1},
                          {"\xEF\xBB\xBF", 3, true, 0},
                          {"\xFF\xFE", 2, true, 0},
                          {"abc", 3, true, 0},
                          {"", 0, false, 7}};
    for (const Case& c : cases) {
        // 7 is a value none of the detected results uses, so the empty text's row shows that
        // encoding is left untouched on failure.
        long encoding = 7;
        EXPECT_EQ(KTextFace::detectEncoding(c.data, c.length, encoding), c.result) << c.length;
        EXPECT_EQ(encoding, c.encoding) << c.length;
    }
    long encoding = 7;
    EXPECT_FALSE(KTextFace::detectEncoding(nullptr, 4, encoding));
}

TEST(KTextFaceEncoding, CharacterPositionsBecomeUnitPositions) {
    const char text[] = "a\xC3\xA9z"; // a, é, z
    EXPECT_EQ(KTextFace::getIndexFromCharPos(1, text, 0), 0);
    // Two characters, "a" and the two-byte é, lie before z, hence unit 3.
    EXPECT_EQ(KTextFace::getIndexFromCharPos(1, text, 2), 3);
    EXPECT_EQ(KTextFace::getIndexFromCharPos(1, text, 3), 4);
    EXPECT_EQ(KTextFace::getIndexFromCharPos(1, text, 4), 4); // the last step may read the terminator
    EXPECT_EQ(KTextFace::getIndexFromCharPos(1, text, 5), -1);
    EXPECT_EQ(KTextFace::getIndexFromCharPos(1, text, -1), -1);
    EXPECT_EQ(KTextFace::getStringLen(1, text), 4);
    EXPECT_EQ(KTextFace::countChars(1, text), 3);
}

TEST(KTextFaceEncoding, InsertsAndDeletesInPlace) {
    char text[9] = "ab";
    // The position counts characters, so 1 means behind "a"; the two new bytes push "b" along.
    KTextFace::insertCharAtPos(1, text, 1, sizeof text, 0xE9);
    EXPECT_STREQ(text, "a\xC3\xA9"
                       "b");
    KTextFace::insertCharAtPos(1, text, 5, sizeof text, 'x'); // beyond the end: refused
    // Position 3 equals the number of characters and therefore appends, while 5 above lies beyond
    // that.
    KTextFace::insertCharAtPos(1, text, 3, sizeof text, 0x20AC);
    EXPECT_STREQ(text, "a\xC3\xA9"
                       "b\xE2\x82\xAC");
    KTextFace::insertCharAtPos(1, text, 0, sizeof text, 'x'); // 8 bytes + 1 do not fit in 9
    EXPECT_STREQ(text, "a\xC3\xA9"
                       "b\xE2\x82\xAC");
    // Character 1 is é, and both of its bytes must go or the rest would no longer decode.
    KTextFace::deleteCharAtPos(1, text, 1);
    EXPECT_STREQ(text, "ab\xE2\x82\xAC");
    KTextFace::deleteCharAtPos(1, text, 3); // at the end: nothing
    KTextFace::deleteCharAtPos(1, text, 7);
    EXPECT_STREQ(text, "ab\xE2\x82\xAC");
    KTextFace::deleteCharAtPos(1, text, 2);
    EXPECT_STREQ(text, "ab");

    Text wide = encodeAll(3, {'a', 'b'});
    // The code takes two units in encoding 3, so "b" moves by two; the delete below has to remove
    // both again.
    KTextFace::insertCharAtPos(3, wide.data(), 1, 64, 0x1F600);
    EXPECT_EQ(decodeAll(3, wide.data()), (std::vector<unsigned long>{'a', 0x1F600, 'b'}));
    KTextFace::deleteCharAtPos(3, wide.data(), 1);
    EXPECT_EQ(decodeAll(3, wide.data()), (std::vector<unsigned long>{'a', 'b'}));
}

} // namespace
