/*
 * Runs one game frame per draw call, timed by the Director's delta.
 */
#include "FrameDriverScene.h"

#include "Director.h"
#include "KGraphicHost.h"
#include "KMiscTools.h"
#include "ZGUIHooks.h"

FrameDriverScene::~FrameDriverScene() {
    kFinish();
}

void FrameDriverScene::draw(eng::Renderer& renderer, const eng::Matrix4& transform, uint32_t flags) {
    // The clock moves first, so kUpdate works with this frame's time.
    KMiscTools::incrementMillisecondsBySeconds(eng::Director::instance()->deltaTime());
    kUpdate();
    KGraphicHost::beginFrame(renderer);
    kDraw();
    drawContents(renderer, transform, flags);
}
