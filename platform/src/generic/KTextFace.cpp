/*
 * Decodes, edits, measures and draws zero-terminated text in encodings numbered 0 to 5. Multi-line
 * text is decoded one paragraph at a time into a shared buffer, broken into lines there, and
 * handed back to the face line by line as encoding 5. One layout loop serves drawing, measuring
 * and cursor lookup, selected by a mode number, so that they agree on where lines break.
 * Left-to-right pen movement lives in one walking loop that calls a visitor for each character.
 * The buffer is shared and the face holds the space adjustment during a layout, so one layout must
 * end before another begins.
 */
#include "KTextFace.h"

#include "KGraphic.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

// Holds the kept codes of one paragraph plus a terminator. A callback that runs during a layout
// must not start another one, because that would overwrite the line being drawn.
unsigned long KTextFace::g_szTextLine[4095];

namespace {

const unsigned long kReplacement = 0x3F; // "?"
const unsigned long kByteOrderMark = 0xFEFF;
const unsigned long kSpace = 32;
const unsigned long kLineFeed = 10;
// One less than the buffer's 4095 elements, which leaves room for the terminating zero. Further
// codes of a longer paragraph are still decoded and counted, but not stored.
const long kMaxKeptCodes = 4094;

// Codes outside 0..5 are read as 8-bit, so that every loop over a text moves.
long normalize(long encoding) {
    return (encoding >= 0 && encoding <= 5) ? encoding : 0;
}

// Bytes per code unit. The encoding indexes the table directly, so it must have been through
// normalize first.
long unitSize(long encoding) {
    static const long sizes[6] = {1, 1, 4, 2, 2, 8};
    return sizes[encoding];
}

// The position counts code units, not bytes. The 4- and 8-byte units are in the machine's byte
// order and are copied out, so the text need not be aligned; encoding 3 is low byte first and 4 is
// high byte first.
unsigned long readUnit(long encoding, const char* text, long pos) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text) + pos * unitSize(encoding);
    switch (encoding) {
    case 2: {
        uint32_t unit;
        std::memcpy(&unit, p, sizeof unit);
        return unit;
    }
    case 3:
        return p[0] | (p[1] << 8);
    case 4:
        return (p[0] << 8) | p[1];
    case 5: {
        uint64_t unit;
        std::memcpy(&unit, p, sizeof unit);
        return unit;
    }
    default:
        return p[0];
    }
}

// Stores one unit and drops the bits that don't fit it. Neither the buffer size nor a terminator
// is handled here; both are up to the caller.
void writeUnit(long encoding, char* text, long pos, unsigned long value) {
    unsigned char* p = reinterpret_cast<unsigned char*>(text) + pos * unitSize(encoding);
    switch (encoding) {
    case 2: {
        uint32_t unit = static_cast<uint32_t>(value);
        std::memcpy(p, &unit, sizeof unit);
        break;
    }
    case 3:
        p[0] = value & 0xFF;
        p[1] = (value >> 8) & 0xFF;
        break;
    case 4:
        p[0] = (value >> 8) & 0xFF;
        p[1] = value & 0xFF;
        break;
    case 5: {
        uint64_t unit = value;
        std::memcpy(p, &unit, sizeof unit);
        break;
    }
    default:
        p[0] = value & 0xFF;
        break;
    }
}

bool isHighSurrogate(unsigned long unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(unsigned long unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
// Both halves must already have passed the range checks. For example 0xD83D and 0xDE00 give (0x3D
// << 10 | 0x200) + 0x10000 = 0x1F600.
unsigned long combineSurrogates(unsigned long high, unsigned long low) {
    return ((high - 0xD800) << 10 | (low - 0xDC00)) + 0x10000;
}

// Reads one character and moves pos past it; at the terminator it returns 0 and stays put. For
// example E2 82 AC starts with 0x2, becomes 0x82 after the second byte and 0x20AC after the third.
unsigned long decodeUtf8Forward(const char* text, long& pos) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    unsigned long lead = p[pos];
    if (lead == 0) {
        return 0;
    }
    long length;
    unsigned long code;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        // ASCII lands here, and so does a byte that can't start a sequence. It is returned as its
        // own value, so the caller still moves forward by one.
        pos++;
        return lead;
    }
    for (long i = 1; i < length; ++i) {
        unsigned long next = p[pos + i];
        // Checking each byte for zero keeps the read from running past the terminator when a
        // sequence is cut short.
        if (next == 0) {
            pos += i; // the text ends inside the character
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    pos += length;
    return code;
}

// Pen positions are rounded half up; layout positions are truncated, plus one
// when the dropped fraction is a half or more.
float roundHalfUp(float value) {
    // Floor makes this work the same way below zero: -2.7 has floor -3 and a fraction of 0.3, so
    // it gives -3.
    float whole = std::floor(value);
    return (value - whole >= 0.5f) ? whole + 1 : whole;
}
long roundBelow(float value) {
    // The cast drops the fraction toward zero, so the difference is never positive for a negative
    // value and no one is added: 2.5 gives 3, but -2.7 gives -2.
    long whole = static_cast<long>(value);
    return (value - whole >= 0.5f) ? whole + 1 : whole;
}

// The decimal digits of a value in an encoding; out holds 24 units of up to 8 bytes.
void formatNumber(long value, long encoding, char* out) {
    // The longest 64-bit value takes 20 characters with its sign, so 24 leaves room for the
    // terminator. Digits and sign are ASCII and take one unit in every encoding, so the output
    // needs no more units than this array has.
    char digits[24];
    std::snprintf(digits, sizeof digits, "%ld", value);
    long pos = 0;
    for (const char* d = digits; *d; ++d) {
        KTextFace::encodeChar(encoding, out, pos, static_cast<unsigned char>(*d));
    }
    // Encoding a zero writes a terminator as wide as the encoding's unit; a single zero byte would
    // not end a wider text.
    KTextFace::encodeChar(encoding, out, pos, 0);
}
const size_t kNumberBufferSize = 24 * 8;

} // namespace

// ---- encodings ----

bool KTextFace::detectEncoding(const char* data, long length, long& encoding) {
    // False means there was nothing to look at, and encoding is then left as it was. Data without
    // a known mark still returns true, with encoding 0.
    if (!data || length < 1) {
        return false;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
    encoding = 0;
    // A mark counts only if at least one byte follows it, so the two bytes FF FE alone are
    // reported as encoding 0. The mark isn't skipped here; the multi-line layout drops it when it
    // meets the code.
    if (length >= 3 && p[0] == 0xFF && p[1] == 0xFE) {
        encoding = 3;
    } else if (length >= 3 && p[0] == 0xFE && p[1] == 0xFF) {
        encoding = 4;
    } else if (length >= 4 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        encoding = 1;
    }
    return true;
}

// Reads the character after pos, or the one before it when forward is false, and moves pos by
// whole characters. Positions are in code units. Zero means the end of the text going forward and
// the start going backward.
unsigned long KTextFace::decodeChar(long encoding, const char* text, long& pos, bool forward) {
    if (!text) {
        return 0;
    }
    encoding = normalize(encoding);
    if (!forward) {
        if (pos <= 0) {
            return 0;
        }
        switch (encoding) {
        case 1: {
            long start = pos - 1;
            // Continuation bytes have the form 10xxxxxx, so stepping back over them reaches the
            // lead byte.
            while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
                start--;
            }
            // Decoding runs on a copy because it moves forward, while pos has to end up at the
            // start of the character.
            long at = start;
            unsigned long code = decodeUtf8Forward(text, at);
            pos = start;
            return code;
        }
        case 2: // paired backward as forward, so right-aligned text reads the same characters
        case 3:
        case 4: {
            unsigned long low = readUnit(encoding, text, pos - 1);
            if (isLowSurrogate(low) && pos >= 2) {
                unsigned long high = readUnit(encoding, text, pos - 2);
                if (isHighSurrogate(high)) {
                    pos -= 2;
                    return combineSurrogates(high, low);
                }
            }
            pos--;
            return low;
        }
        default:
            pos--;
            return readUnit(encoding, text, pos);
        }
    }
    if (encoding == 1) {
        return decodeUtf8Forward(text, pos);
    }
    unsigned long unit = readUnit(encoding, text, pos);
    if (unit == 0) {
        return 0;
    }
    if (encoding >= 2 && encoding <= 4 && isHighSurrogate(unit)) {
        // Reading one unit ahead stays inside the text: this unit isn't zero, so the next one is
        // at worst the terminator. A high surrogate without its partner is returned as it is.
        unsigned long low = readUnit(encoding, text, pos + 1);
        if (isLowSurrogate(low)) {
            pos += 2;
            return combineSurrogates(unit, low);
        }
    }
    pos++;
    return unit;
}

// Appends one character at pos and moves pos past it, without checking for space. A character
// takes at most 8 bytes: four UTF-8 bytes, two 4-byte units or one 8-byte unit. Codes the encoding
// can't hold become a question mark.
void KTextFace::encodeChar(long encoding, char* buffer, long& pos, unsigned long code) {
    encoding = normalize(encoding);
    switch (encoding) {
    case 0:
        writeUnit(encoding, buffer, pos++, code > 0xFF ? kReplacement : code);
        break;
    case 1:
        if (code <= 0x7F) {
            writeUnit(encoding, buffer, pos++, code);
        } else if (code <= 0x7FF) {
            writeUnit(encoding, buffer, pos++, 0xC0 | (code >> 6));
            writeUnit(encoding, buffer, pos++, 0x80 | (code & 0x3F));
        } else if (code <= 0xFFFF) {
            // For example 0x20AC is split into 0x2, 0x02 and 0x2C, which gives the bytes E2 82 AC.
            writeUnit(encoding, buffer, pos++, 0xE0 | (code >> 12));
            writeUnit(encoding, buffer, pos++, 0x80 | ((code >> 6) & 0x3F));
            writeUnit(encoding, buffer, pos++, 0x80 | (code & 0x3F));
        } else if (code <= 0x10FFFF) {
            writeUnit(encoding, buffer, pos++, 0xF0 | (code >> 18));
            writeUnit(encoding, buffer, pos++, 0x80 | ((code >> 12) & 0x3F));
            writeUnit(encoding, buffer, pos++, 0x80 | ((code >> 6) & 0x3F));
            writeUnit(encoding, buffer, pos++, 0x80 | (code & 0x3F));
        } else {
            writeUnit(encoding, buffer, pos++, kReplacement);
        }
        break;
    case 5:
        writeUnit(encoding, buffer, pos++, code);
        break;
    default: // 32-bit and both UTF-16 forms
        if (code < 0x10000) {
            writeUnit(encoding, buffer, pos++, code);
        } else if (code <= 0x10FFFF) {
            // The inverse of combineSurrogates: 0x1F600 less 0x10000 is 0xF600, whose upper part
            // 0x3D gives 0xD83D and whose low ten bits 0x200 give 0xDE00. The 32-bit form is
            // written in pairs too, which decodeChar joins again.
            writeUnit(encoding, buffer, pos++, 0xD800 | ((code - 0x10000) >> 10));
            writeUnit(encoding, buffer, pos++, 0xDC00 | ((code - 0x10000) & 0x3FF));
        } else {
            writeUnit(encoding, buffer, pos++, kReplacement);
        }
        break;
    }
}

long KTextFace::countChars(long encoding, const char* text) {
    if (!text) {
        return 0;
    }
    encoding = normalize(encoding);
    long count = 0;
    for (long pos = 0;; ++pos) {
        unsigned long unit = readUnit(encoding, text, pos);
        if (unit == 0) {
            return count;
        }
        switch (encoding) {
        case 1:
            // Counts the bytes that begin a character and passes over continuation bytes.
            count += (unit & 0xC0) != 0x80;
            break;
        case 2:
        case 3:
        case 4:
            // A surrogate pair is counted once, through its low half.
            count += !isHighSurrogate(unit);
            break;
        default:
            count++;
            break;
        }
    }
}

// Length in code units without the terminator, unlike countChars: a two-byte UTF-8 character adds
// 2 here and 1 there.
long KTextFace::getStringLen(long encoding, const char* text) {
    if (!text) {
        return 0;
    }
    encoding = normalize(encoding);
    long units = 0;
    while (readUnit(encoding, text, units) != 0) {
        units++;
    }
    return units;
}

// Turns a character position into a code unit index by decoding from the start, so the cost grows
// with the position.
long KTextFace::getIndexFromCharPos(long encoding, const char* text, long charPos) {
    if (charPos < 0 || !text) {
        return -1;
    }
    long pos = 0;
    for (long i = 0; i < charPos; ++i) {
        // A terminator met on the last step is accepted. For "ab", positions 2 and 3 both give
        // index 2, while 4 gives -1.
        if (decodeChar(encoding, text, pos, true) == 0 && i < charPos - 1) {
            return -1;
        }
    }
    return pos;
}

// The buffer size is in bytes. If the position is invalid or the result would not fit, the text
// stays unchanged and the caller isn't told.
void KTextFace::insertCharAtPos(long encoding, char* text, long charPos, long bufferSize,
                                unsigned long code) {
    long at = getIndexFromCharPos(encoding, text, charPos);
    if (at < 0) {
        return;
    }
    encoding = normalize(encoding);
    const long size = unitSize(encoding);
    alignas(8) char encoded[16];
    long units = 0;
    // Encoded into a scratch array first, because the number of units decides both the size check
    // and how far the tail moves.
    encodeChar(encoding, encoded, units, code);
    const long encodedBytes = units * size;
    const long textBytes = (getStringLen(encoding, text) + 1) * size; // terminator included
    // The sum must stay below the buffer size, not just reach it: adding one 8-bit character to
    // "ab" makes 4 bytes and needs a buffer of at least 5.
    if (encodedBytes + textBytes >= bufferSize) {
        return;
    }
    // The tail moves up together with its terminator. Source and target overlap, so memmove is
    // required, and it must run before the new character is copied into the gap.
    std::memmove(text + at * size + encodedBytes, text + at * size, textBytes - at * size);
    std::memcpy(text + at * size, encoded, encodedBytes);
}

// Removes one whole character, however many units it has. A position at or past the end leaves the
// text unchanged.
void KTextFace::deleteCharAtPos(long encoding, char* text, long charPos) {
    if (charPos < 0 || !text) {
        return;
    }
    encoding = normalize(encoding);
    long pos = 0;
    for (long i = 0; i < charPos; ++i) {
        if (decodeChar(encoding, text, pos, true) == 0) {
            return;
        }
    }
    const long start = pos;
    if (decodeChar(encoding, text, pos, true) == 0) {
        return;
    }
    const long size = unitSize(encoding);
    const long textBytes = (getStringLen(encoding, text) + 1) * size;
    // Closes the gap between start and pos, terminator included. Deleting character 1 of "a€b" in
    // UTF-8 has start 1, pos 4 and 6 text bytes, so the last 2 bytes move down to offset 1.
    std::memmove(text + start * size, text + pos * size, textBytes - pos * size);
}

// ---- multi-line layout ----

float KTextFace::blitMultilineText(KTextFace* face, long encoding, const char* text, float x1, float y1,
                                   float x2, float y2, long style, long originX, long originY, float kerning,
                                   float lineHeight, float ySpacing, long mode, long& charIndex,
                                   KTextFaceCallback callback, void* callbackData, float& outX1, float& outY1,
                                   float& outX2, float& outY2, bool& found) {
    // Mode 0 only measures the height, 1 draws, 2 draws clipped with a cursor, 3 finds the cell of
    // charIndex, 4 finds the index under a point and 5 finds the widest line. Style 1 aligns
    // right, 2 centers, 3 to 5 justify, and the rest align left. Styles 4 and 5 may break between
    // any two characters, and 5 also keeps the spaces at line ends.
    unsigned long* const line = g_szTextLine;
    const float avail = x2 - x1;
    const bool keepSpaces = style == 5;
    found = false;
    float y = y1;
    float widest = 0;
    long paragraphBase = 0;
    long decodePos = 0;
    long decoded = 0;
    bool moreParagraphs = true;

    while (moreParagraphs) {
        long count = 0;
        unsigned long code;
        do {
            code = decodeChar(encoding, text, decodePos, true);
            // Counts every decoded code, the line feed included, so that indexes go on across
            // paragraphs: in "ab\ncd" the c has index 3.
            decoded++;
            // Control codes, the byte order mark and codes beyond the buffer's capacity are left
            // out of the line.
            if (code >= 32 && code != kByteOrderMark && count < kMaxKeptCodes) {
                line[count++] = code;
            }
        } while (code != kLineFeed && code != 0);
        line[count] = 0;
        moreParagraphs = code == kLineFeed;

        // Set anew for each paragraph. Once a code from 0x1000 to 0xFFFF turns it on, it stays on
        // for the paragraph's remaining lines.
        bool charBreak = style == 4 || style == 5;
        long n = 0;
        // The test comes last, so an empty paragraph still takes up one line of height.
        do {
            // Fit a line from n: the end j is the last break candidate before the
            // overflow. A word wider than the box stays whole on a line of its own,
            // and every line holds at least one character.
            float width = count > 0 ? -face->getCharXOffset(line[n]) : 0;
            long j = count;
            // If even the starting width exceeds the box, as when x2 lies well below x1, no
            // wrapping is tried and the rest of the paragraph becomes one line.
            if (!(width > avail)) {
                long candidate = -1;
                bool content = false;
                for (long i = n; i < count; ++i) {
                    const unsigned long c = line[i];
                    // The candidate is the index before which the line may end, and it is noted
                    // before this character's width is added. Leading spaces don't count as a
                    // break unless spaces are kept, because trimming would leave the line empty.
                    if ((c == kSpace || charBreak) && i > n && (content || keepSpaces)) {
                        candidate = i;
                    }
                    width += face->getCharWidth(c, kerning);
                    if (c >= 0x1000 && c <= 0xFFFF) {
                        charBreak = true;
                    }
                    content = content || c != kSpace;
                    // With characters 10 wide, no offsets and a box of 50, "aaa bbb" notes
                    // candidate 3 at the space and overflows at index 5, so the line ends at 3 and
                    // the next starts at 4.
                    if (width > avail) {
                        if (candidate >= 0) {
                            j = candidate;
                        } else if (charBreak) {
                            // There was no earlier place to break, so the line takes this
                            // character even though it overflows. This also keeps the loop moving
                            // when a single character is wider than the box.
                            j = i + 1;
                        } else {
                            // Runs to the end of the word. The characters skipped here are checked
                            // for wide codes too, since the fitting loop won't see them on this
                            // line.
                            for (j = i; j < count && line[j] != kSpace; ++j) {
                                if (line[j] >= 0x1000 && line[j] <= 0xFFFF) {
                                    charBreak = true;
                                }
                            }
                        }
                        break;
                    }
                }
            }
            if (!keepSpaces) {
                while (j > n && line[j - 1] == kSpace) {
                    j--;
                }
            }
            // From here j is the end of the visible line and k the start of the next one; the
            // spaces between them belong to neither.
            long k = j;
            if (!keepSpaces) {
                while (k < count && line[k] == kSpace) {
                    k++;
                }
            }
            // The line is terminated in place so that the face can read it as ordinary text. The
            // overwritten code must be put back on every way out of this step, or the next line
            // would lose a character.
            const unsigned long saved = line[j];
            line[j] = 0;
            const char* lineStart = reinterpret_cast<const char*>(line + n);

            // Justify every line of a paragraph but its last.
            float spaceAdjustment = 0;
            float extraKerning = 0;
            if (style >= 3 && style <= 5 && k < count) {
                const float slack = avail - face->getStringWidth(lineStart, kerning, 1.0f, 5);
                if (charBreak) {
                    if (j - n > 1) {
                        // Five characters have four gaps, so a slack of 8 adds 2 to each. A single
                        // character has no gap and is left alone.
                        extraKerning = slack / static_cast<float>(j - n - 1);
                    }
                } else {
                    long spaces = 0;
                    for (long i = n; i < j; ++i) {
                        spaces += line[i] == kSpace;
                    }
                    if (spaces > 0) {
                        spaceAdjustment = slack / static_cast<float>(spaces);
                    }
                }
            }

            if (mode != 0) {
                // The adjustment is stored in the face, so it has to be set before the line is
                // measured or drawn, and reset to 0 on both ways out of the function.
                face->setSpaceAdjustment(spaceAdjustment);
                const float lineKerning = kerning + extraKerning;
                const float w = face->getStringWidth(lineStart, lineKerning, 1.0f, 5);
                long x;
                if (style == 2) {
                    x = roundBelow(x1 + (avail - w) * 0.5f);
                } else if (style == 1) {
                    x = roundBelow(x2 - w);
                } else {
                    x = roundBelow(x1);
                }
                if (style == 1 || style == 2 || mode == 5) {
                    widest = w > widest ? w : widest;
                }
                const long lineY = static_cast<long>(y);
                const long clipX1 = static_cast<long>(x1);
                const long clipY1 = static_cast<long>(y1);
                // Measured from the left edge of the box and shifted by the scroll origin, which
                // is the frame the clipped lookups work in.
                const float relativeX = static_cast<float>(x + originX - clipX1);
                long cursor = -1;
                if (mode == 2 || mode == 3) {
                    // The last line of a paragraph also owns the index just past its end, so a
                    // cursor can stand there. In "aaa bbb" broken at the space, the lines own 0 to
                    // 2 and 4 to 7, and index 3 has no cell.
                    const long lineEnd = j + paragraphBase + (k >= count ? 1 : 0);
                    if (charIndex >= n + paragraphBase && charIndex < lineEnd) {
                        cursor = charIndex - n - paragraphBase;
                    }
                }
                if (mode == 1) {
                    face->drawStringFromLeft(lineStart, x, lineY, lineKerning, 5);
                } else if (mode == 2) {
                    // Lines wholly above or below the box are skipped. The vertical test uses
                    // absolute positions, while the position passed on is relative to the box
                    // corner.
                    if (lineY + originY < y2 && lineY + originY + static_cast<long>(lineHeight) >= y1) {
                        face->drawStringClipped(lineStart, clipX1, clipY1, static_cast<long>(x2),
                                                static_cast<long>(y2), x + originX - clipX1,
                                                lineY + originY - clipY1, lineKerning, cursor, callback,
                                                callbackData, 5);
                    }
                } else if (mode == 3 && cursor >= 0) {
                    float cellX1, cellX2;
                    if (face->getClippedCharCoordF(lineStart, std::floor(x1), std::floor(x2), relativeX,
                                                   lineKerning, cursor, cellX1, cellX2, 5)) {
                        outX1 = cellX1;
                        outX2 = cellX2;
                        outY1 = static_cast<float>(lineY + originY - clipY1);
                        outY2 = outY1 + lineHeight;
                        found = true;
                    }
                } else if (mode == 4) {
                    const float top = static_cast<float>(lineY + originY - clipY1);
                    // In this mode outX1 and outY1 carry the point in, relative to the box. The
                    // spacing below a line counts as part of that line, so no point between two
                    // lines is missed.
                    if (outY1 >= top && outY1 < top + lineHeight + ySpacing) {
                        const long at = face->getClippedCharPosF(lineStart, std::floor(x1), std::floor(x2),
                                                                 relativeX, lineKerning, outX1, true, 5);
                        // The result within the line is turned into an index into the whole text.
                        // A point beside the box gives -1; if no line contains its height,
                        // charIndex keeps the caller's value.
                        charIndex = at == -1 ? -1 : n + paragraphBase + at;
                        line[j] = saved;
                        face->setSpaceAdjustment(0);
                        return 0;
                    }
                }
            }
            line[j] = saved;
            n = k;
            y += lineHeight + ySpacing;
        } while (n < count);
        // The next paragraph's indexes start after everything decoded so far, its preceding line
        // feed included.
        paragraphBase = decoded;
    }
    face->setSpaceAdjustment(0);
    // The spacing added after the last line is taken off again. Two lines of height 20 with
    // spacing 4 from y1 = 10 end at 10 + 24 + 24 - 4 = 54.
    return mode == 5 ? widest : y - ySpacing;
}

// Fills in the face's own encoding and spacing, and its pixel height when lineHeight is negative.
// The array is input as well as output: mode 4 reads the point from its first two elements.
float KTextFace::multiline(const char* text, float x1, float y1, float x2, float y2, long style, long originX,
                           long originY, float kerning, float lineHeight, long mode, long& charIndex,
                           KTextFaceCallback callback, void* callbackData, float out[4], bool& found) {
    if (lineHeight < 0) {
        lineHeight = static_cast<float>(getHeightPix());
    }
    return blitMultilineText(this, getTextEncoding(), text, x1, y1, x2, y2, style, originX, originY, kerning,
                             lineHeight, getYSpacing(), mode, charIndex, callback, callbackData, out[0],
                             out[1], out[2], out[3], found);
}

// For modes 0, 1 and 5, which never look at the bottom edge or the character index, so y serves as
// both top and bottom and the index is a dummy.
float KTextFace::unclippedMultiline(const char* text, long x1, long x2, long y, long style, float kerning,
                                    float lineHeight, long mode) {
    long index = -1;
    float out[4] = {0, 0, 0, 0};
    bool found;
    return multiline(text, x1, y, x2, y, style, 0, 0, kerning, lineHeight, mode, index, nullptr, nullptr, out,
                     found);
}

// Returns the y at which the text ends, so a caller can go on below it. A face without a glyph
// table draws nothing and returns y unchanged.
long KTextFace::drawMultiline(const char* text, long x1, long x2, long y, long style, float kerning,
                              float lineHeight) {
    if (!hasGlyphTable()) {
        return y;
    }
    return static_cast<long>(unclippedMultiline(text, x1, x2, y, style, kerning, lineHeight, 1));
}

long KTextFace::getMultilineWidth(const char* text, long x1, long x2, long y, long style, float kerning,
                                  float lineHeight) {
    if (!hasGlyphTable()) {
        return 0;
    }
    return static_cast<long>(unclippedMultiline(text, x1, x2, y, style, kerning, lineHeight, 5));
}

long KTextFace::getMultilineHeight(const char* text, long x1, long x2, long y, long style, float kerning,
                                   float lineHeight) {
    if (!hasGlyphTable()) {
        return 0;
    }
    // The layout returns an absolute bottom position, so the starting y is subtracted to get a
    // height.
    return static_cast<long>(unclippedMultiline(text, x1, x2, y, style, kerning, lineHeight, 0)) - y;
}

void KTextFace::drawMultilineClipped(const char* text, long x1, long y1, long x2, long y2, long style,
                                     long originX, long originY, float kerning, long cursorIndex,
                                     KTextFaceCallback callback, void* callbackData, float lineHeight) {
    if (!hasGlyphTable()) {
        return;
    }
    float out[4] = {0, 0, 0, 0};
    bool found;
    multiline(text, x1, y1, x2, y2, style, originX, originY, kerning, lineHeight, 2, cursorIndex, callback,
              callbackData, out, found);
}

// Gives the cell relative to the corner of the box. The four outputs are written only on success.
bool KTextFace::getMultilineClippedCharCoord(const char* text, long x1, long y1, long x2, long y2, long style,
                                             long originX, long originY, float kerning, long charIndex,
                                             long& outX1, long& outY1, long& outX2, long& outY2,
                                             float lineHeight) {
    if (!hasGlyphTable()) {
        return false;
    }
    float out[4] = {0, 0, 0, 0};
    bool found = false;
    multiline(text, x1, y1, x2, y2, style, originX, originY, kerning, lineHeight, 3, charIndex, nullptr,
              nullptr, out, found);
    if (!found) {
        return false;
    }
    outX1 = static_cast<long>(out[0]);
    outY1 = static_cast<long>(out[1]);
    outX2 = static_cast<long>(out[2]);
    outY2 = static_cast<long>(out[3]);
    return true;
}

long KTextFace::getMultilineClippedCharPos(const char* text, long x1, long y1, long x2, long y2, long style,
                                           long originX, long originY, float kerning, long px, long py,
                                           float lineHeight) {
    if (!hasGlyphTable()) {
        return -1;
    }
    // The point, relative to the box, travels in through the slots that other modes use for
    // results.
    float out[4] = {static_cast<float>(px), static_cast<float>(py), 0, 0};
    // Stays -1 when the point lies above the first line or below the last, because the layout then
    // never sets it.
    long index = -1;
    bool found;
    multiline(text, x1, y1, x2, y2, style, originX, originY, kerning, lineHeight, 4, index, nullptr, nullptr,
              out, found);
    return index;
}

// ---- pen loops shared by the faces ----

long KTextFace::resolveEncoding(long encoding) {
    // Unlike normalize, an encoding out of range, such as -1, stands for the face's own one here.
    // Callers use this before decoding, since decodeChar would take -1 as 8-bit.
    return (encoding >= 0 && encoding <= 5) ? encoding : normalize(getTextEncoding());
}

// Moves the pen along a line and gives the visitor the index, the glyph or null, the left and
// right edges of the cell and the drawing position. The visitor returns false to stop. The result
// is the pen position reached, which equals x for null or empty text.
template <class Visit>
float KTextFace::walkLine(const char* text, float x, float kerning, float scale, long encoding,
                          float spaceAdjustment, Visit visit) {
    float pen = x;
    long pos = 0;
    KTextGlyph glyph;
    for (long index = 0;; ++index) {
        const unsigned long code = decodeChar(encoding, text, pos, true);
        if (code == 0) {
            return pen;
        }
        // A code without a glyph still gets an index, so that indexes match the text, but its cell
        // has no width.
        const bool has = getGlyph(code, glyph);
        float glyphX = 0;
        if (has && index > 0) {
            pen += glyph.penBefore * scale;
        }
        const float left = pen;
        if (has) {
            // Only the drawing position is rounded; the pen keeps its fraction so that errors
            // don't add up. With an advance of 7.4 from 0, glyphs land at 0, 7 and 15, where a
            // rounded pen would give 14 for the third.
            glyphX = roundHalfUp(pen) + glyph.xOffset * scale;
            pen += (glyph.advance + kerning) * scale;
            if (code == kSpace) {
                pen += spaceAdjustment;
            }
        }
        if (!visit(index, has ? &glyph : nullptr, left, pen, glyphX)) {
            return pen;
        }
    }
}

void KTextFace::penFromLeft(const char* text, float x, float y, float kerning, float scale, long encoding,
                            float spaceAdjustment) {
    walkLine(text, x, kerning, scale, encoding, spaceAdjustment,
             [&](long, const KTextGlyph* glyph, float, float, float glyphX) {
                 if (glyph) {
                     blitGlyph(*glyph, glyph->x1, glyph->y1, glyph->x2, glyph->y2, glyphX,
                               y + glyph->yOffset * scale, scale);
                 }
                 return true;
             });
}

// Reads the text backward from its end, so the right edge is fixed without measuring first. The
// loop ends because each backward decode lowers pos by at least one.
void KTextFace::penFromRight(const char* text, float x, float y, float kerning, long encoding) {
    float pen = x;
    long pos = getStringLen(encoding, text);
    KTextGlyph glyph;
    while (pos > 0) {
        const unsigned long code = decodeChar(encoding, text, pos, false);
        if (getGlyph(code, glyph)) {
            // The pen steps left before drawing, as x is the right edge of the cell. The space in
            // front of the glyph comes off afterward, so it only affects the character to its
            // left.
            pen -= glyph.advance + kerning;
            blitGlyph(glyph, glyph.x1, glyph.y1, glyph.x2, glyph.y2, std::floor(pen) + glyph.xOffset,
                      y + glyph.yOffset, 1.0f);
            pen -= glyph.penBefore;
        }
    }
}

void KTextFace::blitFromPicture(KGraphic* picture, float sx1, float sy1, float sx2, float sy2, float destX,
                                float destY, float scale, float blend) {
    if (!picture) {
        return;
    }
    // A scaled glyph gets a pivot of minus half its source size: a 16 by 20 glyph gives -8 and
    // -10. At scale 1 the pivot is zero.
    const float pivotX = scale == 1.0f ? 0 : -(sx2 - sx1) * 0.5f;
    const float pivotY = scale == 1.0f ? 0 : -(sy2 - sy1) * 0.5f;
    picture->blitAlphaRectFxF(sx1, sy1, sx2, sy2, destX, destY, 0, scale, blend, false, false, pivotX,
                              pivotY);
}

// ---- forms every face shares ----

void KTextFace::drawStringCentered(const char* text, long x1, long x2, long y, float kerning) {
    // The width loses its fraction before the halving, so positions are whole: from 10 to 110 with
    // a width of 41.6, the text starts at 10 + 59 / 2 = 39. Text wider than the range starts left
    // of x1.
    const long width = static_cast<long>(getStringWidth(text, kerning, 1.0f, -1));
    drawStringFromLeft(text, x1 + (x2 - x1 - width) / 2, y, kerning, -1);
}

void KTextFace::drawStringCenteredF(const char* text, float x1, float x2, float y, float kerning) {
    const float width = getStringWidth(text, kerning, 1.0f, -1);
    drawStringFromLeftF(text, x1 + (x2 - x1 - width) * 0.5f, y, kerning, 1.0f, -1);
}

void KTextFace::drawStringFromLeft(long value, long x, long y, float kerning) {
    alignas(8) char text[kNumberBufferSize];
    // The digits are written in the face's own encoding, because the text form called next is
    // given -1 instead of a particular encoding.
    formatNumber(value, resolveEncoding(-1), text);
    drawStringFromLeft(text, x, y, kerning, -1);
}

void KTextFace::drawStringFromRight(long value, long x, long y, float kerning) {
    alignas(8) char text[kNumberBufferSize];
    formatNumber(value, resolveEncoding(-1), text);
    drawStringFromRight(text, x, y, kerning);
}

void KTextFace::drawStringCentered(long value, long x1, long x2, long y, float kerning) {
    alignas(8) char text[kNumberBufferSize];
    formatNumber(value, resolveEncoding(-1), text);
    drawStringCentered(text, x1, x2, y, kerning);
}

void KTextFace::drawStringFromLeftF(long value, float x, float y, float kerning, float scale) {
    alignas(8) char text[kNumberBufferSize];
    formatNumber(value, resolveEncoding(-1), text);
    drawStringFromLeftF(text, x, y, kerning, scale, -1);
}

void KTextFace::drawStringFromRightF(long value, float x, float y, float kerning) {
    alignas(8) char text[kNumberBufferSize];
    formatNumber(value, resolveEncoding(-1), text);
    drawStringFromRightF(text, x, y, kerning);
}

void KTextFace::drawStringCenteredF(long value, float x1, float x2, float y, float kerning) {
    alignas(8) char text[kNumberBufferSize];
    formatNumber(value, resolveEncoding(-1), text);
    drawStringCenteredF(text, x1, x2, y, kerning);
}

void KTextFace::drawStringClipped(const char* text, long x1, long y1, long x2, long y2, long x, long y,
                                  float kerning, long cursorIndex, KTextFaceCallback callback,
                                  void* callbackData, long encoding) {
    drawStringClippedF(text, x1, y1, x2, y2, x, y, kerning, cursorIndex, callback, callbackData, encoding);
}

// Truncates the cell edges to whole numbers and leaves both outputs alone when there is no visible
// cell.
bool KTextFace::getClippedCharCoord(const char* text, long x1, long x2, long x, float kerning, long index,
                                    long& outX1, long& outX2, long encoding) {
    float cellX1, cellX2;
    if (!getClippedCharCoordF(text, x1, x2, x, kerning, index, cellX1, cellX2, encoding)) {
        return false;
    }
    outX1 = static_cast<long>(cellX1);
    outX2 = static_cast<long>(cellX2);
    return true;
}

long KTextFace::getClippedCharPos(const char* text, long x1, long x2, long x, float kerning, long px,
                                  bool toBoundary, long encoding) {
    return getClippedCharPosF(text, x1, x2, x, kerning, px, toBoundary, encoding);
}

// Here x and y are offsets from the corner of the clip box. With a cursor, the callback runs three
// times with the same cell: stage 0 before any glyph, stage 1 just before the glyph at the cursor,
// and stage 2 after the text.
void KTextFace::drawStringClippedF(const char* text, float x1, float y1, float x2, float y2, float x, float y,
                                   float kerning, long cursorIndex, KTextFaceCallback callback,
                                   void* callbackData, long encoding) {
    encoding = resolveEncoding(encoding);
    const float left = x1 + x;
    const float top = y1 + y;
    float cell[4] = {0, top, 0, top + static_cast<float>(getHeightPix())};
    bool cursor = false;
    long count = 0;
    // The cell must be known before the first glyph is drawn, so the line is walked once just to
    // measure it. Without a callback or with a negative index this walk is skipped.
    if (callback && cursorIndex >= 0) {
        const float end =
            walkLine(text, left, kerning, 1.0f, encoding, m_fSpaceAdjustment,
                     [&](long index, const KTextGlyph*, float cellLeft, float cellRight, float) {
                         count = index + 1;
                         if (index == cursorIndex) {
                             cell[0] = cellLeft;
                             cell[2] = cellRight;
                             cursor = true;
                         }
                         return true;
                     });
        // A cursor just past the last character gets a cell of zero width at the end of the text.
        // An index beyond that finds no cell, and the callback isn't called at all.
        if (cursorIndex == count) {
            cell[0] = cell[2] = end;
            cursor = true;
        }
    }
    if (cursor) {
        callback(this, callbackData, 0, cell[0], cell[1], cell[2], cell[3]);
    }
    walkLine(text, left, kerning, 1.0f, encoding, m_fSpaceAdjustment,
             [&](long index, const KTextGlyph* glyph, float, float, float glyphX) {
                 if (cursor && index == cursorIndex) {
                     callback(this, callbackData, 1, cell[0], cell[1], cell[2], cell[3]);
                 }
                 if (!glyph) {
                     return true;
                 }
                 float sx1 = glyph->x1, sy1 = glyph->y1, sx2 = glyph->x2, sy2 = glyph->y2;
                 float dx = glyphX, dy = top + glyph->yOffset;
                 // At scale 1, a pixel cut from the target is a pixel cut from the source. With a
                 // box from 100 to 110 and a 16 wide glyph at 97, the source becomes 3 to 13,
                 // drawn at 100.
                 if (dx < x1) {
                     sx1 += x1 - dx;
                     dx = x1;
                 }
                 if (dx + (sx2 - sx1) > x2) {
                     sx2 -= dx + (sx2 - sx1) - x2;
                 }
                 if (dy < y1) {
                     sy1 += y1 - dy;
                     dy = y1;
                 }
                 if (dy + (sy2 - sy1) > y2) {
                     sy2 -= dy + (sy2 - sy1) - y2;
                 }
                 // A glyph wholly outside the box ends up with an empty or reversed source
                 // rectangle and is skipped.
                 if (sx2 > sx1 && sy2 > sy1) {
                     blitGlyph(*glyph, sx1, sy1, sx2, sy2, dx, dy, 1.0f);
                 }
                 return true;
             });
    if (cursor) {
        // No glyph follows a cursor at the end, so the walk never reached stage 1 and it is made
        // up for here.
        if (cursorIndex == count) {
            callback(this, callbackData, 1, cell[0], cell[1], cell[2], cell[3]);
        }
        callback(this, callbackData, 2, cell[0], cell[1], cell[2], cell[3]);
    }
}

// Works relative to the left edge of the box; x1 and x2 only supply its width. A cell partly
// outside is cut to the box, so 45 to 60 in a box of 50 gives 45 to 50.
bool KTextFace::getClippedCharCoordF(const char* text, float x1, float x2, float x, float kerning, long index,
                                     float& outX1, float& outX2, long encoding) {
    if (index < 0) {
        return false;
    }
    encoding = resolveEncoding(encoding);
    float cellLeft = 0, cellRight = 0;
    long count = 0;
    const float end = walkLine(text, x, kerning, 1.0f, encoding, m_fSpaceAdjustment,
                               [&](long at, const KTextGlyph*, float left, float right, float) {
                                   count = at + 1;
                                   if (at == index) {
                                       cellLeft = left;
                                       cellRight = right;
                                       return false;
                                   }
                                   return true;
                               });
    // Finding the character stops the walk with count at index + 1, so this is reached only when
    // the text ran out. An index equal to the count is the end position, with a cell of zero
    // width.
    if (index >= count) {
        if (index > count) {
            return false;
        }
        cellLeft = cellRight = end;
    }
    const float span = x2 - x1;
    if (cellRight < 0 || cellLeft > span) {
        return false;
    }
    outX1 = cellLeft < 0 ? 0 : cellLeft;
    outX2 = cellRight > span ? span : cellRight;
    return true;
}

// The point is relative to the left edge of the box, and one outside the box gives -1.
long KTextFace::getClippedCharPosF(const char* text, float x1, float x2, float x, float kerning, float px,
                                   bool toBoundary, long encoding) {
    if (px < 0 || px >= x2 - x1) {
        return -1;
    }
    encoding = resolveEncoding(encoding);
    long result = -1;
    long count = 0;
    walkLine(text, x, kerning, 1.0f, encoding, m_fSpaceAdjustment,
             [&](long index, const KTextGlyph*, float left, float right, float) {
                 count = index + 1;
                 // To a boundary, the first character whose middle lies right of the point wins.
                 // With cells 0 to 10 and 10 to 20, points 4, 6 and 16 give 0, 1 and 2. Otherwise
                 // the point must lie inside a cell.
                 if (toBoundary ? px < (left + right) * 0.5f : (px >= left && px < right)) {
                     result = index;
                     return false;
                 }
                 return true;
             });
    // A point past the middle of the last character means the end of the text, so the index is the
    // number of characters. Without toBoundary it stays -1.
    if (result < 0 && toBoundary) {
        result = count;
    }
    return result;
}
