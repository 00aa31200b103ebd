/*
 * Shows rows of text in a scrolling window, optionally in columns, with at most one row selected.
 * Mouse presses and arrow keys both end in setSelected, which limits the index, scrolls to the row
 * and tells the listener. Scroll offset, hit testing and drawing all work in units of
 * getRowHeight, so the scroll step and content height are refreshed when rows change and on each
 * update.
 */
#include "ListBox.h"

#include "DEvent.h"
#include "Font.h"
#include "KInput.h"
#include "Listener.h"

#include <algorithm>

namespace ZGUI {

namespace {

// Where the texts start when no column is given.
constexpr int kTextInset = 4;

} // namespace

ListBox::ListBox() {
    setScrollStep(getRowHeight());
}

int ListBox::getRowHeight() const {
    // Never below 1, because hit testing and drawing divide by it.
    return font ? std::max(1, font->getHeightPix()) : 1;
}

void ListBox::refreshContentHeight() {
    setScrollStep(getRowHeight());
    // For example, 20 rows of 16 pixels give a content height of 320.
    setContentHeight(getNumItems() * getRowHeight());
}

void ListBox::addColumn(int x, int width, int align) {
    columns.push_back({x, width, align});
}

void ListBox::addItem(const std::string& text) {
    // Each row starts with one text and is never shortened, so drawing may read its first text
    // without a check.
    rows.push_back({text});
    refreshContentHeight();
}

void ListBox::setItemText(int row, int column, const std::string& text) {
    if (row < 0 || row >= getNumItems() || column < 0) {
        return;
    }
    std::vector<std::string>& texts = rows[size_t(row)];
    if (size_t(column) >= texts.size()) {
        // Columns skipped over become empty strings: setting column 3 of a row with one text
        // leaves 1 and 2 blank.
        texts.resize(size_t(column) + 1);
    }
    texts[size_t(column)] = text;
}

void ListBox::clear() {
    const bool hadSelection = selected >= 0;
    rows.clear();
    selected = -1;
    refreshContentHeight();
    setScrollY(0);
    // Told last, so the listener already sees an empty list scrolled to the top. The selection
    // becomes -1 even when one is required, as no row is left to hold it.
    if (hadSelection && listener) {
        listener->itemSelected(this, -1);
    }
}

void ListBox::setSelected(int i) {
    const int n = getNumItems();
    if (i < 0 || i >= n) {
        // With 5 rows and a required selection, 9 becomes 4 and -3 becomes 0; without that
        // requirement, or with no rows, both become -1.
        i = selectionRequired && n > 0 ? std::max(0, std::min(i, n - 1)) : -1;
    }
    if (i >= 0) {
        // Done even when the row is already selected, so selecting it again brings it back into
        // view.
        scrollStepIntoView(i);
    }
    if (i != selected) {
        // Stored before the listener is called, so it reads the new selection, and a nested call
        // with the same index sends no second notice.
        selected = i;
        if (listener) {
            listener->itemSelected(this, i);
        }
    }
}

std::string ListBox::getSelectedString() const {
    if (selected < 0 || rows[size_t(selected)].empty()) {
        return std::string();
    }
    return rows[size_t(selected)][0];
}

void ListBox::updateSelf() {
    Window::updateSelf();
    // Recomputed here as well because the row height follows the font, not just the number of
    // rows.
    refreshContentHeight();
}

void ListBox::messageMousePressed(int x, int y, int b) {
    const int ownY = pixParToCurY(y);
    if (ownY >= 0 && ownY < pixHeight) {
        // With 16-pixel rows scrolled by 32, a press 10 pixels down gives 42 / 16, row 2. A press
        // below the last row leaves the selection alone.
        const int row = (ownY + scrollY) / getRowHeight();
        if (row < getNumItems()) {
            setSelected(row);
        }
    }
    Window::messageMousePressed(x, y, b);
}

void ListBox::messageCallback(DEvent& event) {
    if (keyNavigation && event.type == EVENT_KEY_DOWN && getNumItems() > 0) {
        if (event.key == K_KEY_UP) {
            // With nothing selected (-1), Up and Down both choose row 0. At either end the index
            // stays put.
            setSelected(std::max(0, selected - 1));
        } else if (event.key == K_KEY_DOWN) {
            setSelected(std::min(getNumItems() - 1, selected + 1));
        }
    }
    Scrollable::messageCallback(event);
}

void ListBox::drawContent() {
    if (!font) {
        return;
    }
    const int h = getRowHeight();
    const int left = getLeft(), right = getRight();
    int y = getTop();
    // Only rows that fit whole are drawn: a 50-pixel window with 16-pixel rows shows 3 and leaves
    // 2 pixels blank. The first one shown is the row at the scroll offset.
    for (int row = scrollY / h; row < getNumItems() && y + h <= getBottom(); ++row, y += h) {
        if (row == selected) {
            // Drawn before the texts so that they appear on top of the band.
            drawSelectionBand(left, y, right, y + h, opacity);
        }
        font->setColour(0, 0, 0, opacity);
        const std::vector<std::string>& texts = rows[size_t(row)];
        if (columns.empty()) {
            font->drawStringFromLeft(texts[0], left + kTextInset, y);
            continue;
        }
        // Stops at the shorter of the two lists, since a row may have fewer texts than there are
        // columns; texts beyond the last column are not drawn.
        for (size_t c = 0; c < columns.size() && c < texts.size(); ++c) {
            const Column& column = columns[c];
            const int x1 = left + column.x, x2 = x1 + column.width;
            if (column.align == COLUMN_RIGHT) {
                font->drawStringFromRight(texts[c], x2, y);
            } else if (column.align == COLUMN_CENTRED) {
                font->drawStringCentered(texts[c], x1, x2, y);
            } else {
                font->drawStringFromLeft(texts[c], x1, y);
            }
        }
    }
}

} // namespace ZGUI
