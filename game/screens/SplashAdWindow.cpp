/*
 * Shows an advertising picture, scaled and centred on black, with pressable areas over it, and
 * then hands over to the title screen. init fetches the picture and its areas, and layOut turns
 * them into a screen rectangle and buttons that draw and buttonReleased rely on. Links and leaving
 * both pass through canExitWindow, so early presses do nothing. Once the fade-out ends,
 * transitionFinished releases the picture and, if a link was set for exit, ends the manager.
 */
#include "SplashAdWindow.h"

#include "Button.h"
#include "DEvent.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "Manager.h"
#include "Options.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "SplashAds.h"
#include "Timer.h"
#include "Transition.h"

#include <cmath>

bool SplashAdWindow::hasLaunchURLOnExit = false;
std::string SplashAdWindow::launchURLOnExit;

namespace {

using ZGUI::Window;

// Searching backwards from position 0 can match only at the very start. The match is
// case-sensitive, and a link with another scheme is not opened.
bool isWebLink(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

} // namespace

SplashAdWindow::SplashAdWindow() {
    const Options* options = Options::instance();
    setUpScreen(this, "splashad", options->getWidth(), options->getHeight());
}

SplashAdWindow::~SplashAdWindow() = default;

float SplashAdWindow::scaleToFit(float screenWidth, float screenHeight, float width, float height) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // sizes.
    if (!(width > 0) || !(height > 0) || !(screenWidth > 0) || !(screenHeight > 0)) {
        return 0;
    }
    // The tighter side decides, and 2% is left as a margin. A picture of 800 by 400 on a screen of
    // 1000 by 1000 is limited by width: 1000 / 800 = 1.25, times 0.98 gives 1.225, so it shows at
    // 980 by 490.
    const float scale =
        height / width > screenHeight / screenWidth ? screenHeight / height : screenWidth / width;
    return scale * 0.98f;
}

void SplashAdWindow::init() {
    ZGUI::SplashAds* loader = ZGUI::SplashAds::instance();
    KGraphic* picture = loader->getSplashImage();
    std::vector<ZGUI::SplashButton> found;
    for (int i = 0; i < loader->getNumButtons(); ++i) {
        if (const ZGUI::SplashButton* area = loader->getButton(i)) {
            found.push_back(*area);
        }
    }
    // Without a picture the sizes are 0, and layOut then makes no buttons at all.
    layOut(picture ? picture->getWidth() : 0, picture ? picture->getHeight() : 0, found);
}

void SplashAdWindow::layOut(float width, float height, const std::vector<ZGUI::SplashButton>& found) {
    imageWidth = width;
    imageHeight = height;
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    const float screenWidth = float(manager->getWidth()), screenHeight = float(manager->getHeight());
    const float s = scaleToFit(screenWidth, screenHeight, width, height);
    shownTime = 0;
    if (s <= 0) {
        // A picture of no size has nothing to show or press; Back still leaves.
        imageLeft = imageTop = imageRight = imageBottom = 0;
        return;
    }
    // Half the free space goes on each side: for 980 by 490 on 1000 by 1000, left is 10 and top is
    // 255.
    imageTop = (screenHeight - height * s) / 2;
    imageLeft = (screenWidth - width * s) / 2;
    imageRight = width * s + imageLeft;
    imageBottom = height * s + imageTop;
    for (const ZGUI::SplashButton& area : found) {
        // Areas are in picture pixels and are scaled like the picture. With left 10 and scale
        // 1.225, an area from x 200 to 400 starts at 255 and is 245 wide.
        const float x = imageLeft + s * float(area.x1), y = imageTop + s * float(area.y1);
        auto button = std::make_unique<ZGUI::Button>();
        placeSized(button.get(), int(std::lround(x)), int(std::lround(y)),
                   int(std::lround(imageLeft + s * float(area.x2) - x)),
                   int(std::lround(imageTop + s * float(area.y2) - y)), Window::ALIGN_LEFT,
                   Window::ALIGN_TOP);
        addWindow(button.get());
        button->setListener(this);
        // Both lists grow together, so an index into one fits the other; buttonReleased depends on
        // it.
        buttons.push_back(std::move(button));
        areas.push_back(area);
    }
}

// The time must exceed kGuardTime, and it restarts when the fade-in ends, so a press meant for an
// earlier screen does not count here.
bool SplashAdWindow::canExitWindow() {
    return isVisible() && !getTransition() && shownTime > kGuardTime;
}

void SplashAdWindow::urlButtonAction(const std::string& url) {
    if (canExitWindow() && isWebLink(url)) {
        KMiscTools::launchURL(url, true);
    }
}

void SplashAdWindow::buttonReleased(ZGUI::Button* button) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].get() != button) {
            continue;
        }
        // A link leaves the screen up; an area of any other kind closes it.
        if (areas[i].kind == ZGUI::SPLASH_BUTTON_URL) {
            urlButtonAction(areas[i].url);
        } else {
            dismissWindow();
        }
        return;
    }
}

void SplashAdWindow::dismissWindow() {
    if (!canExitWindow()) {
        return;
    }
    // The two transitions are chained: this window fades for 0.25 seconds, then the title screen
    // gets the second one as the next window. While the first is set, canExitWindow refuses, so a
    // second press cannot start another fade.
    auto* fade = new ZGUI::Transition();
    fade->setType(5);
    fade->setTotalTime(0.25);
    auto* in = new ZGUI::Transition();
    in->setType(6);
    in->setTotalTime(0.25);
    fade->setNextTransition(in);
    Window* title = findScreen("mainmenu");
    fade->setNextWindow(title);
    if (title) {
        title->setAlwaysActive(true);
        queueToTop("mainmenu");
    }
    setTransition(fade);
    setAlwaysActive(false);
}

void SplashAdWindow::finish() {
    ZGUI::SplashAds::instance()->deleteImage();
}

void SplashAdWindow::messageCallback(ZGUI::DEvent& event) {
    if (event.type == ZGUI::EVENT_KEY_DOWN && event.key == kKeyEscape) {
        dismissWindow();
    }
    // The event goes on to the base class in every case, Escape included.
    Window::messageCallback(event);
}

void SplashAdWindow::transitionFinished(bool isIn) {
    if (isIn) {
        shownTime = 0;
        return;
    }
    // The picture is released only here, after the fade-out, because draw still needs it during
    // the fade.
    finish();
    if (hasLaunchURLOnExit) {
        ZGUI::Manager::instance()->exit();
    }
}

void SplashAdWindow::updateSelf() {
    Window::updateSelf();
    shownTime += ZGUI::Timer::instance()->getDeltaT();
}

void SplashAdWindow::draw() {
    if (!isVisible()) {
        return;
    }
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    const double opacity = getOpacity();
    ZGUI::Shapes::instance()->drawFillRect(0, 0, manager->getWidth(), manager->getHeight(), 0, 0, 0, opacity);
    KGraphic* picture = ZGUI::SplashAds::instance()->getSplashImage();
    // An empty rectangle from layOut means there is nothing to draw. The corners run clockwise
    // from the top left, and the window's own position is added because the rectangle is relative
    // to it.
    if (picture && imageRight > imageLeft) {
        const float x = float(getLeft()), y = float(getTop());
        picture->blitArbitraryQuad(0, 0, imageWidth, 0, imageWidth, imageHeight, 0, imageHeight,
                                   imageLeft + x, imageTop + y, imageRight + x, imageTop + y, imageRight + x,
                                   imageBottom + y, imageLeft + x, imageBottom + y);
    }
    for (const auto& button : buttons) {
        if (button->getState() == ZGUI::Button::STATE_DOWN) {
            drawPressedShade(button.get(), opacity);
        }
    }
    Window::draw();
}

void SplashAdWindow::drawPressedShade(ZGUI::Button* button, double opacity) {
    const double cx = (button->getLeft() + button->getRight()) / 2.0;
    const double cy = (button->getTop() + button->getBottom()) / 2.0;
    const double w = button->getPixWidth(), h = button->getPixHeight();
    // Ten faint rectangles, each 3% of the full size smaller than the last, down to 73%. The
    // middle lies under all ten and the rim under one, so the shade softens towards the edge.
    for (int k = 0; k < 10; ++k) {
        const double f = 1 - 0.03 * k;
        ZGUI::Shapes::instance()->drawFillRect(cx - w * f / 2, cy - h * f / 2, cx + w * f / 2, cy + h * f / 2,
                                               0, 0, 0, 0.015 * opacity);
    }
}

// The position is ignored: the screen takes the pointer everywhere or nowhere.
bool SplashAdWindow::contains(double, double) {
    return modalContains(this);
}

bool SplashAdWindow::contains(int, int) {
    return modalContains(this);
}

void SplashAdWindow::setLaunchURLOnExit(const std::string& url) {
    launchURLOnExit = url;
    // The flag, not the text, records that a link is set; transitionFinished and launchURLIfNeeded
    // both test it.
    hasLaunchURLOnExit = true;
}

void SplashAdWindow::launchURLIfNeeded() {
    if (hasLaunchURLOnExit) {
        const std::string link = launchURLOnExit;
        KMiscTools::launchURL(link, true);
    }
}
