/*
 * Lays entries out in a grid, numbered row by row from 0, and turns presses and arrow keys into an
 * entry number for setSelected(), which scrolls, stores and reports. Adding, clearing and resizing
 * end in refreshContentHeight(), so the scroll range follows the grid. One scroll step is one row
 * high.
 */
#include "GraphicListBox.h"

#include "DEvent.h"
#include "GraphicListBoxItem.h"
#include "KInput.h"
#include "Listener.h"

#include <algorithm>

namespace ZGUI {

GraphicListBox::GraphicListBox() {
    setScrollStep(itemHeight);
}

// Defined here because deleting the entries needs the complete item type.
GraphicListBox::~GraphicListBox() = default;

void GraphicListBox::setColumns(int n) {
    columns = std::max(1, n);
    refreshContentHeight();
}

void GraphicListBox::setItemSize(int w, int h) {
    itemWidth = std::max(1, w);
    itemHeight = std::max(1, h);
    refreshContentHeight();
}

void GraphicListBox::refreshContentHeight() {
    setScrollStep(itemHeight);
    // Rounds up to whole rows: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (getNumItems() + columns - 1) / columns;
    setContentHeight(rows * itemHeight);
}

void GraphicListBox::addItem(GraphicListBoxItem* item) {
    if (item) {
        items.emplace_back(item);
        refreshContentHeight();
    }
}

void GraphicListBox::clear() {
    const bool hadSelection = selected >= 0;
    items.clear();
    selected = -1;
    refreshContentHeight();
    if (hadSelection && listener) {
        // Reported after the reset, so the listener finds an empty box with nothing selected.
        listener->itemSelected(this, -1);
    }
}

GraphicListBoxItem* GraphicListBox::getItem(int i) const {
    return i >= 0 && i < getNumItems() ? items[size_t(i)].get() : nullptr;
}

void GraphicListBox::setSelected(int i) {
    if (i < 0 || i >= getNumItems()) {
        i = -1;
    } else {
        scrollStepIntoView(i / columns);
    }
    if (i != selected) {
        selected = i;
        if (listener) {
            listener->itemSelected(this, i);
        }
    }
}

void GraphicListBox::updateSelf() {
    Window::updateSelf();
    refreshContentHeight();
}

void GraphicListBox::messageMousePressed(int x, int y, int b) {
    const int ownX = pixParToCurX(x), ownY = pixParToCurY(y);
    if (ownX >= 0 && ownX < pixWidth && ownY >= 0 && ownY < pixHeight) {
        const int column = ownX / itemWidth;
        const int index = (ownY + scrollY) / itemHeight * columns + column;
        // The column test rejects presses to the right of the last column, which would otherwise
        // count as entries of the next row. With 3 columns of 100 x 100 cells and scrollY 200, a
        // press at (150, 30) gives 2 * 3 + 1 = 7.
        if (column < columns && index < getNumItems()) {
            setSelected(index);
        }
    }
    Window::messageMousePressed(x, y, b);
}

void GraphicListBox::messageCallback(DEvent& event) {
    if (event.type == EVENT_KEY_DOWN && getNumItems() > 0) {
        int step = 0;
        if (horizontalKeys && (event.key == K_KEY_LEFT || event.key == K_KEY_RIGHT)) {
            step = event.key == K_KEY_LEFT ? -1 : 1;
        } else if (verticalKeys && (event.key == K_KEY_UP || event.key == K_KEY_DOWN)) {
            step = event.key == K_KEY_UP ? -columns : columns;
        }
        // With nothing selected, an enabled arrow key picks entry 0 whatever its direction; the
        // step test keeps other keys from doing so.
        const int target = selected < 0 ? 0 : selected + step;
        if (step != 0 && target >= 0 && target < getNumItems()) {
            setSelected(target);
        }
    }
    Scrollable::messageCallback(event);
}

void GraphicListBox::drawContent() {
    const int firstRow = scrollY / itemHeight;
    const float alpha = float(opacity);
    for (int index = firstRow * columns; index < getNumItems(); ++index) {
        const int row = index / columns - firstRow;
        const int x = getLeft() + (index % columns) * itemWidth;
        const int y = getTop() + row * itemHeight;
        // A row that does not fit whole ends the drawing: a box 250 high shows two rows of 100.
        if (y + itemHeight > getBottom()) {
            break;
        }
        if (index == selected) {
            drawSelectionBand(x, y, x + itemWidth, y + itemHeight, alpha);
        }
        items[size_t(index)]->draw(x, y, itemWidth, itemHeight, alpha);
    }
}

} // namespace ZGUI
