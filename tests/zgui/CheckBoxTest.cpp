/*
 * Drives a check box the way a screen would and checks its layout, its drawing and its click
 * handling. The fixture hangs the box in a parent window; a test updates the parent, draws the box
 * and looks at the quads which that draw added to the queue. Sizes are read after such a pass, and
 * clicks enter through the parent, so they also go through its choice of child.
 */
#include "CheckBox.h"
#include "BundledToolkit.h"
#include "Font.h"
#include "ImageMaps.h"
#include "ReportRecorder.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using goo_test::QueuedQuad;
using ZGUI::Button;
using ZGUI::CheckBox;

namespace {

constexpr int kHeight = 768;

// A check box saying "Sound" at (100, 200) in a screen-sized parent, over the bundled cells.
class CheckBoxTest : public ::testing::Test {
protected:
    CheckBoxTest() {
        toolkit.drawing().beginFrame();
        parent = std::make_unique<ZGUI::Window>();
        parent->setPixSize(1024, kHeight);
        parent->setParentPixSize(1024, kHeight);
        box = std::make_unique<CheckBox>();
        box->setPixAlPos(100, 200);
        box->setText("Sound");
        box->setListener(&recorder);
        parent->addWindow(box.get());
    }
    // The fixture owns the box and the parent was given a plain pointer, so the box is detached
    // first. Members die in reverse order, which would otherwise destroy the box while the parent
    // still listed it.
    ~CheckBoxTest() override { parent->removeWindow(box.get()); }

    std::vector<QueuedQuad> updateAndDraw() {
        ZGUI::Timer::staticDeltaT = 1.0 / 64;
        parent->update();
        // The frame is begun once, in the constructor, so earlier draws are still queued; this
        // count marks where the new quads start.
        size_t before = toolkit.drawing().pendingTriangles().size();
        box->draw();
        return goo_test::queuedQuads(toolkit.drawing(), before, kHeight);
    }
    void click(int x, int y) {
        parent->messageMousePressed(x, y, 1);
        // A drag that goes nowhere, so the click test can show that the listener is not told of
        // it.
        parent->messageMouseDrag(x, y, 1, false);
        parent->messageMouseReleased(x, y, 1);
    }
    int textWidth() { return box->getFont()->getStringWidth("Sound"); }
    int fontHeight() { return box->getFont()->getHeightPix(); }

    goo_test::BundledToolkit toolkit{1024, kHeight};
    goo_test::ReportRecorder recorder;
    std::unique_ptr<ZGUI::Window> parent;
    std::unique_ptr<CheckBox> box;
};

TEST_F(CheckBoxTest, WithoutABoxMapOnlyTheTextIsMeasuredAndDrawn) {
    std::vector<QueuedQuad> drawn = updateAndDraw();
    EXPECT_EQ(box->getPixWidth(), textWidth() + 4);
    EXPECT_EQ(box->getPixHeight(), fontHeight());
    ASSERT_FALSE(drawn.empty());
    for (const QueuedQuad& q : drawn) {
        EXPECT_GE(q.left, 100 + 4 - 2); // the text after the gap, nothing before it
        EXPECT_EQ(q.r, 0);
    }
}

TEST_F(CheckBoxTest, TheBoxTheCheckAndTheText) {
    box->setBoxImageMap(ZGUI::ImageMaps::get("checkbox")); // 48 x 48 cells
    std::vector<QueuedQuad> drawn = updateAndDraw();
    EXPECT_EQ(box->getPixWidth(), textWidth() + 48 + 4);
    EXPECT_EQ(box->getPixHeight(), std::max(fontHeight(), 48));
    ASSERT_GE(drawn.size(), 2u);
    const eng::Texture* boxPicture = drawn[0].texture;
    EXPECT_EQ(drawn[0].left, 100);
    // The box is centred on the height: at 48 high it starts at 200 + 24 - 24 = 200, and a taller
    // font moves it down by half the surplus.
    EXPECT_EQ(drawn[0].top, 200 + box->getPixHeight() / 2 - 24);
    EXPECT_NE(drawn[1].texture, boxPicture); // unchecked: no mark, the text follows
    EXPECT_GE(drawn[1].left, 100 + 48 + 4 - 2);

    box->setSelected(true);
    drawn = updateAndDraw();
    // Mark and box share one picture while glyphs use another, so the texture tells which quad
    // came second.
    EXPECT_EQ(drawn[1].texture, boxPicture); // the check mark over the box
    EXPECT_EQ(drawn[1].left, 100);

    // Disabled: the mark and the text at half opacity.
    box->disable();
    drawn = updateAndDraw();
    // Half of 255 is 127.5, so the tolerance admits rounding either way.
    EXPECT_NEAR(drawn[1].a, 127, 1);
    EXPECT_NEAR(drawn.back().a, 127, 1);
}

TEST_F(CheckBoxTest, AClickFlipsTheCheckAndIsForwardedWithoutTheDrags) {
    updateAndDraw();
    click(110, 210);
    EXPECT_TRUE(box->getSelected());
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"pressed", "released"}));
    click(110, 210);
    EXPECT_FALSE(box->getSelected());
    box->setSelected(true);
    EXPECT_TRUE(box->getSelected());
    EXPECT_EQ(box->getState(), Button::STATE_UP); // the check, not the latch
}

} // namespace
