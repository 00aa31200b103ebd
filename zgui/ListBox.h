#pragma once

#include "Scrollable.h"

#include <string>
#include <vector>

namespace ZGUI {

class Listener;

// A scrolling list of text rows, one font height each, shown in columns (each with an x offset, a
// width and an alignment). A press on a row or the up and down keys (while active) select it; each
// change of the selection is reported to the listener's itemSelected.
class ListBox : public Scrollable {
public:
    enum ColumnAlign { COLUMN_LEFT = 0, COLUMN_RIGHT = 1, COLUMN_CENTRED = 4 };

    // No rows, no columns (texts then start at the left), nothing selected, key navigation on.
    ListBox();

    // Adds a column at x (pixels from the list's left) of the given width and alignment.
    void addColumn(int x, int width, int align);
    // Appends a row whose first column holds the text.
    void addItem(const std::string& text);
    // Sets the text of one column of a row; nothing for a row outside the list.
    void setItemText(int row, int column, const std::string& text);
    // Deletes every row; itemSelected(-1) when something was selected.
    void clear();

    // Selects row i and scrolls it into view. An index outside the rows clears the selection,
    // unless a selection is required and rows exist: then the nearest row is selected.
    void setSelected(int i);
    int getSelected() const { return selected; }
    int getNumItems() const { return int(rows.size()); }
    // The selected row's first column text; empty when nothing is selected.
    std::string getSelectedString() const;
    void setSelectedScroll(bool on) { keyNavigation = on; }
    void setSelectionRequired(bool on) { selectionRequired = on; }
    // The listener of itemSelected (not owned).
    void setListener(Listener* listener) { this->listener = listener; }
    int getRowHeight() const;

    void updateSelf() override;
    void messageMousePressed(int x, int y, int b) override;
    void messageCallback(DEvent& event) override;

protected:
    void drawContent() override;

private:
    struct Column {
        int x, width, align;
    };

    void refreshContentHeight();

    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;
    int selected = -1;
    bool keyNavigation = true;
    bool selectionRequired = false;
    Listener* listener = nullptr;
};

} // namespace ZGUI
