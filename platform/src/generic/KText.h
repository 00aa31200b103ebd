#pragma once

#include "KFont.h"
#include "KTextFace.h"
#include "KTextLookup.h"

class KGraphic;

// A text face whose glyphs are rectangles of up to eight prepared pictures,
// described by a caller's table of KFont entries.
class KText : public KTextFace {
public:
    static const long kMaxPictures = 8;

    // A face without table or pictures: measures give 0, draws do nothing.
    KText();
    // setFontTable(table), then loadFontBitmap(picturePath, 0). The table is kept, not copied.
    KText(const char* picturePath, const KFont* table);
    // Deletes the pictures the face loaded itself.
    ~KText() override;
    KText(const KText&) = delete;
    KText& operator=(const KText&) = delete;

    // Uses the table (kept by pointer: the caller keeps it alive); a code listed
    // twice uses its first entry. A null table leaves a face without glyphs.
    void setFontTable(const KFont* table);
    // Sets the class-wide encoding and takes picture index and offsets from the entries.
    static void initializeAsUnicode(long encoding);
    // Font table files are not read on this platform: false.
    bool loadFontTable(const char* path, long& pages, long& entries);
    bool loadFontTableAndBitmap(const char* tablePath, const char* picturePath);

    // Loads picture index 0..7 from a file (the face owns it); false for another index or a failed load.
    bool loadFontBitmap(const char* path, long index);
    // Uses a picture the caller keeps (borrowed) for index 0..7.
    void setKGraphic(KGraphic* picture, long index);
    // The picture of an index; null above 7 or when none is set.
    KGraphic* getKGraphicPtr(long index);
    // Per picture, index 0..7: pixels added to its glyphs' y, and extra advance after each of them.
    void setYOffset(long index, long pixels);
    void setGlobalKerning(long index, float pixels);
    // Uses the entries' y offsets even without extended data.
    void setUseYOffset(bool on) { m_bUseYOffset = on; }

    // The table index of a code, or -1.
    long getCharTableIndex(unsigned long code);

    long getTextEncoding() override { return g_nKTextEncoding; }
    long getHeightPix() override;
    // Sum of advances, kernings and (extended data) x offsets; the last character's kerning is not counted.
    float getStringWidth(const char* text, float kerning = 0, float scale = 1, long encoding = -1) override;
    // The same over count characters, the last kerning counted.
    float getNCharWidth(const char* text, long count, float kerning = 0, float scale = 1) override;
    float getCharWidth(unsigned long code, float kerning = 0) override;
    float getCharXOffset(unsigned long code) override;
    void setColor(float r, float g, float b, float a) override;
    void setBlitColor(float r, float g, float b, float a) override;
    void setBlend(float blend) override { m_fBlend = blend; }
    void setAlphaMode(long mode) override;
    void drawStringFromLeft(const char* text, long x, long y, float kerning = 0, long encoding = -1) override;
    void drawStringFromRight(const char* text, long x, long y, float kerning = 0) override;
    void drawStringFromLeftF(const char* text, float x, float y, float kerning = 0, float scale = 1,
                             long encoding = -1) override;
    void drawStringFromRightF(const char* text, float x, float y, float kerning = 0) override;
    bool doesCharExist(unsigned long code) override { return getCharTableIndex(code) >= 0; }
    using KTextFace::drawStringFromLeft;
    using KTextFace::drawStringFromLeftF;
    using KTextFace::drawStringFromRight;
    using KTextFace::drawStringFromRightF;

    // Nothing to release.
    static void cleanup() {}

    // Adds one to the number that ends right before the last "." of a file name
    // (or at its end), or inserts "2" there when there is none: page.bmp,
    // page2.bmp, page3.bmp ... page10.bmp. The buffer must hold 255 bytes. False,
    // the name unchanged, when the result would be longer than 254 characters.
    static bool incrementIndexInName(char* name);

    static long g_nKTextEncoding;
    static bool g_bExtendedCharData;

protected:
    bool getGlyph(unsigned long code, KTextGlyph& glyph) override;
    void blitGlyph(const KTextGlyph& glyph, float sx1, float sy1, float sx2, float sy2, float destX,
                   float destY, float scale) override;
    bool hasGlyphTable() override { return m_lpFontTable != nullptr; }

private:
    // The width of up to count characters and the kerning counted after the last one found.
    float measure(const char* text, long count, float kerning, long encoding, float& lastKerning);
    float pictureKerning(long picture) const;
    // Puts a picture (or none) in a valid slot, deleting the owned one it
    // replaces, and passes the face's colour and alpha mode to it.
    void placePicture(long index, KGraphic* picture, bool owned);

    const KFont* m_lpFontTable = nullptr;
    KTextLookup m_lookup;
    long m_nAlphaMode = 1;
    float m_fColor[4] = {1, 1, 1, 1};
    KGraphic* m_lpPictures[kMaxPictures] = {};
    bool m_bOwned[kMaxPictures] = {};
    float m_fPictureYOffset[kMaxPictures] = {};
    float m_fPictureKerning[kMaxPictures] = {};
    float m_fBlend = 1;
    long m_nHeight = 0;
    bool m_bUseYOffset = false;
};
