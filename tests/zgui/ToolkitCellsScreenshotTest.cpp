#include "CellPair.h"
#include "FileSystem.h"
#include "GameFolders.h"
#include "Image.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "KGraphicHost.h"
#include "KTrueText.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// The bundled toolkit cells drawn through the image maps the way the widgets
// draw them (three-slice buttons and tabs, the framed window, the group box,
// the slider, the growth bar, the check box, the cursors), saved as
// toolkit_cells_screenshot.png for a look, and checked where a wrong cell or
// a picture that does not tile would show.
namespace {

constexpr int kWidth = 960, kHeight = 640;
const char* const kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kPlainFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const float kSky[3] = {0.27f, 0.43f, 0.63f};

ZGUI::ImageMap* selected(const std::string& cellName) {
    ZGUI::CellPair* pair = ZGUI::ImageMaps::getPair(cellName);
    if (!pair) {
        ADD_FAILURE() << "no cell " << cellName;
        return nullptr;
    }
    pair->setCell();
    return pair->getImageMap();
}

// Draws a named cell unscaled with its top-left at x, y, tinted; returns its width.
int blit(const std::string& cellName, int x, int y, float tint = 1) {
    ZGUI::ImageMap* map = selected(cellName);
    if (!map) {
        return 0;
    }
    map->setBlitColour(tint, tint, tint, 1);
    map->blitAlphaRectFx(x, y, 0, 1, 1, false, false);
    map->setBlitColour(1, 1, 1, 1);
    return map->getCellWidth();
}

// The width of a named cell; 0 for an unknown name.
int cellWidth(const std::string& cellName) {
    ZGUI::ImageMap* map = selected(cellName);
    return map ? map->getCellWidth() : 0;
}

// Copies of a cell from `from` to `to` along one axis, tinted, the last cut by the clip.
void tile(const std::string& cellName, int from, int to, int fixed, bool across, float tint = 1) {
    ZGUI::ImageMap* map = selected(cellName);
    if (!map) {
        return;
    }
    const int step = across ? map->getCellWidth() : map->getCellHeight();
    if (across) {
        map->setClip(true, from, 0, to, 10000);
    } else {
        map->setClip(true, 0, from, 10000, to);
    }
    map->setBlitColour(tint, tint, tint, 1);
    for (int at = from; at < to; at += step) {
        map->blitAlphaRectFx(across ? at : fixed, across ? fixed : at, 0, 1, 1, false, false);
    }
    map->setBlitColour(1, 1, 1, 1);
    map->setClip(false, 0, 0, 0, 0);
}

// A left, middle and right cell stretched over a width, as a text button draws its look.
void threeSlice(const std::string& prefix, int x, int y, int width, float tint = 1) {
    const int left = blit(prefix + "left", x, y, tint);
    const int right = cellWidth(prefix + "right");
    tile(prefix + "middle", x + left, x + width - right, y, true, tint);
    blit(prefix + "right", x + width - right, y, tint);
}

// The eight cells prefix + topleft ... bottomright around a rectangle.
void frame(const std::string& prefix, int left, int top, int right, int bottom) {
    const int corner = cellWidth(prefix + "topleft");
    tile(prefix + "top", left + corner, right - corner, top, true);
    tile(prefix + "bottom", left + corner, right - corner, bottom - corner, true);
    tile(prefix + "left", top + corner, bottom - corner, left, false);
    tile(prefix + "right", top + corner, bottom - corner, right - corner, false);
    blit(prefix + "topleft", left, top);
    blit(prefix + "topright", right - corner, top);
    blit(prefix + "bottomleft", left, bottom - corner);
    blit(prefix + "bottomright", right - corner, bottom - corner);
}

class ToolkitCellsScreenshot : public ::testing::Test {
protected:
    ToolkitCellsScreenshot() : folders(kWidth, kHeight) {
        // The bundled content, not the empty test folder.
        folders.frameLoop().files().setContentPath(goo_test::testDataDir() + "/../content");
        buttonFont.setHeightPt(26);
        buttonFont.setColor(1, 1, 1, 1);
        titleFont.setHeightPt(30);
        small.setHeightPt(20);
    }

    // A text button as the toolkit draws it: its look, then the text 4 px
    // left of the middle and 6 px above the middle of a 100 px button.
    void button(const std::string& text, int x, int y, int width, float tint = 1, bool disabled = false,
                const std::string& icon = "") {
        threeSlice("gbguibutton", x, y, width, tint);
        const int textWidth = int(buttonFont.getStringWidth(text.c_str(), 0, 1, -1));
        int textX = x - 4 + (width - textWidth) / 2;
        ZGUI::ImageMap* iconMap = icon.empty() ? nullptr : selected(icon);
        if (iconMap) {
            const int iconX = x - 4 + (width - textWidth - iconMap->getCellWidth() - 5) / 2;
            blit(icon, iconX, y - 6 + (100 - iconMap->getCellHeight()) / 2);
            textX = iconX + iconMap->getCellWidth() + 5;
        }
        const float grey = disabled ? 0.5f : 1.0f;
        buttonFont.setColor(grey, grey, grey, 1);
        buttonFont.drawStringFromLeft(text.c_str(), textX,
                                      y - 6 + (100 - int(buttonFont.getHeightPix())) / 2);
    }

    void tab(const std::string& text, int x, int y, int width, bool chosen) {
        threeSlice(chosen ? "gbguitabbutton" : "gbguitabbuttondown", x, y, width);
        const int textWidth = int(buttonFont.getStringWidth(text.c_str(), 0, 1, -1));
        buttonFont.setColor(1, 1, 1, 1);
        buttonFont.drawStringFromLeft(text.c_str(), x - 4 + (width - textWidth) / 2,
                                      y - 6 + (100 - int(buttonFont.getHeightPix())) / 2);
    }

    // The framed window with the toolkit's inset fill and a title (shadow, then face).
    void framedWindow(int left, int top, int right, int bottom, const std::string& title) {
        paper.drawRect(float(left + 6), float(top + 6), float(right - 6), float(bottom - 6), 0.89f, 0.9f,
                       0.94f, 1);
        frame("window_", left, top, right, bottom);
        const long width = long(titleFont.getStringWidth(title.c_str(), 0, 1, -1));
        titleFont.setColor(1, 1, 1, 0.8f);
        titleFont.drawStringFromLeft(title.c_str(), left + (right - left - width) / 2 + 1, top + 9);
        titleFont.setColor(0.16f, 0.2f, 0.34f, 1);
        titleFont.drawStringFromLeft(title.c_str(), left + (right - left - width) / 2, top + 8);
    }

    void checkBox(int cell, bool checked, int x, int y, const std::string& text) {
        ZGUI::ImageMap* box = ZGUI::ImageMaps::get("checkbox");
        ASSERT_NE(box, nullptr);
        box->setCell(cell);
        box->blitAlphaRectFx(x, y, 0, 1, 1, false, false);
        if (checked) {
            box->setCell(3);
            box->blitAlphaRectFx(x, y, 0, 1, 1, false, false);
        }
        box->setCell(cell);
        small.setColor(0, 0, 0, cell == 2 ? 0.5f : 1.0f);
        small.drawStringFromLeft(text.c_str(), x + box->getCellWidth() + 4,
                                 y + box->getCellHeight() / 2 - long(small.getHeightPix()) / 2);
    }

    goo_test::DrawingTestWindow::Rgba pixel(int x, int y) { return folders.drawing().pixel(x, y); }

    goo_test::GameFolders folders;
    KGraphicHost paper;
    KTrueText buttonFont{kBoldFont};
    KTrueText titleFont{kBoldFont};
    KTrueText small{kPlainFont};
};

int channelStep(const goo_test::DrawingTestWindow::Rgba& a, const goo_test::DrawingTestWindow::Rgba& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

TEST_F(ToolkitCellsScreenshot, ButtonsFramesAndBoxesLookFinishedAndTileWithoutSeams) {
    for (const char* name : {"gbgui", "checkbox", "mousearrow", "mousehand", "mousecarret"}) {
        ZGUI::ImageMap* map = ZGUI::ImageMaps::get(name);
        ASSERT_NE(map, nullptr) << name;
        EXPECT_TRUE(map->isImageLoaded()) << name << " is always needed and loads at once";
    }

    folders.drawing().beginFrame();
    paper.drawRect(0, 0, kWidth, kHeight, kSky[0], kSky[1], kSky[2], 1);

    // The pause screen's panel and buttons.
    framedWindow(40, 40, 340, 510, "Paused");
    const char* const labels[] = {"Resume", "Restart", "Options", "Level Map"};
    for (int i = 0; i < 4; ++i) {
        button(labels[i], 65, 100 + i * 100, 250);
    }

    // The options screen's tabs, slider, growth bar and toggles.
    tab("Tilt", 380, 40, 140, false);
    tab("Tap", 520, 40, 140, true);
    tab("Joystick", 660, 40, 220, false);
    threeSlice("slider_", 380, 190, 500);
    blit("slider_knob", 560, 172);
    threeSlice("gbguigrowthinnerbar", 380, 250, 188);

    paper.drawRect(394, 304, 866, 406, 0.97f, 0.95f, 0.86f, 1);
    frame("groupbox_", 380, 290, 880, 420);
    checkBox(0, true, 400, 310, "Music");
    checkBox(1, false, 550, 310, "Pressed");
    checkBox(2, false, 710, 310, "Locked");
    checkBox(0, false, 400, 360, "Sound");

    button("New Art", 380, 440, 260, 1, false, "gbguicheckmark");
    button("Held", 660, 440, 220, 0.8f);
    button("Locked", 380, 530, 260, 1, true);
    int x = 700;
    for (const char* name : {"mousearrow", "mousehand", "mousecarret"}) {
        ZGUI::ImageMap* cursor = ZGUI::ImageMaps::get(name);
        cursor->setCell(0);
        cursor->blitAlphaRectFx(x, 560, 0, 1, 1, false, false);
        x += 50;
    }
    folders.drawing().render();
    const eng::SoftwareRasteriser& r = folders.drawing().rasteriser();
    ASSERT_TRUE(eng::writePng("toolkit_cells_screenshot.png", r.width(), r.height(), r.pixels()));

    // A button's face is one colour along each row however its cells meet:
    // left cell to middle (x + 40), middle to middle, middle to right cell.
    // The rows run through the face below the text's height.
    const int buttonX = 65, buttonY = 100, buttonWidth = 250;
    for (int row : {buttonY + 12, buttonY + 70, buttonY + 80}) {
        for (int seam : {buttonX + 40, buttonX + 56, buttonX + 72, buttonX + buttonWidth - 40}) {
            EXPECT_LE(channelStep(pixel(seam - 1, row), pixel(seam, row)), 3)
                << "seam " << seam << " row " << row;
        }
    }
    // The face is blue with a dark outline above it; the shadow lies below it.
    const auto face = pixel(buttonX + 125, buttonY + 60);
    EXPECT_GT(face.b, face.r + 100);
    const auto outline = pixel(buttonX + 125, buttonY + 3);
    EXPECT_LT(outline.r + outline.g + outline.b, 3 * 90);
    const auto shadow = pixel(buttonX + 125, buttonY + 90);
    EXPECT_LT(shadow.b, 240 - 15) << "shadow under the face, over the window's fill";

    // The frame: the outer corner shows the screen, the edge's outline is
    // dark, its middle is the rim, and inside it the window's fill shows.
    const auto corner = pixel(40, 40);
    EXPECT_LE(channelStep(corner, {int(kSky[0] * 255), int(kSky[1] * 255), int(kSky[2] * 255), 255}), 2);
    const auto edge = pixel(40, 300);
    EXPECT_LT(edge.r + edge.g + edge.b, 3 * 80);
    const auto rim = pixel(47, 300);
    EXPECT_GT(rim.b, rim.r + 80);
    const auto fill = pixel(190, 95);
    EXPECT_LE(channelStep(fill, {227, 230, 240, 255}), 2);
    // Its edges tile down and across without a seam.
    for (int y = 120; y < 130; ++y) {
        EXPECT_LE(channelStep(pixel(47, y), pixel(47, y + 16)), 2) << y;
    }
    for (int across = 90; across < 100; ++across) {
        EXPECT_LE(channelStep(pixel(across, 505), pixel(across + 16, 505)), 2) << across;
    }
}

} // namespace
