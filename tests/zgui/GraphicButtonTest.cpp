/*
 * Checks which picture a graphic button draws, and where, in what colour and at what size. The
 * fixture writes two pictures and a map of named cells into a temporary content folder; a test
 * gives the button its looks, sets a state, runs one update and draw, and inspects the quads. The
 * button takes its size from the picture in that pass, so widths are read afterwards.
 */
#include "GraphicButton.h"
#include "BundledToolkit.h"
#include "GameFolders.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using ZGUI::Button;
using ZGUI::GraphicButton;

namespace {

constexpr int kScreen = 200;

using Drawn = goo_test::QueuedQuad;

// A 64 x 16 white picture with four named 16 x 16 cells, and a 40 x 30 picture to load.
class GraphicButtonTest : public ::testing::Test {
protected:
    GraphicButtonTest() : folders(kScreen, kScreen) {
        std::string graphics = folders.content() + "host_assets/graphics/";
        std::filesystem::create_directories(graphics);
        EXPECT_TRUE(
            goo_test::writeRgbPng(graphics + "looks.png", 64, 16, std::vector<uint8_t>(64 * 16 * 3, 255)));
        EXPECT_TRUE(
            goo_test::writeRgbPng(graphics + "whole.png", 40, 30, std::vector<uint8_t>(40 * 30 * 3, 255)));
        // The four cells lie side by side, 4 * 16 = 64, and fill the picture.
        goo_test::writeFile(graphics + "imagemaps.xml", R"(<imagemaps>
            <imagemap name="looks" filename="looks" width="64" height="16" alwaysneeded="true">
              <cell x1="0" y1="0" x2="16" y2="16" name="up"/><cell x1="16" y1="0" x2="32" y2="16" name="down"/>
              <cell x1="32" y1="0" x2="48" y2="16" name="over"/><cell x1="48" y1="0" x2="64" y2="16" name="off"/>
            </imagemap></imagemaps>)");
        button.setPixAlPos(10, 20);
        folders.drawing().beginFrame();
    }

    // The commands queued by one update and draw of the button.
    std::vector<Drawn> drawOnce() {
        return goo_test::updateAndDraw(button, folders.drawing(), float(kScreen));
    }

    goo_test::GameFolders folders;
    GraphicButton button;
};

TEST_F(GraphicButtonTest, TheStatePicksTheCellTintAndShift) {
    // The names are given in the order up, down, over, off; a new button is up.
    button.setGraphic("up", "down", "over", "off");
    button.setDownColor(1, 0, 0, 1);
    button.setShiftOnDown(3, 4);
    std::vector<Drawn> drawn = drawOnce();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(button.getPixWidth(), 16); // natural size: the cell's
    EXPECT_EQ(drawn[0].left, 10);
    EXPECT_EQ(drawn[0].top, 20);
    EXPECT_EQ(drawn[0].right, 26);
    // Full green means that the down colour is not applied in the up state.
    EXPECT_EQ(drawn[0].g, 255);

    button.setState(Button::STATE_DOWN);
    drawn = drawOnce();
    ASSERT_EQ(drawn.size(), 1u);
    // The shift moves the quad from (10, 20) to (10 + 3, 20 + 4).
    EXPECT_EQ(drawn[0].left, 13);
    EXPECT_EQ(drawn[0].top, 24);
    EXPECT_EQ(drawn[0].r, 255);
    // The red tint leaves red at 255 and takes green to 0.
    EXPECT_EQ(drawn[0].g, 0);

    // Sized by hand, the cell is stretched over the button; the shift stays.
    button.setPixSize(50, 40);
    drawn = drawOnce();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].right - drawn[0].left, 50);
    EXPECT_EQ(drawn[0].bottom, 64);
    EXPECT_EQ(button.getPixWidth(), 50);
}

TEST_F(GraphicButtonTest, ThreeLooksOfFourDrawNothing) {
    // The button is up and its "up" cell exists, yet one unknown name among the four is enough to
    // draw nothing.
    button.setGraphic("up", "down", "over", "no such cell");
    EXPECT_TRUE(drawOnce().empty());
    EXPECT_EQ(button.getPixWidth(), 100); // a plain window's size
}

TEST_F(GraphicButtonTest, ALoadedPictureTakesPrecedence) {
    button.setGraphic("up", "down", "over", "off");
    // The cells stay set. They are 16 pixels wide and this picture 40, so the width shows which of
    // the two was drawn.
    button.setLoadGraphic("whole");
    std::vector<Drawn> drawn = drawOnce();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(button.getPixWidth(), 40);
    EXPECT_EQ(button.getPixHeight(), 30);
    EXPECT_EQ(drawn[0].right - drawn[0].left, 40);
    // A missing picture leaves a map without a picture: nothing drawn, nothing broken.
    GraphicButton missing;
    missing.setLoadGraphic("absent");
    missing.update();
    // Earlier quads are still queued, so only the change in their number tells whether this button
    // drew.
    size_t before = folders.drawing().pendingTriangles().size();
    missing.draw();
    EXPECT_EQ(folders.drawing().pendingTriangles().size(), before);
}

} // namespace
