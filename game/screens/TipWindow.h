#pragma once

#include "FancyWindow.h"
#include "Listener.h"

#include <memory>
#include <string>

namespace ZGUI {
class Graphic;
class TextBox;
class TextButton;
} // namespace ZGUI

// The modal hint over the play screen at the start of a level, window "tipwindow": the tip text,
// an optional picture beside it and a Continue button over a dimmed screen. A child of the play
// screen, which owns and fills it; while it is visible it takes every pointer position.
class TipWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    // Side margins and the room for the button below the text, in pixels.
    static constexpr int kMargin = 20;
    static constexpr int kTextAndButtonExtra = 140;

    TipWindow();
    ~TipWindow() override;

    // Kept, never drawn.
    void setTipTitle(const std::string& title) { tipTitle = title; }
    const std::string& getTipTitle() const { return tipTitle; }
    // Shown at the next activation.
    void setTipText(const std::string& text) { tipText = text; }
    const std::string& getTipText() const { return tipText; }
    // Image-map name of the picture; empty for none.
    void setTipImage(const std::string& image) { tipImage = image; }
    const std::string& getTipImage() const { return tipImage; }
    // The picture takes the named map (cell 0) and is shown; without a name (or an unknown one)
    // it is hidden.
    void loadTipImage();

    // Closes the tip and hands the game back to the play screen.
    virtual void resumeGame();

    // Fills in the text and picture and sizes the dialog round them.
    void messageActivate() override;
    void updateSelf() override;
    void draw() override;
    void transitionFinished(bool) override {}
    bool contains(double x, double y) override;
    bool contains(int x, int y) override;
    void messageCallback(ZGUI::DEvent& event) override;
    void buttonReleased(ZGUI::Button* button) override;

    ZGUI::TextButton* getContinueButton() const { return continueButton.get(); }
    ZGUI::TextBox* getTextBox() const { return textBox.get(); }
    ZGUI::Graphic* getPicture() const { return picture.get(); }

private:
    bool takesPointer();

    std::unique_ptr<ZGUI::TextButton> continueButton;
    std::unique_ptr<ZGUI::TextBox> textBox;
    std::unique_ptr<ZGUI::Graphic> picture;
    std::string tipTitle;
    std::string tipText;
    std::string tipImage;
};
