#pragma once

#include "FancyWindow.h"
#include "HiddenWordListener.h"
#include "Listener.h"

#include <memory>
#include <vector>

namespace ZGUI {
class CheckBox;
class TextButton;
} // namespace ZGUI

// The cheats dialog, "cheatswindow": a check box for each cheat switch. Its hidden word opens it
// over whatever is shown; over the options screen it covers that screen until it closes. A cheat
// can be switched once the player has earned it with time-attack medals, or once the word that
// makes every cheat available has been typed. The switches take effect when the dialog closes.
// Owns its widgets.
class CheatsWindow : public ZGUI::FancyWindow, public ZGUI::Listener, public HiddenWordListener {
public:
    // Number of cheat switches, and the time-attack medals that earn each further one.
    static constexpr int kCheatCount = 11;
    static constexpr int kMedalsPerCheat = 5;

    CheatsWindow();
    ~CheatsWindow() override;

    // Shows the switches as they are and brings the dialog in.
    void open();
    // Sets the switches from the boxes and leaves.
    void close();
    // Whether cheat number i may be switched with that many time-attack medals.
    static bool cheatAvailable(int cheat, int medals, bool allCheats);

    void buttonReleased(ZGUI::Button* button) override;
    void hiddenWordTyped(int word) override;
    bool contains(int x, int y) override;
    bool contains(double x, double y) override;
    void draw() override;

    ZGUI::CheckBox* getCheckBox(int cheat) const { return boxes[size_t(cheat)].get(); }
    ZGUI::TextButton* getOkButton() const { return okButton.get(); }

private:
    std::vector<std::unique_ptr<ZGUI::CheckBox>> boxes;
    std::unique_ptr<ZGUI::TextButton> okButton;
};
