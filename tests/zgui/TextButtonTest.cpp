/*
 * Draws a text button into a queue of quads and checks where its slices, icon and text land and
 * how they are tinted. The fixture owns one button, and drawOnce() updates and draws it, then
 * splits the quads by texture into slices and text. Those two lists hold the last draw only, so a
 * test that changes the button must draw again before reading them. Expected positions come from
 * the button's rectangle and the measured text width.
 */
#include "TextButton.h"
#include "BundledToolkit.h"
#include "CellPair.h"
#include "Font.h"
#include "Fonts.h"
#include "ImageMap.h"
#include "ImageMaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using goo_test::QueuedQuad;
using ZGUI::Button;
using ZGUI::TextButton;

namespace {

constexpr int kHeight = 768;

// A 250 x 100 text button at (65, 100) drawn from the bundled cells: caps 40
// wide, a middle cell 16 wide, all 96 high.
class TextButtonTest : public ::testing::Test {
protected:
    TextButtonTest() {
        toolkit.drawing().beginFrame();
        button = std::make_unique<TextButton>();
        button->setPixAlPos(65, 100);
        button->setPixSize(250, 100);
        button->setText("Resume");
    }

    // The commands of one update and draw, split into cell blits and text.
    void drawOnce() {
        // The split relies on the button drawing its cells before its text: the first quad's
        // texture is taken as the cells' texture, and quads with another texture count as text.
        std::vector<QueuedQuad> quads = goo_test::updateAndDraw(*button, toolkit.drawing(), kHeight);
        const eng::Texture* cells =
            ZGUI::ImageMaps::getPair("gbguibuttonleft") ? firstCellTexture(quads) : nullptr;
        slices.clear();
        text.clear();
        for (const QueuedQuad& q : quads) {
            (q.texture == cells ? slices : text).push_back(q);
        }
    }
    static const eng::Texture* firstCellTexture(const std::vector<QueuedQuad>& quads) {
        return quads.empty() ? nullptr : quads.front().texture;
    }
    // An empty list gives 1e9, which fails a position check instead of passing by chance.
    static float leftmost(const std::vector<QueuedQuad>& quads) {
        float x = 1e9f;
        for (const QueuedQuad& q : quads) {
            x = std::min(x, q.left);
        }
        return x;
    }
    int textWidth() { return ZGUI::Fonts::instance()->getFont(0)->getStringWidth("Resume"); }

    // Declared before the button, so it is built first and outlives it.
    goo_test::BundledToolkit toolkit{1024, kHeight};
    std::unique_ptr<TextButton> button;
    std::vector<QueuedQuad> slices, text;
};

TEST_F(TextButtonTest, ThreeSlicesAndACentredWhiteText) {
    EXPECT_EQ(button->getFont(), ZGUI::Fonts::instance()->getFont(0));
    drawOnce();
    // The caps, then the middle cell repeated between them and cut at the right cap.
    ASSERT_EQ(slices.size(), 13u); // 170 / 16 = 10, so 11 copies
    // Left cap 65 to 105, right cap 275 to 315, since 65 + 250 = 315 and a cap is 40 wide.
    EXPECT_EQ(slices[0].left, 65);
    EXPECT_EQ(slices[0].right, 105);
    EXPECT_EQ(slices[0].top, 100);
    EXPECT_EQ(slices[1].left, 275);
    EXPECT_EQ(slices[1].right, 315);
    // Eleven uncut copies would reach 105 + 11 * 16 = 281, so the largest right edge shows whether
    // the last was cut at 275.
    float middleRight = 0;
    for (size_t i = 2; i < slices.size(); ++i) {
        middleRight = std::max(middleRight, slices[i].right);
    }
    EXPECT_EQ(slices[2].left, 105);
    EXPECT_EQ(middleRight, 275);
    ASSERT_FALSE(text.empty());
    EXPECT_NEAR(leftmost(text), 65 - 4 + (250 - textWidth()) / 2, 3);
    EXPECT_EQ(text[0].r, 255);
}

TEST_F(TextButtonTest, StatesTintTheSlicesAndGreyTheText) {
    button->setState(Button::STATE_DOWN);
    drawOnce();
    EXPECT_EQ(slices[0].r, 204); // 0.8
    EXPECT_EQ(text[0].r, 255);
    button->disable();
    drawOnce();
    // The disabled look leaves the slices untinted and halves the text's white.
    EXPECT_EQ(slices[0].r, 255);
    EXPECT_NEAR(text[0].r, 127, 1);
    // The button is still disabled here, so this colour takes effect at the next draw.
    button->setDisabledColor(0, 1, 0, 1);
    drawOnce();
    EXPECT_EQ(slices[0].r, 0);
    EXPECT_EQ(slices[0].g, 255);
}

TEST_F(TextButtonTest, AnIconGoesBeforeTheText) {
    button->setIconCellPair(ZGUI::ImageMaps::getPair("gbguicheckmark")); // 48 x 48
    drawOnce();
    ASSERT_EQ(slices.size(), 14u);
    // The icon shares the slices' texture and is drawn after them, so it is the fourteenth and
    // last slice.
    const QueuedQuad& icon = slices.back();
    // Icon, 5 pixel gap and text are centred as one group, then moved 4 pixels left.
    int iconX = 65 - 4 + (250 - textWidth() - 48 - 5) / 2;
    EXPECT_EQ(icon.left, iconX);
    EXPECT_EQ(icon.top, 100 - 6 + (100 - 48) / 2);
    EXPECT_NEAR(leftmost(text), iconX + 48 + 5, 3);

    button->setIconCellPair(nullptr);
    drawOnce();
    EXPECT_EQ(slices.size(), 13u);
}

TEST_F(TextButtonTest, UnknownCellsLeaveOnlyTheText) {
    button->setUpGraphics("no such left", "no such middle", "no such right");
    // Read without drawOnce(), which would take the first glyph's texture for the cells' and file
    // the text under slices.
    std::vector<QueuedQuad> quads = goo_test::updateAndDraw(*button, toolkit.drawing(), kHeight);
    ASSERT_FALSE(quads.empty());
    EXPECT_NEAR(leftmost(quads), 65 - 4 + (250 - textWidth()) / 2, 3);
}

TEST_F(TextButtonTest, AStateOutsideTheFourLooksDrawsAsUp) {
    for (int state : {-1, 4, 7}) {
        SCOPED_TRACE(state);
        button->setState(state);
        drawOnce();
        ASSERT_EQ(slices.size(), 13u);
        EXPECT_EQ(slices[0].r, 255); // the up look, untinted
        EXPECT_EQ(text[0].r, 255);
    }
}

// Stepping by a width of 0 would never get from one cap to the other, so the middle must be left
// out.
TEST_F(TextButtonTest, AZeroWidthMiddleCellLeavesOnlyTheCaps) {
    ZGUI::ImageMap* map = ZGUI::ImageMaps::getPair("gbguibuttonmiddle")->getImageMap();
    map->addCell(0, 0, 0, 96);
    // The cell just added is the map's last, hence the index.
    ZGUI::ImageMaps::instance()->addPair("zero width middle", map, map->getNumCells() - 1);
    button->setUpGraphics("gbguibuttonleft", "zero width middle", "gbguibuttonright");
    drawOnce();
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_EQ(slices[0].left, 65);
    EXPECT_EQ(slices[1].right, 315);
    EXPECT_FALSE(text.empty());
}

} // namespace
