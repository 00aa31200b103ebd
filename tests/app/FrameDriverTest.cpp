#include "Device.h"
#include "Events.h"
#include "GameApplication.h"
#include "HeadlessFrameLoop.h"
#include "KGraphicHost.h"
#include "KMiscTools.h"
#include "Label.h"
#include "Manager.h"
#include "MessageLogWindow.h"
#include "Timer.h"
#include "Transition.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A screen-sized window that logs, with the frame number, what reaches it.
class Probe : public goo_test::MessageLogWindow {
public:
    Probe(eng::FrameLoop& frameLoop, std::vector<std::string>& log)
        : MessageLogWindow(log), frameLoop_(frameLoop) {
        setPixSize(kWidth, kHeight);
    }
    void update() override {
        clockAtUpdate = KMiscTools::getMilliseconds();
        MessageLogWindow::update();
    }
    void draw() override {
        note("draw");
        KGraphicHost::queueCustomCommand([] {});
        Window::draw();
    }
    double clockAtUpdate = -1;

private:
    std::string line(const std::string& what) override {
        return what + "@" + std::to_string(frameLoop_.framesDrawn());
    }
    eng::FrameLoop& frameLoop_;
};

// The game started as the runner starts it, with a probe screen on top as the only one shown.
class FrameDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        KMiscTools::cleanup(); // the clock starts afresh with this game
        ASSERT_TRUE(application.launched());
        ASSERT_TRUE(ZGUI::Manager::instanceExists());
        for (ZGUI::Window* screen : ZGUI::Manager::instance()->getRoot()->getChildren()) {
            screen->setVisible(false);
        }
        probe = std::make_unique<Probe>(*frameLoop, log);
        ZGUI::Manager::instance()->addWindow(probe.get());
    }
    void TearDown() override { frameLoop.reset(); }

    void touch(void (eng::InputHub::*phase)(const eng::Touch&), float x, float y) {
        eng::Touch t;
        t.x = x;
        t.y = float(kHeight) - y;
        (frameLoop->input().*phase)(t);
    }
    // The log lines of the given messages; the log is emptied.
    std::vector<std::string> take(std::initializer_list<const char*> messages) {
        std::vector<std::string> out;
        for (const std::string& line : log) {
            const std::string what = line.substr(0, line.find('@'));
            if (std::find(messages.begin(), messages.end(), what) != messages.end()) {
                out.push_back(line);
            }
        }
        log.clear();
        return out;
    }
    // The press and its release, as the frame loop hands them out.
    std::vector<std::string> pointerMessages() { return take({"pressed", "released", "releasedOut"}); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frameLoop.frame();
        }
    }

    goo_test::HeadlessFrameLoop frameLoop{kWidth, kHeight};
    GameApplication application;
    std::vector<std::string> log;
    std::unique_ptr<Probe> probe;
};

TEST_F(FrameDriverTest, ClockThenUpdateThenPoolsResetThenDrawThenRender) {
    for (int frame = 0; frame < 3; ++frame) {
        frameLoop.frame();
        // The clock was advanced by this frame before the update read it.
        EXPECT_NEAR(probe->clockAtUpdate, (frame + 1) * 1000.0 / 60.0, 1e-6);
        // The frame timer starts at the first update, so its first frame is the shortest.
        EXPECT_NEAR(ZGUI::Timer::staticDeltaT, frame == 0 ? 0.001 : 1.0 / 60.0, 1e-9);
        // What the draw queued went to this frame's renderer, numbered from the
        // start again: the pools were reset before the draw.
        const auto& rendered = frameLoop->renderer().lastFrame();
        ASSERT_EQ(rendered.size(), 1u);
        EXPECT_EQ(rendered[0].kind, eng::RenderCommand::Kind::Custom);
        EXPECT_EQ(rendered[0].order, float(KGraphicHost::kFirstOrderNumber));
    }
    EXPECT_EQ(take({"update", "draw"}),
              (std::vector<std::string>{"update@0", "draw@0", "update@1", "draw@1", "update@2", "draw@2"}));
}

TEST_F(FrameDriverTest, NoFramesInTheBackgroundSoTheClockStands) {
    frameLoop.frame();
    double before = KMiscTools::getMilliseconds();
    application.enteredBackground();
    frameLoop.frame();
    EXPECT_EQ(KMiscTools::getMilliseconds(), before);
    application.willEnterForeground();
    frameLoop.frame();
    EXPECT_NEAR(KMiscTools::getMilliseconds(), before + 1000.0 / 60.0, 1e-6);
}

TEST_F(FrameDriverTest, ATapInOneFrameGivesThePressThenTheRelease) {
    frameLoop.frame();
    touch(&eng::InputHub::touchBegan, 100, 100);
    touch(&eng::InputHub::touchEnded, 100, 100);
    frames(4);
    // The tap came before frame 1, which queues the press; the input state
    // hands out one change per frame.
    EXPECT_EQ(pointerMessages(), (std::vector<std::string>{"pressed@2", "released@3"}));
}

TEST_F(FrameDriverTest, PressesOutsideTheScreenSendNothing) {
    touch(&eng::InputHub::touchBegan, 100, -80);
    frames(3);
    touch(&eng::InputHub::touchEnded, 100, -80);
    frames(3);
    EXPECT_TRUE(pointerMessages().empty());
}

TEST_F(FrameDriverTest, AReleaseOutsideAfterAPressInsideIsReleasedOut) {
    touch(&eng::InputHub::touchBegan, 100, 100);
    frames(3);
    touch(&eng::InputHub::touchMoved, 100, -80);
    touch(&eng::InputHub::touchEnded, 100, -80);
    frames(3);
    EXPECT_EQ(pointerMessages(), (std::vector<std::string>{"pressed@1", "releasedOut@4"}));
}

TEST_F(FrameDriverTest, EndingTheEngineShutsTheGameDown) {
    frameLoop.frame();
    frameLoop->end();
    EXPECT_FALSE(ZGUI::Manager::instanceExists());
}

TEST_F(FrameDriverTest, TheFrameRateKeyTogglesTheLabel) {
    ZGUI::Label* label = ZGUI::Manager::instance()->getFrameRateLabel();
    ASSERT_FALSE(label->isVisible());
    frameLoop->input().keyPressed(eng::KeyCode::F2);
    EXPECT_TRUE(label->isVisible());
    frameLoop->input().keyReleased(eng::KeyCode::F2);
    frameLoop->input().keyPressed(eng::KeyCode::F2);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(FrameDriverTest, QueuedTransitionsAreAllGivenOutAtTheNextUpdate) {
    ZGUI::Window first, second;
    first.setVisible(false);
    second.setVisible(false);
    ZGUI::Manager::instance()->addTransition(new ZGUI::Transition(), &first);
    ZGUI::Manager::instance()->addTransition(new ZGUI::Transition(), &second);
    EXPECT_EQ(first.getTransition(), nullptr);
    frameLoop.frame();
    // Both were handed over (which shows the windows); neither window is in the
    // tree, so each keeps its transition until its own update.
    EXPECT_NE(first.getTransition(), nullptr);
    EXPECT_NE(second.getTransition(), nullptr);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
}

TEST_F(FrameDriverTest, TheScreenMaySleepAgainAMinuteAfterKeepAwakeEnds) {
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    manager->setIdleTimerDisabled(true);
    EXPECT_TRUE(frameLoop->device().keepScreenOn());
    manager->setIdleTimerDisabled(false);
    frames(59 * 60);
    EXPECT_TRUE(frameLoop->device().keepScreenOn());
    frames(2 * 60);
    EXPECT_FALSE(frameLoop->device().keepScreenOn());
}

} // namespace
