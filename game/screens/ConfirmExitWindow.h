#pragma once

#include "FancyWindow.h"
#include "Listener.h"

#include <memory>

namespace ZGUI {
class Label;
class TextButton;
} // namespace ZGUI

// The quit confirmation, "confirmexitwindow": yes fades the title screen and the dialog out and
// ends the game once that fade is over; no goes back to the title screen.
class ConfirmExitWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    ConfirmExitWindow();
    ~ConfirmExitWindow() override;

    void yesAction();
    void noAction();
    bool isExiting() const { return exiting; }

    void buttonReleased(ZGUI::Button* button) override;
    void transitionFinished(bool isIn) override;
    void draw() override;
    bool contains(double x, double y) override;
    bool contains(int x, int y) override;

    ZGUI::TextButton* getYesButton() const { return yesButton.get(); }
    ZGUI::TextButton* getNoButton() const { return noButton.get(); }

private:
    std::unique_ptr<ZGUI::TextButton> yesButton;
    std::unique_ptr<ZGUI::TextButton> noButton;
    std::unique_ptr<ZGUI::Label> questionLabel;
    // Set by yes, never cleared: the game ends when the dialog's fade is over.
    bool exiting = false;
};
