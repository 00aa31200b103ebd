#pragma once

#include "FancyWindow.h"
#include "Listener.h"

#include <memory>
#include <string>

namespace ZGUI {
class Label;
class TextButton;
class TextInput;
} // namespace ZGUI

// The enter-name dialog, "enternamewindow": a player's name typed before the screen the player
// chose opens (the title screen's routes), or for a new or renamed player of the change-player
// dialog, which gets control back.
class EnterNameWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    // Who opened the dialog.
    enum {
        FROM_PLAY = 0,
        FROM_CASUAL = 1,
        FROM_ENDURANCE = 2,
        FROM_GALLERY = 3,
        FROM_OPTIONS = 4,
        FROM_NEW_PLAYER = 5,
        FROM_EDIT_NAME = 6
    };
    static constexpr int kKeyEnter = 7;

    EnterNameWindow();
    ~EnterNameWindow() override;

    void setFromButton(int from) { fromButton = from; }
    int getFromButton() const { return fromButton; }
    // Puts the text into the field (which may cut it), the cursor at its end; hides the
    // already-exists note.
    void setPlayerName(const std::string& name);
    std::string getPlayerName() const;
    // The player being renamed (edit name only).
    void setEditingName(const std::string& name) { editingName = name; }
    bool okAvailable() const;

    // Takes the name: refused while it is another player's, else the route by the opener.
    void okAction();
    void cancelAction();

    void buttonReleased(ZGUI::Button* button) override;
    void textChanged(ZGUI::TextInput* input) override;
    void messageCallback(ZGUI::DEvent& event) override;
    void updateSelf() override;
    void draw() override;
    bool contains(double x, double y) override;
    bool contains(int x, int y) override;

    ZGUI::TextButton* getOkButton() const { return okButton.get(); }
    ZGUI::TextButton* getCancelButton() const { return cancelButton.get(); }
    ZGUI::TextInput* getNameField() const { return nameField.get(); }
    ZGUI::Label* getAlreadyExistsLabel() const { return alreadyExistsLabel.get(); }

private:
    // The title screen and the dialog leave together; the target comes in from the background
    // colour, made always-active.
    void leaveTitleScreenFor(ZGUI::Window* target, double titleAngle);
    // Back to the change-player dialog, its list reloaded.
    void returnToChangePlayer(bool selectLast);

    std::unique_ptr<ZGUI::TextButton> okButton;
    std::unique_ptr<ZGUI::TextButton> cancelButton;
    std::unique_ptr<ZGUI::TextInput> nameField;
    std::unique_ptr<ZGUI::Label> promptLabel;
    std::unique_ptr<ZGUI::Label> alreadyExistsLabel;
    int fromButton = FROM_PLAY;
    std::string editingName;
};
