// The class-wide drawing state of KGraphicHost: window size, the frame's
// budgets and order numbers, the matrix stack, clip commands, white texture.
#include "KGraphicHost.h"

#include "FrameLoop.h"
#include "KGraphicColour.h"
#include "KWindowHost.h"
#include "Viewport.h"

// Points at the caller's renderer from beginFrame until cleanup; it is borrowed, not owned. While
// it is null, quads and custom commands are dropped.
eng::Renderer* KGraphicHost::hostRenderer = nullptr;
KWindowHost* KGraphicHost::hostWindow = nullptr;
int KGraphicHost::windowWidth = 0;
int KGraphicHost::windowHeight = 0;
float KGraphicHost::windowWidthF = 0;
float KGraphicHost::windowHeightF = 0;
int KGraphicHost::firstUnusedTriangle = 0;
int KGraphicHost::firstUnusedTriangleCommand = 0;
int KGraphicHost::firstUnusedStripVertex = 0;
int KGraphicHost::firstUnusedStripIndex = 0;
// One counter numbers both triangle batches and custom commands, so a clip change keeps its place
// between the quads queued before and after it.
int KGraphicHost::globalZOrder = KGraphicHost::kFirstOrderNumber;
std::array<eng::Matrix4, KGraphicHost::kMatrixStackDepth> KGraphicHost::hostMatrixStack;
// -1 means that no stack is built; otherwise this is the index of the top matrix, so 0 is the
// bottom level.
int KGraphicHost::posInHostMatrixStack = -1;
std::array<KHostClip, KGraphicHost::kMaxClipChangesPerFrame> KGraphicHost::customCommandClipArray;
int KGraphicHost::firstUnusedCommandClip = 0;
eng::Texture* KGraphicHost::hostWhiteTexture2d = nullptr;

namespace {

// Each command applies the clip record of the same index.
std::array<std::function<void()>, KGraphicHost::kMaxClipChangesPerFrame> bindClipCommands() {
    std::array<std::function<void()>, KGraphicHost::kMaxClipChangesPerFrame> commands;
    for (size_t i = 0; i < commands.size(); ++i) {
        // The address stays valid because the array is static and its records are overwritten in
        // place, so one binding serves every frame.
        const KHostClip* clip = &KGraphicHost::customCommandClipArray[i];
        commands[i] = [clip] { clip->doAction(); };
    }
    return commands;
}

} // namespace

std::array<std::function<void()>, KGraphicHost::kMaxClipChangesPerFrame> KGraphicHost::customCommandArray =
    bindClipCommands();

void KGraphicHost::setup(KWindowHost* window) {
    hostWindow = window;
    windowWidth = window ? int(window->getWindowWidth()) : 0;
    windowHeight = window ? int(window->getWindowHeight()) : 0;
    windowWidthF = float(windowWidth);
    windowHeightF = float(windowHeight);
    // Only the -1 state builds the stack. A second setup without cleanup keeps the present
    // matrices and position.
    if (posInHostMatrixStack == -1) {
        hostMatrixStack.fill(eng::Matrix4::identity());
        posInHostMatrixStack = 0;
    } else {
        check("setup", 2347);
    }
    resetHostTrianglesPools();
    customCommandClipArray.fill(KHostClip());
    firstUnusedCommandClip = 0;
    initWhiteTexture();
}

void KGraphicHost::cleanup() {
    // Back to "no stack", so that the next window's setup builds a fresh one.
    posInHostMatrixStack = -1;
    firstUnusedCommandClip = 0;
    if (hostWhiteTexture2d) {
        hostWhiteTexture2d->release();
        hostWhiteTexture2d = nullptr;
    }
    hostWindow = nullptr;
    hostRenderer = nullptr;
}

void KGraphicHost::resetHostTrianglesPools() {
    firstUnusedTriangle = 0;
    firstUnusedTriangleCommand = 0;
    firstUnusedStripVertex = 0;
    firstUnusedStripIndex = 0;
    globalZOrder = kFirstOrderNumber;
}

// Belongs between frames: queued commands read their clip records when the renderer runs them, so
// reusing records earlier would change clips still waiting. The scissor goes off so that a clip
// left on by one frame does not cut the next.
void KGraphicHost::resetHostCommandClipPools() {
    firstUnusedCommandClip = 0;
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    if (eng::Viewport* viewport = frameLoop ? frameLoop->viewport() : nullptr) {
        viewport->setScissorEnabled(false);
    }
}

void KGraphicHost::beginFrame(eng::Renderer& renderer) {
    hostRenderer = &renderer;
    resetHostTrianglesPools();
    resetHostCommandClipPools();
}

void KGraphicHost::initWhiteTexture() {
    if (hostWhiteTexture2d) {
        check("initWhiteTexture", 2409);
        hostWhiteTexture2d->release();
    }
    hostWhiteTexture2d = new eng::Texture(1, 1, {255, 255, 255, 255});
}

eng::Matrix4& KGraphicHost::getCurrentMatrix() {
    if (posInHostMatrixStack < 0 || posInHostMatrixStack >= kMatrixStackDepth) {
        check("getCurrentMatrix", 3224);
        // Reset on each call, so whatever a caller writes through this reference is lost.
        static eng::Matrix4 scratch;
        scratch = eng::Matrix4::identity();
        return scratch;
    }
    return hostMatrixStack[size_t(posInHostMatrixStack)];
}

// Copies the top, so later changes build on it and a pop brings the old one back. After false
// nothing was pushed, and a matching pop would remove an outer level instead.
bool KGraphicHost::pushHostMatrix() {
    if (posInHostMatrixStack < 0 || posInHostMatrixStack >= kMatrixStackDepth - 1) {
        check("pushHostMatrix", 3211);
        return false;
    }
    hostMatrixStack[size_t(posInHostMatrixStack + 1)] = hostMatrixStack[size_t(posInHostMatrixStack)];
    ++posInHostMatrixStack;
    return true;
}

void KGraphicHost::popHostMatrix() {
    if (posInHostMatrixStack <= 0) {
        check("popHostMatrix", 3218);
        return;
    }
    --posInHostMatrixStack;
}

// On success the caller fills the record and queues the command of the same index. The record may
// still hold values from an earlier frame, so set each field that matters. On false both outputs
// are untouched.
bool KGraphicHost::getFreeCommandClip(KHostClip*& clip, std::function<void()>*& command) {
    if (firstUnusedCommandClip >= kMaxClipChangesPerFrame) {
        check("getFreeCommandClip", 3405);
        return false;
    }
    clip = &customCommandClipArray[size_t(firstUnusedCommandClip)];
    command = &customCommandArray[size_t(firstUnusedCommandClip)];
    ++firstUnusedCommandClip;
    return true;
}

void KGraphicHost::queueCustomCommand(const std::function<void()>& command) {
    if (hostRenderer) {
        hostRenderer->addCustom(float(globalZOrder++), command);
    }
}

bool KGraphicHost::takeTrianglesCommand() {
    if (firstUnusedTriangleCommand >= kMaxQuadsPerFrame) {
        check("getFreeTrianglesCommand", 3365);
        return false;
    }
    ++firstUnusedTriangleCommand;
    return true;
}

void KGraphicHost::submitTriangles(eng::Texture* texture, eng::BlendPair blend,
                                   const eng::TriangleBatch& batch) {
    hostRenderer->addTriangles(float(globalZOrder++), texture, blend, batch, getCurrentMatrix());
}

void KGraphicHost::submitQuad(const Quad& quad, const KGraphicColour (&colours)[4], eng::Texture* texture,
                              eng::BlendPair blend) {
    if (!texture || !hostRenderer) {
        return;
    }
    // The quad is taken before the command and stays taken when no command is left.
    bool quadTaken = firstUnusedTriangle < kMaxQuadsPerFrame;
    if (quadTaken) {
        ++firstUnusedTriangle;
    } else {
        check("getFreeTriangles", 3354);
    }
    // takeTrianglesCommand stands first so that it counts even when no quad was taken; swapped,
    // the short circuit would skip it.
    if (!takeTrianglesCommand() || !quadTaken) {
        return;
    }
    // Triangles 0-1-2 and 1-3-2 share the edge 1-2, so the corners run in a Z and not round the
    // outline: corner 3 lies opposite corner 0.
    static const uint16_t kQuadIndices[6] = {0, 1, 2, 1, 3, 2};
    eng::Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const KGraphicColour& c = colours[i];
        vertices[i] = eng::Vertex{quad.x[i], quad.y[i], 0, c.r, c.g, c.b, c.a, quad.u[i], quad.v[i]};
    }
    submitTriangles(texture, blend, {vertices, 4, kQuadIndices, 6});
}

void KGraphicHost::multiplyAffine(float m11, float m12, float tx, float m21, float m22, float ty) {
    // Rows (m11, -m12, 0, tx) and (-m21, m22, 0, H - ty): local points are
    // (x, -y), window y is flipped. Column-major storage.
    eng::Matrix4 affine = eng::Matrix4::identity();
    affine.m[0] = m11;
    affine.m[1] = -m21;
    affine.m[4] = -m12;
    affine.m[5] = m22;
    affine.m[12] = tx;
    // With a window height of 480, ty 100 gives 380 here. Under unit scale and an identity top,
    // the local point (10, -20) lands at y 360, which is 120 below the window's top.
    affine.m[13] = windowHeightF - ty;
    eng::Matrix4& top = getCurrentMatrix();
    // Multiplying on the right applies the new transform to points before those already stacked.
    // The top changes in place, so push first to get the old one back.
    top = top * affine;
}
