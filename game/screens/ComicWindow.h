#pragma once

#include "Listener.h"
#include "Window.h"

class GameWindow;

// The comic viewer, "comicwindow": the pages of a level's start comic, or the end comic.
class ComicWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    ComicWindow();

    // The play screen the comic hands over to (not owned).
    void setGameWindow(GameWindow* window) { gameWindow = window; }
    GameWindow* getGameWindow() const { return gameWindow; }
    // Whether the end of the comic leads to the sequel's promotion screen.
    void setGoToNagScreen(bool go) { goToNagScreen = go; }
    bool getGoToNagScreen() const { return goToNagScreen; }
    // The end comic (after the last level) instead of a level's start comic.
    void setEnd(bool isEnd) { end = isEnd; }
    bool isEnd() const { return end; }

    // The exits: the viewer fades out and the play screen plays on, or the credits come in.
    void setGameTransition();
    void setCreditsTransition();

    // No pages are shown yet: the viewer leaves by its exit as soon as it is entered.
    void messageActivate() override;

private:
    GameWindow* gameWindow = nullptr;
    bool goToNagScreen = false;
    bool end = false;
};
