#include "Device.h"
#include "Events.h"
#include "GameApplication.h"
#include "HeadlessDirector.h"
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
    Probe(eng::Director& director, std::vector<std::string>& log)
        : MessageLogWindow(log), director_(director) {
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
        return what + "@" + std::to_string(director_.framesDrawn());
    }
    eng::Director& director_;
};

// The game started as the runner starts it, with a probe screen on top.
class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        KMiscTools::cleanup(); // the clock starts afresh with this game
        ASSERT_TRUE(application.launched());
        ASSERT_TRUE(ZGUI::Manager::instanceExists());
        probe = std::make_unique<Probe>(*director, log);
        ZGUI::Manager::instance()->addWindow(probe.get());
    }
    void TearDown() override { director.reset(); }

    void touch(void (eng::EventDispatcher::*phase)(const eng::Touch&), float x, float y) {
        eng::Touch t;
        t.x = x;
        t.y = float(kHeight) - y;
        (director->dispatcher().*phase)(t);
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
            director.frame();
        }
    }

    goo_test::HeadlessDirector director{kWidth, kHeight};
    GameApplication application;
    std::vector<std::string> log;
    std::unique_ptr<Probe> probe;
};

TEST_F(FrameLoopTest, ClockThenUpdateThenPoolsResetThenDrawThenRender) {
    for (int frame = 0; frame < 3; ++frame) {
        director.frame();
        // The clock was advanced by this frame before the update read it.
        EXPECT_NEAR(probe->clockAtUpdate, (frame + 1) * 1000.0 / 60.0, 1e-6);
        // The frame timer starts at the first update, so its first frame is the shortest.
        EXPECT_NEAR(ZGUI::Timer::staticDeltaT, frame == 0 ? 0.001 : 1.0 / 60.0, 1e-9);
        // What the draw queued went to this frame's renderer, numbered from the
        // start again: the pools were reset before the draw.
        const auto& rendered = director->renderer().lastFrame();
        ASSERT_EQ(rendered.size(), 1u);
        EXPECT_EQ(rendered[0].kind, eng::RenderCommand::Kind::Custom);
        EXPECT_EQ(rendered[0].order, float(KGraphicHost::kFirstOrderNumber));
    }
    EXPECT_EQ(take({"update", "draw"}),
              (std::vector<std::string>{"update@0", "draw@0", "update@1", "draw@1", "update@2", "draw@2"}));
}

TEST_F(FrameLoopTest, NoFramesInTheBackgroundSoTheClockStands) {
    director.frame();
    double before = KMiscTools::getMilliseconds();
    application.enteredBackground();
    director.frame();
    EXPECT_EQ(KMiscTools::getMilliseconds(), before);
    application.willEnterForeground();
    director.frame();
    EXPECT_NEAR(KMiscTools::getMilliseconds(), before + 1000.0 / 60.0, 1e-6);
}

TEST_F(FrameLoopTest, ATapInOneFrameGivesThePressThenTheRelease) {
    director.frame();
    touch(&eng::EventDispatcher::touchBegan, 100, 100);
    touch(&eng::EventDispatcher::touchEnded, 100, 100);
    frames(4);
    // The tap came before frame 1, which queues the press; the input state
    // hands out one change per frame.
    EXPECT_EQ(pointerMessages(), (std::vector<std::string>{"pressed@2", "released@3"}));
}

TEST_F(FrameLoopTest, PressesOutsideTheScreenSendNothing) {
    touch(&eng::EventDispatcher::touchBegan, 100, -80);
    frames(3);
    touch(&eng::EventDispatcher::touchEnded, 100, -80);
    frames(3);
    EXPECT_TRUE(pointerMessages().empty());
}

TEST_F(FrameLoopTest, AReleaseOutsideAfterAPressInsideIsReleasedOut) {
    touch(&eng::EventDispatcher::touchBegan, 100, 100);
    frames(3);
    touch(&eng::EventDispatcher::touchMoved, 100, -80);
    touch(&eng::EventDispatcher::touchEnded, 100, -80);
    frames(3);
    EXPECT_EQ(pointerMessages(), (std::vector<std::string>{"pressed@1", "releasedOut@4"}));
}

TEST_F(FrameLoopTest, EndingTheEngineShutsTheGameDown) {
    director.frame();
    director->end();
    EXPECT_FALSE(ZGUI::Manager::instanceExists());
}

TEST_F(FrameLoopTest, TheFrameRateKeyTogglesTheLabel) {
    ZGUI::Label* label = ZGUI::Manager::instance()->getFrameRateLabel();
    ASSERT_FALSE(label->isVisible());
    director->dispatcher().keyPressed(eng::KeyCode::F2);
    EXPECT_TRUE(label->isVisible());
    director->dispatcher().keyReleased(eng::KeyCode::F2);
    director->dispatcher().keyPressed(eng::KeyCode::F2);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(FrameLoopTest, QueuedTransitionsAreAllGivenOutAtTheNextUpdate) {
    ZGUI::Window first, second;
    first.setVisible(false);
    second.setVisible(false);
    ZGUI::Manager::instance()->addTransition(new ZGUI::Transition(), &first);
    ZGUI::Manager::instance()->addTransition(new ZGUI::Transition(), &second);
    EXPECT_EQ(first.getTransition(), nullptr);
    director.frame();
    // Both were handed over (which shows the windows); neither window is in the
    // tree, so each keeps its transition until its own update.
    EXPECT_NE(first.getTransition(), nullptr);
    EXPECT_NE(second.getTransition(), nullptr);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
}

TEST_F(FrameLoopTest, TheScreenMaySleepAgainAMinuteAfterKeepAwakeEnds) {
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    manager->setIdleTimerDisabled(true);
    EXPECT_TRUE(director->device().keepScreenOn());
    manager->setIdleTimerDisabled(false);
    frames(59 * 60);
    EXPECT_TRUE(director->device().keepScreenOn());
    frames(2 * 60);
    EXPECT_FALSE(director->device().keepScreenOn());
}

} // namespace
