/*
 * Answers the whole batch interface without drawing or allocating. Each member passes a fixed text
 * naming itself to KCore::logMessage, which formats it into one shared static buffer, so the text
 * of one call replaces that of the call before. Functions with a result then return false or null.
 * No argument is read and nothing is stored, so the calls may come in any order and none affects a
 * later one.
 */
#include "KBatchHost.h"

#include "KCore.h"

// The text is used as a printf format. It holds no percent sign, so no further arguments are
// needed; the same goes for the other messages here, and a new one with a literal percent sign
// must double it.
KBatchHost::KBatchHost() {
    KCore::logMessage("!!!KBatchHost creator stub.");
}

// There is no buffer to release here, even when the allocate functions were called before.
KBatchHost::~KBatchHost() {
    KCore::logMessage("!!!KBatchHost destructor stub.");
}

// The window is neither kept nor dereferenced, so a null pointer makes no difference, and
// cleanup() has nothing to undo.
void KBatchHost::setup(KWindowHost*) {
    KCore::logMessage("!!!KBatchHost::setup stub.");
}

void KBatchHost::cleanup() {
    KCore::logMessage("!!!KBatchHost::cleanup stub.");
}

void KBatchHost::buffersFlipped() {
    KCore::logMessage("!!!KBatchHost::buffersFlipped stub.");
}

bool KBatchHost::allocateBuffer(long) {
    KCore::logMessage("!!!KBatchHost::allocateBuffer stub.");
    // False for any size, zero and negative ones included, since the argument is not looked at.
    return false;
}

bool KBatchHost::allocateVertexBuffer(long, long) {
    KCore::logMessage("!!!KBatchHost::allocateVertexBuffer  stub.");
    return false;
}

void KBatchHost::freeBuffer() {
    KCore::logMessage("!!!KBatchHost::freeBuffer stub.");
}

void KBatchHost::beginBatch(KGraphic*) {
    KCore::logMessage("!!!KBatchHost::beginBatch stub.");
}

KGraphic* KBatchHost::getKGraphic() {
    KCore::logMessage("!!!KBatchHost::getKGraphic stub.");
    // Null even between beginBatch() and endBatch(), because beginBatch() does not keep the
    // picture it is given. A caller has to check the result before using it.
    return nullptr;
}

void KBatchHost::endBatch() {
    KCore::logMessage("!!!KBatchHost::endBatch stub.");
}

void KBatchHost::drawTriangle(float, float, float, float, float, float, float, float, float, float) {
    KCore::logMessage("!!!KBatchHost::drawTriangle stub.");
}

void KBatchHost::drawRect(float, float, float, float, float, float, float, float) {
    KCore::logMessage("!!!KBatchHost::drawRect stub.");
}

void KBatchHost::blitAlphaRect(float, float, float, float, float, float, bool, bool) {
    KCore::logMessage("!!!KBatchHost::blitAlphaRect stub.");
}

void KBatchHost::blitAlphaRectFx(float, float, float, float, float, float, float, float, float, bool, bool,
                                 float, float) {
    KCore::logMessage("!!!KBatchHost::blitAlphaRectFx stub.");
}

void KBatchHost::blitAlphaRectFxScale2(float, float, float, float, float, float, float, float, float, float,
                                       bool, bool, float, float) {
    KCore::logMessage("!!!KBatchHost::blitAlphaRectFxScale2 stub.");
}

void KBatchHost::blitFastRectFxF(float, float, float, float, float, float, float, float, float, float) {
    KCore::logMessage("!!!KBatchHost::blitFastRectFxF stub.");
}

void KBatchHost::blitArbitraryQuad(float, float, float, float, float, float, float, float, float, float,
                                   float, float, float, float, float, float) {
    KCore::logMessage("!!!KBatchHost::blitArbitraryQuad stub.");
}

void KBatchHost::blitPerspectiveTriangle(float, float, float, float, float, float, float, float, float, float,
                                         float, float, float, float, float, float, float, float) {
    KCore::logMessage("!!!KBatchHost::blitPerspectiveTriangle stub.");
}

void KBatchHost::blitPerspectiveTriangleLit(float, float, float, float, float, float, float, float, float,
                                            float, float, float, float, float, float, float, float, float,
                                            float, float, float) {
    KCore::logMessage("!!!KBatchHost::blitPerspectiveTriangleLit stub.");
}

void KBatchHost::blitPerspectiveTriangleColor(float, float, float, float, float, float, float, float, float,
                                              float, float, float, float, float, float, float, float, float,
                                              float, float, float, float, float, float, float, float, float) {
    KCore::logMessage("!!!KBatchHost::blitPerspectiveTriangleColor stub.");
}

bool KBatchHost::lock3dBuffer() {
    KCore::logMessage("!!!KBatchHost::lock3dBuffer stub.");
    // The caller is told that the lock failed, yet set3dVertex() and unlock3dBuffer() can still be
    // called without effect on any vertex data.
    return false;
}

// The references are not read or kept, so temporaries may be passed.
void KBatchHost::set3dVertex(long, const KVector3&, const KVector3&, const KVector2&) {
    KCore::logMessage("!!!KBatchHost::set3dVertex stub.");
}

void KBatchHost::unlock3dBuffer() {
    KCore::logMessage("!!!KBatchHost::unlock3dBuffer stub.");
}

void KBatchHost::blit3dBuffer(long, long, KGraphic*) {
    KCore::logMessage("!!!KBatchHost::blit3dBuffer stub.");
}

bool KBatchHost::isBufferLost() {
    KCore::logMessage("!!!KBatchHost::isBufferLost stub.");
    // Nothing is ever allocated, so nothing can be lost; a caller that polls this is not sent into
    // rebuilding its buffers.
    return false;
}
