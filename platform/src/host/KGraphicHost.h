#pragma once

#include "KGraphic.h"
#include "KHostClip.h"
#include "Matrix4.h"
#include "Renderer.h"
#include "Texture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class KWindowHost;
struct KGraphicColour;

// The engine-backed picture. Its texture comes from the engine's texture
// cache, from a picture and mask pair, or from a pixel array; the picture
// holds one reference to it.
//
// Drawing is deferred: each blit becomes one triangle command on the frame's
// renderer with the next order number, so paint order is call order. The
// class-wide state below (window size, quad budget, order numbers, matrix
// stack, clip commands, white texture) is set up with the window and reset at
// every frame start by the frame driver.
class KGraphicHost : public KGraphic {
public:
    KGraphicHost() = default;
    ~KGraphicHost() override;
    KGraphicHost(const KGraphicHost&) = delete;
    KGraphicHost& operator=(const KGraphicHost&) = delete;

    // Kept for the pixel preparation only; blits ignore the key.
    void setColorKey(bool on, unsigned char r, unsigned char g, unsigned char b) override;
    void setTextureColorPriority(bool) override {}
    void generateMipMaps(bool on) override;

    bool loadPicture(const char* path, bool flag1, bool flag2, bool flag3, long unused,
                     KGraphicSpliceStruct* splice) override;
    bool loadPictureFromPtr(const char* name, const unsigned char* bytes, long length, bool flag1, bool flag2,
                            bool flag3, long unused, KGraphicSpliceStruct* splice) override;
    bool loadPictureWithMask(const char* path, const char* maskPath, bool flag1, bool flag2, long unused,
                             KGraphicSpliceStruct* splice) override;
    bool loadPictureWithMaskFromPtr(const char* name, const unsigned char* bytes, long length,
                                    const char* maskName, const unsigned char* maskBytes, long maskLength,
                                    bool flag1, bool flag2, long unused,
                                    KGraphicSpliceStruct* splice) override;
    bool makePictureFromArray(const unsigned int* pixels, long width, long height, bool flag1, bool flag2,
                              bool flag3, KGraphicSpliceStruct* splice) override;
    void pollArray() override;
    // Copies the rectangle x, y, width, height of 32-bit pixels (pitch in pixels) to destination +
    // offset, rows destinationPitch apart. With the second flag of the last makePictureFromArray set,
    // transparent and colour-keyed pixels take an opaque neighbour's RGB (PixelPreparer).
    void preparePixels(const unsigned int* pixels, long pitch, long x, long y, long width, long height,
                       unsigned int* destination, long destinationPitch, long offset) const;
    // The same with each pixel's alpha from the second byte of the mask's pixel.
    void preparePixelsWithMask(const unsigned int* pixels, long pitch, const unsigned int* mask,
                               long maskPitch, long x, long y, long width, long height,
                               unsigned int* destination, long destinationPitch, long offset) const;
    void freePicture() override;

    bool makeRenderTarget(long width, long height, bool flag1, bool flag2, bool flag3) override;
    void clearRenderTarget() override {}
    void beginRenderToTarget() override;
    void endRenderToTarget() override;
    bool isRenderTargetLost() override;
    bool grabBackBuffer(KGraphicGrabCallback callback, bool flag, KGraphicSpliceStruct* splice) override;

    float getWidth() override { return surfaceWidth_ / scale_; }
    float getHeight() override { return surfaceHeight_ / scale_; }
    float getSurfaceWidth() override { return surfaceWidth_; }
    float getSurfaceHeight() override { return surfaceHeight_; }
    void setTextureQuality(bool high) override;
    void setAlphaMode(long mode) override;
    void setAlphaOp(eKAlphaOp source, eKAlphaOp destination) override;
    void allowTextureWrap(long mode) override;
    void setBlitColor(float r, float g, float b, float a) override;

    void plotPixel(float x, float y, float r, float g, float b, float a) override;
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
    void drawRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
    void drawArbitraryQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                           float r, float g, float b, float a) override;
    void drawArbitraryQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                           float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2,
                           float r3, float g3, float b3, float a3, float r4, float g4, float b4,
                           float a4) override;
    void blitRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX,
                  bool flipY) override;
    void blitRectFx(float x1, float y1, float x2, float y2, short destX, short destY, float angle, float zoom,
                    bool flipX, bool flipY, float offsetX, float offsetY) override;
    void blitAlphaRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX,
                       bool flipY) override;
    void blitAlphaRectFx(float x1, float y1, float x2, float y2, short destX, short destY, float angle,
                         float zoom, float blend, bool flipX, bool flipY, float offsetX,
                         float offsetY) override;
    void blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4,
                           float sy4, float dx1, float dy1, float dx2, float dy2, float dx3, float dy3,
                           float dx4, float dy4) override;
    void stretchAlphaRect(float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2, float dy2,
                          float blend, float unused1, bool flipX, bool flipY, float unused2,
                          float unused3) override;
    void blitRectF(float x1, float y1, float x2, float y2, float destX, float destY, bool flipX,
                   bool flipY) override;
    void blitRectFxF(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                     float zoom, bool flipX, bool flipY, float offsetX, float offsetY) override;
    void blitAlphaRectF(float x1, float y1, float x2, float y2, float destX, float destY, bool flipX,
                        bool flipY) override;
    void blitAlphaRectFxF(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                          float zoom, float blend, bool flipX, bool flipY, float offsetX,
                          float offsetY) override;
    void blitAlphaRectFxFScale2(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                                float zoomX, float zoomY, float blend, bool flipX, bool flipY, float offsetX,
                                float offsetY) override;
    void blitAlphaRectFxFMat(float x1, float y1, float x2, float y2, float m11, float m12, float tx,
                             float m21, float m22, float ty, float blend) override;
    void blitAlphaRectFxFMat(float x1, float y1, float x2, float y2, float m11, float m12, float tx,
                             float m21, float m22, float ty, float blend, const float* colour1,
                             const float* colour2, const float* colour3, const float* colour4) override;
    void blitAlphaQuadFxFMat(float x1, float y1, float x2, float y2, float m11, float m12, float tx,
                             float m21, float m22, float ty, float cx1, float cy1, float cx2, float cy2,
                             float cx3, float cy3, float cx4, float cy4, float blend, float blend2,
                             float blend3, float blend4) override;
    void blitTriStripMat(KVertexList* list, float m11, float m12, float tx, float m21, float m22,
                         float ty) override;
    void blitAlphaRectMaskedF(float x1, float y1, float x2, float y2, KGraphic* mask, float destX,
                              float destY, float maskX, float maskY, float angle, float zoom, float blend,
                              float unused, bool flipX, bool flipY) override;

    bool savePicture(const char* path, long format) override;
    void getPixels(unsigned int*&) override {}
    float get3dUDivider() override;
    float get3dVDivider() override;
    // Pictures are never cut across textures on this platform.
    bool isSpliced() override { return false; }

    void blitSplicedRectFx(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                           float zoom, bool flipX, bool flipY, float offsetX, float offsetY) override;
    void blitSplicedAlphaRectFx(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                                float zoom, float blend, bool flipX, bool flipY, float offsetX,
                                float offsetY) override;
    void blitSplicedRectFxF(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                            float zoom, bool flipX, bool flipY, float offsetX, float offsetY) override;
    void blitSplicedAlphaRectFxF(float x1, float y1, float x2, float y2, float destX, float destY,
                                 float angle, float zoom, float blend, bool flipX, bool flipY, float offsetX,
                                 float offsetY) override;

    // The picture's texture (not a new reference), or none.
    eng::Texture* getTexture() const { return texture_; }
    // The blend pair of the alpha mode.
    eng::BlendPair getBlendFunc() const { return blend_; }
    // The filters and wrap modes applied to the texture.
    const eng::TextureParams& getTextureParams() const { return textureParams_; }

    // ---- Class-wide drawing state ----

    static constexpr int kMaxQuadsPerFrame = 6000;
    static constexpr int kMatrixStackDepth = 50;
    static constexpr int kMaxClipChangesPerFrame = 10;
    static constexpr int kStripVerticesPerFrame = 5000;
    static constexpr int kStripIndicesPerFrame = 15000;
    static constexpr int kFirstOrderNumber = -5000;
    // Degrees to radians, as this literal (not the exact value of pi / 180).
    static constexpr float fDegToRad = 0.0174533f;

    // The renderer of the current frame (not owned); stored by the frame driver
    // before each draw, none before the first frame and after cleanup.
    static eng::Renderer* hostRenderer;
    // The window given to setup (not owned).
    static KWindowHost* hostWindow;
    static int windowWidth;
    static int windowHeight;
    static float windowWidthF;
    static float windowHeightF;
    // Quads and triangle commands taken this frame. The renderer copies every
    // command's vertices, so the frame's quads need no buffers of their own:
    // the pool is a budget of kMaxQuadsPerFrame each.
    static int firstUnusedTriangle;
    static int firstUnusedTriangleCommand;
    // Strip vertices and indices taken this frame (the strip budget).
    static int firstUnusedStripVertex;
    static int firstUnusedStripIndex;
    // Order number of the next command; kFirstOrderNumber at each frame start.
    static int globalZOrder;
    // The model-view stack; entry 0 is the base (the window's world view).
    static std::array<eng::Matrix4, kMatrixStackDepth> hostMatrixStack;
    // Index of the top: -1 until setup and after cleanup, else 0 and up.
    static int posInHostMatrixStack;
    // The frame's clip changes, each paired with the custom command that applies it.
    static std::array<KHostClip, kMaxClipChangesPerFrame> customCommandClipArray;
    static std::array<std::function<void()>, kMaxClipChangesPerFrame> customCommandArray;
    static int firstUnusedCommandClip;
    // One opaque white pixel, drawn by the untextured shapes; one reference held.
    static eng::Texture* hostWhiteTexture2d;

    // Takes the window's size, makes the matrix stack (identity; an existing
    // stack is kept after a logged check), empties the pools and the clip
    // records and makes the white texture. Keeps the window pointer.
    static void setup(KWindowHost* window);
    // Drops the matrix stack, the clip records and the white texture, and
    // forgets the window and renderer, so that a later setup starts afresh.
    static void cleanup();
    // Frame start: empty quad and strip budgets, order numbers from kFirstOrderNumber.
    static void resetHostTrianglesPools();
    // Frame start: empty clip pool, and the scissor off, so that a clip left on
    // by the last frame (its switching off dropped) does not reach this one.
    static void resetHostCommandClipPools();
    // Frame start as the frame driver makes it: later blits queue into the renderer (kept, not
    // owned), then both resets above.
    static void beginFrame(eng::Renderer& renderer);
    // Replaces the white texture (a logged check when there is one already).
    static void initWhiteTexture();

    // The top of the matrix stack. Outside the stack: a logged check and a
    // scratch identity matrix.
    static eng::Matrix4& getCurrentMatrix();
    // Pushes a copy of the top; false (logged, nothing pushed) when the stack is full.
    static bool pushHostMatrix();
    // Drops the top; the base is never dropped (logged check).
    static void popHostMatrix();

    // The next clip record and the command bound to it; false (logged, both
    // outputs untouched) when this frame's clip changes are used up.
    static bool getFreeCommandClip(KHostClip*& clip, std::function<void()>*& command);
    // Queues a custom command on the frame's renderer with the next order
    // number; nothing without a renderer. The command is copied.
    static void queueCustomCommand(const std::function<void()>& command);

    // Nothing to end: render targets are not available on this platform.
    static void buffersFlipped();

private:
    // A failed argument check: one line on the system log; the caller goes on.
    static void check(const char* function, int line);
    // Decodes one file of a picture and mask pair; `line` tells which in the check.
    static bool decodeMaskPairFile(const char* path, int line, eng::Image& out);

    // Positions (window space, origin bottom left) and texture coordinates of
    // the four vertices: top left, top right, bottom left, bottom right.
    struct Quad {
        float x[4];
        float y[4];
        float u[4];
        float v[4];
    };

    // The new texture (one reference handed over) replaces the old, whose reference is released.
    void setTexture(eng::Texture* texture);
    // A texture loaded from files: mipmaps when on, then the parameters.
    void adoptLoadedTexture();
    void applyTextureParameters();
    bool uploadArray(bool flag3, KGraphicSpliceStruct* splice);

    // The blit colour with its alpha times `blend`.
    KGraphicColour blitColour(float blend) const;
    // The source rectangle's texture coordinates on the quad's four corners.
    void setSourceRect(Quad& quad, float x1, float y1, float x2, float y2) const;
    // An upright quad with the given edges; flips exchange the edges' positions only.
    static void setEdges(Quad& quad, float left, float top, float right, float bottom, bool flipX,
                         bool flipY);
    // The source rectangle on the upright quad, alpha times `blend`, with the picture's texture.
    void queueRect(float x1, float y1, float x2, float y2, float left, float top, float right, float bottom,
                   bool flipX, bool flipY, float blend);
    // blitAlphaRectFx and its float and two-zoom forms.
    void queueTransformedRect(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                              float zoomX, float zoomY, float blend, bool flipX, bool flipY, float offsetX,
                              float offsetY, bool fromIdentity);
    // blitAlphaRectFxF with the destination truncated to whole pixels.
    void blitAtWholePixels(float x1, float y1, float x2, float y2, float destX, float destY, float angle,
                           float zoom, float blend, bool flipX, bool flipY, float offsetX, float offsetY);
    // The untextured quad in one colour per corner with the white texture.
    static void queueShape(const Quad& quad, const KGraphicColour (&colours)[4]);
    // A quad from corners in perimeter order (window pixels), the whole white texture on it.
    static Quad perimeterQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    static void setUnitSource(Quad& quad);
    // Logged checks (lines firstLine .. firstLine + 3) for components outside 0..1.
    static void checkShapeColour(const char* function, int firstLine, float r, float g, float b, float a);

    // Multiplies the top of the stack by the window matrix mapping (x, -y) to
    // window (m11 x + m12 y + tx, m21 x + m22 y + ty).
    static void multiplyAffine(float m11, float m12, float tx, float m21, float m22, float ty);
    // Takes a quad and a command from the frame's budget and queues the quad
    // with the current matrix. Nothing without a texture or renderer.
    static void submitQuad(const Quad& quad, const KGraphicColour (&colours)[4], eng::Texture* texture,
                           eng::BlendPair blend);
    // Queues one triangle command with the next order number and the current matrix.
    static void submitTriangles(eng::Texture* texture, eng::BlendPair blend, const eng::TriangleBatch& batch);
    // One command from the frame's budget; false (logged) when spent.
    static bool takeTrianglesCommand();

    eng::Texture* texture_ = nullptr;
    float surfaceWidth_ = 0;
    float surfaceHeight_ = 0;
    float blitColour_[4] = {1, 1, 1, 1};
    long alphaMode_ = 1;
    eng::BlendPair blend_ = eng::BlendPair::premultiplied();
    bool mipmaps_ = false;
    bool textureQuality_ = true;
    long wrapMode_ = 0;
    eng::TextureParams textureParams_;
    float scale_ = 1;
    // A copy of the last makePictureFromArray pixels, for pollArray.
    std::vector<uint32_t> arrayPixels_;
    long arrayWidth_ = 0;
    long arrayHeight_ = 0;
    bool fillEdges_ = false; // the second array flag
    bool colourKeyOn_ = false;
    uint32_t colourKey_ = 0;
};
