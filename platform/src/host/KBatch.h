/*
 * Declares the drawing interface that KCore::createKBatch() returns as a KBatch pointer, so
 * callers need not name the class behind it. It holds no data of its own. Its operations are pure
 * virtual, so a derived class has to define all of them before an object can be created; adding
 * one here means adding it to KBatchHost too.
 */
#pragma once

#include "KObjectListable.h"

// Forward declarations are enough because these types appear here only as pointers and references;
// code that builds or reads one needs its full header.
class KGraphic;
class KVector3;
struct KVector2;

// A batch of triangles drawn through one picture. Not available on this
// platform: every operation does nothing and answers false or none.
class KBatch : public KObjectListable {
public:
    // It is virtual through the base, so deleting a KBatch pointer also runs the derived
    // destructor.
    ~KBatch() override = default;

    virtual bool allocateBuffer(long) = 0;
    virtual bool allocateVertexBuffer(long, long) = 0;
    virtual void freeBuffer() = 0;
    virtual void beginBatch(KGraphic*) = 0;
    virtual KGraphic* getKGraphic() = 0;
    virtual void endBatch() = 0;
    virtual void drawTriangle(float, float, float, float, float, float, float, float, float, float) = 0;
    virtual void drawRect(float, float, float, float, float, float, float, float) = 0;
    virtual void blitAlphaRect(float, float, float, float, float, float, bool, bool) = 0;
    virtual void blitAlphaRectFx(float, float, float, float, float, float, float, float, float, bool, bool,
                                 float, float) = 0;
    virtual void blitAlphaRectFxScale2(float, float, float, float, float, float, float, float, float, float,
                                       bool, bool, float, float) = 0;
    virtual void blitFastRectFxF(float, float, float, float, float, float, float, float, float, float) = 0;
    virtual void blitArbitraryQuad(float, float, float, float, float, float, float, float, float, float,
                                   float, float, float, float, float, float) = 0;
    virtual void blitPerspectiveTriangle(float, float, float, float, float, float, float, float, float, float,
                                         float, float, float, float, float, float, float, float) = 0;
    // Takes 21 floats, against 18 for blitPerspectiveTriangle and 27 for
    // blitPerspectiveTriangleColor. As the parameters are unnamed and of one type, the compiler
    // catches a wrong count but not a wrong order.
    virtual void blitPerspectiveTriangleLit(float, float, float, float, float, float, float, float, float,
                                            float, float, float, float, float, float, float, float, float,
                                            float, float, float) = 0;
    virtual void blitPerspectiveTriangleColor(float, float, float, float, float, float, float, float, float,
                                              float, float, float, float, float, float, float, float, float,
                                              float, float, float, float, float, float, float, float,
                                              float) = 0;
    virtual bool lock3dBuffer() = 0;
    virtual void set3dVertex(long, const KVector3&, const KVector3&, const KVector2&) = 0;
    virtual void unlock3dBuffer() = 0;
    virtual void blit3dBuffer(long, long, KGraphic*) = 0;
    virtual bool isBufferLost() = 0;
};
