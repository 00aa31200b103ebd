#pragma once

#include "KTextFace.h"
#include "KTextLookup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KGraphic;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

// A TrueType text face: FreeType renders the class-wide character map once per
// size into up to eight square glyph pages, and strings are then measured from
// the glyph table and drawn by blitting glyph rectangles from the pages.
// A code outside the map is measured and drawn as U+FFFD.
class KTrueText : public KTextFace {
public:
    static const long kMaxPages = 8;
    static const long kMaxCharsInMap = 2048;

    // Starts FreeType and the default map on first use, then loads the font
    // file when a path is given. A face without font does nothing and measures 0.
    explicit KTrueText(const char* path);
    ~KTrueText() override;
    KTrueText(const KTrueText&) = delete;
    KTrueText& operator=(const KTrueText&) = delete;

    // Reads a font file whole and opens it (the bytes are held for the face's
    // life). False, and no font, when it cannot be read or opened. The glyphs
    // are rendered at the next size change, measure or draw.
    bool loadFontFile(const char* path);
    // Sets the size in points at 96 dpi (or in pixels) and renders the pages
    // at once when the line height changed; a FreeType error changes nothing.
    void setHeightPt(long points);
    void setHeightPix(long pixels);
    void setHalfResolution(bool on) { m_bHalfResolution = on; }
    void setDoubleResolution(bool on) { m_bDoubleResolution = on; }
    // Line height (plus the overshoot of glyphs rising above the ascender),
    // with and without the resolution factors; 0 without font.
    long getHeightPix() override;
    virtual long getHeightPixNatural();
    long getAscenderPix();
    long getDescenderPix();
    // Moves the glyphs of a code down by pixels until the next render.
    void addToYOffset(unsigned long code, int pixels);

    long getTextEncoding() override { return g_nKTrueTextEncoding; }
    float getStringWidth(const char* text, float kerning = 0, float scale = 1, long encoding = -1) override;
    float getNCharWidth(const char* text, long count, float kerning = 0, float scale = 1) override;
    float getCharWidth(unsigned long code, float kerning = 0) override;
    float getCharXOffset(unsigned long) override { return 0; }
    bool doesCharExist(unsigned long code) override;

    // The colour and blend mode go to the pages that exist now; pages of a
    // later render start with the picture's defaults.
    void setColor(float r, float g, float b, float a) override;
    void setBlitColor(float r, float g, float b, float a) override;
    void setBlend(float blend) override { m_fBlend = blend; }
    void setAlphaMode(long mode) override;

    void drawStringFromLeft(const char* text, long x, long y, float kerning = 0, long encoding = -1) override;
    void drawStringFromRight(const char* text, long x, long y, float kerning = 0) override;
    void drawStringFromLeftF(const char* text, float x, float y, float kerning = 0, float scale = 1,
                             long encoding = -1) override;
    void drawStringFromRightF(const char* text, float x, float y, float kerning = 0) override;
    using KTextFace::drawStringFromLeft;
    using KTextFace::drawStringFromLeftF;
    using KTextFace::drawStringFromRight;
    using KTextFace::drawStringFromRightF;

    // Renders again, saving each page as a picture file (format 0, BMP: the
    // first page under picturePath, the next ones with the number in the name
    // counted up), then writes the glyph table as text to tablePath. False
    // when a page or the table cannot be written.
    bool saveFontTableAndBitmap(const char* tablePath, const char* picturePath, long format);

    // Ends FreeType; faces must not be used afterwards.
    static void cleanup();
    // Replaces the class-wide map with U+FFFD, 0x20-0x7F and every code of the
    // texts (up to 2048 in all) and makes encoding the default; false when codes were dropped.
    static bool initializeAsUnicode(unsigned long count, const char** texts, long encoding);
    // The number of lookup pages the map spans.
    static long countMaxCharPages();
    // The map's length, then each code in hexadecimal, one a line.
    static std::string getListOfUnicodeChars();

    static FT_Library g_lpLibrary;
    static unsigned long g_nCharMap[kMaxCharsInMap];
    static long g_nCharsInMap;
    static long g_nMaxCharPages;
    static long g_nKTrueTextEncoding;

protected:
    bool getGlyph(unsigned long code, KTextGlyph& glyph) override;
    void blitGlyph(const KTextGlyph& glyph, float sx1, float sy1, float sx2, float sy2, float destX,
                   float destY, float scale) override;
    bool hasGlyphTable() override { return m_face != nullptr; }

private:
    struct Glyph {
        unsigned long code = 0;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // rectangle in its page
        float advance = 0;
        long page = 0;
        float xOffset = 0;
        float yOffset = 0;
    };

    // Renders when a size change, a font load or construction left the face dirty.
    void renderIfDirty();
    // Packs and rasterises the map into pages; saves them when picturePath is
    // given. Returns whether every requested save succeeded.
    bool render(const char* picturePath, long format);
    // The first pass: places the glyphs; returns each page's extent in pixels.
    std::vector<long> packGlyphs(long side);
    // The second pass for one page: copies its glyphs into pixels of side x side.
    void rasterisePage(long page, std::vector<unsigned int>& pixels, long side);
    // Writes one page as a picture file; false when it cannot be written.
    bool savePage(std::vector<unsigned int>& pixels, long side, long page, long format);
    void rebuildLookup();
    // The glyph entry of a code, or -1.
    long lookup(unsigned long code) const;
    float resolutionFactor() const;
    // A caller's length in the pixels of the pages (halved or doubled by the resolution).
    long toPagePixels(long length) const;
    // Sets the size in points or pixels (in the caller's units) and renders the
    // pages at once when the line height changed; a FreeType error changes nothing.
    void resize(long size, bool inPoints);
    // The width of up to count characters (scaled to the caller's units); renders first when dirty.
    float measure(const char* text, long count, float kerning, float scale, long encoding);
    static void buildDefaultMap();

    FT_Face m_face = nullptr;
    std::vector<uint8_t> m_fontBytes;
    bool m_bHalfResolution = false;
    bool m_bDoubleResolution = false;
    float m_fBlend = 1;
    bool m_bSizeSet = false;
    bool m_bDirty = true;
    long m_nOvershoot = 0;
    std::unique_ptr<KGraphic> m_pages[kMaxPages];
    long m_nPageCount = 0;
    std::vector<Glyph> m_glyphs; // the rendered codes in map order
    long m_nReplacementIndex = 0;
    KTextLookup m_lookup;
    std::string m_fontName;
    std::string m_picturePath;
};
