#pragma once

// One glyph as a face hands it to the shared pen loops of KTextFace.
struct KTextGlyph {
    long page = 0; // the face's picture holding the glyph
    float x1 = 0;  // source rectangle in that picture; x2 and y2 exclusive
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    float penBefore = 0; // pen step before the glyph, unless it is the first character
    float xOffset = 0;   // destination offset from the pen
    float yOffset = 0;   // destination offset from the line's top
    float advance = 0;   // pen step after the glyph, kerning not included
};
