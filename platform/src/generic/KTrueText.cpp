/*
 * Renders the characters of a class-wide map through FreeType into square texture pages, then
 * measures and draws text from them. Loading a font only marks the face dirty; render() packs the
 * glyphs, fills and premultiplies the pixels, makes a picture per page and rebuilds the code
 * lookup. It runs on a size change that alters the line height, on saving, or on the first query
 * or draw that finds the face dirty. The FreeType library and the map are shared, and a face reads
 * the map only while rendering, so a new map reaches it with its next render().
 */
#include "KTrueText.h"

#include "FileSystem.h"
#include "FrameLoop.h"
#include "KCore.h"
#include "KGraphic.h"
#include "KImage.h"
#include "KText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

FT_Library KTrueText::g_lpLibrary = nullptr;
unsigned long KTrueText::g_nCharMap[KTrueText::kMaxCharsInMap];
// -1 means no map exists yet: the first constructor then builds the default one, but keeps a map
// already set by initializeAsUnicode().
long KTrueText::g_nCharsInMap = -1;
long KTrueText::g_nMaxCharPages = 0;
// The game's texts come from its XML data files and its string table, which are
// UTF-8, so the faces read UTF-8 whenever a caller passes -1; the toolkit's
// fonts pass -1 (or 1) for every text, and the right-aligned and centred draws,
// which take no encoding, use this one too.
long KTrueText::g_nKTrueTextEncoding = 1;

namespace {

const unsigned long kReplacementChar = 0xFFFD;
const unsigned long kByteOrderMark = 0xFEFF;
const long kSmallPageSide = 256;
const long kLargePageSide = 512;
const long kLargePageFromHeight = 20;
const long kMaxPathLength = 254;
// Both passes load glyphs alike, so the bitmaps copied are those that were packed.
const FT_Int32 kLoadFlags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;

// Faces alive, and whether cleanup() waits for the last of them to end FreeType.
long g_liveFaces = 0;
bool g_cleanupPending = false;

// Each colour byte c becomes ((alpha + 1) * c) >> 8.
void premultiply(std::vector<unsigned int>& pixels) {
    for (unsigned int& pixel : pixels) {
        const unsigned int alpha = pixel >> 24;
        unsigned int result = pixel & 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            // Adding 1 to alpha lets a shift replace the division and keeps the ends exact: for
            // colour 255, alpha 255 gives 255, alpha 0 gives 0 and alpha 128 gives (255 * 129) >>
            // 8 = 128.
            result |= ((((pixel >> shift) & 0xFF) * (alpha + 1)) >> 8) << shift;
        }
        pixel = result;
    }
}

long smallestPowerOfTwo(long atLeast, long cap) {
    long side = 4;
    while (side < atLeast && side < cap) {
        side *= 2;
    }
    return side;
}

} // namespace

KTrueText::KTrueText(const char* path) {
    // When FreeType cannot start, the pointer stays null, loadFontFile() returns false and the
    // face measures 0 and draws nothing.
    if (!g_lpLibrary && FT_Init_FreeType(&g_lpLibrary) != 0) {
        g_lpLibrary = nullptr;
    }
    // A new face needs the library, so it cancels an end that cleanup() postponed.
    g_cleanupPending = false;
    g_liveFaces++;
    if (g_nCharsInMap == -1) {
        buildDefaultMap();
    }
    if (path) {
        loadFontFile(path);
    }
}

KTrueText::~KTrueText() {
    for (auto& page : m_pages) {
        page.reset();
    }
    // The face must be closed before the library, because FT_Done_FreeType destroys faces still
    // open, and before m_fontBytes, which it reads from.
    if (m_face) {
        FT_Done_Face(m_face);
    }
    if (--g_liveFaces == 0 && g_cleanupPending) {
        FT_Done_FreeType(g_lpLibrary);
        g_lpLibrary = nullptr;
        g_cleanupPending = false;
    }
}

void KTrueText::buildDefaultMap() {
    g_nCharsInMap = 0;
    for (unsigned long code = 0x20; code <= 0xFF; ++code) {
        g_nCharMap[g_nCharsInMap++] = code;
    }
    g_nCharMap[g_nCharsInMap++] = kReplacementChar;
    g_nMaxCharPages = countMaxCharPages();
}

// Leaves the new font unsized and dirty, so render() uses 12 points unless a height is set first.
// On failure the old font is gone too: m_face is null and the byte buffer empty.
bool KTrueText::loadFontFile(const char* path) {
    if (m_face) {
        FT_Done_Face(m_face);
        m_face = nullptr;
    }
    m_fontBytes.clear();
    m_bSizeSet = false;
    m_bDirty = true;
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    if (!path || !g_lpLibrary || !frameLoop || !frameLoop->files().readFile(path, m_fontBytes) ||
        m_fontBytes.empty()) {
        m_fontBytes.clear();
        return false;
    }
    // FreeType does not copy a memory font: m_fontBytes must stay unchanged until FT_Done_Face, so
    // the old face is closed above before the buffer is cleared.
    if (FT_New_Memory_Face(g_lpLibrary, m_fontBytes.data(), static_cast<FT_Long>(m_fontBytes.size()), 0,
                           &m_face) != 0) {
        m_face = nullptr;
        m_fontBytes.clear();
        return false;
    }
    m_fontName = std::string(path).substr(0, 255);
    return true;
}

// Points go to FreeType in 1/64 units at 96 dpi, so 12 points are passed as 768 and give 16 pixels
// per em. When FreeType refuses the size, the glyph table and flags stay as they were.
void KTrueText::resize(long size, bool inPoints) {
    size = toPagePixels(size);
    if (!m_face) {
        return;
    }
    const long before = getHeightPix();
    const int error = inPoints ? FT_Set_Char_Size(m_face, 0, size * 64, 96, 96)
                               : FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(size));
    if (error != 0) {
        return;
    }
    m_bSizeSet = true;
    if (getHeightPix() != before) {
        m_bDirty = true;
        render(nullptr, 0);
    }
}

void KTrueText::setHeightPt(long points) {
    resize(points, true);
}

void KTrueText::setHeightPix(long pixels) {
    resize(pixels, false);
}

// Line height in page pixels. FreeType's height is in 1/64 pixel; the overshoot found by the last
// packing adds room for glyphs rising above the ascender.
long KTrueText::getHeightPixNatural() {
    return m_face ? m_nOvershoot + static_cast<long>(m_face->size->metrics.height >> 6) : 0;
}

long KTrueText::getHeightPix() {
    const long natural = getHeightPixNatural();
    if (m_bHalfResolution) {
        return natural * 2;
    }
    return m_bDoubleResolution ? natural / 2 : natural;
}

long KTrueText::getAscenderPix() {
    return m_face ? static_cast<long>(m_face->size->metrics.ascender >> 6) : 0;
}

long KTrueText::getDescenderPix() {
    return m_face ? static_cast<long>(m_face->size->metrics.descender >> 6) : 0;
}

// The shift is in page pixels and lives only in the glyph table, which the next render() clears,
// so it must be applied again after that.
void KTrueText::addToYOffset(unsigned long code, int pixels) {
    for (Glyph& glyph : m_glyphs) {
        if (glyph.code == code) {
            glyph.yOffset += static_cast<float>(pixels);
        }
    }
}

// Window to page pixels, undone by resolutionFactor() except for rounding: at half resolution 101
// becomes 50, which maps back to 100.
long KTrueText::toPagePixels(long length) const {
    if (m_bHalfResolution) {
        return length / 2;
    }
    return m_bDoubleResolution ? length * 2 : length;
}

float KTrueText::resolutionFactor() const {
    if (m_bHalfResolution) {
        return 2.0f;
    }
    return m_bDoubleResolution ? 0.5f : 1.0f;
}

void KTrueText::renderIfDirty() {
    if (m_bDirty) {
        render(nullptr, 0);
    }
}

// A code that was not packed gets the replacement glyph, so once there are glyphs only the
// byte-order mark yields -1. The table is as current as the last render(), so renderIfDirty() has
// to come first.
long KTrueText::lookup(unsigned long code) const {
    if (code == kByteOrderMark || m_glyphs.empty()) {
        return -1;
    }
    const long index = m_lookup.find(code);
    return index >= 0 ? index : m_nReplacementIndex;
}

// Sums in page pixels and converts once at the end, so kerning is scaled too: advances 8 and 9
// with kerning 1, at scale 2 and half resolution, give 19 * 2 * 2 = 76. A character without a
// glyph adds neither advance nor kerning.
float KTrueText::measure(const char* text, long count, float kerning, float scale, long encoding) {
    renderIfDirty();
    encoding = resolveEncoding(encoding);
    float width = 0;
    long pos = 0;
    for (long i = 0; i < count; ++i) {
        const unsigned long code = decodeChar(encoding, text, pos, true);
        // decodeChar() never steps over the terminator, so without this break the loop would
        // decode 0 again until count ran out, and getStringWidth() passes the largest long.
        if (code == 0) {
            break;
        }
        const long index = lookup(code);
        if (index >= 0) {
            width += m_glyphs[index].advance + kerning;
        }
    }
    return width * scale * resolutionFactor();
}

float KTrueText::getStringWidth(const char* text, float kerning, float scale, long encoding) {
    if (!m_face || !text) {
        return 0;
    }
    return measure(text, std::numeric_limits<long>::max(), kerning, scale, encoding);
}

float KTrueText::getNCharWidth(const char* text, long count, float kerning, float scale) {
    if (!m_face || !text || count <= 0) {
        return 0;
    }
    return measure(text, count, kerning, scale, -1);
}

float KTrueText::getCharWidth(unsigned long code, float kerning) {
    if (!m_face || code == 0 || code == kByteOrderMark) {
        return 0;
    }
    renderIfDirty();
    const long index = lookup(code);
    return index >= 0 ? (m_glyphs[index].advance + kerning) * resolutionFactor() : 0;
}

bool KTrueText::doesCharExist(unsigned long code) {
    if (!m_face) {
        return false;
    }
    renderIfDirty();
    return lookup(code) >= 0;
}

void KTrueText::setColor(float r, float g, float b, float a) {
    setBlitColor(r, g, b, a);
}

void KTrueText::setBlitColor(float r, float g, float b, float a) {
    for (auto& page : m_pages) {
        if (page) {
            page->setBlitColor(r, g, b, a);
        }
    }
}

void KTrueText::setAlphaMode(long mode) {
    for (auto& page : m_pages) {
        if (page) {
            page->setAlphaMode(mode);
        }
    }
}

void KTrueText::drawStringFromLeft(const char* text, long x, long y, float kerning, long encoding) {
    x = toPagePixels(x);
    y = toPagePixels(y);
    if (m_face && text) {
        // getGlyph() does not render by itself, so the glyph table and pages must be current
        // before the pen starts.
        renderIfDirty();
        penFromLeft(text, static_cast<float>(x), static_cast<float>(y), kerning, 1.0f,
                    resolveEncoding(encoding), m_fSpaceAdjustment);
    }
}

void KTrueText::drawStringFromRight(const char* text, long x, long y, float kerning) {
    x = toPagePixels(x);
    y = toPagePixels(y);
    if (m_face && text) {
        renderIfDirty();
        penFromRight(text, static_cast<float>(x), static_cast<float>(y), kerning, resolveEncoding(-1));
    }
}

void KTrueText::drawStringFromLeftF(const char* text, float x, float y, float kerning, float scale,
                                    long encoding) {
    // Divides without rounding, unlike toPagePixels(): at half resolution x = 101 becomes 50.5,
    // not 50.
    const float factor = 1.0f / resolutionFactor();
    if (m_face && text) {
        renderIfDirty();
        penFromLeft(text, x * factor, y * factor, kerning, scale, resolveEncoding(encoding),
                    m_fSpaceAdjustment);
    }
}

void KTrueText::drawStringFromRightF(const char* text, float x, float y, float kerning) {
    const float factor = 1.0f / resolutionFactor();
    if (m_face && text) {
        renderIfDirty();
        penFromRight(text, x * factor, y * factor, kerning, resolveEncoding(-1));
    }
}

bool KTrueText::getGlyph(unsigned long code, KTextGlyph& glyph) {
    const long index = lookup(code);
    if (index < 0) {
        return false;
    }
    const Glyph& entry = m_glyphs[index];
    glyph.page = entry.page;
    glyph.x1 = entry.x1;
    glyph.y1 = entry.y1;
    // The stored x2 is start plus width, so adding 1 takes in one column of the packing gap: a
    // glyph 10 wide at x 2 is stored as 2 to 12 and drawn from eleven columns, 2 to 12 inclusive.
    // The same holds for y2.
    glyph.x2 = entry.x2 + 1;
    glyph.y2 = entry.y2 + 1;
    glyph.penBefore = 0;
    glyph.xOffset = entry.xOffset;
    glyph.yOffset = entry.yOffset;
    glyph.advance = entry.advance;
    return true;
}

void KTrueText::blitGlyph(const KTextGlyph& glyph, float sx1, float sy1, float sx2, float sy2, float destX,
                          float destY, float scale) {
    if (glyph.page >= 0 && glyph.page < m_nPageCount) {
        blitFromPicture(m_pages[glyph.page].get(), sx1, sy1, sx2, sy2, destX, destY, scale, m_fBlend);
    }
}

// ---- rendering ----

std::vector<long> KTrueText::packGlyphs(long side) {
    // Glyphs fill rows from left to right, rows go down, and a full page opens the next, up to
    // kMaxPages. Returns the pixel extent of each page used. Characters that fail to load or are
    // too large for a page get no entry in m_glyphs.
    std::vector<long> extents;
    const long ascender = getAscenderPix();
    long x = 2, y = 2, rowHeight = 0, page = 0;
    for (long i = 0; i < g_nCharsInMap; ++i) {
        const unsigned long code = g_nCharMap[i];
        if (FT_Load_Char(m_face, code, kLoadFlags) != 0) {
            continue;
        }
        const FT_GlyphSlot slot = m_face->glyph;
        const long width = static_cast<long>(slot->bitmap.width);
        const long rows = static_cast<long>(slot->bitmap.rows);
        // 2 pixels stay free on both sides: on a 256 page a glyph 252 wide just fits, as 2 + 252 +
        // 2 = 256.
        if (width + 4 > side || rows + 4 > side) {
            continue; // no page could hold it
        }
        if (x + width + 2 > side) {
            // rowHeight carries over to later rows of the page and never shrinks there: after a
            // first glyph of 10 rows it is 15, so the next row starts at 2 + 15 + 2 = 19.
            y += rowHeight + 2;
            x = 2;
        }
        // The page ends when the row, or this glyph itself, would reach below it.
        if (y + std::max(rowHeight, rows) > side) {
            if (page == kMaxPages - 1) {
                KCore::logMessage("KTrueText: %s: maximum graphics per font reached, some characters will be "
                                  "missing, WARNING.",
                                  m_fontName.c_str());
                break;
            }
            page++;
            x = 2;
            y = 2;
            rowHeight = 0;
        }
        if (static_cast<long>(extents.size()) <= page) {
            extents.push_back(0);
        }
        Glyph glyph;
        glyph.code = code;
        glyph.x1 = static_cast<float>(x);
        glyph.y1 = static_cast<float>(y);
        glyph.x2 = static_cast<float>(x + width);
        glyph.y2 = static_cast<float>(y + rows);
        glyph.advance = static_cast<float>(slot->advance.x >> 6);
        glyph.page = page;
        glyph.xOffset = static_cast<float>(slot->bitmap_left);
        // Negative when a glyph rises above the ascender: ascender 12 and top 14 give -2 and an
        // overshoot of 2. render() then adds the largest overshoot to every glyph, so no offset
        // stays below 0 and the baseline remains common.
        glyph.yOffset = static_cast<float>(ascender - slot->bitmap_top);
        m_glyphs.push_back(glyph);
        // The page's pixels reach past every glyph, the open row included.
        extents[page] = std::max(extents[page], std::max(x + width, y + rows) + 2);
        x += width + 2;
        if (rows > rowHeight) {
            rowHeight = rows + 5;
        }
        if (slot->bitmap_top - ascender > m_nOvershoot) {
            m_nOvershoot = slot->bitmap_top - ascender;
        }
    }
    return extents;
}

void KTrueText::rasterisePage(long page, std::vector<unsigned int>& pixels, long side) {
    for (const Glyph& glyph : m_glyphs) {
        if (glyph.page != page || FT_Load_Char(m_face, glyph.code, kLoadFlags) != 0) {
            continue;
        }
        // A face has one glyph slot that each load overwrites, so this bitmap must be copied out
        // before the next load.
        const FT_Bitmap& bitmap = m_face->glyph->bitmap;
        const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
        if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            continue;
        }
        const long x0 = static_cast<long>(glyph.x1);
        const long y0 = static_cast<long>(glyph.y1);
        const long width = std::min<long>(bitmap.width, static_cast<long>(glyph.x2) - x0);
        const long rows = std::min<long>(bitmap.rows, static_cast<long>(glyph.y2) - y0);
        const long pitch = bitmap.pitch;
        for (long row = 0; row < rows && y0 + row < side; ++row) {
            // Rows are read from the top. With a negative pitch the top row is last in memory: for
            // 3 rows at pitch -8, row 0 starts at byte 16.
            const unsigned char* source =
                bitmap.buffer +
                (pitch >= 0 ? row * pitch : (static_cast<long>(bitmap.rows) - 1 - row) * -pitch);
            unsigned int* target = &pixels[(y0 + row) * side + x0];
            for (long column = 0; column < width && x0 + column < side; ++column) {
                if (mono) {
                    // A mono bitmap holds 8 pixels per byte, leftmost in the highest bit: column
                    // 10 is bit 5 of byte 1.
                    const bool set = (source[column / 8] >> (7 - column % 8)) & 1;
                    target[column] = set ? 0xFFFFFFFFu : 0x00FFFFFFu;
                } else {
                    target[column] = (static_cast<unsigned int>(source[column]) << 24) | 0xFFFFFFu;
                }
            }
        }
    }
}

// Pages must be saved in order from 0: each later one counts up m_picturePath, the name of the
// page before it, which therefore ends as the last name used.
bool KTrueText::savePage(std::vector<unsigned int>& pixels, long side, long page, long format) {
    if (page > 0) {
        // A name that cannot be counted up would overwrite the previous page.
        char name[kMaxPathLength + 2];
        std::snprintf(name, sizeof name, "%s", m_picturePath.c_str());
        if (!KText::incrementIndexInName(name)) {
            return false;
        }
        m_picturePath = name;
    }
    KImage image;
    image.setPixels(static_cast<unsigned int>(side), static_cast<unsigned int>(side), true, pixels.data());
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    const bool encoded = image.encodeImage(format, bytes, length, 94);
    image.setPixels(0, 0, false, nullptr); // the buffer was only lent
    if (!encoded) {
        return false;
    }
    // Owned from here on, so the bytes are also freed when opening or writing fails.
    std::unique_ptr<unsigned char[]> owned(bytes);
    FILE* file = std::fopen(m_picturePath.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(bytes, 1, length, file) == length;
    // fclose stands first so that the file is closed after a short write too; it also reports
    // errors held back by buffering.
    return std::fclose(file) == 0 && written;
}

void KTrueText::rebuildLookup() {
    std::vector<unsigned long> codes;
    for (const Glyph& glyph : m_glyphs) {
        codes.push_back(glyph.code);
    }
    // The codes are in glyph order, so i is also the index into m_glyphs. Without U+FFFD the
    // replacement index stays at the 0 set by render(), the first glyph.
    m_lookup.reset(codes);
    for (size_t i = 0; i < codes.size(); ++i) {
        m_lookup.set(codes[i], static_cast<long>(i));
        if (codes[i] == kReplacementChar) {
            m_nReplacementIndex = static_cast<long>(i);
        }
    }
}

// Returns false only when a picture file could not be saved; the pictures in memory are made even
// then. Without a font the tables are emptied and the result is true.
bool KTrueText::render(const char* picturePath, long format) {
    // Cleared before the work, so that a render yielding no glyphs is not repeated at every draw.
    m_bDirty = false;
    if (picturePath) {
        m_picturePath = std::string(picturePath).substr(0, kMaxPathLength);
    }
    for (auto& page : m_pages) {
        page.reset();
    }
    m_nPageCount = 0;
    m_glyphs.clear();
    m_nReplacementIndex = 0;
    if (!m_face) {
        m_lookup.reset({});
        return true;
    }
    if (!m_bSizeSet) {
        FT_Set_Char_Size(m_face, 0, 768, 96, 96); // 12 points at 96 dpi
    }
    // Reset before getHeightPix() is used, so the page side follows the current font size and not
    // the overshoot of the last packing.
    m_nOvershoot = 0;
    const long side = getHeightPix() < kLargePageFromHeight ? kSmallPageSide : kLargePageSide;
    const std::vector<long> extents = packGlyphs(side);
    m_nPageCount = static_cast<long>(extents.size());
    for (Glyph& glyph : m_glyphs) {
        glyph.yOffset += static_cast<float>(m_nOvershoot);
    }
    bool saved = true;
    for (long page = 0; page < m_nPageCount; ++page) {
        // Positions were chosen for side, but a smaller picture can hold them because the extent
        // covers the furthest column and row: an extent of 90 gives a picture of 128 by 128.
        const long pictureSide = smallestPowerOfTwo(extents[page], side);
        std::vector<unsigned int> pixels(static_cast<size_t>(pictureSide * pictureSide), 0);
        rasterisePage(page, pixels, pictureSide);
        premultiply(pixels);
        std::unique_ptr<KGraphic> picture(KCore::createKGraphic());
        if (picture) {
            picture->makePictureFromArray(pixels.data(), pictureSide, pictureSide, true, true, false,
                                          nullptr);
            picture->setTextureQuality(true);
            m_pages[page] = std::move(picture);
        }
        if (picturePath && saved) {
            saved = savePage(pixels, pictureSide, page, format);
        }
    }
    rebuildLookup();
    return saved;
}

// Always renders afresh, and writes the table only after the pictures were saved. A null
// picturePath skips the picture files but not the table; a null tablePath gives false after
// rendering.
bool KTrueText::saveFontTableAndBitmap(const char* tablePath, const char* picturePath, long format) {
    if (!render(picturePath, format) || !tablePath) {
        return false;
    }
    FILE* file = std::fopen(tablePath, "w");
    if (!file) {
        return false;
    }
    bool written =
        std::fprintf(file, "%%ktext 1 %ld %ld\n", m_nPageCount, static_cast<long>(m_glyphs.size())) > 0;
    for (const Glyph& glyph : m_glyphs) {
        const long y1 = static_cast<long>(glyph.y1);
        const long y2 = static_cast<long>(glyph.y2);
        written = written && std::fprintf(file, "%ld %ld %ld %ld %ld %ld %ld %ld %ld %ld\n",
                                          static_cast<long>(glyph.code), static_cast<long>(glyph.x1), y1,
                                          static_cast<long>(glyph.x2), y2, static_cast<long>(glyph.advance),
                                          y2 - y1, glyph.page, static_cast<long>(glyph.xOffset),
                                          static_cast<long>(glyph.yOffset)) > 0;
    }
    return std::fclose(file) == 0 && written;
}

// ---- the class-wide map ----

void KTrueText::cleanup() {
    if (g_liveFaces > 0) {
        g_cleanupPending = true; // FreeType ends with the last face, which still holds its font
        return;
    }
    if (g_lpLibrary) {
        FT_Done_FreeType(g_lpLibrary);
        g_lpLibrary = nullptr;
    }
}

// Counts changes of page number between neighbours, so the map must be in ascending order. The
// default map has page 0 for 0x20 to 0xFF and page 31 for U+FFFD, which makes 2.
long KTrueText::countMaxCharPages() {
    long pages = 0;
    for (long i = 0; i < g_nCharsInMap; ++i) {
        if (i == 0 || (g_nCharMap[i] >> 11) != (g_nCharMap[i - 1] >> 11)) {
            pages++;
        }
    }
    return pages;
}

// Collects U+FFFD, 0x20 to 0x7F and each new code of the texts, skipping null texts, and makes
// encoding the default of the faces. Returns false when the full map had to drop a code.
bool KTrueText::initializeAsUnicode(unsigned long count, const char** texts, long encoding) {
    std::vector<bool> taken(0x110000, false);
    g_nCharsInMap = 0;
    g_nCharMap[g_nCharsInMap++] = kReplacementChar;
    taken[kReplacementChar] = true;
    for (unsigned long code = 0x20; code <= 0x7F; ++code) {
        g_nCharMap[g_nCharsInMap++] = code;
        taken[code] = true;
    }
    bool complete = true;
    for (unsigned long t = 0; texts && t < count; ++t) {
        if (!texts[t]) {
            continue;
        }
        long pos = 0;
        for (unsigned long code; (code = decodeChar(encoding, texts[t], pos, true)) != 0;) {
            // The range test must stand before taken[code], which ends at 0x10FFFF.
            if (code < 32 || code > 0x10FFFF || code == kByteOrderMark || taken[code]) {
                continue;
            }
            if (g_nCharsInMap == kMaxCharsInMap) {
                complete = false;
                continue;
            }
            taken[code] = true;
            g_nCharMap[g_nCharsInMap++] = code;
        }
    }
    // U+FFFD went in first, so the sort is what gives countMaxCharPages() its ascending order.
    std::sort(g_nCharMap, g_nCharMap + g_nCharsInMap);
    g_nMaxCharPages = countMaxCharPages();
    g_nKTrueTextEncoding = encoding;
    return complete;
}

// The count comes first in decimal, then one code per line in hex without a prefix: the default
// map gives 225, 20, 21 and so on up to FFFD. Before a map exists the count is 0.
std::string KTrueText::getListOfUnicodeChars() {
    std::string list = std::to_string(g_nCharsInMap < 0 ? 0 : g_nCharsInMap) + "\n";
    char code[24];
    for (long i = 0; i < g_nCharsInMap; ++i) {
        std::snprintf(code, sizeof code, "%lX\n", g_nCharMap[i]);
        list += code;
    }
    return list;
}
