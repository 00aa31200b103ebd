#pragma once

#include "FancyWindow.h"
#include "Listener.h"

#include <memory>

namespace ZGUI {
class TextBox;
class TextButton;
} // namespace ZGUI

// The notice that a display change takes effect at the next start, "displayconfirmwindow"; its ok
// leaves the options screen as the options screen's own Back would.
class DisplayConfirmWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    DisplayConfirmWindow();
    ~DisplayConfirmWindow() override;

    // Whether the screen behind is shaded.
    void setShadeBack(bool shade) { shadeBack = shade; }
    bool getShadeBack() const { return shadeBack; }

    void buttonReleased(ZGUI::Button* button) override;
    void draw() override;
    bool contains(double x, double y) override;
    bool contains(int x, int y) override;

    ZGUI::TextButton* getOkButton() const { return okButton.get(); }

private:
    std::unique_ptr<ZGUI::TextButton> okButton;
    std::unique_ptr<ZGUI::TextBox> messageBox;
    bool shadeBack = true;
};
