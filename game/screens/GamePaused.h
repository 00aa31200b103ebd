#pragma once

#include "Listener.h"
#include "Window.h"

#include <memory>

class GameWindow;
namespace ZGUI {
class FancyWindow;
class TextButton;
} // namespace ZGUI

// The pause screen, "gamepaused": a dimmed overlay with a framed "Paused" panel and Resume,
// Restart, Options and Level select. While visible it takes every pointer position, so the play
// screen beneath gets no touches. Owns its widgets.
class GamePaused : public ZGUI::Window, public ZGUI::Listener {
public:
    // Key codes that resume: Space, Escape (Back) and P.
    static constexpr int kKeySpace = 4, kKeyEscape = 24, kKeyP = 40;

    GamePaused();
    ~GamePaused() override;

    // The mode of the paused level: Level select returns to the endurance menu in mode 2.
    void setLevelMode(int mode) { levelMode = mode; }
    int getLevelMode() const { return levelMode; }

    // Hands the game back, unpaused.
    virtual void resumeGame();
    // Reloads the level in its mode and plays it unpaused.
    virtual void retryGame();

    void transitionFinished(bool) override {}
    void updateSelf() override;
    bool contains(int x, int y) override;
    bool contains(double x, double y) override;
    void draw() override;
    void messageCallback(ZGUI::DEvent& event) override;
    void buttonReleased(ZGUI::Button* button) override;

    ZGUI::TextButton* getResumeButton() const { return resumeButton.get(); }
    ZGUI::TextButton* getRestartButton() const { return restartButton.get(); }
    ZGUI::TextButton* getOptionsButton() const { return optionsButton.get(); }
    ZGUI::TextButton* getLevelSelectButton() const { return levelSelectButton.get(); }

private:
    // The dismissal both resume and retry begin with; the play screen, made always-active.
    GameWindow* dismiss();
    // Slides out over the play screen's fade while the target fades in.
    void leaveTo(ZGUI::Window* target);

    std::unique_ptr<ZGUI::TextButton> resumeButton, restartButton, optionsButton, levelSelectButton,
        mainMenuButton;
    std::unique_ptr<ZGUI::FancyWindow> panel;
    int levelMode = 0;
};
