// A stand-in game until the real application callbacks land: one scene that
// leaves the frame cleared.
#include "Application.h"
#include "Director.h"
#include "Scene.h"

namespace {

class ClearScene : public eng::Scene {};

class ClearApplication : public eng::Application {
public:
    void configureGraphics(eng::GraphicsAttributes&) override {}
    bool launched() override {
        eng::Director::instance()->runWithScene(std::make_unique<ClearScene>());
        return true;
    }
    void enteredBackground() override { eng::Director::instance()->stopAnimation(); }
    void willEnterForeground() override { eng::Director::instance()->startAnimation(); }
};

} // namespace

namespace eng {

void libraryEntry() {
    Application::setCurrent(std::make_unique<ClearApplication>());
}

} // namespace eng
