#pragma once

// One glyph of a bitmap font table; a table ends with an entry whose code is 0.
struct KFont {
    unsigned long code;
    short x1; // the glyph's rectangle in its picture, corners inclusive
    short y1;
    short x2;
    short y2;
    short advance; // pixels
    short height;  // pixels
    long picture;  // picture index 0..7
    long xOffset;  // pixels added before the glyph unless it starts the string
    long yOffset;  // pixels added to the glyph's destination y
};
