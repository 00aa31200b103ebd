#pragma once

#include "KGraphicSpliceStruct.h"

#include <cstdint>

// Turns a picture too large for one texture into spliced pieces (through
// TextureCutter) and helps draw them: which pieces a rectangle touches, and
// triangles clipped to a piece.
class KGraphicHelper {
public:
    // A triangle corner: position and texture coordinates.
    struct Point {
        float x = 0;
        float y = 0;
        float u = 0;
        float v = 0;
    };
    // A triangle clipped to a rectangle has at most this many corners.
    static constexpr int kMaxClippedPoints = 9;

    // Cuts width x height RGBA pixels into pieces, one record each, with their
    // pixels copied into new textures. Each record holds one reference to its
    // texture (release them with releaseSplices). False, nothing made, when
    // the picture needs more than `capacity` records or the cutter runs out.
    static bool splice(const uint8_t* rgba, int width, int height, KGraphicSpliceStruct* records,
                       long capacity, long& count);
    // Drops the references splice took.
    static void releaseSplices(KGraphicSpliceStruct* records, long count);

    // The parts of the records inside the picture rectangle (x1, y1)-(x2, y2),
    // each cut to it (source and destination moved alike). Pieces do not
    // overlap, so the parts cover the rectangle once. Returns how many were
    // written to `out` (at most `capacity`).
    static long getNonOverlappingSplices(const KGraphicSpliceStruct* records, long count, float x1, float y1,
                                         float x2, float y2, KGraphicSpliceStruct* out, long capacity);

    // Clips a triangle to the rectangle (x1, y1)-(x2, y2); writes the corners
    // of the clipped polygon (a fan) to `out` and returns their number (0 when
    // nothing is inside).
    static int clipTriangle(const Point (&triangle)[3], float x1, float y1, float x2, float y2,
                            Point (&out)[kMaxClippedPoints]);
    // The point a fraction t of the way from a to b, texture coordinates alike.
    static Point interpolateTriPoint(const Point& a, const Point& b, float t);
};
