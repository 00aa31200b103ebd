// The blits and shapes of KGraphicHost: each builds one quad in window space
// (origin bottom left) and queues it through the class-wide pipeline.
#include "KGraphicHost.h"

#include "KCore.h"
#include "KGraphicColour.h"
#include "KVertexListHost.h"

#include <cmath>
#include <utility>

namespace {

// Not above 0 (so also not-a-number): the blit draws nothing.
bool drawsNothing(float value) {
    return !(value > 0);
}

// The array reference fixes the size at four, one colour for each corner slot of a Quad, so a
// shorter array does not compile.
void sameColour(KGraphicColour (&colours)[4], KGraphicColour colour) {
    for (KGraphicColour& c : colours) {
        c = colour;
    }
}

} // namespace

// The blend scales the alpha before the colour is premultiplied, so the stored blit colour stays
// as set and the fade lasts for one draw. A blit colour of (1, 1, 1, 0.5) with blend 0.5 is
// premultiplied with alpha 0.25.
KGraphicColour KGraphicHost::blitColour(float blend) const {
    return KGraphicColour::premultiplied(blitColour_[0], blitColour_[1], blitColour_[2],
                                         blitColour_[3] * blend);
}

// Divides by the surface size, not by getWidth() and getHeight(), which also divide by scale_. On
// a 256 pixel wide surface, x1 = 64 and x2 = 128 become u = 0.25 and 0.5. Before a picture is
// loaded the sizes are 0 and the quotients are meaningless, but submitQuad queues nothing without
// a texture.
void KGraphicHost::setSourceRect(Quad& quad, float x1, float y1, float x2, float y2) const {
    float u1 = x1 / surfaceWidth_, u2 = x2 / surfaceWidth_;
    float v1 = y1 / surfaceHeight_, v2 = y2 / surfaceHeight_;
    quad.u[0] = u1, quad.v[0] = v1;
    quad.u[1] = u2, quad.v[1] = v1;
    quad.u[2] = u1, quad.v[2] = v2;
    quad.u[3] = u2, quad.v[3] = v2;
}

// The slots keep their texture coordinates while the positions change sides, which mirrors the
// picture. With left 10, right 30 and flipX, slot 0 moves to x = 30 and still carries the source's
// left edge, so that edge shows on the right. The area covered stays the same.
void KGraphicHost::setEdges(Quad& quad, float left, float top, float right, float bottom, bool flipX,
                            bool flipY) {
    if (flipX) {
        std::swap(left, right);
    }
    if (flipY) {
        std::swap(top, bottom);
    }
    quad.x[0] = left, quad.y[0] = top;
    quad.x[1] = right, quad.y[1] = top;
    quad.x[2] = left, quad.y[2] = bottom;
    quad.x[3] = right, quad.y[3] = bottom;
}

// Leaves the matrix stack alone, so the edges are read in whatever space the current top defines:
// window pixels for blitAlphaRect and stretchAlphaRect, pivot-relative units for
// queueTransformedRect.
void KGraphicHost::queueRect(float x1, float y1, float x2, float y2, float left, float top, float right,
                             float bottom, bool flipX, bool flipY, float blend) {
    Quad quad;
    setEdges(quad, left, top, right, bottom, flipX, flipY);
    setSourceRect(quad, x1, y1, x2, y2);
    KGraphicColour colours[4];
    sameColour(colours, blitColour(blend));
    submitQuad(quad, colours, texture_, blend_);
}

// Builds the quad around its pivot and lets a temporary matrix place it. A 40 by 20 source at
// destination (100, 50) in a window 480 high, with no offset, has pivot (20, 10) and translation
// (120, 420). The quad runs from -20 to 20 and from 10 to -10, so at angle 0 and zoom 1 it covers
// x 100 to 140 and y 430 down to 410.
void KGraphicHost::queueTransformedRect(float x1, float y1, float x2, float y2, float destX, float destY,
                                        float angle, float zoomX, float zoomY, float blend, bool flipX,
                                        bool flipY, float offsetX, float offsetY, bool fromIdentity) {
    float width = x2 - x1, height = y2 - y1;
    // The pivot is the rectangle's centre moved by the offset. It enters the translation and,
    // negated, the quad's edges, so the two cancel at angle 0 and zoom 1: an offset changes what
    // the picture turns and grows around, not where it rests.
    float pivotX = width * 0.5f + offsetX;
    float pivotY = height * 0.5f + offsetY;
    // On a full stack nothing was pushed, so the return must come before popHostMatrix, which
    // would otherwise drop the caller's matrix.
    if (!pushHostMatrix()) {
        return;
    }
    // A reference to the pushed copy: the assignments below change that entry only, and the pop
    // brings the caller's matrix back.
    eng::Matrix4& top = getCurrentMatrix();
    // With fromIdentity the caller's matrix is left out and the destination is absolute in the
    // window. Otherwise the placement is combined with the matrix already on top.
    if (fromIdentity) {
        top = eng::Matrix4::identity();
    }
    // Zoom and rotation have to act while the pivot is at the origin, and the translation then
    // carries it to its place in the window. Another order of factors would swing or scale the
    // destination as well.
    top = top * eng::Matrix4::translation(destX + pivotX, float(windowHeight) - destY - pivotY, 0) *
          eng::Matrix4::rotationZ(fDegToRad * angle) * eng::Matrix4::scaling(zoomX, zoomY, 1);
    float left = -pivotX, upper = pivotY;
    queueRect(x1, y1, x2, y2, left, upper, left + width, upper - height, flipX, flipY, blend);
    popHostMatrix();
}

void KGraphicHost::blitAlphaRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX,
                                 bool flipY) {
    // destY counts down from the window's top while quads count up from its bottom. In a window
    // 480 high, destY 50 puts the top edge at 430, and a 20 pixel high source ends at 410.
    float left = destX, top = windowHeightF - float(destY);
    queueRect(x1, y1, x2, y2, left, top, left + (x2 - x1), top - (y2 - y1), flipX, flipY, 1);
}

void KGraphicHost::blitRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX,
                            bool flipY) {
    KCore::logMessage("!!!KGraphicHost::bindTextureNoBlending stub.");
    blitAlphaRect(x1, y1, x2, y2, destX, destY, flipX, flipY);
}

// Each short converts to float exactly, so the whole-pixel destination reaches the float form
// unchanged and needs no truncation.
void KGraphicHost::blitAlphaRectFx(float x1, float y1, float x2, float y2, short destX, short destY,
                                   float angle, float zoom, float blend, bool flipX, bool flipY,
                                   float offsetX, float offsetY) {
    blitAlphaRectFxF(x1, y1, x2, y2, destX, destY, angle, zoom, blend, flipX, flipY, offsetX, offsetY);
}

void KGraphicHost::blitAlphaRectFxF(float x1, float y1, float x2, float y2, float destX, float destY,
                                    float angle, float zoom, float blend, bool flipX, bool flipY,
                                    float offsetX, float offsetY) {
    // Tested before anything is pushed or queued, so an invisible blit costs neither a stack entry
    // nor part of the frame's quad budget.
    if (drawsNothing(zoom) || drawsNothing(blend)) {
        return;
    }
    queueTransformedRect(x1, y1, x2, y2, destX, destY, angle, zoom, zoom, blend, flipX, flipY, offsetX,
                         offsetY, true);
}

void KGraphicHost::blitAlphaRectFxFScale2(float x1, float y1, float x2, float y2, float destX, float destY,
                                          float angle, float zoomX, float zoomY, float blend, bool flipX,
                                          bool flipY, float offsetX, float offsetY) {
    if (drawsNothing(zoomX) || drawsNothing(blend)) {
        return;
    }
    // Passing false keeps the caller's matrix in effect, unlike blitAlphaRectFxF: a matrix pushed
    // around this call moves the picture too.
    queueTransformedRect(x1, y1, x2, y2, destX, destY, angle, zoomX, zoomY, blend, flipX, flipY, offsetX,
                         offsetY, false);
}

void KGraphicHost::blitRectFx(float x1, float y1, float x2, float y2, short destX, short destY, float angle,
                              float zoom, bool flipX, bool flipY, float offsetX, float offsetY) {
    // blitAlphaRectFxF tests the zoom again; testing it here first keeps a skipped blit from
    // writing a log line.
    if (drawsNothing(zoom)) {
        return;
    }
    KCore::logMessage("!!!KGraphicHost::blitRectFx stub.");
    blitAlphaRectFxF(x1, y1, x2, y2, destX, destY, angle, zoom, 1, flipX, flipY, offsetX, offsetY);
}

void KGraphicHost::blitAlphaRectF(float x1, float y1, float x2, float y2, float destX, float destY,
                                  bool flipX, bool flipY) {
    KCore::logMessage("!!!KGraphicHost::blitAlphaRectF stub.");
    // Angle 0 and zoom 1 still go through queueTransformedRect from the identity, so the current
    // matrix has no effect here, whereas blitAlphaRect draws under it.
    blitAtWholePixels(x1, y1, x2, y2, destX, destY, 0, 1, 1, flipX, flipY, 0, 0);
}

void KGraphicHost::blitRectF(float x1, float y1, float x2, float y2, float destX, float destY, bool flipX,
                             bool flipY) {
    KCore::logMessage("!!!KGraphicHost::blitRectF stub.");
    blitAtWholePixels(x1, y1, x2, y2, destX, destY, 0, 1, 1, flipX, flipY, 0, 0);
}

void KGraphicHost::blitRectFxF(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                               float zoom, bool flipX, bool flipY, float offsetX, float offsetY) {
    if (drawsNothing(zoom)) {
        return;
    }
    KCore::logMessage("!!!KGraphicHost::blitRectFxF stub.");
    blitAtWholePixels(x1, y1, x2, y2, destX, destY, angle, zoom, 1, flipX, flipY, offsetX, offsetY);
}

void KGraphicHost::stretchAlphaRect(float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2,
                                    float dy2, float blend, float, bool flipX, bool flipY, float, float) {
    if (drawsNothing(blend)) {
        return;
    }
    // The destination edges are used as given, so the scale is simply their ratio to the source: a
    // 32 pixel wide source between dx1 = 0 and dx2 = 64 is drawn at double width. The current
    // matrix still applies.
    queueRect(x1, y1, x2, y2, dx1, windowHeightF - dy1, dx2, windowHeightF - dy2, flipX, flipY, blend);
}

void KGraphicHost::blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3,
                                     float sx4, float sy4, float dx1, float dy1, float dx2, float dy2,
                                     float dx3, float dy3, float dx4, float dy4) {
    // Perimeter corners 1, 2, 4, 3 fill the slots top left, top right, bottom left, bottom right.
    const float sx[4] = {sx1, sx2, sx4, sx3}, sy[4] = {sy1, sy2, sy4, sy3};
    // Positions take the same reordering as the source points, which keeps each source corner on
    // its own destination corner. For the destination (0,0), (10,0), (10,10), (0,10), slot 2 gets
    // (0,10) and slot 3 gets (10,10).
    const float dx[4] = {dx1, dx2, dx4, dx3}, dy[4] = {dy1, dy2, dy4, dy3};
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        quad.x[i] = dx[i];
        quad.y[i] = windowHeightF - dy[i];
        // Each corner has its own source point, so the source may be any quadrilateral;
        // setSourceRect could only express an upright rectangle.
        quad.u[i] = sx[i] / surfaceWidth_;
        quad.v[i] = sy[i] / surfaceHeight_;
    }
    KGraphicColour colours[4];
    sameColour(colours, blitColour(1));
    submitQuad(quad, colours, texture_, blend_);
}

void KGraphicHost::blitAlphaRectFxFMat(float x1, float y1, float x2, float y2, float m11, float m12, float tx,
                                       float m21, float m22, float ty, float blend) {
    // Four null colours make every corner fall back to the blit colour.
    blitAlphaRectFxFMat(x1, y1, x2, y2, m11, m12, tx, m21, m22, ty, blend, nullptr, nullptr, nullptr,
                        nullptr);
}

void KGraphicHost::blitAlphaRectFxFMat(float x1, float y1, float x2, float y2, float m11, float m12, float tx,
                                       float m21, float m22, float ty, float blend, const float* colour1,
                                       const float* colour2, const float* colour3, const float* colour4) {
    const float* corners[4] = {colour1, colour2, colour3, colour4};
    bool cornerColours = colour1 || colour2 || colour3 || colour4;
    // The mismatch is only logged; drawing goes on with the corner colours as given.
    if (cornerColours && blend != 1) {
        check("blitAlphaRectFxFMat", 2123);
    }
    // The blend is tested first, so a push happens only when the draw goes ahead and the pop at
    // the end has its match.
    if (drawsNothing(blend) || !pushHostMatrix()) {
        return;
    }
    multiplyAffine(m11, m12, tx, m21, m22, ty);
    Quad quad;
    // The rectangle hangs from the origin with y negated, since multiplyAffine expects (x, -y).
    // With m11 = m22 = 1, m12 = m21 = 0, tx = 100 and ty = 50, the far corner of a 40 by 20 source
    // is stored as (40, -20) and maps to window (140, 70).
    setEdges(quad, 0, 0, x2 - x1, -(y2 - y1), false, false);
    setSourceRect(quad, x1, y1, x2, y2);
    // The blend only gates: the alpha is the blit colour's.
    KGraphicColour colours[4];
    for (int i = 0; i < 4; ++i) {
        const float* c = corners[i];
        // A corner colour replaces the blit colour instead of multiplying it, and null falls back
        // corner by corner. The colours go straight into the slots, so colour3 is bottom left and
        // colour4 bottom right, unlike the perimeter order of drawArbitraryQuad.
        colours[i] = c ? KGraphicColour::premultiplied(c[0], c[1], c[2], c[3]) : blitColour(1);
    }
    submitQuad(quad, colours, texture_, blend_);
    popHostMatrix();
}

void KGraphicHost::blitAlphaQuadFxFMat(float x1, float y1, float x2, float y2, float m11, float m12, float tx,
                                       float m21, float m22, float ty, float cx1, float cy1, float cx2,
                                       float cy2, float cx3, float cy3, float cx4, float cy4, float blend,
                                       float blend2, float blend3, float blend4) {
    // The first blend serves all four corners; the other three are only checked against 1 and do
    // not reach the colours.
    if (blend2 != 1 || blend3 != 1 || blend4 != 1) {
        check("blitAlphaQuadFxFMat", 2148);
    }
    if (drawsNothing(blend) || !pushHostMatrix()) {
        return;
    }
    multiplyAffine(m11, m12, tx, m21, m22, ty);
    // Perimeter corners 1, 2, 4, 3 fill the slots top left, top right, bottom left, bottom right.
    const float cx[4] = {cx1, cx2, cx4, cx3}, cy[4] = {cy1, cy2, cy4, cy3};
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        quad.x[i] = cx[i];
        // Negated for multiplyAffine, which takes (x, -y). Subtracting from the window height here
        // as well would apply the flip twice.
        quad.y[i] = -cy[i];
    }
    // Corner 1 shows source point (x1, y1), corner 2 (x2, y1), corner 3 (x2, y2) and corner 4 (x1,
    // y2): the source stays a rectangle while the corners may form any quad.
    setSourceRect(quad, x1, y1, x2, y2);
    KGraphicColour colours[4];
    // Here the blend does scale the alpha, whereas in blitAlphaRectFxFMat it only decides whether
    // to draw.
    sameColour(colours, blitColour(blend));
    submitQuad(quad, colours, texture_, blend_);
    popHostMatrix();
}

void KGraphicHost::blitTriStripMat(KVertexList* list, float m11, float m12, float tx, float m21, float m22,
                                   float ty) {
    // The cast yields null for a null list as well as for a list of another class, and both draw
    // nothing.
    const auto* host = dynamic_cast<const KVertexListHost*>(list);
    // Taking the command comes last because it uses up budget: a call without a usable list,
    // texture or renderer is turned away before it counts.
    if (!host || !texture_ || !hostRenderer || !takeTrianglesCommand()) {
        return;
    }
    const CustomTriangles& strip = host->getTriangles();
    // Vertices and indices must both fit, and filling a budget exactly is allowed: with 4990
    // vertices taken, a strip of 10 passes and one of 11 is logged and dropped whole.
    bool fits = firstUnusedStripVertex + strip.vertexCount() <= kStripVerticesPerFrame &&
                firstUnusedStripIndex + strip.indexCount() <= kStripIndicesPerFrame;
    if (!fits) {
        check("blitTriStripMat", 2263);
        return;
    }
    if (!pushHostMatrix()) {
        return;
    }
    // Counted only once the push has succeeded, so a strip that is turned away takes no room from
    // later ones.
    firstUnusedStripVertex += strip.vertexCount();
    firstUnusedStripIndex += strip.indexCount();
    multiplyAffine(m11, m12, tx, m21, m22, ty);
    // The strip's own batch is queued as it stands, placed by the matrix; the blit colour is not
    // applied.
    submitTriangles(texture_, blend_, strip.batch());
    popHostMatrix();
}

// The texture is plain white, so the corner colours alone give the shape its look. The blend pair
// is fixed, which keeps shapes independent of the picture's alpha mode. Without the white texture
// submitQuad draws nothing.
void KGraphicHost::queueShape(const Quad& quad, const KGraphicColour (&colours)[4]) {
    submitQuad(quad, colours, hostWhiteTexture2d, eng::BlendPair::premultiplied());
}

void KGraphicHost::checkShapeColour(const char* function, int firstLine, float r, float g, float b, float a) {
    const float values[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i) {
        // Written as a negated range test so that not-a-number is logged too. The logged line
        // tells the component: drawLine passes 1236, so a green of 1.5 is reported as 1237. Values
        // are not clamped.
        if (!(values[i] >= 0 && values[i] <= 1)) {
            check(function, firstLine + i);
        }
    }
}

void KGraphicHost::drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    if (drawsNothing(a)) {
        return;
    }
    checkShapeColour("drawLine", 1236, r, g, b, a);
    float dx = x2 - x1, dy = y2 - y1;
    float length = std::sqrt(dx * dx + dy * dy);
    // A zero-length line stays a degenerate quad rather than one of not-a-numbers.
    float nx = length > 0 ? -dy / length * 0.5f : 0;
    float ny = length > 0 ? dx / length * 0.5f : 0;
    Quad quad;
    // Slots 0 and 1 sit at the first end, 2 and 3 at the second, with the same side first in each
    // pair; exchanging one pair would make the quad cross itself.
    quad.x[0] = x1 + nx, quad.y[0] = windowHeightF - (y1 + ny);
    quad.x[1] = x1 - nx, quad.y[1] = windowHeightF - (y1 - ny);
    quad.x[2] = x2 + nx, quad.y[2] = windowHeightF - (y2 + ny);
    quad.x[3] = x2 - nx, quad.y[3] = windowHeightF - (y2 - ny);
    setUnitSource(quad);
    KGraphicColour colours[4];
    sameColour(colours, KGraphicColour::premultiplied(r, g, b, a));
    queueShape(quad, colours);
}

void KGraphicHost::drawRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    if (drawsNothing(a)) {
        return;
    }
    checkShapeColour("drawRect", 1349, r, g, b, a);
    Quad quad;
    // x2 and y2 are edges, not the last pixels: x1 = 10 and x2 = 30 give a width of 20.
    setEdges(quad, x1, windowHeightF - y1, x2, windowHeightF - y2, false, false);
    setUnitSource(quad);
    KGraphicColour colours[4];
    sameColour(colours, KGraphicColour::premultiplied(r, g, b, a));
    queueShape(quad, colours);
}

void KGraphicHost::drawArbitraryQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                     float y4, float r, float g, float b, float a) {
    if (drawsNothing(a)) {
        return;
    }
    checkShapeColour("drawArbitraryQuad", 1445, r, g, b, a);
    KGraphicColour colours[4];
    sameColour(colours, KGraphicColour::premultiplied(r, g, b, a));
    queueShape(perimeterQuad(x1, y1, x2, y2, x3, y3, x4, y4), colours);
}

void KGraphicHost::drawArbitraryQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                     float y4, float r1, float g1, float b1, float a1, float r2, float g2,
                                     float b2, float a2, float r3, float g3, float b3, float a3, float r4,
                                     float g4, float b4, float a4) {
    if (drawsNothing(a1)) {
        return;
    }
    // Slots take corners 1, 2, 4, 3, like the positions.
    KGraphicColour colours[4] = {
        KGraphicColour::premultiplied(r1, g1, b1, a1), KGraphicColour::premultiplied(r2, g2, b2, a2),
        KGraphicColour::premultiplied(r4, g4, b4, a4), KGraphicColour::premultiplied(r3, g3, b3, a3)};
    // The colours above and perimeterQuad must use the same corner order, or corners 3 and 4 would
    // trade colours.
    queueShape(perimeterQuad(x1, y1, x2, y2, x3, y3, x4, y4), colours);
}

// Turns corners given around the outline into the row by row slot order, and flips y. In a window
// 480 high, the outline (0,0), (10,0), (10,10), (0,10) puts corner 4 in slot 2 as (0, 470) and
// corner 3 in slot 3 as (10, 470).
KGraphicHost::Quad KGraphicHost::perimeterQuad(float x1, float y1, float x2, float y2, float x3, float y3,
                                               float x4, float y4) {
    const float x[4] = {x1, x2, x4, x3}, y[4] = {y1, y2, y4, y3};
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        quad.x[i] = x[i];
        quad.y[i] = windowHeightF - y[i];
    }
    setUnitSource(quad);
    return quad;
}

void KGraphicHost::setUnitSource(Quad& quad) {
    quad.u[0] = 0, quad.v[0] = 0;
    quad.u[1] = 1, quad.v[1] = 0;
    quad.u[2] = 0, quad.v[2] = 1;
    quad.u[3] = 1, quad.v[3] = 1;
}

void KGraphicHost::plotPixel(float, float, float, float, float, float a) {
    if (a > 0) {
        KCore::logMessage("!!!KGraphicHost::plotPixel stub.");
    }
}

void KGraphicHost::blitAlphaRectMaskedF(float, float, float, float, KGraphic*, float, float, float, float,
                                        float, float, float, float, bool, bool) {
    KCore::logMessage("!!!KGraphicHost::blitAlphaRectMaskedF stub.");
}

void KGraphicHost::blitAtWholePixels(float x1, float y1, float x2, float y2, float destX, float destY,
                                     float angle, float zoom, float blend, bool flipX, bool flipY,
                                     float offsetX, float offsetY) {
    // trunc rounds toward zero, so 10.7 becomes 10 and -10.7 becomes -10, not -11. Only the
    // destination is cut; angle, zoom and offsets keep their fractions, and the zoom and blend
    // tests are left to blitAlphaRectFxF.
    blitAlphaRectFxF(x1, y1, x2, y2, std::trunc(destX), std::trunc(destY), angle, zoom, blend, flipX, flipY,
                     offsetX, offsetY);
}

void KGraphicHost::blitSplicedRectFx(float x1, float y1, float x2, float y2, float destX, float destY,
                                     float angle, float zoom, bool flipX, bool flipY, float offsetX,
                                     float offsetY) {
    KCore::logMessage("!!!KGraphicHost::blitSplicedRectFx stub.");
    // A picture is a single texture here, so the source rectangle needs no splitting and one quad
    // covers it.
    blitAtWholePixels(x1, y1, x2, y2, destX, destY, angle, zoom, 1, flipX, flipY, offsetX, offsetY);
}

void KGraphicHost::blitSplicedAlphaRectFx(float x1, float y1, float x2, float y2, float destX, float destY,
                                          float angle, float zoom, float blend, bool flipX, bool flipY,
                                          float offsetX, float offsetY) {
    KCore::logMessage("!!!KGraphicHost::blitSplicedAlphaRectFx stub.");
    blitAtWholePixels(x1, y1, x2, y2, destX, destY, angle, zoom, blend, flipX, flipY, offsetX, offsetY);
}

void KGraphicHost::blitSplicedRectFxF(float x1, float y1, float x2, float y2, float destX, float destY,
                                      float angle, float zoom, bool flipX, bool flipY, float offsetX,
                                      float offsetY) {
    KCore::logMessage("!!!KGraphicHost::blitSplicedRectFxF stub.");
    // The destination is truncated in this float form too, so a picture moved by fractions of a
    // pixel advances in whole-pixel steps.
    blitAtWholePixels(x1, y1, x2, y2, destX, destY, angle, zoom, 1, flipX, flipY, offsetX, offsetY);
}

void KGraphicHost::blitSplicedAlphaRectFxF(float x1, float y1, float x2, float y2, float destX, float destY,
                                           float angle, float zoom, float blend, bool flipX, bool flipY,
                                           float offsetX, float offsetY) {
    KCore::logMessage("!!!KGraphicHost::blitSplicedAlphaRectFxF stub.");
    blitAtWholePixels(x1, y1, x2, y2, destX, destY, angle, zoom, blend, flipX, flipY, offsetX, offsetY);
}
