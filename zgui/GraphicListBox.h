#pragma once

#include "Scrollable.h"

#include <memory>
#include <vector>

namespace ZGUI {

class GraphicListBoxItem;
class Listener;

// A scrolling grid of graphic entries, row by row in a number of columns of equal cells. A press on
// an entry or the arrow keys (while active, each axis switchable) select it; each change of the
// selection is reported to the listener's itemSelected.
class GraphicListBox : public Scrollable {
public:
    // One column, entries 100 x 100, key navigation on both axes, nothing selected.
    GraphicListBox();
    ~GraphicListBox() override;

    // At least 1.
    void setColumns(int columns);
    void setItemSize(int w, int h);
    // Appends an entry; the box owns it.
    void addItem(GraphicListBoxItem* item);
    // Deletes every entry and clears the selection (itemSelected(-1) when one was selected).
    void clear();
    int getNumItems() const { return int(items.size()); }
    GraphicListBoxItem* getItem(int i) const;
    // Selects entry i (scrolled into view); an index outside the entries selects none.
    void setSelected(int i);
    int getSelected() const { return selected; }
    void setHorSelectedScroll(bool on) { horizontalKeys = on; }
    void setVertSelectedScroll(bool on) { verticalKeys = on; }
    // The listener of itemSelected (not owned).
    void setListener(Listener* listener) { this->listener = listener; }

    void updateSelf() override;
    void messageMousePressed(int x, int y, int b) override;
    void messageCallback(DEvent& event) override;

protected:
    void drawContent() override;

private:
    void refreshContentHeight();

    std::vector<std::unique_ptr<GraphicListBoxItem>> items;
    int columns = 1;
    int itemWidth = 100, itemHeight = 100;
    int selected = -1;
    bool horizontalKeys = true, verticalKeys = true;
    Listener* listener = nullptr;
};

} // namespace ZGUI
