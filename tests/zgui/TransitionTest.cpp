#include "Transition.h"
#include "Manager.h"
#include "Timer.h"
#include "ToolkitHarness.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <vector>

using ZGUI::Transition;
using ZGUI::Window;

namespace {

// A transition that notes its deletion.
class CountedTransition : public Transition {
public:
    explicit CountedTransition(int& deleted) : deleted_(deleted) {}
    ~CountedTransition() override { ++deleted_; }

private:
    int& deleted_;
};

Transition* make(int type, double seconds) {
    auto* t = new Transition();
    t->setType(type);
    t->setTotalTime(seconds);
    return t;
}

// A 200 x 100 window at (100, 300) on the root of a 1024 x 768 screen.
class TransitionTest : public ::testing::Test {
protected:
    TransitionTest() {
        window.setPixAlPos(100, 300);
        window.setPixSize(200, 100);
        toolkit.manager()->addWindow(&window);
    }
    ~TransitionTest() override {
        if (ZGUI::Manager::instanceExists()) {
            toolkit.manager()->removeWindow(&window);
        }
    }

    // One update of the window with the given frame time.
    void step(double seconds) {
        ZGUI::Timer::staticDeltaT = seconds;
        window.update();
    }
    // Steps until the window's transition is gone; the number of steps it took.
    int stepsUntilDone(double seconds) {
        int steps = 0;
        while (window.getTransition() && steps < 1000) {
            step(seconds);
            ++steps;
        }
        return steps;
    }

    goo_test::ToolkitHarness toolkit;
    Window window;
};

TEST_F(TransitionTest, TimingAndSense) {
    struct Case {
        int type;
        double totalTime;
        double frame;
        int steps;
        bool visibleAfter;
    };
    const Case cases[] = {
        {3, 0, 0.03, 2, true},            // 0 s plays for 0.05 s
        {4, -1, 0.03, 2, false},          // so does a negative time
        {3, std::nan(""), 0.03, 2, true}, // and no time at all
        {6, 1.0, 0.25, 4, true},          // a second of quarter-second frames
        {1, 5.0, 0.01, 1, true},          // appear: done at the first update, whatever the time
        {2, 5.0, 0.01, 1, false},         // disappear alike
        {10, 0.5, 0.125, 4, false},       // out codes hide the window when done
        {9, 0.5, 0.125, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        window.setVisible(!c.visibleAfter);
        window.setTransition(make(c.type, c.totalTime));
        EXPECT_TRUE(window.isVisible()); // given a transition, the window shows
        EXPECT_EQ(stepsUntilDone(c.frame), c.steps);
        EXPECT_EQ(window.isVisible(), c.visibleAfter);
    }
}

TEST_F(TransitionTest, TheSenseOfEachCode) {
    for (int code = 1; code <= 10; ++code) {
        Transition t;
        t.setType(code);
        bool out = code == 2 || code == 4 || code == 5 || code == 7 || code == 10;
        EXPECT_EQ(t.isOut(), out) << code;
        EXPECT_EQ(Transition::typeIsIn(code), !out) << code;
    }
    Transition combined;
    combined.setType(6);
    combined.setType2(8);
    EXPECT_TRUE(combined.typeEqual(6));
    EXPECT_TRUE(combined.typeEqual(8));
    EXPECT_FALSE(combined.typeEqual(7));
}

TEST_F(TransitionTest, SlideOutAtZeroDegreesLeavesByTheRightEdgeAcceleratingly) {
    window.setTransition(make(7, 1.0));
    std::vector<int> xs;
    for (int i = 0; i < 8; ++i) {
        step(0.125);
        xs.push_back(window.getPixPosX());
        EXPECT_EQ(window.getPixPosY(), 300);
    }
    // 924 pixels (100 to the right edge at 1024) at p squared.
    EXPECT_EQ(xs[0], 114); // 100 + 924 / 64, rounded
    EXPECT_EQ(xs[3], 331); // 100 + 924 / 4
    EXPECT_EQ(xs[7], 1024);
    for (size_t i = 1; i < xs.size(); ++i) {
        EXPECT_GT(xs[i] - xs[i - 1], i >= 2 ? xs[i - 1] - xs[i - 2] : 0) << i;
    }
    EXPECT_EQ(window.getTransition(), nullptr);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TransitionTest, SlideInAtNinetyDegreesComesDownFromAboveAndSlows) {
    Transition* t = make(8, 1.0);
    t->setAngle(90);
    window.setTransition(t);
    EXPECT_EQ(window.getPixPosY(), -2000); // off the screen until its first update
    std::vector<int> ys;
    for (int i = 0; i < 8; ++i) {
        step(0.125);
        ys.push_back(window.getPixPosY());
        EXPECT_EQ(window.getPixPosX(), 100);
    }
    // It starts 400 pixels up (its bottom at the top edge) and eases in by the square root.
    EXPECT_EQ(ys[0], 41); // 300 - 400 * (1 - sqrt(1 / 8)) = 41.4
    EXPECT_EQ(ys[7], 300);
    for (size_t i = 2; i < ys.size(); ++i) {
        EXPECT_GT(ys[i], ys[i - 1]);
        EXPECT_LT(ys[i] - ys[i - 1], ys[i - 1] - ys[i - 2]) << i;
    }
    EXPECT_TRUE(window.isVisible());
}

TEST_F(TransitionTest, SlideAlongAnAngleUsesTheNearerEdge) {
    // At 45 degrees the top edge (300 + 100 up) is nearer than the right one (924 across).
    Transition* t = make(7, 1.0);
    t->setAngle(45);
    t->setSlideFunctionType(1);
    window.setTransition(t);
    step(0.5);
    // Half of 400 / sin 45 along the angle: 200 across and 200 up.
    EXPECT_EQ(window.getPixPosX(), 300);
    EXPECT_EQ(window.getPixPosY(), 100);
}

TEST_F(TransitionTest, OpacityOutFromHalfEndsAtZeroAndHides) {
    window.setOpacitySelf(0.5);
    window.setTransition(make(10, 1.0));
    step(0.5);
    EXPECT_DOUBLE_EQ(window.getOpacity(), 0.25);
    step(0.5);
    EXPECT_EQ(window.getTransition(), nullptr);
    EXPECT_DOUBLE_EQ(window.getOpacity(), 0.0);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TransitionTest, OpacityInStartsTransparent) {
    window.setOpacitySelf(0.8);
    window.setTransition(make(9, 1.0));
    EXPECT_DOUBLE_EQ(window.getOpacity(), 0.0);
    step(0.25);
    EXPECT_DOUBLE_EQ(window.getOpacity(), 0.2);
}

TEST_F(TransitionTest, ColourFadesCoverTheParentWithTheColour) {
    struct Case {
        int type;
        int red; // over the black screen, half-way through
    };
    for (const Case& c : {Case{5, 127}, Case{6, 127}, Case{3, 0}}) {
        Transition* t = make(c.type, 1.0);
        t->setColour(1, 0, 0);
        window.setTransition(t);
        step(0.5);
        toolkit.drawFrame();
        // Far from the window itself: the overlay fills the whole parent, the root.
        const uint8_t* corner = toolkit.pixel(1000, 10);
        EXPECT_NEAR(corner[0], c.red, 1) << c.type;
        EXPECT_EQ(corner[1], 0) << c.type;
    }
    window.setTransition(nullptr);
}

TEST_F(TransitionTest, FadeToBlackThenTheNextScreenFadesInTheNextFrame) {
    Window next;
    next.setVisible(false);
    toolkit.manager()->addWindow(&next);

    Transition* out = make(5, 0.05);
    Transition* in = make(6, 0.5);
    out->setNextWindow(&next);
    out->setNextTransition(in);
    window.setTransition(out);

    int frames = 0;
    while (window.getTransition() && frames < 100) {
        toolkit.update(1.0 / 60.0);
        ++frames;
    }
    EXPECT_FALSE(window.isVisible());
    // Handed over in the frame the fade ended, applied at the start of the next.
    EXPECT_EQ(next.getTransition(), nullptr);
    toolkit.update(1.0 / 60.0);
    ASSERT_EQ(next.getTransition(), in);
    EXPECT_TRUE(next.isVisible());
    EXPECT_GT(in->getProgress(), 0.0); // its first update ran in that frame
    toolkit.manager()->removeWindow(&next);
    next.setTransition(nullptr);
}

TEST_F(TransitionTest, DeletingHandsTheFollowUpOverOrDeletesIt) {
    int deleted = 0;
    Window next;
    toolkit.manager()->addWindow(&next);

    // Both held: queued on the manager and given to the window at the next update.
    auto* first = new Transition();
    auto* follow = new CountedTransition(deleted);
    follow->setType(3); // a wait, so that it is still playing after the update
    first->setNextTransition(follow);
    first->setNextWindow(&next);
    window.setTransition(first);
    window.setTransition(nullptr); // replaced early
    EXPECT_EQ(deleted, 0);
    toolkit.update();
    EXPECT_EQ(next.getTransition(), follow);
    next.setTransition(nullptr);
    EXPECT_EQ(deleted, 1);

    // Only a next transition: deleted with its holder.
    auto* lone = new Transition();
    lone->setNextTransition(new CountedTransition(deleted));
    delete lone;
    EXPECT_EQ(deleted, 2);

    // A replaced next transition is deleted at once.
    Transition holder;
    holder.setNextTransition(new CountedTransition(deleted));
    holder.setNextTransition(nullptr);
    EXPECT_EQ(deleted, 3);
    toolkit.manager()->removeWindow(&next);
}

TEST_F(TransitionTest, QueuedTransitionsLeftAtShutdownAreDeletedWithTheirFollowUps) {
    int deleted = 0;
    Window next;
    auto* queued = new CountedTransition(deleted);
    queued->setNextTransition(new CountedTransition(deleted));
    queued->setNextWindow(&next);
    toolkit.manager()->addTransition(queued, &window);
    toolkit.manager()->addTransition(new CountedTransition(deleted), nullptr);
    ZGUI::Manager::deleteInstance(); // the harness tolerates an early shutdown
    EXPECT_EQ(deleted, 3);
}

} // namespace
