/*
 * Cuts a large picture into pieces on square textures and supplies the geometry for drawing them.
 * Splicing runs the cutter, which leaves its results in static tables, copies the pieces into
 * pages of pixels, turns the pages into textures and records where each piece came from and went.
 * The records own texture references until they are released, and can be cut down to a rectangle
 * meanwhile.
 */
#include "KGraphicHelper.h"

#include "Texture.h"
#include "TextureCutter.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

bool KGraphicHelper::splice(const uint8_t* rgba, int width, int height, KGraphicSpliceStruct* records,
                            long capacity, long& count) {
    count = 0;
    // The cutter has to run before its piece count can be compared with the capacity. All refusals
    // come before any texture exists, so they leave the records untouched.
    if (!rgba || !records || !TextureCutter::createSplices(width, height) ||
        TextureCutter::gFinishedSpliceCount > capacity) {
        return false;
    }
    constexpr int side = TextureCutter::kTextureSide;
    // Zero-filled, so that texels no piece covers stay transparent.
    std::vector<std::vector<uint8_t>> pages(size_t(TextureCutter::gDestTextureCount),
                                            std::vector<uint8_t>(size_t(side) * side * 4, 0));
    for (int i = 0; i < TextureCutter::gFinishedSpliceCount; ++i) {
        const TextureCutter::FinishedSplice& piece = TextureCutter::gFinishedSplices[i];
        std::vector<uint8_t>& page = pages[size_t(piece.texture)];
        for (int row = 0; row < piece.height; ++row) {
            // Copied row by row because picture and page differ in row length. In a picture 3000
            // wide, pixel (5, 2) starts at byte (2 * 3000 + 5) * 4 = 24020.
            const uint8_t* from = rgba + (size_t(piece.srcY + row) * size_t(width) + size_t(piece.srcX)) * 4;
            uint8_t* to = &page[(size_t(piece.destY + row) * side + size_t(piece.destX)) * 4];
            std::memcpy(to, from, size_t(piece.width) * 4);
        }
    }
    std::vector<eng::Texture*> textures;
    for (std::vector<uint8_t>& page : pages) {
        textures.push_back(new eng::Texture(side, side, std::move(page)));
    }
    for (int i = 0; i < TextureCutter::gFinishedSpliceCount; ++i) {
        const TextureCutter::FinishedSplice& piece = TextureCutter::gFinishedSplices[i];
        eng::Texture* texture = textures[size_t(piece.texture)];
        // One reference per record: a page shared by three pieces is retained three times.
        texture->retain();
        records[i] = KGraphicSpliceStruct{float(piece.srcX),   float(piece.srcY), float(piece.width),
                                          float(piece.height), texture,           float(piece.destX),
                                          float(piece.destY)};
    }
    for (eng::Texture* texture : textures) {
        texture->release(); // the records hold theirs
    }
    count = TextureCutter::gFinishedSpliceCount;
    return true;
}

void KGraphicHelper::releaseSplices(KGraphicSpliceStruct* records, long count) {
    for (long i = 0; records && i < count; ++i) {
        if (records[i].texture) {
            records[i].texture->release();
            // Cleared so that a second call on the same records releases nothing.
            records[i].texture = nullptr;
        }
    }
}

long KGraphicHelper::getNonOverlappingSplices(const KGraphicSpliceStruct* records, long count, float x1,
                                              float y1, float x2, float y2, KGraphicSpliceStruct* out,
                                              long capacity) {
    long written = 0;
    for (long i = 0; records && out && i < count && written < capacity; ++i) {
        const KGraphicSpliceStruct& r = records[i];
        // A piece at source x 100, 50 wide and placed at 10, asked for 120 to 140, gives left 120,
        // width 20 and destination x 30.
        float left = std::max(x1, r.srcX), top = std::max(y1, r.srcY);
        float right = std::min(x2, r.srcX + r.srcWidth), bottom = std::min(y2, r.srcY + r.srcHeight);
        if (left >= right || top >= bottom) {
            continue;
        }
        out[written++] = KGraphicSpliceStruct{left,
                                              top,
                                              right - left,
                                              bottom - top,
                                              r.texture,
                                              r.destX + (left - r.srcX),
                                              r.destY + (top - r.srcY)};
    }
    return written;
}

KGraphicHelper::Point KGraphicHelper::interpolateTriPoint(const Point& a, const Point& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// Each pass feeds its polygon to the next. Cutting a convex shape by one edge adds at most one
// corner, so a triangle ends with at most 3 + 4 = 7.
int KGraphicHelper::clipTriangle(const Point (&triangle)[3], float x1, float y1, float x2, float y2,
                                 Point (&out)[kMaxClippedPoints]) {
    // One edge of the rectangle at a time: keep what lies inside, cut the
    // segments that cross it.
    Point polygon[kMaxClippedPoints];
    int count = 3;
    std::copy(std::begin(triangle), std::end(triangle), polygon);
    for (int edge = 0; edge < 4 && count > 0; ++edge) {
        // Signed distance to the current edge, not negative on the inner side.
        auto distance = [&](const Point& p) {
            switch (edge) {
            case 0:
                return p.x - x1;
            case 1:
                return x2 - p.x;
            case 2:
                return p.y - y1;
            default:
                return y2 - p.y;
            }
        };
        Point kept[kMaxClippedPoints];
        int keptCount = 0;
        for (int i = 0; i < count; ++i) {
            const Point& a = polygon[i];
            const Point& b = polygon[(i + 1) % count];
            float da = distance(a), db = distance(b);
            if (da >= 0 && keptCount < kMaxClippedPoints) {
                kept[keptCount++] = a;
            }
            if ((da >= 0) != (db >= 0) && keptCount < kMaxClippedPoints) {
                // The signs differ, so da - db is never zero; distances 2 and -6 give t = 2 / 8 =
                // 0.25. A corner exactly on the edge with its next neighbour outside is written
                // twice, as t is then 0.
                kept[keptCount++] = interpolateTriPoint(a, b, da / (da - db));
            }
        }
        std::copy(kept, kept + keptCount, polygon);
        count = keptCount;
    }
    std::copy(polygon, polygon + count, out);
    return count;
}
