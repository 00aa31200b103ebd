#include "View.h"

#include <gtest/gtest.h>

namespace {

struct LetterBoxCase {
    float frameW, frameH, designW, designH;
    float scale, x, y, width, height;
};

TEST(ViewTest, ShowAllFitsTheWholeDesignAreaCentred) {
    const LetterBoxCase cases[] = {
        {1280, 720, 1280, 720, 1, 0, 0, 1280, 720},        // same size
        {1280, 720, 640, 360, 2, 0, 0, 1280, 720},         // same aspect, scaled
        {1280, 720, 1024, 768, 0.9375f, 160, 0, 960, 720}, // narrower design: bars left and right
        {800, 800, 1600, 900, 0.5f, 0, 175, 800, 450},     // wider design: bars top and bottom
    };
    for (const LetterBoxCase& c : cases) {
        eng::View view(c.frameW, c.frameH);
        view.setDesignResolution(c.designW, c.designH, eng::ResolutionPolicy::ShowAll);
        eng::Rect r = view.viewport();
        EXPECT_FLOAT_EQ(view.scale(), c.scale) << c.frameW << "x" << c.frameH;
        EXPECT_FLOAT_EQ(r.x, c.x);
        EXPECT_FLOAT_EQ(r.y, c.y);
        EXPECT_FLOAT_EQ(r.width, c.width);
        EXPECT_FLOAT_EQ(r.height, c.height);
    }
}

TEST(ViewTest, FramePositionsMapToDesignCoordinatesFromTheBottomLeft) {
    eng::View view(1280, 720);
    view.setDesignResolution(1024, 768, eng::ResolutionPolicy::ShowAll);
    float x = 0, y = 0;
    view.frameToDesign(160, 720, x, y); // bottom-left corner of the design area
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0);
    view.frameToDesign(1120, 0, x, y); // top-right corner
    EXPECT_FLOAT_EQ(x, 1024);
    EXPECT_FLOAT_EQ(y, 768);
    view.frameToDesign(0, 360, x, y); // in the left bar: outside the design area
    EXPECT_LT(x, 0);
}

TEST(ViewTest, DegenerateDesignSizeKeepsThePreviousOne) {
    eng::View view(640, 480);
    view.setDesignResolution(0, 100, eng::ResolutionPolicy::ShowAll);
    EXPECT_FLOAT_EQ(view.designWidth(), 640);
    EXPECT_FLOAT_EQ(view.designHeight(), 480);
}

} // namespace
