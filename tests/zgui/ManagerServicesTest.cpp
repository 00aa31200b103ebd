#include "Input.h"
#include "KWindow.h"
#include "Manager.h"
#include "ToolkitHarness.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using ZGUI::Manager;

namespace {

// A screen-sized window that notes the pointer messages it gets.
class PointerProbe : public ZGUI::Window {
public:
    PointerProbe() { setPixSize(1024, 768); }
    void messageMousePressed(int x, int y, int b) override {
        log.push_back("pressed");
        Window::messageMousePressed(x, y, b);
    }
    void messageMouseDrag(int x, int y, int b, bool moved) override {
        log.push_back("drag");
        Window::messageMouseDrag(x, y, b, moved);
    }
    void messageMouseMove(int x, int y, int b, bool moved) override {
        log.push_back("move");
        Window::messageMouseMove(x, y, b, moved);
    }
    void update() override {
        ++updates;
        Window::update();
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
    int updates = 0;
};

// The class-wide values go back to their start values after each test.
class ManagerServicesTest : public ::testing::Test {
protected:
    ~ManagerServicesTest() override {
        Manager::setPhysicalDimensions(1920, 1080, 100);
        Manager::physicalDimensionsSet = false;
        Manager::setSafeAreaInsets(0, 0, 0, 0);
        Manager::setActualToRenderMult(1.0);
    }
    goo_test::ToolkitHarness toolkit;
};

TEST_F(ManagerServicesTest, PhysicalDimensions) {
    // The defaults: 1920 x 1080 at 100 pixels per inch.
    EXPECT_DOUBLE_EQ(Manager::getPhysicalAreaSquareInches(), 207.36);
    EXPECT_NEAR(Manager::getPhysicalDiameterInches(), 22.03, 0.005);
    EXPECT_DOUBLE_EQ(Manager::getAveragePhysicalDimInches(), 15.0);
    EXPECT_FALSE(Manager::physicalDimensionsSet);

    // The longer side is the width whatever the order.
    Manager::setPhysicalDimensions(1080, 1920, 400);
    EXPECT_EQ(Manager::physicalWidthPixels, 1920);
    EXPECT_EQ(Manager::physicalHeightPixels, 1080);
    EXPECT_EQ(Manager::getPixelsPerInch(), 400);
    EXPECT_DOUBLE_EQ(Manager::getPhysicalWidthInches(), 4.8);
    EXPECT_DOUBLE_EQ(Manager::getPhysicalHeightInches(), 2.7);
    EXPECT_DOUBLE_EQ(Manager::getPhysicalAreaSquareInches(), 4.8 * 2.7);
    EXPECT_TRUE(Manager::physicalDimensionsSet);
}

TEST_F(ManagerServicesTest, HudMarginsLieBeyondTheRenderInsets) {
    struct Case {
        int inset;
        double renderFactor;
        int side, end;
    };
    const Case cases[] = {
        {0, 1.0, 30, 10},   {44, 1.0, 74, 54}, {22, 2.0, 74, 54}, // render pixels: the inset times the factor
        {7, 0.5, 34, 14},                                         // 3.5 rounds up
        {-50, 1.0, 30, 10},                                       // never inside the bare margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inset);
        Manager::setSafeAreaInsets(c.inset, c.inset, c.inset, c.inset);
        Manager::setActualToRenderMult(c.renderFactor);
        EXPECT_EQ(Manager::getInGameSafeLeft(), c.side);
        EXPECT_EQ(Manager::getInGameSafeRight(), c.side);
        EXPECT_EQ(Manager::getInGameSafeTop(), c.end);
        EXPECT_EQ(Manager::getInGameSafeBottom(), c.end);
    }
    Manager::setSafeAreaInsets(1, 2, 3, 4);
    Manager::setActualToRenderMult(2.0);
    EXPECT_EQ(Manager::getSafeAreaInsetLeftRender(), 2);
    EXPECT_EQ(Manager::getSafeAreaInsetTopRender(), 4);
    EXPECT_EQ(Manager::getSafeAreaInsetRightRender(), 6);
    EXPECT_EQ(Manager::getSafeAreaInsetBottomRender(), 8);
}

TEST_F(ManagerServicesTest, ScreenToSpriteTruncatesTowardZeroFirst) {
    // A world twice the screen's width, so rounding and truncation differ.
    toolkit.root()->setSpriteRight(2048);
    EXPECT_DOUBLE_EQ(toolkit.manager()->screenToSpriteX(12.9), 24.0);
    EXPECT_DOUBLE_EQ(toolkit.manager()->screenToSpriteX(-0.5), 0.0);
    EXPECT_DOUBLE_EQ(toolkit.manager()->screenToSpriteY(-7.9), -7.0);
}

TEST_F(ManagerServicesTest, DragsOnlyWhileTheRootHoldsThePress) {
    PointerProbe probe;
    toolkit.manager()->addWindow(&probe);
    ZGUI::Input* input = ZGUI::Input::instance();

    // Held down outside the screen: no press, so neither drags nor moves.
    // (The input state shows a queued change from the next frame on.)
    input->messageLeftMouseDown(100, -40);
    toolkit.update();
    probe.take();
    for (int i = 0; i < 3; ++i) {
        toolkit.update();
    }
    input->messageMouseMove(100, 100);
    toolkit.update();
    toolkit.update();
    EXPECT_TRUE(probe.take().empty());
    input->messageLeftMouseUp(100, 100);
    toolkit.update();
    toolkit.update();
    probe.take(); // moves with the button up

    // Pressed inside: a drag in every held frame, the press's own included.
    input->messageLeftMouseDown(200, 200);
    toolkit.update();
    probe.take();
    toolkit.update();
    toolkit.update();
    EXPECT_EQ(probe.take(), (std::vector<std::string>{"pressed", "drag", "drag"}));
    EXPECT_EQ(toolkit.manager()->getMouseDeltaX(), 0);
    toolkit.manager()->removeWindow(&probe);
}

TEST_F(ManagerServicesTest, TheBackgroundFillLastsOneFrame) {
    toolkit.update();
    toolkit.manager()->setFillBack(0, 0, 1);
    toolkit.drawFrame();
    EXPECT_EQ(toolkit.pixel(500, 400)[2], 255);
    toolkit.update();
    toolkit.drawFrame();
    EXPECT_EQ(toolkit.pixel(500, 400)[2], 0);
}

TEST_F(ManagerServicesTest, RunLoopsUntilThePlatformWindowQuits) {
    PointerProbe probe;
    probe.setName("gamewindow");
    toolkit.manager()->addWindow(&probe);
    toolkit.manager()->getWindow()->setQuit(true);
    toolkit.manager()->run();
    EXPECT_EQ(probe.updates, 1); // one frame, then the quit is seen
    // Not a play screen, so none is registered.
    EXPECT_EQ(toolkit.manager()->getGameWindow(), nullptr);
    toolkit.manager()->removeWindow(&probe);
}

TEST_F(ManagerServicesTest, SetWindowedSwitchesOnlyOnAChange) {
    Manager* manager = toolkit.manager();
    bool start = manager->getWindowed();
    manager->setWindowed(start);
    EXPECT_EQ(manager->getWindowed(), start);
    manager->setWindowed(!start);
    EXPECT_EQ(manager->getWindowed(), !start);
    EXPECT_DOUBLE_EQ(manager->pixToVirtX(512), 0.5);
    EXPECT_DOUBLE_EQ(manager->pixToVirtY(192), 0.25);
}

} // namespace
