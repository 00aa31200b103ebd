/*
 * Runs text, list and value widgets together through the whole path from content files to rendered
 * pixels. The fixture sets the content path and then makes the dialog; the test places the
 * widgets, adds them to the window, updates, draws and reads pixels back. That order matters,
 * since widgets need the content when they are made and the pixels need a rendered frame. Checked
 * positions are written as the dialog's offset plus the widget's offset plus a distance inside it,
 * so they must change along with the place calls.
 */
#include "FancyWindow.h"
#include "FileSystem.h"
#include "Fonts.h"
#include "GameFolders.h"
#include "GraphicGroupBox.h"
#include "GraphicProgressBar.h"
#include "Image.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Label.h"
#include "ListBox.h"
#include "Shapes.h"
#include "Slider.h"
#include "TestPaths.h"
#include "TextBox.h"
#include "TextInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// A framed dialog built from the real widgets over the bundled toolkit cells and fonts, drawn
// headless and saved as widgets_dialog.png for a look; a few pixels are checked where a widget
// that failed to draw would show.
namespace {

constexpr int kWidth = 640, kHeight = 480;

// The dialog and its widgets; made once the bundled content is the content folder, since the
// widgets look their cells up as they are made.
struct Dialog {
    ZGUI::FancyWindow window{true, "New Player"};
    ZGUI::Label label;
    ZGUI::TextInput input;
    ZGUI::TextBox text;
    ZGUI::ListBox list;
    ZGUI::GraphicGroupBox group;
    ZGUI::Slider slider;
    ZGUI::GraphicProgressBar bar;

    // Used both to add the widgets and to detach them, so a new widget has to be listed here as
    // well as declared.
    std::vector<ZGUI::Window*> children() {
        // Back to front: the group box lies under the slider and the bar.
        return {&group, &label, &input, &text, &list, &slider, &bar};
    }
    // Members are destroyed in reverse order, the widgets before the window that lists them, so
    // they are detached first.
    ~Dialog() {
        for (ZGUI::Window* child : children()) {
            window.removeWindow(child);
        }
    }
};

class WidgetsScreenshot : public ::testing::Test {
protected:
    WidgetsScreenshot() : folders(kWidth, kHeight) {
        // A Fonts instance left by an earlier test may hold fonts from another content folder, so
        // it is dropped before the path changes.
        ZGUI::Fonts::deleteInstance();
        folders.frameLoop().files().setContentPath(goo_test::testDataDir() + "/../content/");
        dialog = std::make_unique<Dialog>();
    }
    ~WidgetsScreenshot() override {
        // Reset by hand, because the member would otherwise be destroyed after this body, when the
        // fonts are already gone.
        dialog.reset();
        ZGUI::Fonts::deleteInstance();
    }

    // Places a window in plain pixels by turning virtual coordinates off for position and size. A
    // width of 0 or less leaves the size as it is, which is how the label is placed.
    static void place(ZGUI::Window& window, int x, int y, int w, int h) {
        window.setUseVirtCoordPos(false, false);
        window.setUseVirtCoordDim(false, false);
        window.setPixAlPos(x, y);
        if (w > 0) {
            window.setPixSize(w, h);
        }
    }

    goo_test::DrawingTestWindow::Rgba pixel(int x, int y) { return folders.drawing().pixel(x, y); }

    // Declared before the dialog, so it is made earlier and destroyed later than the widgets that
    // rely on its content folder.
    goo_test::GameFolders folders;
    std::unique_ptr<Dialog> dialog;
};

TEST_F(WidgetsScreenshot, AFramedDialogOfEveryTextAndValueWidget) {
    ZGUI::ImageMap* sheet = ZGUI::ImageMaps::get("gbgui");
    // Stops at once if the cells are not loaded; the pixel checks further down would fail without
    // naming the cause.
    ASSERT_TRUE(sheet && sheet->isImageLoaded());
    Dialog& d = *dialog;
    d.window.setParentPixSize(kWidth, kHeight);
    place(d.window, 30, 20, 580, 440);

    place(d.label, 30, 62, 0, 0);
    d.label.setText("Name:");
    d.label.setShadow(true);
    d.input.setFont(0);
    place(d.input, 120, 56, 300, 36);
    d.input.setText("Anna");
    d.input.moveCursorToEnd();
    d.input.setActive(true);

    place(d.text, 30, 108, 250, 150);
    d.text.setFont(2);
    d.text.setBackColour(1, 1, 1, 0.7f);
    d.text.setText(
        "Each player keeps a progress of their own: the levels won, the best times and the medals. "
        "Type a name and press OK.\n\nNames are kept exactly as typed.");

    place(d.list, 300, 108, 250, 150);
    d.list.setBackColour(1, 1, 1, 1);
    d.list.addColumn(8, 150, ZGUI::ListBox::COLUMN_LEFT);
    d.list.addColumn(160, 80, ZGUI::ListBox::COLUMN_RIGHT);
    const char* const players[][2] = {{"Player 1", "12"}, {"Anna", "31"}, {"Bob", "7"},
                                      {"Chen", "44"},     {"Dora", "2"},  {"Emil", "19"}};
    // addItem makes the row with its first column, so the text of column 1 can follow only after
    // it.
    for (int i = 0; i < 6; ++i) {
        d.list.addItem(players[i][0]);
        d.list.setItemText(i, 1, players[i][1]);
    }

    place(d.group, 20, 272, 540, 150);
    d.group.setFillColour(0.97, 0.98, 1, 1);
    place(d.slider, 40, 290, 500, 70);
    d.slider.setSliderValue(0.7);
    place(d.bar, 52, 380, 476, 20);
    d.bar.setCellPairs("gbguigrowthinnerbarleft", "gbguigrowthinnerbarmiddle", "gbguigrowthinnerbarright", "",
                       "", "");
    d.bar.setActualDisplayRatioFull(0.6);

    for (ZGUI::Window* child : d.children()) {
        d.window.addWindow(child);
    }
    // Updates once with all widgets in place and again after the selection, so that the frame is
    // drawn from the scrolled list.
    d.window.update();
    d.list.setSelected(4); // scrolls down a row: the box shows four whole rows
    d.window.update();

    folders.drawing().beginFrame();
    // In bytes this is 0.27 * 255 = 69, 0.43 * 255 = 110 and 0.63 * 255 = 161, the colour expected
    // at (5, 5).
    ZGUI::Shapes::instance()->drawFillRect(0, 0, kWidth, kHeight, 0.27, 0.43, 0.63, 1);
    d.window.draw();
    folders.drawing().render();
    const std::string shot = ::testing::TempDir() + "widgets_dialog.png";
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(eng::writePng(shot, kWidth, kHeight, folders.drawing().rasteriser().pixels()));
    std::printf("dialog written to %s\n", shot.c_str());

    // Allows 6 steps of 255 in each channel for blending and rounding; the text names the place
    // that failed.
    auto near = [&](int x, int y, int r, int g, int b, const char* what) {
        const goo_test::DrawingTestWindow::Rgba p = pixel(x, y);
        EXPECT_NEAR(p.r, r, 6) << what;
        EXPECT_NEAR(p.g, g, 6) << what;
        EXPECT_NEAR(p.b, b, 6) << what;
    };
    near(5, 5, 69, 110, 161, "the background outside the dialog");
    // Height 100 falls in the gap between the text field, which ends at 56 + 36 = 92, and the
    // boxes that start at 108.
    near(30 + 150, 20 + 100, 227, 230, 240, "the dialog's fill between its widgets");
    // Near the right end of the 300 pixel field, well clear of the short name at its left.
    near(30 + 120 + 290, 20 + 56 + 30, 255, 255, 255, "the text field's white inside");
    // Row 4 is the fourth row shown (row 1 first); its empty middle is the selection colour.
    const int row = d.list.getRowHeight();
    // Across, this is 140 pixels into the list, between the names on the left and the
    // right-aligned numbers.
    near(30 + 300 + 240 - 100, 20 + 108 + 3 * row + row / 2, 140, 179, 242, "the selected row");
    EXPECT_EQ(d.list.getScrollY(), row);
    // The bar is 476 wide and 0.6 full, about 286 pixels, so 100 pixels in is filled and 400
    // pixels in is empty.
    const goo_test::DrawingTestWindow::Rgba filled = pixel(30 + 52 + 100, 20 + 380 + 10);
    const goo_test::DrawingTestWindow::Rgba empty = pixel(30 + 52 + 400, 20 + 380 + 10);
    EXPECT_GT(filled.g, filled.r + 40) << "the bar is green where it is filled";
    EXPECT_LT(std::abs(empty.g - empty.r), 20) << "and not beyond its ratio";
}

} // namespace
