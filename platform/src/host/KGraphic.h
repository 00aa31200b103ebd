#pragma once

#include "KGraphicSpliceStruct.h"
#include "KObjectListable.h"

class KVertexList;

// Blend factors of the custom blend interface (which this platform does not honour).
enum eKAlphaOp {
    kAlphaOpZero,
    kAlphaOpOne,
    kAlphaOpSourceColour,
    kAlphaOpOneMinusSourceColour,
    kAlphaOpSourceAlpha,
    kAlphaOpOneMinusSourceAlpha,
    kAlphaOpDestinationAlpha,
    kAlphaOpOneMinusDestinationAlpha,
    kAlphaOpDestinationColour,
    kAlphaOpOneMinusDestinationColour,
};

// Receives a grabbed back buffer: width, height and three pixel planes.
using KGraphicGrabCallback = void (*)(long, long, int*, int*, int*);

// A picture: one texture with its drawing colour, blend mode, filters and wrap
// mode, and the family of blits that draw it. Made by KCore::createKGraphic;
// whoever made it deletes it, before the window is cleaned up.
// Coordinates are window pixels, origin top left, y down. Source rectangles
// (x1, y1)-(x2, y2) are in picture pixels. Every blit is queued for the frame
// being built; nothing is drawn at once.
class KGraphic : public KObjectListable {
public:
    ~KGraphic() override = default;

    // The colour key has no effect on drawing; only the pixel preparation reads it.
    virtual void setColorKey(bool on, unsigned char r, unsigned char g, unsigned char b) = 0;
    virtual void setTextureColorPriority(bool on) = 0;
    // Mipmapped minification on or off; mipmaps are built when a picture is
    // loaded from a file, the filters of a loaded texture change at once.
    virtual void generateMipMaps(bool on) = 0;
    virtual void setHalfResolution(bool) {}

    // Loads a picture file through the shared picture store (pictures of one
    // path share one texture). False, and no texture, when it cannot be decoded.
    virtual bool loadPicture(const char* path, bool flag1, bool flag2, bool flag3, long unused,
                             KGraphicSpliceStruct* splice) = 0;
    // Not available on this platform: false.
    virtual bool loadPictureFromPtr(const char* name, const unsigned char* bytes, long length, bool flag1,
                                    bool flag2, bool flag3, long unused, KGraphicSpliceStruct* splice) = 0;
    // Loads an RGB picture and an 8-bit grey mask of the same size as one
    // premultiplied texture, the mask giving the alpha. False, the picture
    // unchanged, when either cannot be decoded or their sizes differ.
    virtual bool loadPictureWithMask(const char* path, const char* maskPath, bool flag1, bool flag2,
                                     long unused, KGraphicSpliceStruct* splice) = 0;
    // Not available on this platform: false.
    virtual bool loadPictureWithMaskFromPtr(const char* name, const unsigned char* bytes, long length,
                                            const char* maskName, const unsigned char* maskBytes,
                                            long maskLength, bool flag1, bool flag2, long unused,
                                            KGraphicSpliceStruct* splice) = 0;
    // Makes the texture from width x height 32-bit pixels (R in the lowest
    // byte), taken as they are (premultiply them first). The pixels are copied;
    // the caller may free them at once. False on a bad size or no pixels.
    virtual bool makePictureFromArray(const unsigned int* pixels, long width, long height, bool flag1,
                                      bool flag2, bool flag3, KGraphicSpliceStruct* splice) = 0;
    // Makes the texture again from the pixels of the last makePictureFromArray.
    virtual void pollArray() = 0;
    // Drops the picture's texture.
    virtual void freePicture() = 0;

    // Render targets are not available on this platform: false or nothing.
    virtual bool makeRenderTarget(long width, long height, bool flag1, bool flag2, bool flag3) = 0;
    virtual void clearRenderTarget() = 0;
    virtual void beginRenderToTarget() = 0;
    virtual void endRenderToTarget() = 0;
    virtual bool isRenderTargetLost() = 0;
    virtual bool grabBackBuffer(KGraphicGrabCallback callback, bool flag, KGraphicSpliceStruct* splice) = 0;

    // The picture's size in drawing pixels, and its texture's size.
    virtual float getWidth() = 0;
    virtual float getHeight() = 0;
    virtual float getSurfaceWidth() = 0;
    virtual float getSurfaceHeight() = 0;
    // High: linear minification (trilinear with mipmaps); low: nearest
    // (nearest mipmap level with mipmaps). Magnification stays linear.
    virtual void setTextureQuality(bool high) = 0;
    // 1 normal (premultiplied) blending, 0 additive; other values are refused.
    virtual void setAlphaMode(long mode) = 0;
    virtual void setAlphaOp(eKAlphaOp source, eKAlphaOp destination) = 0;
    // 0 clamp, 1 repeat, 2 mirrored repeat; other values are refused.
    virtual void allowTextureWrap(long mode) = 0;
    // The colour multiplied into every blit, each component clamped to 0..1.
    virtual void setBlitColor(float r, float g, float b, float a) = 0;

    // Draws nothing on this platform.
    virtual void plotPixel(float x, float y, float r, float g, float b, float a) = 0;
    // A line one pixel wide, in one colour.
    virtual void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) = 0;
    // A filled axis-aligned rectangle.
    virtual void drawRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) = 0;
    // A filled quad, corners in perimeter order, in one colour.
    virtual void drawArbitraryQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                   float y4, float r, float g, float b, float a) = 0;
    // A filled quad, corner i in colour i.
    virtual void drawArbitraryQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                   float y4, float r1, float g1, float b1, float a1, float r2, float g2,
                                   float b2, float a2, float r3, float g3, float b3, float a3, float r4,
                                   float g4, float b4, float a4) = 0;
    // Draws as blitAlphaRect.
    virtual void blitRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX,
                          bool flipY) = 0;
    // blitAlphaRectFx with blend 1.
    virtual void blitRectFx(float x1, float y1, float x2, float y2, short destX, short destY, float angle,
                            float zoom, bool flipX, bool flipY, float offsetX, float offsetY) = 0;
    // The source rectangle at its own size, top left at (destX, destY).
    virtual void blitAlphaRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX,
                               bool flipY) = 0;
    // The source rectangle turned by `angle` degrees (counter-clockwise) and
    // zoomed about its centre moved by (offsetX, offsetY), alpha times `blend`.
    // Nothing when zoom or blend is not above 0.
    virtual void blitAlphaRectFx(float x1, float y1, float x2, float y2, short destX, short destY,
                                 float angle, float zoom, float blend, bool flipX, bool flipY, float offsetX,
                                 float offsetY) = 0;
    // Source corner i drawn at destination corner i, corners in perimeter order.
    virtual void blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3,
                                   float sx4, float sy4, float dx1, float dy1, float dx2, float dy2,
                                   float dx3, float dy3, float dx4, float dy4) = 0;
    // The source rectangle stretched onto (dx1, dy1)-(dx2, dy2), alpha times
    // `blend`; nothing when blend is not above 0.
    virtual void stretchAlphaRect(float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2,
                                  float dy2, float blend, float unused1, bool flipX, bool flipY,
                                  float unused2, float unused3) = 0;
    // blitAlphaRect with the destination truncated to whole pixels.
    virtual void blitRectF(float x1, float y1, float x2, float y2, float destX, float destY, bool flipX,
                           bool flipY) = 0;
    // blitAlphaRectFx with the destination truncated and blend 1.
    virtual void blitRectFxF(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                             float zoom, bool flipX, bool flipY, float offsetX, float offsetY) = 0;
    // blitAlphaRect with the destination truncated to whole pixels.
    virtual void blitAlphaRectF(float x1, float y1, float x2, float y2, float destX, float destY, bool flipX,
                                bool flipY) = 0;
    // blitAlphaRectFx at a fractional destination.
    virtual void blitAlphaRectFxF(float x1, float y1, float x2, float y2, float destX, float destY,
                                  float angle, float zoom, float blend, bool flipX, bool flipY, float offsetX,
                                  float offsetY) = 0;
    // blitAlphaRectFxF with separate zooms, built on the current matrix (the
    // window's world view applies). Only zoomX and blend are checked.
    virtual void blitAlphaRectFxFScale2(float x1, float y1, float x2, float y2, float destX, float destY,
                                        float angle, float zoomX, float zoomY, float blend, bool flipX,
                                        bool flipY, float offsetX, float offsetY) = 0;
    // The picture pixel (u, v) from the source rectangle's top left lands at
    // (m11 u + m12 v + tx, m21 u + m22 v + ty). Blend only gates (nothing when
    // not above 0); the alpha is the blit colour's.
    virtual void blitAlphaRectFxFMat(float x1, float y1, float x2, float y2, float m11, float m12, float tx,
                                     float m21, float m22, float ty, float blend) = 0;
    // The same with one r, g, b, a colour per corner: top left, top right,
    // bottom left, bottom right (a null corner takes the blit colour).
    virtual void blitAlphaRectFxFMat(float x1, float y1, float x2, float y2, float m11, float m12, float tx,
                                     float m21, float m22, float ty, float blend, const float* colour1,
                                     const float* colour2, const float* colour3, const float* colour4) = 0;
    // The source rectangle drawn onto four local corners (perimeter order,
    // from the top left) mapped through the matrix; alpha times `blend`.
    virtual void blitAlphaQuadFxFMat(float x1, float y1, float x2, float y2, float m11, float m12, float tx,
                                     float m21, float m22, float ty, float cx1, float cy1, float cx2,
                                     float cy2, float cx3, float cy3, float cx4, float cy4, float blend,
                                     float blend2, float blend3, float blend4) = 0;
    // A triangle strip of the list through the matrix (as blitAlphaRectFxFMat).
    // The list is read at once, not kept.
    virtual void blitTriStripMat(KVertexList* list, float m11, float m12, float tx, float m21, float m22,
                                 float ty) = 0;
    // Draws nothing on this platform.
    virtual void blitAlphaRectMaskedF(float x1, float y1, float x2, float y2, KGraphic* mask, float destX,
                                      float destY, float maskX, float maskY, float angle, float zoom,
                                      float blend, float unused, bool flipX, bool flipY) = 0;

    // Not available on this platform: false or nothing.
    virtual bool savePicture(const char* path, long format) = 0;
    virtual void getPixels(unsigned int*& pixels) = 0;
    virtual float get3dUDivider() = 0;
    virtual float get3dVDivider() = 0;
    // Whether the picture is cut across several textures (never, here).
    virtual bool isSpliced() = 0;

    // The blits of a spliced picture: draw as their plain forms.
    virtual void blitSplicedRectFx(float x1, float y1, float x2, float y2, float destX, float destY,
                                   float angle, float zoom, bool flipX, bool flipY, float offsetX,
                                   float offsetY) = 0;
    virtual void blitSplicedAlphaRectFx(float x1, float y1, float x2, float y2, float destX, float destY,
                                        float angle, float zoom, float blend, bool flipX, bool flipY,
                                        float offsetX, float offsetY) = 0;
    virtual void blitSplicedRectFxF(float x1, float y1, float x2, float y2, float destX, float destY,
                                    float angle, float zoom, bool flipX, bool flipY, float offsetX,
                                    float offsetY) = 0;
    virtual void blitSplicedAlphaRectFxF(float x1, float y1, float x2, float y2, float destX, float destY,
                                         float angle, float zoom, float blend, bool flipX, bool flipY,
                                         float offsetX, float offsetY) = 0;
};
