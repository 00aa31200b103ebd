#pragma once

#include "FancyWindow.h"
#include "Listener.h"

#include <memory>
#include <string>

namespace ZGUI {
class Label;
class TextButton;
} // namespace ZGUI

// The delete-player dialog, "deleteplayerwindow": asks before a player is removed from the
// player stores, then hands back to the change-player dialog.
class DeletePlayerWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    DeletePlayerWindow();
    ~DeletePlayerWindow() override;

    // The player asked about, named in the question and on yes.
    void setPlayerName(const std::string& name);
    const std::string& getPlayerName() const { return playerName; }

    void buttonReleased(ZGUI::Button* button) override;
    void draw() override;
    bool contains(double x, double y) override;
    bool contains(int x, int y) override;

    ZGUI::TextButton* getYesButton() const { return yesButton.get(); }
    ZGUI::TextButton* getNoButton() const { return noButton.get(); }
    ZGUI::Label* getQuestionLabel() const { return questionLabel.get(); }

private:
    std::unique_ptr<ZGUI::TextButton> yesButton;
    std::unique_ptr<ZGUI::TextButton> noButton;
    std::unique_ptr<ZGUI::Label> questionLabel;
    std::string playerName;
};
