#pragma once

#include "Listener.h"
#include "Window.h"

#include <memory>
#include <vector>

class ComicFrameWindow;
class GameWindow;
struct ComicFrame;

namespace ZGUI {
class TextButton;
class TouchScrollArea;
} // namespace ZGUI

// The comic viewer, "comicwindow": the pages of a level's start comic, or of the end comic after
// the last level. Tablets fade from page to page; phones scroll a strip of panels that snaps from
// panel to panel. Its end leads into the level, into the credits, or (when asked) into the
// sequel's promotion screen instead of the level.
class ComicWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    ComicWindow();
    ~ComicWindow() override;

    // The play screen whose level's comic is shown (not owned).
    void setGameWindow(GameWindow* window) { gameWindow = window; }
    GameWindow* getGameWindow() const { return gameWindow; }
    // The end of the comic hands over to the sequel's promotion screen instead of the level.
    void setGoToNagScreen(bool go) { goToNagScreen = go; }
    bool getGoToNagScreen() const { return goToNagScreen; }
    // The end comic (after the last level, ending in the credits) instead of a start comic.
    void setEnd(bool isEnd) { end = isEnd; }
    bool isEnd() const { return end; }
    void setComicFrameNum(int page) { comicFrameNum = page; }
    int getComicFrameNum() const { return comicFrameNum; }

    // Loads page comicFrameNum into the frame window.
    void loadComicFrame(ComicFrameWindow* frame);
    // Neither frame in a transition and exactly one of them visible.
    bool exactlyOneFrameVisible();
    void setGameTransition();
    void setCreditsTransition();
    void setNagScreenTransition();

    // The snap points of a strip of `panels` equal panels: one at each panel's left edge, none
    // beyond the strip's far right (where the last one stands), in increasing order.
    static std::vector<int> panelSnapPoints(int contentWidth, int panels, int viewWidth);
    // Panels of a phone page by its name.
    static int panelsOfPage(const std::string& chunkedFileName);

    void messageActivate() override;
    void updateSelf() override;
    void draw() override;
    void transitionFinished(bool isIn) override;
    bool contains(double x, double y) override;
    bool contains(int x, int y) override;
    void buttonReleased(ZGUI::Button* button) override;

    ComicFrameWindow* getFrameA() const { return frameA.get(); }
    ComicFrameWindow* getFrameB() const { return frameB.get(); }
    ZGUI::TouchScrollArea* getScrollArea() const { return scrollArea.get(); }
    ZGUI::TextButton* getNextButton() const { return nextButton.get(); }
    bool isPageTurning() const { return pageTurning; }

private:
    // The pages of the comic shown; none without a level.
    const std::vector<ComicFrame>* pages() const;
    bool pageChanging();
    void fadeOut();
    void nextOnPhone();
    void nextOnTablet();
    void leave();

    GameWindow* gameWindow = nullptr;
    std::unique_ptr<ComicFrameWindow> frameA, frameB;
    // The window the pages live in: the scroll area on phones, the page holder on tablets.
    ZGUI::Window* pageParent = nullptr;
    std::unique_ptr<ZGUI::TouchScrollArea> scrollArea;
    std::unique_ptr<ZGUI::Window> pageHolder;
    std::unique_ptr<ZGUI::TextButton> nextButton;
    int comicFrameNum = 0;
    bool end = false;
    bool pageTurning = false;
    bool skipLabelShown = false;
    bool goToNagScreen = false;
};
