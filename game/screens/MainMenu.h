#pragma once

#include "HiddenWordListener.h"
#include "Listener.h"
#include "Window.h"

#include <memory>

namespace ZGUI {
class ChunkedImage;
class FancyWindow;
class GraphicButton;
class Label;
class TextButton;
} // namespace ZGUI

// The title screen, "mainmenu": a full-screen picture with Play, More games and Options. It hands
// over to the splash-ad window by itself once an advertisement is ready. Its other controls (the
// casual, endurance, gallery, exit and change-player buttons, the editors, the platform-player
// group) stay hidden in this configuration; the version label shows once its hidden word is typed.
// Owns every widget it makes.
class MainMenu : public ZGUI::Window, public ZGUI::Listener, public HiddenWordListener {
public:
    MainMenu();
    ~MainMenu() override;

    void buttonReleased(ZGUI::Button* button) override;
    void hiddenWordTyped(int word) override;

    void setVersionVisible(bool visible);
    // The colour hand-over to the splash-ad window.
    void transitionToSplashAd();

    void updateSelf() override;
    void draw() override;
    void drawBetweenWindowAndTransition() override {}
    void transitionFinished(bool isIn) override;

    // What the splash-ad hand-over waits for: no other advertisement shown this run, one ready,
    // the quit dialog neither up nor moving, the pointer up, the title screen up and still.
    struct SplashConditions {
        bool otherAdShown;
        bool splashReady;
        bool exitDialogBusy;
        bool pointerDown;
        bool visible;
        bool inTransition;
    };
    static bool splashMayStart(const SplashConditions& c);

    // The text of the version label.
    static const char* const kVersionText;

    ZGUI::GraphicButton* getPlayButton() const { return playButton.get(); }
    ZGUI::GraphicButton* getMoreGamesButton() const { return moreGamesButton.get(); }
    ZGUI::TextButton* getOptionsButton() const { return optionsButton.get(); }
    ZGUI::Label* getVersionLabel() const { return versionLabel.get(); }

private:
    // The title screen fades out and the screen of that name fades in from the background colour.
    void swapTo(ZGUI::Window* target, double angle);
    // Play (mode 1) or casual (mode 0): the level map, its buttons recounted.
    void openLevelSelect(int mode);
    void openEnterName(int fromButton, const std::string& playerName);
    // The quit dialog or the change-player dialog, over the title screen.
    void openConfirmExit();
    void openChangePlayer();
    void openEditor(const std::string& name);
    void togglePlatformPlayerPanel();
    void updatePlatformPlayerGroup();

    std::unique_ptr<ZGUI::GraphicButton> playButton, moreGamesButton;
    std::unique_ptr<ZGUI::TextButton> casualModeButton, enduranceButton, galleryButton, optionsButton,
        exitButton, changePlayerButton;
    std::unique_ptr<ZGUI::GraphicButton> gameCenterButton;
    std::unique_ptr<ZGUI::TextButton> achievementsButton, leaderboardsButton;
    std::unique_ptr<ZGUI::Label> welcomeLabel;
    std::unique_ptr<ZGUI::TextButton> levelEditorButton, entityEditorButton;
    std::unique_ptr<ZGUI::Label> versionLabel, copyrightLabel;
    std::unique_ptr<ZGUI::ChunkedImage> background;
    std::unique_ptr<ZGUI::Window> changePlayerBar;
    std::unique_ptr<ZGUI::FancyWindow> changePlayerPanel;
    std::unique_ptr<ZGUI::Window> welcomePanel;
    bool exitFlag = false;
};
