#pragma once

#include "FancyWindow.h"
#include "Listener.h"

#include <memory>
#include <string>

namespace ZGUI {
class TextButton;
class ToggleButtonGroup;
class TouchScrollArea;
} // namespace ZGUI

class PlayerNameButton;

// The change-player dialog, "changeplayerwindow": every player as one entry of a list that
// scrolls when it is longer than the dialog, with edit name, delete player, new player and ok;
// ok makes the chosen player the active one and writes the player files.
class ChangePlayerWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    ChangePlayerWindow();
    ~ChangePlayerWindow() override;

    // Rebuilds the list from the profiles, keeping the selected index (clamped to the last).
    void loadPlayerButtons();
    // Appends an entry.
    void addButton(const std::string& name);
    // Selects the last entry, when there is one.
    void setSelectedToEnd();
    // Selects the active player's entry; none found leaves the selection.
    void setSelectedToActive();
    // Edit, delete and ok only while there are entries.
    void checkEmptyPlayerList();
    // The selected entry's index; -1 with none.
    int getSelected() const;
    // The selected entry's name; empty with none.
    std::string getSelectedName() const;
    int getNumEntries() const;
    PlayerNameButton* getEntry(int i) const;

    void buttonReleased(ZGUI::Button* button) override;
    void updateSelf() override;
    bool contains(double x, double y) override;
    bool contains(int x, int y) override;

    ZGUI::TextButton* getEditNameButton() const { return editNameButton.get(); }
    ZGUI::TextButton* getDeletePlayerButton() const { return deletePlayerButton.get(); }
    ZGUI::TextButton* getNewPlayerButton() const { return newPlayerButton.get(); }
    ZGUI::TextButton* getOkButton() const { return okButton.get(); }
    ZGUI::TouchScrollArea* getListArea() const { return listArea.get(); }

    static constexpr int kEntryHeight = 36;

private:
    // The dialog pop-up for another dialog, which this one hands over to.
    void popUp(ZGUI::Window* dialog);

    std::unique_ptr<ZGUI::TextButton> editNameButton;
    std::unique_ptr<ZGUI::TextButton> deletePlayerButton;
    std::unique_ptr<ZGUI::TextButton> newPlayerButton;
    std::unique_ptr<ZGUI::TextButton> okButton;
    // Scrolls the list when it is longer than the room for it.
    std::unique_ptr<ZGUI::TouchScrollArea> listArea;
    // Owns its entries.
    std::unique_ptr<ZGUI::ToggleButtonGroup> playerList;
};
