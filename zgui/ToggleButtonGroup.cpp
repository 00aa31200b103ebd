/*
 * Keeps one button of a group pressed. Buttons live both in the owning vector and in the window
 * tree, so each is added to and removed from both. Selecting in code only stores the index, and
 * updateSelf() then presses that button; a click goes through buttonReleased(), which can also
 * notify the listener.
 */
#include "ToggleButtonGroup.h"

#include "Button.h"

#include <algorithm>

namespace ZGUI {

ToggleButtonGroup::~ToggleButtonGroup() {
    clear();
}

void ToggleButtonGroup::addButton(Button* button) {
    if (!button) {
        return;
    }
    buttons.emplace_back(button);
    button->setListener(this);
    addWindow(button);
    if (buttons.size() == 1) {
        selectedIndex = 0;
    }
}

void ToggleButtonGroup::deleteButton(Button* button) {
    int index = indexOf(button);
    if (index < 0) {
        return;
    }
    // Taken out of the window tree first, because the erase below destroys the button.
    removeWindow(button);
    buttons.erase(buttons.begin() + index);
    if (buttons.empty()) {
        selectedIndex = -1;
    } else if (selectedIndex >= getNumButtons()) {
        // With three members and index 2 selected, deleting one leaves two and moves the index to
        // 1.
        selectedIndex = getNumButtons() - 1;
    }
}

void ToggleButtonGroup::clear() {
    for (const auto& button : buttons) {
        removeWindow(button.get());
    }
    buttons.clear();
    selectedIndex = -1;
}

void ToggleButtonGroup::setFitSize() {
    int width = 0, height = 0;
    for (const auto& button : buttons) {
        // Brings the button's aligned position up to date before it is read below.
        button->calcAlignCoord();
        width = std::max(width, button->getPixPosX() + button->getPixWidth());
        height = std::max(height, button->getPixPosY() + button->getPixHeight());
    }
    setPixSize(width, height);
}

Button* ToggleButtonGroup::getSelectedButton() {
    return getButton(selectedIndex);
}

Button* ToggleButtonGroup::getButton(int i) {
    return i >= 0 && i < getNumButtons() ? buttons[i].get() : nullptr;
}

void ToggleButtonGroup::setSelectedButton(Button* button) {
    int index = indexOf(button);
    if (index < 0) {
        return;
    }
    allUp();
    selectedIndex = index;
}

void ToggleButtonGroup::setSelectedIndex(int i) {
    allUp();
    selectedIndex = buttons.empty() ? -1 : std::clamp(i, 0, getNumButtons() - 1);
}

void ToggleButtonGroup::updateSelf() {
    Window::updateSelf();
    if (Button* chosen = getSelectedButton()) {
        // Repeated at each update, so the chosen button goes back down if something else changed
        // its state.
        chosen->setState(Button::STATE_DOWN);
    }
}

void ToggleButtonGroup::buttonReleased(Button* button) {
    int index = indexOf(button);
    for (int i = 0; i < getNumButtons(); ++i) {
        // Also presses a selected button that was clicked again, which is not reported because the
        // index is unchanged.
        buttons[i]->setState(i == index ? Button::STATE_DOWN : Button::STATE_UP);
    }
    if (index != selectedIndex) {
        // Stored before the call, so a listener asking for the selection gets the new one.
        selectedIndex = index;
        if (listener) {
            listener->itemSelected(this, index);
        }
    }
}

int ToggleButtonGroup::indexOf(Button* button) const {
    auto found =
        std::find_if(buttons.begin(), buttons.end(), [button](const auto& b) { return b.get() == button; });
    return found == buttons.end() ? -1 : int(found - buttons.begin());
}

void ToggleButtonGroup::allUp() {
    for (const auto& button : buttons) {
        button->setState(Button::STATE_UP);
    }
}

} // namespace ZGUI
