/*
 * Measures and draws text whose glyphs are cut from pictures, as a font table describes them.
 * setFontTable prepares the code lookup and the height; measuring and getGlyph then find each
 * character's entry through that lookup, and blitGlyph copies the rectangle from the picture of
 * the glyph's page. Colour and alpha mode are kept in the face as well as in the pictures, so that
 * a picture placed later gets them too. The encoding and the extended data switch are static and
 * hold for all faces at once.
 */
#include "KText.h"

#include "KCore.h"
#include "KGraphic.h"

#include <cstring>
#include <string>

long KText::g_nKTextEncoding = 0;
// While this is false, the entries' picture index and x offset are ignored and every glyph comes
// from picture 0.
bool KText::g_bExtendedCharData = false;

namespace {
// Leaves room for the terminator in a buffer of 255 bytes.
const size_t kMaxNameLength = 254;
}

KText::KText() = default;

KText::KText(const char* picturePath, const KFont* table) {
    setFontTable(table);
    loadFontBitmap(picturePath, 0);
}

KText::~KText() {
    for (long i = 0; i < kMaxPictures; ++i) {
        // Pictures set through setKGraphic belong to the caller and are left alone.
        if (m_bOwned[i]) {
            delete m_lpPictures[i];
        }
    }
}

void KText::setFontTable(const KFont* table) {
    m_lpFontTable = table;
    m_nHeight = 0;
    std::vector<unsigned long> codes;
    if (table) {
        // The entry with code 0 ends the table. It gets no lookup code, but its height still
        // counts, because the test comes after the maximum is taken.
        for (const KFont* entry = table;; ++entry) {
            m_nHeight = entry->height > m_nHeight ? entry->height : m_nHeight;
            if (entry->code == 0) {
                break;
            }
            codes.push_back(entry->code);
        }
    }
    m_lookup.reset(codes);
    // Entered from the last to the first, so that the first of duplicate codes wins.
    for (long i = static_cast<long>(codes.size()) - 1; i >= 0; --i) {
        m_lookup.set(codes[i], i);
    }
}

void KText::initializeAsUnicode(long encoding) {
    g_nKTextEncoding = encoding;
    g_bExtendedCharData = true;
}

bool KText::loadFontTable(const char*, long&, long&) {
    KCore::logMessage("!!!!!KText::loadFontTable not implemented for Host build");
    return false;
}

bool KText::loadFontTableAndBitmap(const char*, const char*) {
    KCore::logMessage("!!!!!KText::loadFontTable not implemented for Host build");
    return false;
}

bool KText::loadFontBitmap(const char* path, long index) {
    if (index < 0 || index >= kMaxPictures) {
        return false;
    }
    // Empties the slot first, so that no old picture remains if the new one cannot be created.
    placePicture(index, nullptr, false);
    KGraphic* picture = KCore::createKGraphic();
    if (!picture) {
        return false;
    }
    picture->setTextureQuality(true);
    const bool loaded = path && picture->loadPicture(path, true, true, false, 0, nullptr);
    // The picture takes the slot even when loading failed; the face then owns it and deletes it
    // later.
    placePicture(index, picture, true);
    return loaded;
}

void KText::setKGraphic(KGraphic* picture, long index) {
    if (index >= 0 && index < kMaxPictures) {
        placePicture(index, picture, false);
    }
}

void KText::placePicture(long index, KGraphic* picture, bool owned) {
    // The index is not checked here: both callers test it before the call.
    if (m_bOwned[index]) {
        delete m_lpPictures[index];
    }
    m_lpPictures[index] = picture;
    m_bOwned[index] = owned;
    if (picture) {
        // setBlitColor and setAlphaMode reach only the pictures present at that time, so a new one
        // has to be brought up to date here.
        picture->setBlitColor(m_fColor[0], m_fColor[1], m_fColor[2], m_fColor[3]);
        picture->setAlphaMode(m_nAlphaMode);
    }
}

KGraphic* KText::getKGraphicPtr(long index) {
    return (index >= 0 && index < kMaxPictures) ? m_lpPictures[index] : nullptr;
}

void KText::setYOffset(long index, long pixels) {
    if (index >= 0 && index < kMaxPictures) {
        m_fPictureYOffset[index] = static_cast<float>(pixels);
    }
}

void KText::setGlobalKerning(long index, float pixels) {
    if (index >= 0 && index < kMaxPictures) {
        m_fPictureKerning[index] = pixels;
    }
}

long KText::getCharTableIndex(unsigned long code) {
    return m_lpFontTable ? m_lookup.find(code) : -1;
}

long KText::getHeightPix() {
    return m_lpFontTable ? m_nHeight : 0;
}

float KText::pictureKerning(long picture) const {
    return (picture >= 0 && picture < kMaxPictures) ? m_fPictureKerning[picture] : 0;
}

float KText::getCharXOffset(unsigned long code) {
    const long index = getCharTableIndex(code);
    return (index >= 0 && g_bExtendedCharData) ? static_cast<float>(m_lpFontTable[index].xOffset) : 0;
}

float KText::getCharWidth(unsigned long code, float kerning) {
    // Code 0 marks the end of a text and has no width, like a code that is not in the table.
    const long index = code ? getCharTableIndex(code) : -1;
    if (index < 0) {
        return 0;
    }
    const KFont& entry = m_lpFontTable[index];
    const long picture = g_bExtendedCharData ? entry.picture : 0;
    return getCharXOffset(code) + pictureKerning(picture) + entry.advance + kerning;
}

float KText::measure(const char* text, long count, float kerning, long encoding, float& lastKerning) {
    float width = 0;
    lastKerning = 0;
    long pos = 0;
    for (long i = 0; i < count; ++i) {
        // pos runs through the bytes while i counts characters, so count is a number of characters
        // even when one takes several bytes.
        const unsigned long code = decodeChar(encoding, text, pos, true);
        if (code == 0) {
            break;
        }
        const long index = getCharTableIndex(code);
        if (index < 0) {
            // An unknown character adds no width but still uses up one of count.
            continue;
        }
        const KFont& entry = m_lpFontTable[index];
        const long picture = g_bExtendedCharData ? entry.picture : 0;
        // Handed back so that getStringWidth can take off the kerning behind the last glyph.
        lastKerning = pictureKerning(picture) + kerning;
        width += lastKerning + entry.advance;
        // The x offset of the first character is left out. With advances 10 and 12, x offsets 1
        // and a total kerning of 2, the width is (2 + 10) + (2 + 12 + 1) = 27; getStringWidth
        // makes it 25 before scaling, getNCharWidth keeps 27.
        if (g_bExtendedCharData && i > 0) {
            width += entry.xOffset;
        }
    }
    return width;
}

float KText::getStringWidth(const char* text, float kerning, float scale, long encoding) {
    if (!m_lpFontTable || !text) {
        return 0;
    }
    float lastKerning;
    // The count is merely too large to matter; the terminating code 0 ends the loop.
    const float width = measure(text, 1L << 30, kerning, resolveEncoding(encoding), lastKerning);
    return (width - lastKerning) * scale;
}

float KText::getNCharWidth(const char* text, long count, float kerning, float scale) {
    if (!m_lpFontTable || !text || count <= 0) {
        return 0;
    }
    float lastKerning;
    return measure(text, count, kerning, resolveEncoding(-1), lastKerning) * scale;
}

void KText::setColor(float r, float g, float b, float a) {
    setBlitColor(r, g, b, a);
}

void KText::setBlitColor(float r, float g, float b, float a) {
    m_fColor[0] = r;
    m_fColor[1] = g;
    m_fColor[2] = b;
    m_fColor[3] = a;
    for (KGraphic* picture : m_lpPictures) {
        if (picture) {
            picture->setBlitColor(r, g, b, a);
        }
    }
}

void KText::setAlphaMode(long mode) {
    m_nAlphaMode = mode;
    for (KGraphic* picture : m_lpPictures) {
        if (picture) {
            picture->setAlphaMode(mode);
        }
    }
}

bool KText::getGlyph(unsigned long code, KTextGlyph& glyph) {
    const long index = getCharTableIndex(code);
    if (index < 0) {
        return false;
    }
    const KFont& entry = m_lpFontTable[index];
    glyph.page = g_bExtendedCharData ? entry.picture : 0;
    glyph.x1 = entry.x1;
    glyph.y1 = entry.y1;
    // The table's right and bottom edges are inclusive, so x1 = 10 and x2 = 17 become 10 to 18,
    // which is 8 pixels wide.
    glyph.x2 = entry.x2 + 1.0f;
    glyph.y2 = entry.y2 + 1.0f;
    // The entry's x offset goes into penBefore and xOffset stays 0, so the shift is given only
    // once.
    glyph.penBefore = g_bExtendedCharData ? static_cast<float>(entry.xOffset) : 0;
    glyph.xOffset = 0;
    // The page comes from the caller's table and may lie outside the slots, so it is checked
    // before it indexes the y offsets; pictureKerning makes the same check itself.
    const bool pageKnown = glyph.page >= 0 && glyph.page < kMaxPictures;
    glyph.yOffset = (pageKnown ? m_fPictureYOffset[glyph.page] : 0) +
                    ((g_bExtendedCharData || m_bUseYOffset) ? static_cast<float>(entry.yOffset) : 0);
    // The kerning passed to a draw call is not part of this; it goes to the pen routines
    // separately.
    glyph.advance = pictureKerning(glyph.page) + entry.advance;
    return true;
}

void KText::blitGlyph(const KTextGlyph& glyph, float sx1, float sy1, float sx2, float sy2, float destX,
                      float destY, float scale) {
    blitFromPicture(getKGraphicPtr(glyph.page), sx1, sy1, sx2, sy2, destX, destY, scale, m_fBlend);
}

void KText::drawStringFromLeft(const char* text, long x, long y, float kerning, long encoding) {
    drawStringFromLeftF(text, static_cast<float>(x), static_cast<float>(y), kerning, 1.0f, encoding);
}

void KText::drawStringFromRight(const char* text, long x, long y, float kerning) {
    drawStringFromRightF(text, static_cast<float>(x), static_cast<float>(y), kerning);
}

void KText::drawStringFromLeftF(const char* text, float x, float y, float kerning, float scale,
                                long encoding) {
    if (m_lpFontTable && text) {
        penFromLeft(text, x, y, kerning, scale, resolveEncoding(encoding), m_fSpaceAdjustment);
    }
}

void KText::drawStringFromRightF(const char* text, float x, float y, float kerning) {
    if (m_lpFontTable && text) {
        penFromRight(text, x, y, kerning, resolveEncoding(-1));
    }
}

bool KText::incrementIndexInName(char* name) {
    if (!name) {
        return false;
    }
    std::string text(name);
    // Only a dot of the file name itself counts, not one of a folder.
    const size_t slash = text.rfind('/');
    const size_t dot = text.rfind('.');
    // In "a.b/page9" the dot belongs to the folder, so the number is taken from the end of the
    // text and the result is "a.b/page10".
    const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const size_t end = hasDot ? dot : text.size();
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t start = end;
    // Walks back over the digits but not beyond the file name's start, so a name made of digits
    // only, such as "dir/12.bmp", becomes "dir/13.bmp".
    while (start > nameStart && text[start - 1] >= '0' && text[start - 1] <= '9') {
        start--;
    }
    std::string number = text.substr(start, end - start);
    if (number.empty()) {
        number = "2";
    } else {
        // Add one to the decimal digits, then drop the leading zeros of the value.
        size_t i = number.size();
        // Trailing nines turn to zeros and carry: "199" becomes "100" with i = 1, and raising the
        // first digit gives "200". For "99" the carry runs off the front, so a 1 is put before
        // "00".
        while (i > 0 && number[i - 1] == '9') {
            number[--i] = '0';
        }
        if (i == 0) {
            number.insert(number.begin(), '1');
        } else {
            number[i - 1]++;
        }
        // Padding is not kept: "page007.bmp" becomes "page8.bmp".
        const size_t first = number.find_first_not_of('0');
        number = first == std::string::npos ? "0" : number.substr(first);
    }
    const std::string result = text.substr(0, start) + number + text.substr(end);
    // Checked before anything is written, so a refused name stays intact. The copy below includes
    // the terminator.
    if (result.size() > kMaxNameLength) {
        return false;
    }
    std::memcpy(name, result.c_str(), result.size() + 1);
    return true;
}
