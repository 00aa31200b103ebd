/*
 * Gives KCore::createKBatch() a concrete class to create when renderer 0 is in use. It overrides
 * all the pure virtual operations of KBatch and adds no data members, so objects differ only in
 * their address. Callers work through the KBatch pointer, while the three static functions belong
 * to the class and need no object.
 */
#pragma once

#include "KBatch.h"

// Only a pointer to the window is passed, so this header does not pull in the window class.
class KWindowHost;

// The batch of this platform: each operation only reports itself on the silent log.
class KBatchHost : public KBatch {
public:
    // Creating a batch needs no earlier setup() call, because the constructor depends on no
    // class-wide state of the batch.
    KBatchHost();
    ~KBatchHost() override;
    // Copying is ruled out at compile time, so a batch is handed around by pointer and has one
    // identity.
    KBatchHost(const KBatchHost&) = delete;
    KBatchHost& operator=(const KBatchHost&) = delete;

    static void setup(KWindowHost* window);
    static void cleanup();
    static void buffersFlipped();

    // The override marks make the compiler compare each parameter list with KBatch. With lists of
    // up to 27 floats, one float too many or too few stops the build instead of declaring a
    // separate function.
    bool allocateBuffer(long) override;
    bool allocateVertexBuffer(long, long) override;
    void freeBuffer() override;
    void beginBatch(KGraphic*) override;
    KGraphic* getKGraphic() override;
    void endBatch() override;
    void drawTriangle(float, float, float, float, float, float, float, float, float, float) override;
    void drawRect(float, float, float, float, float, float, float, float) override;
    void blitAlphaRect(float, float, float, float, float, float, bool, bool) override;
    void blitAlphaRectFx(float, float, float, float, float, float, float, float, float, bool, bool, float,
                         float) override;
    void blitAlphaRectFxScale2(float, float, float, float, float, float, float, float, float, float, bool,
                               bool, float, float) override;
    void blitFastRectFxF(float, float, float, float, float, float, float, float, float, float) override;
    void blitArbitraryQuad(float, float, float, float, float, float, float, float, float, float, float, float,
                           float, float, float, float) override;
    void blitPerspectiveTriangle(float, float, float, float, float, float, float, float, float, float, float,
                                 float, float, float, float, float, float, float) override;
    void blitPerspectiveTriangleLit(float, float, float, float, float, float, float, float, float, float,
                                    float, float, float, float, float, float, float, float, float, float,
                                    float) override;
    void blitPerspectiveTriangleColor(float, float, float, float, float, float, float, float, float, float,
                                      float, float, float, float, float, float, float, float, float, float,
                                      float, float, float, float, float, float, float) override;
    bool lock3dBuffer() override;
    void set3dVertex(long, const KVector3&, const KVector3&, const KVector2&) override;
    void unlock3dBuffer() override;
    void blit3dBuffer(long, long, KGraphic*) override;
    bool isBufferLost() override;
};
