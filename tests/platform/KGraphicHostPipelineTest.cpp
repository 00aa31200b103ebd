/*
 * Checks the state that all pictures share while a frame is built: the quad budget, order numbers,
 * matrix stack and clip changes. Drawing and clip calls append to one pending queue, and starting
 * a new frame resets the counters, so tests that span frames call render and then beginFrame. Clip
 * changes are queued as callbacks, so the viewport's scissor changes when the queue is run, not
 * when the clip is set. The stack position is an index: 0 means the base matrix alone and -1 that
 * no stack exists.
 */
#include "DrawingTestWindow.h"
#include "KGraphicHost.h"
#include "Viewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A window with one 8x8 picture made from an array, in a started frame.
class PipelineTest : public ::testing::Test {
protected:
    PipelineTest() : window(kWidth, kHeight) {
        std::vector<unsigned int> pixels(64, 0xFFFFFFFFu);
        EXPECT_TRUE(picture.makePictureFromArray(pixels.data(), 8, 8, true, true, false, nullptr));
        window.beginFrame();
    }

    void blit() { picture.blitAlphaRect(0, 0, 8, 8, 0, 0, false, false); }

    // The window's clip rectangle, in window pixels (y down).
    void clip(bool on, long x1, long y1, long x2, long y2) {
        // Goes through the window, not the picture, as a clip applies to whatever is drawn after
        // it.
        window.window().setClipRect(on, x1, y1, x2, y2);
    }

    eng::Viewport& viewport() { return *window.frameLoop().viewport(); }

    goo_test::DrawingTestWindow window;
    KGraphicHost picture;
};

TEST_F(PipelineTest, SetupTakesTheWindowSizeAndABaseMatrix) {
    EXPECT_EQ(KGraphicHost::windowWidth, kWidth);
    EXPECT_EQ(KGraphicHost::windowHeight, kHeight);
    EXPECT_EQ(KGraphicHost::windowHeightF, float(kHeight));
    EXPECT_EQ(KGraphicHost::posInHostMatrixStack, 0);
    ASSERT_NE(KGraphicHost::hostWhiteTexture2d, nullptr);
    EXPECT_EQ(KGraphicHost::hostWhiteTexture2d->pixels(), (std::vector<uint8_t>{255, 255, 255, 255}));
}

TEST_F(PipelineTest, OrderNumbersRiseFromTheFirstEachFrame) {
    blit();
    picture.drawRect(0, 0, 4, 4, 1, 1, 1, 1);
    blit();
    const auto& pending = window.renderer().pending();
    ASSERT_EQ(pending.size(), 3u);
    // The sequence is shared by blits and shapes, so commands keep the order of the calls that
    // made them.
    EXPECT_EQ(pending[0].order, -5000);
    EXPECT_EQ(pending[1].order, -4999);
    EXPECT_EQ(pending[2].order, -4998);
    window.render();
    window.beginFrame();
    blit();
    EXPECT_EQ(window.renderer().pending()[0].order, -5000);
}

TEST_F(PipelineTest, QuadsBeyondTheFrameBudgetAreDroppedUntilTheNextFrame) {
    for (int i = 0; i < KGraphicHost::kMaxQuadsPerFrame + 5; ++i) {
        blit();
    }
    // The five blits over the budget are ignored without an error, and the quads already queued
    // stay.
    EXPECT_EQ(window.renderer().pending().size(), size_t(KGraphicHost::kMaxQuadsPerFrame));
    window.render();
    window.beginFrame();
    blit();
    EXPECT_EQ(window.renderer().pending().size(), 1u);
}

struct NothingCase {
    const char* name;
    float zoom;
    float blend;
};

// Comparisons with a NaN are false, so the guard has to ask whether the value is above zero;
// asking whether it is zero or less would let a NaN through.
TEST_F(PipelineTest, ZoomOrBlendNotAboveZeroDrawsNothingAndTakesNoQuad) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const NothingCase cases[] = {{"zoom 0", 0, 1},  {"negative zoom", -1, 1},     {"zoom NaN", nan, 1},
                                 {"blend 0", 1, 0}, {"negative blend", 1, -0.5f}, {"blend NaN", 1, nan}};
    for (const NothingCase& c : cases) {
        picture.blitAlphaRectFx(0, 0, 8, 8, 0, 0, 0, c.zoom, c.blend, false, false, 0, 0);
        picture.blitAlphaRectFxF(0, 0, 8, 8, 0, 0, 0, c.zoom, c.blend, false, false, 0, 0);
        picture.blitAlphaRectFxFScale2(0, 0, 8, 8, 0, 0, 0, c.zoom, 1, c.blend, false, false, 0, 0);
        // A queue that stays empty is not enough: a refused call must not use up quad budget, a
        // command slot or a matrix level either.
        EXPECT_EQ(KGraphicHost::firstUnusedTriangle, 0) << c.name;
        EXPECT_EQ(KGraphicHost::firstUnusedTriangleCommand, 0) << c.name;
        EXPECT_EQ(KGraphicHost::posInHostMatrixStack, 0) << c.name;
    }
    picture.stretchAlphaRect(0, 0, 8, 8, 0, 0, 8, 8, 0, 0, false, false, 0, 0);
    // The last argument is the line's alpha; at 0 the line is dropped like a blit with blend 0.
    picture.drawLine(0, 0, 5, 5, 1, 1, 1, 0);
    EXPECT_TRUE(window.renderer().pending().empty());
}

TEST_F(PipelineTest, BlitsLeaveTheMatrixStackWhereTheyFoundIt) {
    // Starting at level 1 tells a blit that restores the level from one that resets it to 0.
    ASSERT_TRUE(KGraphicHost::pushHostMatrix());
    picture.blitAlphaRectFx(0, 0, 8, 8, 4, 4, 30, 2, 1, false, false, 0, 0);
    picture.blitAlphaRectFxFScale2(0, 0, 8, 8, 4, 4, 30, 2, 3, 1, false, false, 0, 0);
    picture.blitAlphaRectFxFMat(0, 0, 8, 8, 1, 0, 0, 0, 1, 0, 1);
    EXPECT_EQ(KGraphicHost::posInHostMatrixStack, 1);
    KGraphicHost::popHostMatrix();
    EXPECT_EQ(window.renderer().pending().size(), 3u);
}

TEST_F(PipelineTest, AFullStackRefusesPushesAndTheBaseIsNeverPopped) {
    int pushed = 0;
    while (KGraphicHost::pushHostMatrix()) {
        ++pushed;
    }
    // The base matrix holds one level, which leaves one fewer than the depth for pushes.
    EXPECT_EQ(pushed, KGraphicHost::kMatrixStackDepth - 1);
    // No room for the blit's own level: nothing drawn, the stack unchanged.
    picture.blitAlphaRectFx(0, 0, 8, 8, 0, 0, 0, 1, 1, false, false, 0, 0);
    EXPECT_TRUE(window.renderer().pending().empty());
    EXPECT_EQ(KGraphicHost::posInHostMatrixStack, KGraphicHost::kMatrixStackDepth - 1);
    // Four more pops than there were pushes; the surplus ones must stop at the base.
    for (int i = 0; i < KGraphicHost::kMatrixStackDepth + 3; ++i) {
        KGraphicHost::popHostMatrix();
    }
    EXPECT_EQ(KGraphicHost::posInHostMatrixStack, 0);
}

// Uses TEST instead of the fixture because the window has to be created and destroyed inside the
// body, twice.
TEST(PipelineLifecycleTest, AWindowMadeAfterCleanupDrawsWithAFreshStack) {
    std::vector<unsigned int> pixels(4, 0xFFFFFFFFu);
    for (int round = 0; round < 2; ++round) {
        goo_test::DrawingTestWindow window(kWidth, kHeight);
        EXPECT_EQ(KGraphicHost::posInHostMatrixStack, 0) << "round " << round;
        // Declared after the window, so it is destroyed before it at the end of the round.
        KGraphicHost picture;
        ASSERT_TRUE(picture.makePictureFromArray(pixels.data(), 2, 2, true, true, false, nullptr));
        window.beginFrame();
        // A turned blit needs a matrix level of its own, so it would fail on a stack left over or
        // missing from the previous round.
        picture.blitAlphaRectFx(0, 0, 2, 2, 0, 0, 45, 1, 1, false, false, 0, 0);
        EXPECT_EQ(window.renderer().pending().size(), 1u) << "round " << round;
    }
    EXPECT_EQ(KGraphicHost::posInHostMatrixStack, -1);
    EXPECT_EQ(KGraphicHost::hostWhiteTexture2d, nullptr);
}

TEST_F(PipelineTest, ClipChangesSwitchTheScissorBetweenTheCommandsAround) {
    blit();
    clip(true, 2, 33, 12, 45);
    blit();
    clip(false, 0, 0, 0, 0);
    // The queue holds blit, clip on, blit, clip off, at indices 0 to 3.
    const auto& pending = window.renderer().pending();
    ASSERT_EQ(pending.size(), 4u);
    EXPECT_EQ(pending[1].kind, eng::RenderCommand::Kind::Custom);
    EXPECT_LT(pending[0].order, pending[1].order);
    EXPECT_LT(pending[1].order, pending[2].order);

    // Running the callback by hand applies just this change, without rendering the frame.
    pending[1].callback();
    EXPECT_TRUE(viewport().isScissorEnabled());
    EXPECT_EQ(viewport().scissor().x, 2);
    // The scissor counts y from the bottom: the clip's lower edge 45 becomes 48 - 45 = 3. The size
    // is 12 - 2 = 10 by 45 - 33 = 12.
    EXPECT_EQ(viewport().scissor().y, kHeight - 45);
    EXPECT_EQ(viewport().scissor().width, 10);
    EXPECT_EQ(viewport().scissor().height, 12);
    pending[3].callback();
    EXPECT_FALSE(viewport().isScissorEnabled());
}

TEST_F(PipelineTest, TheEleventhClipChangeOfAFrameHasNoEffect) {
    // Nine alternating changes, the last one on (i = 8); the two calls after the loop are the
    // tenth and the eleventh.
    for (int i = 0; i < KGraphicHost::kMaxClipChangesPerFrame - 1; ++i) {
        clip(i % 2 == 0, 0, 0, 5, 5); // on, off, ... on
    }
    clip(true, 1, 1, 4, 4); // the tenth leaves the scissor on
    clip(false, 0, 0, 0, 0);
    EXPECT_EQ(window.renderer().pending().size(), size_t(KGraphicHost::kMaxClipChangesPerFrame));
    window.render();
    EXPECT_TRUE(viewport().isScissorEnabled());
    // The width 4 - 1 = 3 comes from the tenth change, which shows that the eleventh was dropped
    // and did not replace it.
    EXPECT_EQ(viewport().scissor().width, 3);

    // The next frame starts unclipped although its switching off was dropped.
    window.beginFrame();
    EXPECT_FALSE(viewport().isScissorEnabled());
    clip(true, 0, 0, 5, 5);
    EXPECT_EQ(window.renderer().pending().size(), 1u);
}

TEST_F(PipelineTest, AnInvertedClipIsEmptyAndHidesWhatFollows) {
    picture.drawRect(0, 0, kWidth, kHeight, 0, 0, 1, 1);
    // Left 20 lies beyond right 12 and top 10 below bottom 6. The differences -8 and -4 become a
    // size of 0, since a scissor cannot have a negative size.
    clip(true, 20, 10, 12, 6);
    picture.drawRect(0, 0, kWidth, kHeight, 1, 0, 0, 1);
    window.render();
    EXPECT_TRUE(viewport().isScissorEnabled());
    EXPECT_EQ(viewport().scissor().width, 0);
    EXPECT_EQ(viewport().scissor().height, 0);
    // Columns on both sides of 12 and 20, in row 8 between the two y values, so corners swapped
    // into order would show as red.
    for (int x : {0, 12, 19, 20, 40}) {
        auto p = window.pixel(x, 8);
        EXPECT_EQ(p.r, 0) << x;
        EXPECT_EQ(p.b, 255) << x;
    }
}

} // namespace
