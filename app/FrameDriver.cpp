/*
 * Turns each engine draw call into one full game frame.
 */
#include "FrameDriver.h"

#include "FrameLoop.h"
#include "KGraphicHost.h"
#include "KMiscTools.h"
#include "ZGUIHooks.h"

FrameDriver::~FrameDriver() {
    kFinish();
}

void FrameDriver::draw(eng::Renderer& renderer, const eng::Matrix4& transform, uint32_t flags) {
    KMiscTools::incrementMillisecondsBySeconds(eng::FrameLoop::instance()->deltaTime());
    kUpdate();
    // Comes before kDraw, since the frame's pools are reset here.
    KGraphicHost::beginFrame(renderer);
    kDraw();
    drawContents(renderer, transform, flags);
}
