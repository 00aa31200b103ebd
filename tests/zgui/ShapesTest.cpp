#include "Shapes.h"
#include "DrawingTestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 80;

struct Box {
    float left, top, right, bottom;
};

// A started frame in a 100x80 window; each shape's commands are read back in
// window pixels.
class ShapesTest : public ::testing::Test {
protected:
    ShapesTest() : window(kWidth, kHeight) { window.beginFrame(); }
    ~ShapesTest() override { ZGUI::Shapes::deleteInstance(); }

    ZGUI::Shapes& shapes() { return *ZGUI::Shapes::instance(); }

    // The bounding box of a command's vertices.
    Box box(size_t index) {
        auto triangles = window.pendingTriangles();
        EXPECT_LT(index, triangles.size());
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (size_t i = 0; i < triangles.at(index)->vertices.size(); ++i) {
            goo_test::WindowPoint p = goo_test::windowPoint(*triangles.at(index), i, float(kHeight));
            b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x),
                 std::max(b.bottom, p.y)};
        }
        return b;
    }

    void expectBox(size_t index, Box expected, const char* what) {
        Box actual = box(index);
        EXPECT_NEAR(actual.left, expected.left, 1e-3) << what;
        EXPECT_NEAR(actual.top, expected.top, 1e-3) << what;
        EXPECT_NEAR(actual.right, expected.right, 1e-3) << what;
        EXPECT_NEAR(actual.bottom, expected.bottom, 1e-3) << what;
    }

    goo_test::DrawingTestWindow window;
};

TEST_F(ShapesTest, AxisLinesCoverWholePixels) {
    const float slant = std::sqrt(0.125f); // half the line width across a 45-degree line
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        Box expected;
    } cases[] = {
        {"horizontal: one lower, one longer", 10, 20, 30, 20, {10, 20.5f, 31, 21.5f}},
        {"horizontal drawn right to left", 30, 20, 10, 20, {10, 20.5f, 31, 21.5f}},
        {"vertical: one longer downward", 40, 5, 40, 15, {39.5f, 5, 40.5f, 16}},
        {"vertical drawn upward", 40, 15, 40, 5, {39.5f, 5, 40.5f, 16}},
        {"a point becomes one pixel", 5, 5, 5, 5, {5, 5.5f, 6, 6.5f}},
        {"slanted lines as given", 0, 0, 10, 10, {-slant, -slant, 10 + slant, 10 + slant}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        shapes().drawLine(c.x1, c.y1, c.x2, c.y2, 1, 1, 1, 1);
        expectBox(i, c.expected, c.name);
    }
}

TEST_F(ShapesTest, ARectangleEdgeIsFourLinesMeetingAtTheCorners) {
    shapes().drawRectEdge(10, 10, 20, 30, 1, 0, 0, 1);
    ASSERT_EQ(window.pendingTriangles().size(), 4u);
    expectBox(0, {10, 10.5f, 20, 11.5f}, "top");
    expectBox(1, {10, 30.5f, 20, 31.5f}, "bottom");
    expectBox(2, {9.5f, 10, 10.5f, 31}, "left");
    expectBox(3, {19.5f, 10, 20.5f, 31}, "right");
    shapes().drawFillRect(1, 2, 3, 4, 1, 0, 0, 1);
    expectBox(4, {1, 2, 3, 4}, "filled");
}

TEST_F(ShapesTest, CirclesFillTheirDiscAndOutlineTheirRim) {
    shapes().drawFillCircle(30, 40, 20, 1, 0, 0, 1);
    size_t fillCommands = window.pendingTriangles().size();
    shapes().drawCircleEdge(70, 40, 15, 0, 0, 1, 1);
    auto triangles = window.pendingTriangles();
    ASSERT_GT(fillCommands, 4u);
    ASSERT_GT(triangles.size(), fillCommands + 8);
    for (size_t c = fillCommands; c < triangles.size(); ++c) {
        for (size_t i = 0; i < 4; ++i) {
            goo_test::WindowPoint p = goo_test::windowPoint(*triangles[c], i, float(kHeight));
            EXPECT_NEAR(std::hypot(p.x - 70, p.y - 40), 15, 0.5) << "rim command " << c;
        }
    }
    window.render();
    EXPECT_EQ(window.pixel(30, 40).r, 255);
    EXPECT_EQ(window.pixel(30 + 13, 40 + 13).r, 255); // 18.4 pixels out
    EXPECT_EQ(window.pixel(30 + 16, 40 + 16).r, 0);   // 22.6 pixels out
    EXPECT_EQ(window.pixel(70, 40).b, 0);             // the ring is hollow
}

TEST_F(ShapesTest, NothingIsDrawnForAPixelOrACircleWithoutRadius) {
    shapes().plotPixel(5, 5, 1, 1, 1, 1);
    shapes().drawFillCircle(5, 5, 0, 1, 1, 1, 1);
    shapes().drawCircleEdge(5, 5, -2, 1, 1, 1, 1);
    EXPECT_TRUE(window.pendingTriangles().empty());
}

} // namespace
