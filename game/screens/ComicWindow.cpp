/*
 * Shows a level's start or end comic and then leads on to the game, the credits or the promotion.
 * On a tablet two frames take turns, cross-fading from page to page; on a phone one wide strip
 * scrolls from panel to panel. The constructor settles which layout applies, and scrollArea, which
 * is null on tablets, tells the rest of the code. messageActivate must run to load the first page,
 * and comicFrameNum is the page that loadComicFrame reads next. While pages change, the window
 * lets touches through to nothing of its own.
 */
#include "ComicWindow.h"

#include "ChunkedImage.h"
#include "ComicFrame.h"
#include "ComicFrameWindow.h"
#include "GameWindow.h"
#include "Level.h"
#include "Manager.h"
#include "NagScreen.h"
#include "Options.h"
#include "Pathnames.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "TextButton.h"
#include "TextOverlay.h"
#include "TouchScrollArea.h"

#include <algorithm>

namespace {

using ZGUI::Window;
constexpr int kMinInset = 15;
constexpr int kStripHeight = 640;
// Pages of three panels; every other page has six.
const char* const kThreePanelPages[] = {"comic2", "comic4", "comic7", "comic8", "comic9"};
constexpr int kThreePanelWidth = 1366;
constexpr int kSixPanelWidth = 2726;

} // namespace

ComicWindow::ComicWindow() {
    const Options* options = Options::instance();
    const int width = options->getWidth(), height = options->getHeight();
    const bool tablet = Options::isIPad();
    setUpScreen(this, "comicwindow", tablet ? 1024 : width, tablet ? 768 : height);
    // The wider of the two margins applies: an inset of 44 gives 44, an inset of 0 gives 15.
    const int right = std::max(kMinInset, ZGUI::Manager::getSafeAreaInsetRightRender());
    if (tablet) {
        pageHolder = std::make_unique<Window>();
        placeSized(pageHolder.get(), 0, 0, width, height, Window::ALIGN_LEFT, Window::ALIGN_TOP);
        addWindow(pageHolder.get());
        // Not owned: it points at the tablet's holder or the phone's scroll area, so that the
        // frames are added and reordered the same way in both layouts.
        pageParent = pageHolder.get();
    } else {
        const int left = std::max(kMinInset, ZGUI::Manager::getSafeAreaInsetLeftRender());
        scrollArea = std::make_unique<ZGUI::TouchScrollArea>();
        placeSized(scrollArea.get(), left, 0, width - right - left, height, Window::ALIGN_LEFT,
                   Window::ALIGN_TOP);
        scrollArea->setContentSize(2730, kStripHeight);
        scrollArea->setHasScrollingIndicators(true, 0.6f, 120);
        addWindow(scrollArea.get());
        pageParent = scrollArea.get();
    }
    for (auto* frame : {&frameA, &frameB}) {
        *frame = std::make_unique<ComicFrameWindow>();
        placeSized(frame->get(), 0, 0, 800, 600, Window::ALIGN_LEFT, Window::ALIGN_TOP);
        (*frame)->setVisible(false);
        pageParent->addWindow(frame->get());
    }
    nextButton.reset(makeTextButton(this, this, "Next", "", tablet ? 150 : 250, tablet ? 0 : right,
                                    tablet ? 0 : 20, Window::ALIGN_RIGHT, Window::ALIGN_BOTTOM));
    nextButton->setAlwaysOnTop(true);
}

ComicWindow::~ComicWindow() = default;

// Null without a game window or a level. The result points into the level itself, so it must not
// be kept beyond the level's life.
const std::vector<ComicFrame>* ComicWindow::pages() const {
    const Level* level = gameWindow ? gameWindow->getLevel() : nullptr;
    if (!level) {
        return nullptr;
    }
    return end ? &level->endComic : &level->startComic;
}

int ComicWindow::panelsOfPage(const std::string& chunkedFileName) {
    // The name is compared whole, so it must come without the device suffix that loadComicFrame
    // adds.
    const bool three = std::find(std::begin(kThreePanelPages), std::end(kThreePanelPages), chunkedFileName) !=
                       std::end(kThreePanelPages);
    return three ? 3 : 6;
}

// Panel starts are capped at the farthest scroll position, and repeats are dropped, so the points
// strictly rise. For width 2726, 6 panels and a view of 1000 the cap is 1726: the starts 0, 454,
// 908 and 1363 stay, 1817 becomes 1726, and the sixth falls away as a repeat.
std::vector<int> ComicWindow::panelSnapPoints(int contentWidth, int panels, int viewWidth) {
    const int farRight = std::max(0, contentWidth - viewWidth);
    std::vector<int> points;
    // At least one round is run even for 0 panels; this avoids a division by zero and makes sure
    // that points.back() below has an element.
    for (int i = 0; i < std::max(1, panels); ++i) {
        const int x = std::min(farRight, contentWidth * i / std::max(1, panels));
        if (points.empty() || x > points.back()) {
            points.push_back(x);
        }
    }
    // The last point shows the strip's far right.
    if (farRight > points.back()) {
        // Needed when the last panel starts before the cap: one panel of width 1366 in a view of
        // 1000 gives 0, and 366 is added here.
        points.push_back(farRight);
    }
    return points;
}

void ComicWindow::loadComicFrame(ComicFrameWindow* frame) {
    // Freed first, so a missing list or a page number out of range leaves the frame empty rather
    // than showing the old page.
    frame->freePage();
    const std::vector<ComicFrame>* list = pages();
    if (!list || comicFrameNum < 0 || comicFrameNum >= int(list->size())) {
        return;
    }
    const ComicFrame& page = (*list)[size_t(comicFrameNum)];
    const std::string& folder = ZGUI::Pathnames::instance()->getSpecificBoth();
    auto picture = std::make_unique<ZGUI::ChunkedImage>();
    if (Options::isIPad()) {
        picture->loadNonChunked(folder, page.chunkedFileName + "ipad");
    } else {
        const bool half = ZGUI::Manager::is0_5DeviceByWindowSize;
        picture->loadXML(folder, page.chunkedFileName + (half ? "iphone_480.xml" : "iphone.xml"));
        const int panels = panelsOfPage(page.chunkedFileName);
        const int width = panels == 3 ? kThreePanelWidth : kSixPanelWidth;
        // Content size and snap points belong to the page being loaded, so both are replaced, and
        // the strip starts again at its first point.
        scrollArea->setContentSize(width, kStripHeight);
        // Every panel is a snap point, so that Next steps through them.
        scrollArea->clearSnapPoints();
        for (int x : panelSnapPoints(width, panels, scrollArea->getPixWidth())) {
            scrollArea->addSnapPoint(x);
        }
        scrollArea->setSnapPointImmediate(0);
    }
    frame->setPage(std::move(picture), std::make_unique<ZGUI::TextOverlay>(page.textOverlayFileName));
}

// False while either frame is in transition, and also when both or neither are visible.
bool ComicWindow::exactlyOneFrameVisible() {
    if (frameA->getTransition() || frameB->getTransition()) {
        return false;
    }
    return frameA->isVisible() != frameB->isVisible();
}

bool ComicWindow::pageChanging() {
    return !exactlyOneFrameVisible();
}

void ComicWindow::messageActivate() {
    frameA->setVisible(true);
    frameB->setVisible(false);
    // Set before loadComicFrame, which takes the page number from it. The other frame is hidden so
    // that exactly one is showing.
    comicFrameNum = 0;
    loadComicFrame(frameA.get());
    if (scrollArea) {
        scrollArea->setContentPosXImmediate(0);
        nextButton->setText("Skip");
        skipLabelShown = true;
    }
}

void ComicWindow::buttonReleased(ZGUI::Button* button) {
    if (button != nextButton.get()) {
        return;
    }
    if (scrollArea) {
        nextOnPhone();
    } else {
        nextOnTablet();
    }
}

// Steps through the snap points of the loaded strip and leaves at the last one; comicFrameNum does
// not change here.
void ComicWindow::nextOnPhone() {
    const int current = scrollArea->getCurrentSnapPoint();
    if (current < scrollArea->getNumSnapPoints() - 1) {
        scrollArea->setForceSnapPoint(current + 2);
    } else {
        leave();
    }
}

void ComicWindow::nextOnTablet() {
    // A press during the cross-fade is dropped; with both frames visible, the choice of shown and
    // next below would not be clear.
    if (!exactlyOneFrameVisible()) {
        return;
    }
    const std::vector<ComicFrame>* list = pages();
    // Of three pages the last is number 2, and 2 + 1 >= 3 leaves. A missing list leaves too.
    if (!list || comicFrameNum + 1 >= int(list->size())) {
        leave();
        return;
    }
    pageTurning = true;
    ++comicFrameNum;
    ComicFrameWindow* shown = frameA->isVisible() ? frameA.get() : frameB.get();
    ComicFrameWindow* next = shown == frameA.get() ? frameB.get() : frameA.get();
    startTransition(shown, 4, 0.5);
    // The incoming frame has to lie above the outgoing one to fade in over it.
    pageParent->moveChildToTop(next);
    startTransition(next, 9, 0.5);
    // Reads comicFrameNum, which was already raised above, so the frame gets the new page.
    loadComicFrame(next);
}

void ComicWindow::leave() {
    // The end comic goes to the credits whatever goToNagScreen says; that flag matters for the
    // start comic alone.
    if (end) {
        setCreditsTransition();
    } else if (goToNagScreen) {
        setNagScreenTransition();
    } else {
        setGameTransition();
    }
}

// The part common to the three ways out: this window fades and stops being always active, while
// the caller brings in what follows.
void ComicWindow::fadeOut() {
    startTransition(this, 10, 0.5);
    setAlwaysActive(false);
    pageTurning = false;
}

void ComicWindow::setGameTransition() {
    fadeOut();
    // The game is shown, made active and unpaused at once, while the comic is still fading above
    // it.
    if (gameWindow) {
        gameWindow->setVisible(true);
        gameWindow->setAlwaysActive(true);
        gameWindow->setPaused(false);
    }
}

void ComicWindow::setCreditsTransition() {
    fadeOut();
    if (Window* credits = findScreen("creditswindow")) {
        startTransition(credits, 9, 0.5);
        credits->setAlwaysActive(true);
    }
}

void ComicWindow::setNagScreenTransition() {
    fadeOut();
    // The comic has begun to fade by now, whether or not the screen is found.
    if (auto* promotion = findScreenAs<NagScreen>("nagscreengb2")) {
        promotion->setNagScreenType(1);
        // The level is not played: leaving the promotion leads to the level map.
        promotion->setMaybeLaterWindow(findScreen("levelselect"));
        startTransition(promotion, 9, 0.5);
        promotion->setAlwaysActive(true);
        queueToTop(promotion);
    }
}

void ComicWindow::updateSelf() {
    if (pageChanging()) {
        ZGUI::Manager::instance()->setFillBack();
    }
    Window::updateSelf();
    // The flag makes the label change once, not at each update after the far right is reached. It
    // is set again by messageActivate.
    if (scrollArea && skipLabelShown && scrollArea->isAtFarRight()) {
        nextButton->setText("Continue");
        skipLabelShown = false;
    }
}

void ComicWindow::draw() {
    if (!isVisible()) {
        return;
    }
    // White paper behind the pages, drawn before the children and fading with the window.
    ZGUI::Shapes::instance()->drawFillRect(getLeft(), getTop(), getRight(), getBottom(), 1, 1, 1,
                                           getOpacity());
    Window::draw();
}

void ComicWindow::transitionFinished(bool isIn) {
    // Once the comic has faded out, both pages are given up; messageActivate loads the first one
    // anew.
    if (!isIn) {
        frameA->freePage();
        frameB->freePage();
    }
}

bool ComicWindow::contains(double x, double y) {
    // No point counts as inside while pages change, so touches can't land on the window in the
    // middle of a turn.
    return !pageChanging() && Window::contains(x, y);
}

bool ComicWindow::contains(int x, int y) {
    return !pageChanging() && Window::contains(x, y);
}
