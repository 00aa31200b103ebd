/*
 * Drives a grid list, a titled window and a tooltip by calling their message handlers directly,
 * then checks the state that results. No frame loop runs, so the tests call update or
 * updateTooltip themselves wherever layout, dragging or hover time has to take effect.
 */
#include "DEvent.h"
#include "FancyWindow.h"
#include "GraphicListBox.h"
#include "GraphicListBoxItem.h"
#include "KInput.h"
#include "Listener.h"
#include "Timer.h"
#include "Tooltip.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps the reported indices in order, so one comparison at the end also shows that ignored input
// reported nothing.
class Recorder : public ZGUI::Listener {
public:
    void itemSelected(ZGUI::Window*, int index) override { selections.push_back(index); }
    std::vector<int> selections;
};

void press(ZGUI::Window& window, int key) {
    ZGUI::DEvent event;
    event.type = ZGUI::EVENT_KEY_DOWN;
    event.key = key;
    window.messageCallback(event);
}

TEST(GraphicListBoxTest, ArrowsMoveAlongRowsAndColumnsWithinTheGrid) {
    Recorder recorder;
    ZGUI::GraphicListBox grid;
    grid.setPixSize(300, 100);
    grid.setColumns(3);
    grid.setItemSize(100, 50);
    grid.setListener(&recorder);
    for (int i = 0; i < 8; ++i) { // rows of 3, 3 and 2
        grid.addItem(new ZGUI::GraphicListBoxItem());
    }
    grid.update();
    // Three rows of 50 make 150, one row more than the 100 pixels the box shows.
    EXPECT_EQ(grid.getContentHeight(), 150);
    press(grid, K_KEY_RIGHT); // nothing selected: the first
    press(grid, K_KEY_DOWN);
    press(grid, K_KEY_DOWN);
    EXPECT_EQ(grid.getSelected(), 6);
    EXPECT_EQ(grid.getScrollY(), 50); // the third row brought into view
    // Moves from 6 to 7; the next two keys would lead to 8 and 10, which do not exist, so the
    // selection stays.
    press(grid, K_KEY_RIGHT);
    press(grid, K_KEY_RIGHT); // no ninth entry
    press(grid, K_KEY_DOWN);
    EXPECT_EQ(grid.getSelected(), 7);
    // With this off the left arrow is ignored; otherwise it would go back to 6.
    grid.setHorSelectedScroll(false);
    press(grid, K_KEY_LEFT);
    EXPECT_EQ(grid.getSelected(), 7);
    // A press in the second column of the first row shown (row 1).
    grid.messageMousePressed(150, 10, 1);
    // The grid is scrolled by 50, so y 10 is 60 in the content: row 1, column 1, hence 1 * 3 + 1 =
    // 4.
    EXPECT_EQ(grid.getSelected(), 4);
    // Here y is 110 in the content, so the place is row 2, column 2, index 8, and the press leaves
    // the selection alone.
    grid.messageMousePressed(250, 60, 1); // the empty ninth place
    EXPECT_EQ(grid.getSelected(), 4);
    grid.clear();
    // The closing -1 comes from clear, which reports the loss of the selection.
    EXPECT_EQ(recorder.selections, (std::vector<int>{0, 3, 6, 7, 4, -1}));
}

TEST(FancyWindowTest, ATitledDraggableWindowMovesByItsTitleBarOnly) {
    ZGUI::FancyWindow dialog(true, "Options");
    dialog.setAlign(ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_CENTER);
    dialog.setParentPixSize(800, 600);
    dialog.setPixSize(400, 300);
    dialog.update();
    ASSERT_EQ(dialog.getPixPosX(), 200);
    ASSERT_EQ(dialog.getPixPosY(), 150);

    dialog.messageMousePressed(300, 160, 1); // in the title bar, but not draggable yet
    dialog.messageMouseDrag(350, 200, 1, true);
    dialog.messageMouseReleased(350, 200, 1);
    dialog.update();
    EXPECT_EQ(dialog.getPixPosX(), 200);

    dialog.setDraggable(true);
    dialog.messageMousePressed(300, 300, 1); // below the title bar
    dialog.messageMouseDrag(350, 350, 1, true);
    dialog.messageMouseReleased(350, 350, 1);
    dialog.update();
    EXPECT_EQ(dialog.getPixPosX(), 200);

    // The pointer travels 50 left and 10 down, taking the window from (200, 150) to (150, 160).
    // The centred alignment must not pull it back in the update.
    dialog.messageMousePressed(300, 160, 1);
    dialog.messageMouseDrag(250, 170, 1, true);
    dialog.messageMouseReleased(250, 170, 1);
    dialog.update(); // stays where it was dropped
    EXPECT_EQ(dialog.getPixPosX(), 150);
    EXPECT_EQ(dialog.getPixPosY(), 160);

    dialog.setTitle("");
    EXPECT_FALSE(dialog.isTitled());
}

TEST(TooltipTest, TheFrontMostDueTooltipShowsBesideThePointerOnTheScreen) {
    ZGUI::Timer::staticDeltaT = 1.0 / 60;
    ZGUI::Window root, back, front;
    root.addWindow(&back);
    root.addWindow(&front); // in front of back
    back.setTooltip(true, "back");
    front.setTooltip(true, "front");
    ZGUI::Tooltip tooltip;
    tooltip.update(&root, 10, 10, 800, 600);
    EXPECT_FALSE(tooltip.isShowing());

    for (ZGUI::Window* w : {&back, &front}) {
        w->messageMouseEnter(0, 0, 0);
        // At 1/60 s a step, 50 steps come to about 0.83 s.
        for (int i = 0; i < 50; ++i) { // past the hover delay
            w->updateTooltip();
        }
        ASSERT_TRUE(w->isTooltipShowing());
    }
    // The pointer is 10 pixels from the right edge and 5 from the bottom, so the tooltip has to be
    // shifted to fit.
    tooltip.update(&root, 790, 595, 800, 600);
    ASSERT_TRUE(tooltip.isShowing());
    EXPECT_EQ(tooltip.getText(), "front");
    EXPECT_LE(tooltip.getX() + tooltip.getWidth(), 800); // kept on the screen
    EXPECT_LE(tooltip.getY() + tooltip.getHeight(), 600);
    EXPECT_GT(tooltip.getWidth(), 0);

    front.setVisible(false);
    tooltip.update(&root, 10, 10, 800, 600);
    EXPECT_EQ(tooltip.getText(), "back");
    // Locals are destroyed in reverse order, the children before root, so they are detached while
    // all three still exist.
    root.removeWindow(&back);
    root.removeWindow(&front);
}

} // namespace
