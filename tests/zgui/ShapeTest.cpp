#include "Shape.h"
#include "AARect.h"
#include "Circle.h"
#include "DrawingTestWindow.h"
#include "RotRect.h"
#include "Shapes.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using ZGUI::AARect;
using ZGUI::Circle;
using ZGUI::RotRect;
using ZGUI::Shape;
using ZGUI::Vector2d;

namespace {

// A rectangle in the world: centre, size and angle (degrees, counter-clockwise on a y-down screen).
struct Box {
    double x, y, w, h, angle;
};

RotRect makeRot(const Box& b) {
    RotRect r(Vector2d(0, 0), b.w, b.h, b.angle);
    r.setWorldPos(Vector2d(b.x, b.y));
    r.computeAbs();
    return r;
}

// The four corners of a box, each turned about the centre.
std::vector<Vector2d> corners(const Box& b) {
    double c = std::cos(b.angle * M_PI / 180), s = std::sin(b.angle * M_PI / 180);
    std::vector<Vector2d> out;
    for (auto [sx, sy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        double x = sx * b.w / 2, y = sy * b.h / 2;
        // Counter-clockwise on a y-down screen.
        out.emplace_back(b.x + x * c + y * s, b.y - x * s + y * c);
    }
    return out;
}

// Separating axes from the corners: apart when the projections on an edge
// normal of either box (or on the screen axes, for boxes without size) leave
// a gap; touching (a gap within rounding) counts as meeting.
bool oracle(const Box& a, const Box& b) {
    std::vector<Vector2d> ca = corners(a), cb = corners(b);
    double size = std::max({a.w, a.h, b.w, b.h});
    std::vector<Vector2d> normals = {{1, 0}, {0, 1}};
    for (const auto* poly : {&ca, &cb}) {
        for (int i = 0; i < 2; ++i) {
            Vector2d edge = (*poly)[i + 1] - (*poly)[i];
            if (edge.getR() > 0) {
                normals.emplace_back(-edge.getY() / edge.getR(), edge.getX() / edge.getR());
            }
        }
    }
    {
        for (const Vector2d& n : normals) {
            auto project = [&n](const std::vector<Vector2d>& pts, double& lo, double& hi) {
                lo = 1e300;
                hi = -1e300;
                for (const Vector2d& p : pts) {
                    double v = p.getX() * n.getX() + p.getY() * n.getY();
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            };
            double loA, hiA, loB, hiB;
            project(ca, loA, hiA);
            project(cb, loB, hiB);
            if (loB - hiA > 1e-9 * size || loA - hiB > 1e-9 * size) {
                return false;
            }
        }
    }
    return true;
}

std::string describe(const Box& a, const Box& b) {
    auto one = [](const Box& r) {
        return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) + "x" +
               std::to_string(r.h) + " at " + std::to_string(r.angle);
    };
    return one(a) + " vs " + one(b);
}

// Both argument orders against the oracle; the number of pairs that differ.
int checkPair(const Box& a, const Box& b) {
    RotRect ra = makeRot(a), rb = makeRot(b);
    bool expected = oracle(a, b);
    int wrong = 0;
    if (ra.intersect(&rb) != expected) {
        ADD_FAILURE() << describe(a, b) << " should give " << expected;
        ++wrong;
    }
    if (rb.intersect(&ra) != expected) {
        ADD_FAILURE() << describe(b, a) << " should give " << expected;
        ++wrong;
    }
    return wrong;
}

TEST(ShapeTest, AnglesAreKeptInOneTurn) {
    const double cases[][2] = {{-90, 270}, {720, 0}, {359.5, 359.5}, {360, 0}, {-1e-20, 0}, {45, 45}};
    for (const auto& c : cases) {
        Circle shape(Vector2d(0, 0), 1);
        shape.setAngle(c[0]);
        EXPECT_DOUBLE_EQ(shape.getAngle(), c[1]) << c[0];
    }
}

TEST(ShapeTest, AbsolutePositionIsFlippedScaledTurnedAndMoved) {
    Circle shape(Vector2d(10, 0), 2);
    EXPECT_DOUBLE_EQ(shape.getAbsPos().getX(), 10); // the local position until computed
    shape.setFlip(true, false);
    shape.setScale(3);
    shape.setAngle(90);
    shape.setWorldPos(Vector2d(100, 200));
    shape.computeAbs();
    // (10, 0) flipped to (-10, 0), scaled to (-30, 0), turned a quarter counter-clockwise
    // on the screen (y down) to (0, 30), moved by the world position.
    EXPECT_NEAR(shape.getAbsPos().getX(), 100, 1e-9);
    EXPECT_NEAR(shape.getAbsPos().getY(), 230, 1e-9);
    EXPECT_DOUBLE_EQ(shape.getAbsRadius(), 6);
}

TEST(ShapeTest, AxisAlignedExtentsSnapToQuarterTurnsAndFlip) {
    struct Case {
        double angle;
        bool flipX, flipY;
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {0, false, false, -10, -20, 30, 40},   {45, false, false, -10, -20, 30, 40},
        {90, false, false, -20, -30, 40, 10},  {180, false, false, -30, -40, 10, 20},
        {270, false, false, -40, -10, 20, 30}, {315, false, false, -40, -10, 20, 30},
        {316, false, false, -10, -20, 30, 40}, {0, true, false, -30, -20, 10, 40},
        {0, false, true, -10, -40, 30, 20},    {90, true, true, -40, -10, 20, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.flipX << c.flipY);
        AARect rect(Vector2d(0, 0), -10, -20, 30, 40);
        rect.setAngle(c.angle);
        rect.setFlip(c.flipX, c.flipY);
        rect.computeAbs();
        EXPECT_DOUBLE_EQ(rect.getAbsX1(), c.x1);
        EXPECT_DOUBLE_EQ(rect.getAbsY1(), c.y1);
        EXPECT_DOUBLE_EQ(rect.getAbsX2(), c.x2);
        EXPECT_DOUBLE_EQ(rect.getAbsY2(), c.y2);
    }
    // Scaled and moved.
    AARect rect(Vector2d(1, 2), -1, -1, 1, 1);
    rect.setScale(2);
    rect.setWorldPos(Vector2d(10, 20));
    rect.computeAbs();
    EXPECT_DOUBLE_EQ(rect.getAbsX1(), 10);
    EXPECT_DOUBLE_EQ(rect.getAbsY1(), 22);
    EXPECT_DOUBLE_EQ(rect.getAbsX2(), 14);
    EXPECT_DOUBLE_EQ(rect.getAbsY2(), 26);
}

Circle circleAt(double x, double y, double r) {
    Circle c(Vector2d(0, 0), r);
    c.setWorldPos(Vector2d(x, y));
    c.computeAbs();
    return c;
}

TEST(ShapeTest, CirclesAndBoxes) {
    Circle a = circleAt(0, 0, 5);
    Circle apart = circleAt(10, 0, 5), closer = circleAt(9.999, 0, 5);
    EXPECT_FALSE(a.intersect(static_cast<Shape*>(&apart))); // exactly touching circles miss
    EXPECT_TRUE(a.intersect(static_cast<Shape*>(&closer)));

    AARect box(Vector2d(0, 0), -10, -10, 10, 10);
    box.computeAbs();
    struct Case {
        double x, y;
        bool hits;
    };
    const Case cases[] = {
        {0, 15, true},      // touches the bottom side
        {-15, 0, true},     // the left side
        {15.001, 0, false}, // just off the right side
        {13, 14, false},    // touches the corner (10, 10) at exactly 5
        {12.9, 13.9, true}, // nearer the corner
        {-13, -14, false},  // the opposite corner
        {0, 0, true},       // inside
    };
    for (const Case& c : cases) {
        Circle circle = circleAt(c.x, c.y, 5);
        EXPECT_EQ(circle.intersect(static_cast<Shape*>(&box)), c.hits) << c.x << ", " << c.y;
        EXPECT_EQ(box.intersect(static_cast<Shape*>(&circle)), c.hits) << c.x << ", " << c.y;
    }

    // The same rules in a turned rectangle's own frame: a 20 x 20 square turned 45 degrees.
    RotRect diamond = makeRot({0, 0, 20, 20, 45});
    Circle nearVertex = circleAt(10 * std::sqrt(2.0) + 4.9, 0, 5),
           offVertex = circleAt(10 * std::sqrt(2.0) + 5.1, 0, 5);
    EXPECT_TRUE(nearVertex.intersect(static_cast<Shape*>(&diamond)));
    EXPECT_TRUE(diamond.intersect(static_cast<Shape*>(&nearVertex)));
    EXPECT_FALSE(offVertex.intersect(static_cast<Shape*>(&diamond)));

    // Before its first computeAbs a rotated rectangle is a point at its local position.
    RotRect fresh(Vector2d(50, 50), 20, 20, 0);
    Circle around = circleAt(50, 54, 5), beside = circleAt(50, 56, 5);
    EXPECT_TRUE(around.intersect(static_cast<Shape*>(&fresh)));
    EXPECT_FALSE(beside.intersect(static_cast<Shape*>(&fresh)));
}

TEST(ShapeTest, AxisAlignedRectanglesSharingAnEdgeOrCornerIntersect) {
    AARect left(Vector2d(0, 0), 0, 0, 10, 10);
    left.computeAbs();
    struct Case {
        double x1, y1, x2, y2;
        bool hits;
    };
    const Case cases[] = {
        {10, 0, 20, 10, true},      // the edge x = 10
        {10, 10, 20, 20, true},     // the corner (10, 10)
        {10.001, 0, 20, 10, false}, // just apart
        {-5, -5, 15, 15, true},     // around it
        {0, 10.5, 10, 20, false},   // below it
    };
    for (const Case& c : cases) {
        AARect other(Vector2d(0, 0), c.x1, c.y1, c.x2, c.y2);
        other.computeAbs();
        EXPECT_EQ(left.intersect(static_cast<Shape*>(&other)), c.hits) << c.x1 << ", " << c.y1;
        EXPECT_EQ(other.intersect(static_cast<Shape*>(&left)), c.hits) << c.x1 << ", " << c.y1;
    }
}

TEST(ShapeTest, RotatedRectanglePairsMatchSeparatingAxes) {
    const double r2 = std::sqrt(2.0);
    const std::vector<std::pair<Box, Box>> pairs = {
        {{0, 0, 2, 2, 0}, {3, 0, 2, 2, 45}}, // the diamond's vertex stops short at 3 - 1.414
        {{0, 0, 2, 2, 0}, {1 + r2 - 0.01, 0, 2, 2, 45}},
        {{0, 0, 2, 2, 0}, {1 + r2, 0, 2, 2, 45}}, // vertex on the edge
        {{0, 0, 2, 2, 0}, {2, 0, 2, 2, 0}},       // edges touch
        {{0, 0, 2, 2, 0}, {2, 2, 2, 2, 0}},       // corners touch
        {{0, 0, 2, 2, 0}, {-1.5, 2, 2, 2, 0}},    // edges touch, offset
        {{0, 0, 4, 2, 90}, {3, 0, 4, 2, 0}},      // a quarter turn, then edges touch
        {{0, 0, 4, 2, 90}, {3.01, 0, 4, 2, 0}},
        {{0, 0, 10, 1, 0}, {0, 0, 10, 1, 90}},     // a cross: no corner inside the other
        {{0, 0, 10, 1, 30}, {0, 3, 10, 1, 30}},    // parallel and apart
        {{0, 0, 10, 10, 0}, {0.2, 0.3, 1, 1, 30}}, // one inside the other
        {{0, 0, 4, 1, 45}, {2.5, 2.5, 4, 1, 45}},  // bounding boxes overlap, the rectangles do not
        {{0, 0, 2, 6, -30}, {4, 1, 3, 1, 400}},    // angles outside one turn
        {{100, 50, 0, 0, 0}, {100, 50, 2, 2, 10}}, // a point inside
    };
    int wrong = 0;
    for (const auto& [a, b] : pairs) {
        wrong += checkPair(a, b);
    }
    // A grid of positions, sizes and angles around a fixed rectangle.
    const double angles[] = {0, 30, 45, 90, 135, 270, -45};
    const std::pair<double, double> sizes[] = {{2, 2}, {4, 1}};
    for (double a1 : angles) {
        for (double a2 : angles) {
            for (auto [w1, h1] : sizes) {
                for (auto [w2, h2] : sizes) {
                    for (int i = -8; i <= 8; ++i) {
                        for (int j = -8; j <= 8; ++j) {
                            wrong += checkPair({0, 0, w1, h1, a1}, {i * 0.5, j * 0.5, w2, h2, a2});
                            if (wrong > 20) {
                                FAIL() << "more pairs differ";
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(ShapeTest, AxisAlignedAgainstRotatedIsDecidedAsTwoRectangles) {
    const Box rotated[] = {
        {3, 0, 2, 2, 45}, {1 + std::sqrt(2.0) - 0.01, 0, 2, 2, 45}, {2, 2, 2, 2, 0}, {0, 5, 1, 1, 10}};
    for (const Box& b : rotated) {
        AARect box(Vector2d(0, 0), -1, -1, 1, 1);
        box.computeAbs();
        RotRect rot = makeRot(b);
        bool expected = oracle({0, 0, 2, 2, 0}, b);
        EXPECT_EQ(box.intersect(static_cast<Shape*>(&rot)), expected) << describe({0, 0, 2, 2, 0}, b);
        EXPECT_EQ(rot.intersect(static_cast<Shape*>(&box)), expected) << describe(b, {0, 0, 2, 2, 0});
    }
}

// A shape of no known type.
class Blank : public Shape {
public:
    Blank() : Shape(Vector2d(0, 0)) {}
    bool intersect(Circle*) override { return true; }
    bool intersect(AARect*) override { return true; }
    bool intersect(RotRect*) override { return true; }
    void draw(ZGUI::Window*, bool, double, double, double, double) override {}
    using Shape::intersect;
};

TEST(ShapeTest, UnknownTypesAndNoneNeverIntersect) {
    Blank blank;
    Circle circle = circleAt(0, 0, 5);
    EXPECT_FALSE(circle.intersect(static_cast<Shape*>(&blank)));
    EXPECT_FALSE(circle.intersect(static_cast<Shape*>(nullptr)));
}

// Shapes drawn in a 100 x 80 window showing the world (0, 0)-(200, 160): half scale.
class ShapeDrawingTest : public ::testing::Test {
protected:
    ShapeDrawingTest() : screen(100, 80) {
        view.setPixSize(100, 80);
        view.setSpriteLeft(0);
        view.setSpriteTop(0);
        view.setSpriteRight(200);
        view.setSpriteBottom(160);
        screen.beginFrame();
    }
    ~ShapeDrawingTest() override { ZGUI::Shapes::deleteInstance(); }

    // The window points of the commands queued since the last call.
    std::vector<std::vector<std::pair<float, float>>> take() {
        std::vector<std::vector<std::pair<float, float>>> out;
        auto triangles = screen.pendingTriangles();
        for (size_t i = taken; i < triangles.size(); ++i) {
            out.emplace_back();
            for (size_t v = 0; v < triangles[i]->vertices.size(); ++v) {
                goo_test::WindowPoint p = goo_test::windowPoint(*triangles[i], v, 80);
                out.back().emplace_back(p.x, p.y);
            }
        }
        taken = triangles.size();
        return out;
    }

    goo_test::DrawingTestWindow screen;
    ZGUI::Window view;
    ZGUI::Shapes& shapes = *ZGUI::Shapes::instance();
    size_t taken = 0;
};

TEST_F(ShapeDrawingTest, EachShapeDrawsItsPrimitivesInWindowPixels) {
    Circle circle = circleAt(100, 80, 21);
    circle.draw(&view, true, 1, 0, 0, 1);
    auto drawn = take();
    shapes.drawFillCircle(50, 40, 11, 1, 0, 0, 1); // 10.5 rounds up
    EXPECT_EQ(drawn, take());
    circle.draw(&view, false, 1, 0, 0, 1);
    drawn = take();
    shapes.drawCircleEdge(50, 40, 11, 1, 0, 0, 1);
    EXPECT_EQ(drawn, take());

    AARect rect(Vector2d(0, 0), 10, 20, 50, 60);
    rect.computeAbs();
    rect.draw(&view, false, 0, 1, 0, 1);
    drawn = take();
    shapes.drawRectEdge(5, 10, 25, 30, 0, 1, 0, 1);
    EXPECT_EQ(drawn, take());

    // A quarter turn: its corners (-10, -5), (10, -5), (10, 5), (-10, 5) about
    // (100, 80) turn to (-5, 10), (-5, -10), (5, -10), (5, 10). Filled or not, an outline.
    RotRect rot = makeRot({100, 80, 20, 10, 90});
    rot.draw(&view, true, 0, 0, 1, 1);
    drawn = take();
    ASSERT_EQ(drawn.size(), 4u);
    shapes.drawLine(48, 45, 48, 35, 0, 0, 1, 1);
    shapes.drawLine(48, 35, 53, 35, 0, 0, 1, 1);
    shapes.drawLine(53, 35, 53, 45, 0, 0, 1, 1);
    shapes.drawLine(53, 45, 48, 45, 0, 0, 1, 1);
    EXPECT_EQ(drawn, take());
}

} // namespace
