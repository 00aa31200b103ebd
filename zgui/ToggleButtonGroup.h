#pragma once

#include "Listener.h"
#include "Window.h"

#include <memory>
#include <vector>

namespace ZGUI {

class Button;

// A radio group of buttons: the group owns its members and listens to them;
// the selected member is held down, and a click on another member reports
// itemSelected(group, index) to the group's listener.
class ToggleButtonGroup : public Window, public Listener {
public:
    ToggleButtonGroup() = default;
    // Removes and deletes every member.
    ~ToggleButtonGroup() override;

    // Takes ownership of the button, listens to it and shows it as a child;
    // the first one becomes selected. None is ignored.
    void addButton(Button* button);
    // Removes and deletes a member (a non-member is left alone); the selection
    // then stays within the members, -1 when none is left.
    void deleteButton(Button* button);
    // Removes and deletes every member; nothing selected.
    void clear();
    // Sizes the group to enclose its members at their aligned positions (0 x 0 when empty).
    void setFitSize();
    // The listener (not owned) that receives itemSelected.
    void setListener(Listener* l) { listener = l; }
    // The selected member, or none.
    Button* getSelectedButton();
    // Member i, or none when out of range.
    Button* getButton(int i);
    // Selects a member without telling the listener; a non-member changes nothing.
    void setSelectedButton(Button* button);
    // Selects i, kept within the members (-1 when empty), without telling the listener.
    void setSelectedIndex(int i);
    int getSelectedIndex() const { return selectedIndex; }
    int getNumButtons() const { return int(buttons.size()); }

    // Holds the selected member down before the children update.
    void updateSelf() override;
    // A member was clicked.
    void buttonReleased(Button* button) override;

private:
    // The member's position, or -1.
    int indexOf(Button* button) const;
    void allUp();

    std::vector<std::unique_ptr<Button>> buttons;
    int selectedIndex = -1;
    Listener* listener = nullptr;
};

} // namespace ZGUI
