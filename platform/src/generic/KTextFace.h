#pragma once

#include "KObjectBase.h"
#include "KTextGlyph.h"

class KGraphic;
class KTextFace;

// Called by the clipped draws around the cursor character: phase 0 before the
// line is drawn, 1 when the pen reaches the cursor character, 2 after the line;
// the rectangle is the cursor character's cell in window pixels.
typedef void (*KTextFaceCallback)(KTextFace* face, void* data, long phase, float x1, float y1, float x2,
                                  float y2);

// The abstract text face, and the text services both faces share: six text
// encodings (codes below), character counting and editing in place, and the
// multi-line layout routine.
//
// Encoding codes: 0 8-bit, 1 UTF-8, 2 32-bit units (codes above U+FFFF as
// surrogate pairs), 3 UTF-16 little-endian, 4 UTF-16 big-endian, 5 64-bit codes.
// A face call taking -1, or any code outside 0..5, uses the face's default; the
// static services take a code outside 0..5 as 8-bit, so that no decoding loop
// can stand still. Positions count units of the encoding (bytes for 0 and 1).
class KTextFace : public KObjectBase {
public:
    ~KTextFace() override = default;

    // The encoding used when a call passes -1.
    virtual long getTextEncoding() = 0;
    // Line height in pixels; 0 when the face has no glyphs.
    virtual long getHeightPix() = 0;
    // Width in pixels of the whole text: per character advance plus kerning, times scale.
    virtual float getStringWidth(const char* text, float kerning = 0, float scale = 1,
                                 long encoding = -1) = 0;
    // The same over the first count characters (0 for count <= 0).
    virtual float getNCharWidth(const char* text, long count, float kerning = 0, float scale = 1) = 0;
    // Advance plus kerning of one code; 0 for code 0, U+FEFF or a code without glyph.
    virtual float getCharWidth(unsigned long code, float kerning = 0) = 0;
    // Pixels a line starting with this code is shifted by.
    virtual float getCharXOffset(unsigned long code) = 0;
    virtual void setColor(float r, float g, float b, float a) = 0;
    virtual void setBlitColor(float r, float g, float b, float a) = 0;
    // The alpha every glyph blit is drawn with.
    virtual void setBlend(float blend) = 0;
    // 1 normal blending, 0 additive.
    virtual void setAlphaMode(long mode) = 0;

    // Draws the text with the pen starting at x; y is the line's top.
    virtual void drawStringFromLeft(const char* text, long x, long y, float kerning = 0,
                                    long encoding = -1) = 0;
    // Draws the text ending at x, last character first, in the face's encoding.
    virtual void drawStringFromRight(const char* text, long x, long y, float kerning = 0) = 0;
    // Draws the text centred between x1 and x2 (starting left of x1 when it is wider).
    virtual void drawStringCentered(const char* text, long x1, long x2, long y, float kerning = 0);
    // The three draws of a number written in decimal.
    virtual void drawStringFromLeft(long value, long x, long y, float kerning = 0);
    virtual void drawStringFromRight(long value, long x, long y, float kerning = 0);
    virtual void drawStringCentered(long value, long x1, long x2, long y, float kerning = 0);

    // Draws one line inside the clip rectangle (x1, y1)-(x2, y2), glyphs cut at
    // its edges; (x, y) is the pen's start relative to the clip's top-left. With
    // a cursor index from 0 to the character count, the callback is called
    // (phases above) with that character's cell.
    virtual void drawStringClipped(const char* text, long x1, long y1, long x2, long y2, long x, long y,
                                   float kerning, long cursorIndex, KTextFaceCallback callback,
                                   void* callbackData, long encoding = -1);
    // The horizontal extent, relative to x1, of the character at index (index =
    // character count gives the empty cell after the last one), cut to the clip
    // span x1..x2; false when the index is outside 0..count or the cell lies
    // wholly outside the span.
    virtual bool getClippedCharCoord(const char* text, long x1, long x2, long x, float kerning, long index,
                                     long& outX1, long& outX2, long encoding = -1);
    // The character under px (relative to x1), or -1 when px lies outside the
    // span or, without toBoundary, right of the last character. With toBoundary
    // the index of the gap between characters nearest to px (0..count), as a
    // text cursor wants it.
    virtual long getClippedCharPos(const char* text, long x1, long x2, long x, float kerning, long px,
                                   bool toBoundary, long encoding = -1);

    // The same with fractional coordinates; scale multiplies glyphs and advances.
    virtual void drawStringFromLeftF(const char* text, float x, float y, float kerning = 0, float scale = 1,
                                     long encoding = -1) = 0;
    virtual void drawStringFromRightF(const char* text, float x, float y, float kerning = 0) = 0;
    virtual void drawStringCenteredF(const char* text, float x1, float x2, float y, float kerning = 0);
    virtual void drawStringFromLeftF(long value, float x, float y, float kerning = 0, float scale = 1);
    virtual void drawStringFromRightF(long value, float x, float y, float kerning = 0);
    virtual void drawStringCenteredF(long value, float x1, float x2, float y, float kerning = 0);
    virtual void drawStringClippedF(const char* text, float x1, float y1, float x2, float y2, float x,
                                    float y, float kerning, long cursorIndex, KTextFaceCallback callback,
                                    void* callbackData, long encoding = -1);
    virtual bool getClippedCharCoordF(const char* text, float x1, float x2, float x, float kerning,
                                      long index, float& outX1, float& outX2, long encoding = -1);
    virtual long getClippedCharPosF(const char* text, float x1, float x2, float x, float kerning, float px,
                                    bool toBoundary, long encoding = -1);

    // Whether the code has a glyph (false for U+FEFF).
    virtual bool doesCharExist(unsigned long code) = 0;
    // Extra pixels between the lines of multi-line text.
    virtual float getYSpacing() { return m_fYSpacing; }
    virtual void setYSpacing(float pixels) { m_fYSpacing = pixels; }
    // Extra pixels after each space in the left-aligned and clipped draws.
    virtual void setSpaceAdjustment(float pixels) { m_fSpaceAdjustment = pixels; }

    // Multi-line text between x1 and x2 from y down, in a style (0 left, 1 right,
    // 2 centred, 3 justified, 4 justified with breaks between any characters,
    // 5 as 4 keeping spaces at line ends). A negative line height means
    // getHeightPix(). Without glyphs each returns its bound (y, 0, 0, false, -1).
    // Draws; returns the y below the last line.
    virtual long drawMultiline(const char* text, long x1, long x2, long y, long style, float kerning = 0,
                               float lineHeight = -1);
    // The widest line's width.
    virtual long getMultilineWidth(const char* text, long x1, long x2, long y, long style, float kerning = 0,
                                   float lineHeight = -1);
    // The height of all lines (an empty text is one line).
    virtual long getMultilineHeight(const char* text, long x1, long x2, long y, long style, float kerning = 0,
                                    float lineHeight = -1);
    // Draws inside the clip rectangle; (originX, originY) shifts the text (scrolling).
    virtual void drawMultilineClipped(const char* text, long x1, long y1, long x2, long y2, long style,
                                      long originX, long originY, float kerning, long cursorIndex,
                                      KTextFaceCallback callback, void* callbackData, float lineHeight = -1);
    // The cell of the character at charIndex, relative to the clip's top-left;
    // false when no line holds it.
    virtual bool getMultilineClippedCharCoord(const char* text, long x1, long y1, long x2, long y2,
                                              long style, long originX, long originY, float kerning,
                                              long charIndex, long& outX1, long& outY1, long& outX2,
                                              long& outY2, float lineHeight = -1);
    // The character index (counting every unit-decoded character of the text)
    // under the point (px, py) relative to the clip's top-left; -1 when none.
    virtual long getMultilineClippedCharPos(const char* text, long x1, long y1, long x2, long y2, long style,
                                            long originX, long originY, float kerning, long px, long py,
                                            float lineHeight = -1);

    // Looks at a byte-order mark: sets encoding (3, 4, 1, else 0) and returns
    // true; false for a null pointer or a length below 1.
    static bool detectEncoding(const char* data, long length, long& encoding);
    // Decodes one character at pos and moves pos past it (forward) or back to its
    // first unit (backward). The terminator decodes as 0 and is never stepped
    // over; backward at the start gives 0 and leaves pos.
    static unsigned long decodeChar(long encoding, const char* text, long& pos, bool forward = true);
    // Writes one code at pos and moves pos past it; codes an encoding cannot hold become "?".
    static void encodeChar(long encoding, char* buffer, long& pos, unsigned long code);
    // Characters before the terminator.
    static long countChars(long encoding, const char* text);
    // Units before the terminator.
    static long getStringLen(long encoding, const char* text);
    // The unit position after charPos characters; -1 when charPos is negative or
    // the text ends first.
    static long getIndexFromCharPos(long encoding, const char* text, long charPos);
    // Inserts a code before the character at charPos; nothing when the text and
    // the code would not fit in bufferSize bytes or charPos lies beyond the text.
    static void insertCharAtPos(long encoding, char* text, long charPos, long bufferSize, unsigned long code);
    // Removes the character at charPos; nothing when charPos lies at or beyond the end.
    static void deleteCharAtPos(long encoding, char* text, long charPos);

    // Wraps, aligns, measures, draws and hit-tests multi-line text for the
    // face; mode 0 height, 1 draw, 2 clipped draw, 3 character coordinates,
    // 4 character at a point, 5 width. Returns the widest line in mode 5, else
    // the y below the last line. Not re-entrant (one class-wide paragraph buffer).
    static float blitMultilineText(KTextFace* face, long encoding, const char* text, float x1, float y1,
                                   float x2, float y2, long style, long originX, long originY, float kerning,
                                   float lineHeight, float ySpacing, long mode, long& charIndex,
                                   KTextFaceCallback callback, void* callbackData, float& outX1, float& outY1,
                                   float& outX2, float& outY2, bool& found);

    // The current paragraph of the multi-line routine, in 64-bit codes.
    static unsigned long g_szTextLine[4095];

protected:
    // The glyph of a code; false when it has none (always for U+FEFF).
    virtual bool getGlyph(unsigned long code, KTextGlyph& glyph) = 0;
    // Draws a glyph's source rectangle with its top-left at (destX, destY).
    virtual void blitGlyph(const KTextGlyph& glyph, float sx1, float sy1, float sx2, float sy2, float destX,
                           float destY, float scale) = 0;
    // Whether the face has a glyph table at all (the multi-line forms return their bounds without one).
    virtual bool hasGlyphTable() = 0;

    // Blits a source rectangle of a picture (nothing without one) with its
    // top-left at (destX, destY); a scaled glyph grows from that corner.
    static void blitFromPicture(KGraphic* picture, float sx1, float sy1, float sx2, float sy2, float destX,
                                float destY, float scale, float blend);
    // encoding when it is 0..5, else the face's default.
    long resolveEncoding(long encoding);
    // Draws with the pen starting at x; each space moves the pen by spaceAdjustment more.
    void penFromLeft(const char* text, float x, float y, float kerning, float scale, long encoding,
                     float spaceAdjustment);
    // Draws from the last character to the first with the pen ending at x.
    void penFromRight(const char* text, float x, float y, float kerning, long encoding);

    float m_fSpaceAdjustment = 0;
    float m_fYSpacing = 0;

private:
    // Runs the multi-line routine with the face's encoding, line spacing and
    // (for a negative line height) its own height; out holds the four outputs.
    float multiline(const char* text, float x1, float y1, float x2, float y2, long style, long originX,
                    long originY, float kerning, float lineHeight, long mode, long& charIndex,
                    KTextFaceCallback callback, void* callbackData, float out[4], bool& found);
    // The same for a draw or measure (mode 1, 5 or 0) from y between x1 and x2, with no clip or callback.
    float unclippedMultiline(const char* text, long x1, long x2, long y, long style, float kerning,
                             float lineHeight, long mode);
    // Walks a line's characters from a pen start; visit(index, glyph or null,
    // cell left, cell right, glyph x) returns false to stop. Returns the end pen.
    template <class Visit>
    float walkLine(const char* text, float x, float kerning, float scale, long encoding,
                   float spaceAdjustment, Visit visit);
};
