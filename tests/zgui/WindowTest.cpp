/*
 * Checks how a tree of windows routes pointer messages, orders and updates its children, aligns
 * them and runs their transitions. The fixture fills a parent with probes that write what reaches
 * them into one shared log. takeLog hands over the entries and empties the log, so a later
 * comparison starts from nothing. Calls to update stand in for frames, and work that a window puts
 * off takes effect there.
 */
#include "Window.h"
#include "Manager.h"
#include "MessageLogWindow.h"
#include "Transition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZGUI::Window;

namespace {

// A named window at a place in its parent that logs its pointer messages.
class Probe : public goo_test::MessageLogWindow {
public:
    Probe(std::vector<std::string>& log, const std::string& name, int x, int y, int w, int h)
        : MessageLogWindow(log) {
        setName(name);
        setPixAlPos(x, y);
        setPixSize(w, h);
        // Settles the position now, since several tests send a press without an update before it.
        calcAlignCoord();
    }
    // Installs a follow-up from inside the callback, once. The flag is cleared first; left set,
    // the end of the follow-up would install yet another transition.
    void transitionFinished(bool) override {
        if (chainOnFinish) {
            chainOnFinish = false;
            setTransition(new ZGUI::Transition());
        }
    }
    bool chainOnFinish = false;
};

// A 200 x 200 parent; children are added back to front.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        parent.setPixSize(200, 200);
        parent.setParentPixSize(200, 200);
    }
    // The vector owns the probe and the parent gets a plain pointer. Holding it by unique_ptr
    // keeps its address when the vector grows, so pointers returned earlier stay valid.
    Probe* add(const std::string& name, int x, int y, int w, int h) {
        probes.push_back(std::make_unique<Probe>(log, name, x, y, w, h));
        parent.addWindow(probes.back().get());
        return probes.back().get();
    }
    std::vector<std::string> takeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    // Declared first and so destroyed last, because the probes are built on a reference to it.
    std::vector<std::string> log;
    Window parent;
    std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(WindowTest, FrontChildTakesThePressAndTheBackOneIsDeactivated) {
    Probe* back = add("back", 0, 0, 100, 100);
    Probe* front = add("front", 50, 50, 100, 100);
    back->setActive(true);
    // The point lies in both children, back covering 0 to 100 and front 50 to 150, yet one press
    // is logged.
    parent.messageMousePressed(60, 60, 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"front pressed"}));
    EXPECT_TRUE(front->isActive());
    EXPECT_FALSE(back->isActive());
    EXPECT_TRUE(front->isMouseDownIn());
    EXPECT_FALSE(back->isMouseDownIn());
}

TEST_F(WindowTest, DragOffAndReleaseElsewhere) {
    Probe* pressed = add("pressed", 0, 0, 50, 50);
    add("other", 100, 100, 50, 50);
    parent.messageMousePressed(10, 10, 1);
    // Already outside the 50 x 50 child, which still gets the drag because the press began in it.
    parent.messageMouseDrag(60, 60, 1, true);
    parent.messageMouseDrag(110, 110, 1, true);
    parent.messageMouseReleased(110, 110, 1);
    // On the release the window under the pointer gets its drop before the pressed one hears that
    // the button went up elsewhere.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"pressed pressed", "pressed drag", "pressed drag",
                                                   "other enter", "other drop", "pressed releasedOut"}));
    EXPECT_FALSE(pressed->isMouseDownIn());
}

TEST_F(WindowTest, ReleaseOverTwoPressedChildren) {
    Probe* back = add("back", 0, 0, 100, 100);
    Probe* front = add("front", 50, 50, 100, 100);
    // Both are pressed directly, as a press sent through the parent would reach the front one
    // alone.
    back->messageMousePressed(10, 10, 1);
    front->messageMousePressed(60, 60, 1);
    takeLog();
    // The pointer is over both, but being covered counts as outside: back gets releasedOut even
    // though (60, 60) lies within it.
    parent.messageMouseReleased(60, 60, 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"front released", "back releasedOut"}));
}

TEST_F(WindowTest, NoPressDuringATransition) {
    Probe* moving = add("moving", 0, 0, 100, 100);
    Probe* inner = new Probe(log, "inner", 0, 0, 100, 100);
    std::unique_ptr<Probe> own(inner);
    moving->addWindow(inner);
    moving->setTransition(new ZGUI::Transition());
    // Two presses leave one entry: the parent holds its press back from a child in transition,
    // while the direct one is logged by moving but not passed on to inner.
    parent.messageMousePressed(10, 10, 1);
    moving->messageMousePressed(10, 10, 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"moving pressed"}));
    EXPECT_FALSE(inner->isMouseDownIn());

    // The window still updates: its transition ends in this update.
    moving->update();
    EXPECT_EQ(moving->getTransition(), nullptr);
    EXPECT_TRUE(moving->isVisible());
}

TEST_F(WindowTest, AlwaysActiveStaysActiveButItsChildrenDoNot) {
    Probe* steady = add("steady", 0, 0, 50, 50);
    Probe* child = new Probe(log, "child", 0, 0, 10, 10);
    std::unique_ptr<Probe> own(child);
    steady->addWindow(child);
    steady->setAlwaysActive(true);
    child->setActive(true);
    add("pressedOne", 100, 100, 50, 50);
    // Takes the active state away from the other branch of the tree. The flag on steady covers
    // that window alone, so its child loses the state.
    parent.messageMousePressed(110, 110, 1);
    EXPECT_TRUE(steady->isActive());
    EXPECT_FALSE(child->isActive());
}

TEST_F(WindowTest, CentredAlignmentRoundsToEvenOnHalfScaleDevices) {
    struct Case {
        int parentWidth, width;
        bool halfScale;
        int expected;
    } cases[] = {{101, 50, false, 26}, {101, 50, true, 26}, {101, 51, false, 25}, {101, 51, true, 24}};
    // Width 50 leaves (101 - 50) / 2 = 25.5, rounded to 26, which is even already. Width 51 leaves
    // exactly 25, which drops to 24 on a half-scale device.
    for (const Case& c : cases) {
        ZGUI::Manager::is0_5DeviceByWindowSize = c.halfScale;
        Window w;
        w.setParentPixSize(c.parentWidth, 100);
        w.setPixWidth(c.width);
        w.setAlign(Window::ALIGN_CENTER, Window::ALIGN_TOP);
        w.calcAlignCoord();
        EXPECT_EQ(w.getPixPosX(), c.expected) << c.width << " " << c.halfScale;
    }
    // The flag is static and outlives the test, so it is put back for whichever test runs next.
    ZGUI::Manager::is0_5DeviceByWindowSize = false;
}

TEST_F(WindowTest, AlwaysOnTopStaysInFront) {
    Probe* top = add("top", 0, 0, 10, 10);
    top->setAlwaysOnTop(true);
    parent.moveChildToTop(top);
    Probe* later = add("later", 0, 0, 10, 10);
    Probe* first = probes[0].get();
    ASSERT_EQ(first, top);
    parent.moveChildToTop(later);
    EXPECT_EQ(parent.getChildren(), (std::list<Window*>{top, later}));
    Probe* normal = add("normal", 0, 0, 10, 10);
    // Passes normal but stops behind top. The list runs from front to back, so top stays at its
    // head.
    parent.moveChildToTop(later);
    EXPECT_EQ(parent.getChildren(), (std::list<Window*>{top, later, normal}));
}

TEST_F(WindowTest, BringToFrontWaitsForTheEndOfTheUpdate) {
    Probe* back = add("back", 0, 0, 10, 10);
    Probe* front = add("front", 0, 0, 10, 10);
    // Only notes the request. The order changes after the children have updated, so the list is
    // not rearranged while it is being walked.
    parent.moveChildToTopMes("back");
    EXPECT_EQ(parent.getChildren().front(), front);
    parent.update();
    // Children update bottom first, in the order they had when the frame began.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"back update", "front update"}));
    EXPECT_EQ(parent.getChildren().front(), back);
}

TEST_F(WindowTest, ARemovedWindowIsNotBroughtBack) {
    Probe* gone = add("gone", 0, 0, 10, 10);
    // The request is still pending when the window is removed. Removal has to cancel it, or the
    // update would put a window without a parent back into the list; the direct call below must
    // not add it either.
    parent.moveChildToTopMes(gone);
    parent.removeWindow(gone);
    parent.moveChildToTop(gone);
    parent.update();
    EXPECT_TRUE(parent.getChildren().empty());
    EXPECT_EQ(gone->getParent(), nullptr);
}

TEST_F(WindowTest, ATransitionInstalledWhenOneFinishesIsKept) {
    Probe* w = add("w", 0, 0, 10, 10);
    w->chainOnFinish = true;
    w->setTransition(new ZGUI::Transition());
    // The first transition ends here and the callback installs the second. Clearing the pointer
    // after the callback would lose the new one.
    w->update();
    EXPECT_NE(w->getTransition(), nullptr);
    w->update();
    EXPECT_EQ(w->getTransition(), nullptr);
}

TEST_F(WindowTest, GetChildFindsTheFrontMostOfAName) {
    add("twin", 0, 0, 10, 10);
    // Added later and therefore in front, so this is the twin that the lookup by name finds.
    Probe* front = add("twin", 0, 0, 10, 10);
    EXPECT_EQ(parent.getChild("twin"), front);
    EXPECT_EQ(parent.getChild("none"), nullptr);
    EXPECT_FALSE(parent.setChildVisible("none", false));
    EXPECT_TRUE(parent.setChildVisible("twin", false));
    EXPECT_FALSE(front->isVisible());
}

TEST_F(WindowTest, HitTestsByKind) {
    Window w;
    w.setPixSize(20, 20);
    // The left edge belongs to a rectangle and the right edge does not: x 0 is inside and x 20 is
    // outside at width 20. For the circle of radius 5 around (10, 10), the points lie 3 and 6
    // away.
    struct Case {
        int kind;
        int x, y;
        bool inside;
    } cases[] = {
        {Window::CONTAIN_RECT, 0, 0, true},        {Window::CONTAIN_RECT, 20, 5, false},
        {Window::CONTAIN_CIRCLE, 13, 10, true},    {Window::CONTAIN_CIRCLE, 10, 16, false},
        {Window::CONTAIN_CUSTOM_RECT, 5, 5, true}, {Window::CONTAIN_CUSTOM_RECT, 15, 5, false},
    };
    for (const Case& c : cases) {
        // These setters also switch the kind of test, and nothing here switches back, so the plain
        // rectangle cases must stay first in the table.
        if (c.kind == Window::CONTAIN_CIRCLE) {
            w.setContainCircle(10, 10, 5);
        } else if (c.kind == Window::CONTAIN_CUSTOM_RECT) {
            w.setContainRect(5, 5, 15, 15);
        }
        EXPECT_EQ(w.contains(c.x, c.y), c.inside) << c.kind << " " << c.x << "," << c.y;
    }
    // The custom rectangle from 5 to 15 is still in force and would contain (7, 7), so the miss is
    // due to visibility alone.
    w.setVisible(false);
    EXPECT_FALSE(w.contains(7, 7));
}

TEST_F(WindowTest, WorldFrameMapsOntoThePixels) {
    Window w;
    w.setPixSize(200, 100);
    // The frame is 200 units wide over 200 pixels and 50 high over 100, which gives 1 pixel a unit
    // across and 2 down. So x 0 lands at 100 and y 25 at 50.
    w.setSpriteLeft(-100);
    w.setSpriteRight(100);
    w.setSpriteTop(0);
    w.setSpriteBottom(50);
    EXPECT_DOUBLE_EQ(w.spriteToScreenX(0), 100);
    EXPECT_DOUBLE_EQ(w.spriteToScreenY(25), 50);
    EXPECT_DOUBLE_EQ(w.spriteToScreenWidth(10), 10);
    EXPECT_DOUBLE_EQ(w.screenToSpriteX(100), 0);
    EXPECT_DOUBLE_EQ(w.screenToSpriteY(50), 25);
    // Distances use the horizontal scale; by the vertical one 20 pixels would be 10 units.
    EXPECT_DOUBLE_EQ(w.screenToSpriteDist(20), 20);
}

} // namespace
