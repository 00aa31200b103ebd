/*
 * Checks with plain numbers, and no window, how a viewport fits a design area into a frame and
 * maps frame positions back to design coordinates.
 */
#include "Viewport.h"

#include <gtest/gtest.h>

namespace {

// Frame and design sizes, then the expected scale and area. For 1024x768 in 1280x720 the scale is
// the smaller of 1.25 and 0.9375; the area is 960 wide, leaving (1280 - 960) / 2 = 160 on each
// side.
struct LetterBoxCase {
    float frameW, frameH, designW, designH;
    float scale, x, y, width, height;
};

TEST(ViewportTest, ShowAllFitsTheWholeDesignAreaCentred) {
    const LetterBoxCase cases[] = {
        {1280, 720, 1280, 720, 1, 0, 0, 1280, 720},        // same size
        {1280, 720, 640, 360, 2, 0, 0, 1280, 720},         // same aspect, scaled
        {1280, 720, 1024, 768, 0.9375f, 160, 0, 960, 720}, // narrower design: bars left and right
        {800, 800, 1600, 900, 0.5f, 0, 175, 800, 450},     // wider design: bars top and bottom
    };
    for (const LetterBoxCase& c : cases) {
        eng::Viewport viewport(c.frameW, c.frameH);
        viewport.setDesignResolution(c.designW, c.designH, eng::ResolutionPolicy::ShowAll);
        eng::Rect r = viewport.designAreaInFrame();
        EXPECT_FLOAT_EQ(viewport.scale(), c.scale) << c.frameW << "x" << c.frameH;
        EXPECT_FLOAT_EQ(r.x, c.x);
        EXPECT_FLOAT_EQ(r.y, c.y);
        EXPECT_FLOAT_EQ(r.width, c.width);
        EXPECT_FLOAT_EQ(r.height, c.height);
    }
}

TEST(ViewportTest, FramePositionsMapToDesignCoordinatesFromTheBottomLeft) {
    eng::Viewport viewport(1280, 720);
    viewport.setDesignResolution(1024, 768, eng::ResolutionPolicy::ShowAll);
    float x = 0, y = 0;
    // Frame y grows downwards and design y upwards, so frame y 720 is design y 0.
    viewport.frameToDesign(160, 720, x, y); // bottom-left corner of the design area
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0);
    viewport.frameToDesign(1120, 0, x, y); // top-right corner
    EXPECT_FLOAT_EQ(x, 1024);
    EXPECT_FLOAT_EQ(y, 768);
    viewport.frameToDesign(0, 360, x, y); // in the left bar: outside the design area
    EXPECT_LT(x, 0);
}

TEST(ViewportTest, DegenerateDesignSizeKeepsThePreviousOne) {
    eng::Viewport viewport(640, 480);
    // One zero side is enough to reject the whole size: the valid height of 100 is not taken
    // either, and the frame size set at construction stays.
    viewport.setDesignResolution(0, 100, eng::ResolutionPolicy::ShowAll);
    EXPECT_FLOAT_EQ(viewport.designWidth(), 640);
    EXPECT_FLOAT_EQ(viewport.designHeight(), 480);
}

} // namespace
