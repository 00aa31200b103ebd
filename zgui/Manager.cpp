/*
 * Drives the toolkit one frame at a time: update() advances the timer, hands queued transitions to
 * their windows, turns two successive pointer samples into messages and updates the window tree,
 * and draw() paints the result. run() wraps both in a blocking loop. Flags raised while the tree
 * updates, such as a played frame or a requested background fill, are read later in the same
 * frame, so the order inside update() matters. createKWindow() has to come before the first
 * instance(), because the constructor takes the platform window once and otherwise works without
 * one.
 */
#include "Manager.h"

#include "AnimationDefs.h"
#include "Cheats.h"
#include "CrossPromotion.h"
#include "DEvent.h"
#include "EggTimers.h"
#include "Fonts.h"
#include "GameWindow.h"
#include "ImageMaps.h"
#include "IOSGameController.h"
#include "Input.h"
#include "KCore.h"
#include "KSysAndroid.h"
#include "KWindowHost.h"
#include "Label.h"
#include "MouseCursor.h"
#include "MultiTouchTracker.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "ParticleEngine.h"
#include "Pathnames.h"
#include "Shapes.h"
#include "SplashAds.h"
#include "StringTable.h"
#include "TextBox.h"
#include "Timer.h"
#include "Tooltip.h"
#include "Transition.h"
#include "Window.h"
#include "ZGUIFormat.h"
#include "ZGUIHooks.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>

namespace ZGUI {

Manager* Manager::pinstance = nullptr;
KWindow* Manager::classWindow = nullptr;
int Manager::safeAreaInsetLeft = 0;
int Manager::safeAreaInsetTop = 0;
int Manager::safeAreaInsetRight = 0;
int Manager::safeAreaInsetBottom = 0;
bool Manager::safeAreaInsetsSet = false;
double Manager::actualToRenderMult = 1.0;
bool Manager::actualToRenderMultSet = false;
bool Manager::is0_5DeviceByWindowSize = false;
// The sides and their average are stored separately, so these defaults have to agree: (1920 +
// 1080) * 0.5 = 1500.
int Manager::physicalWidthPixels = 1920;
int Manager::physicalHeightPixels = 1080;
double Manager::averagePhysicalDimPixels = 1500.0;
int Manager::pixelsPerInch = 100;
bool Manager::physicalDimensionsSet = false;
bool Manager::isIPad = false;
bool Manager::isIPodIPhone40orAbove = false;
bool Manager::isIPodIPhone35 = true;
double Manager::defaultBackR = 0;
double Manager::defaultBackG = 0;
double Manager::defaultBackB = 0;
double Manager::defaultOverlayR = 0;
double Manager::defaultOverlayG = 0;
double Manager::defaultOverlayB = 0;
bool Manager::slowDevice = false;

namespace {

constexpr int kSharedParticles = 150;
constexpr double kIdleSecondsBeforeSleep = 60;
constexpr int kHudSideMargin = 30;
constexpr int kHudEndMargin = 10;

// Frame metrics read by the framed dialogs: 0-8, then runs of values and of 12s.
void fillStyleTable(int (&table)[64]) {
    const int head[9] = {42, 26, 38, 42, 38, 30, 4, 8, 25};
    // The fill with 12 has to come first, since the writes below replace parts of it.
    for (int i = 0; i < 64; ++i) {
        table[i] = 12;
    }
    for (int i = 0; i < 9; ++i) {
        table[i] = head[i];
    }
    table[9] = 0; // no preset value; nothing reads it
    table[10] = table[11] = 0;
    // Each run is nine long and the starts lie 13 apart, so four slots of 12 remain between runs,
    // 21 to 24 for example. Index 27 gets 9 + 2 = 11.
    for (int i = 0; i < 9; ++i) {
        table[12 + i] = i;
        table[25 + i] = 9 + i;
        table[38 + i] = 18 + i;
        table[51 + i] = 27 + i;
    }
}

// Picks the control methods for which play holds the screen awake; applyKeepAwakeRule asks once,
// when play starts.
bool usesTilt(int controlMethod) {
    return controlMethod == 0 || controlMethod == 3;
}

} // namespace

// pinstance is set only after the constructor returns, so nothing the constructor runs may call
// instance(): that would start a second construction.
Manager* Manager::instance() {
    if (!pinstance) {
        pinstance = new Manager();
    }
    return pinstance;
}

// pinstance stays set while the destructor runs, so an object that calls instance() while being
// deleted still reaches this manager. Afterwards a new instance() call builds a fresh one.
void Manager::deleteInstance() {
    delete pinstance;
    pinstance = nullptr;
}

int Manager::roundToEven(double v) {
    return roundToEvenInt(v, is0_5DeviceByWindowSize);
}

// Keeps an existing window. A manager that already exists doesn't pick up a window made later, as
// it copies classWindow only at construction.
void Manager::createKWindow() {
    if (!classWindow) {
        classWindow = KCore::createKWindow(0);
    }
}

// Builds in order of need: the options give the size, the platform window and the root use it, and
// the particle engine and the two debug widgets need the root. Without a platform window the rest
// is still built and window stays null, hence the null checks elsewhere.
Manager::Manager() : window(classWindow) {
    Options* options = Options::instance();
    width = options->getWidth();
    height = options->getHeight();
    windowed = options->getWindowed();
    depth = windowed ? -1 : options->getUseDepth();
    title = options->getWindowTitle();

    KWindowHost::setupSafeAreaInsets(width, height);
    setSafeAreaInsets(roundToIntF(KWindowHost::safeAreaInsetLeftPixels),
                      roundToIntF(KWindowHost::safeAreaInsetTopPixels),
                      roundToIntF(KWindowHost::safeAreaInsetRightPixels),
                      roundToIntF(KWindowHost::safeAreaInsetBottomPixels));
    // Replaces any factor set before construction; until the next change the render insets equal
    // the raw ones.
    setActualToRenderMult(1.0);

    if (window) {
        window->createGameWindow(width, height, depth, windowed, title.c_str(), 1);
        window->setMainLoopVars(false, 16, 1);
        window->setIdleTimerDisabled(idleTimerDisabled);
    }

    root = new Window();
    root->setParentPixSize(width, height);
    root->setPixPosX(0);
    root->setPixPosY(0);
    root->setPixSize(width, height);
    root->setVirtPos(0, 0);
    root->setVirtSize(1, 1);
    root->setSpriteLeft(0);
    root->setSpriteTop(0);
    root->setSpriteRight(width);
    root->setSpriteBottom(height);

    if (window) {
        window->setKCallBack(managerCallbackFuncK);
        window->enableMultiTouch(true);
    }

    Input* input = Input::instance();
    // Both samples start out equal, so a button already held at this point doesn't count as a new
    // press and the first deltas start from the real position.
    mouseX = prevMouseX = input->getMouseX();
    mouseY = prevMouseY = input->getMouseY();
    mouseButton = prevMouseButton = input->isLeftMouseButtonDown();

    tooltip = new Tooltip();
    particleEngine = new ParticleEngine(root, kSharedParticles);
    fillStyleTable(styleTable);

    frameRateLabel = new Label();
    frameRateLabel->setUseVirtCoordPos(false, false);
    frameRateLabel->setPixAlPos(10, 10);
    frameRateLabel->setColour(1, 0, 0, 1);
    frameRateLabel->setAlign(Window::ALIGN_RIGHT, Window::ALIGN_BOTTOM);
    frameRateLabel->setAlwaysOnTop(true);
    frameRateLabel->setText("");
    frameRateLabel->setVisible(false);
    root->addWindow(frameRateLabel);

    debugInfoBox = new TextBox();
    debugInfoBox->setUseVirtCoordPos(true, true);
    debugInfoBox->setUseVirtCoordDim(true, true);
    debugInfoBox->setAlign(Window::ALIGN_CENTER, Window::ALIGN_BOTTOM);
    debugInfoBox->setVirtAlPosY(0.05);
    debugInfoBox->setVirtSize(0.5, 0.2);
    debugInfoBox->setPixPosX(10);
    debugInfoBox->setPixPosY(10);
    debugInfoBox->setAlwaysOnTop(true);
    debugInfoBox->setVisible(false);
    root->addWindow(debugInfoBox);

    cursor = new MouseCursor();
}

Manager::~Manager() {
    // The label and the box were added to the root but are deleted separately below, so the root
    // must not delete its children.
    delete root;
    delete tooltip;
    Timer::deleteInstance();
    delete particleEngine;
    delete frameRateLabel;
    delete debugInfoBox;
    delete cursor;
    // A deleted transition may hand its own follow-up to this queue: take them one at a time.
    while (!pendingTransitions.empty()) {
        Transition* transition = pendingTransitions.front();
        pendingTransitions.pop_front();
        delete transition;
    }
    Fonts::deleteInstance();
    delete window;
    // A manager built without a window leaves a classWindow made later alone, ready for the next
    // manager; only the window deleted here is forgotten.
    if (classWindow == window) {
        classWindow = nullptr;
    }
    MultiTouchTracker::deleteInstance();
    ImageMaps::deleteInstance();
    AnimationDefs::deleteInstance();
    EggTimers::deleteInstance();
    StringTable::deleteInstance();
    Shapes::deleteInstance();
    Input::deleteInstance();
    CrossPromotion::deleteInstance();
    Pathnames::deleteInstance();
}

// --- Per frame

void Manager::update() {
    // Raised again by notifyGameWasUpdated during root->update() and read by the keep-awake rule
    // below. A notification sent before this line is lost.
    gameUpdatedThisFrame = false;
    SplashAds::instance()->update();
    // Has to run before the idle count and the music update, which both read this frame's
    // staticDeltaT.
    Timer::instance()->update();

    updateIdleTimerDisabled();

    Cheats::instance()->update();
    Input* input = Input::instance();
    input->hideSystemPointer();
    // A fill request lasts one frame: a window that wants the backdrop calls setFillBack again in
    // each update.
    fillBack = false;
    cursor->setCursorType(0);
    EggTimers::instance()->update();

    // Runs before root->update(), so a window already has its queued transition when the tree
    // updates.
    applyPendingTransitions();

    tooltip->update();
    particleEngine->update();

    mouseX = input->getMouseX();
    mouseY = input->getMouseY();
    cursor->setPos(mouseX, mouseY);
    cursor->update();
    mouseButton = input->isLeftMouseButtonDown();
    sendPointerMessages();

    if (frameRateLabel->isVisible()) {
        frameRateLabel->setText(intToString(roundToInt(Timer::instance()->getFrameRate())));
    }
    // The text alone decides whether the box shows; a setVisible call from elsewhere lasts only
    // until this line runs again.
    debugInfoBox->setVisible(!debugInfoBox->getText().empty());

    root->update();
    NewMusicSystem::instance()->update(Timer::staticDeltaT);

    // Saved only after the tree has updated, so windows can read the pointer deltas during it: 100
    // last frame and 108 now gives 8. Saved any earlier, the deltas would be 0.
    prevMouseX = mouseX;
    prevMouseY = mouseY;
    prevMouseButton = mouseButton;
    input->update();

    applyKeepAwakeRule();
    applyOrientationRule();
    IOSGameController::instance()->updateLast();
    MultiTouchTracker::instance()->clearOld();
    gameUpdatedLastFrame = gameUpdatedThisFrame;
}

// Paints back to front: the optional fill, the windows, the shared particles, the tooltip, then
// the cursor.
void Manager::draw() {
    if (fillBack) {
        Shapes::instance()->drawFillRect(0, 0, width, height, fillR, fillG, fillB, 1);
    }
    root->draw();
    particleEngine->draw(nullptr);
    tooltip->draw();
    cursor->draw();
}

// The two lists are filled together and popped together, so their fronts belong to the same
// request. Both are popped before the hand-over, so a transition queued during setTransition joins
// the end and is still handled by this loop.
void Manager::applyPendingTransitions() {
    while (!pendingTransitions.empty() && !pendingWindows.empty()) {
        Transition* transition = pendingTransitions.front();
        Window* target = pendingWindows.front();
        pendingTransitions.pop_front();
        pendingWindows.pop_front();
        if (target) {
            target->setTransition(transition);
        } else {
            delete transition; // queued for no window: nobody plays it
        }
    }
}

// The press goes out first, so the release and drag checks read the root's mouse-down state after
// the press was delivered.
void Manager::sendPointerMessages() {
    checkMousePressMessage();
    checkMouseReleaseMessage();
    checkMouseDragMoveMessages();
    checkMouseEnterMessage();
    checkMouseExitMessage();
}

// Acts on the edges of play only. If frames 1 to 3 were played and frame 4 was not, frame 4 drops
// the hold and restarts the idle count; the first played frame after a gap sets the hold again
// from the control method.
void Manager::applyKeepAwakeRule() {
    if (gameUpdatedLastFrame && !gameUpdatedThisFrame && keepAwake) {
        keepAwake = false;
        idleSeconds = 0;
    }
    if (gameUpdatedThisFrame && !gameUpdatedLastFrame) {
        setIdleTimerDisabled(usesTilt(Options::instance()->getEffectiveControlMethod()));
    }
}

// Control method 0 keeps the current orientation during unpaused play or in the options if it is 1
// or 3, and uses 1 otherwise: 3 stays 3, while 0 becomes 1. Other methods and screens get the
// general landscape lock.
void Manager::applyOrientationRule() {
    if (Options::instance()->getEffectiveControlMethod() != 0) {
        KSysAndroid::lockOrientation(KSysAndroid::kOrientationLandscape);
        return;
    }
    bool playing = gameWindow && gameWindow->isVisible() && !gameWindow->isPaused();
    bool inOptions = optionsWindow && optionsWindow->isVisible();
    if (playing || inOptions) {
        int current = KSysAndroid::getViewOrientation();
        KSysAndroid::lockOrientation(current == 1 || current == 3 ? current : 1);
    } else {
        KSysAndroid::lockOrientation(KSysAndroid::kOrientationLandscape);
    }
}

// --- Window list and services

void Manager::addWindow(Window* w) {
    root->addWindow(w);
}

void Manager::removeWindow(Window* w) {
    root->removeWindow(w);
}

Window* Manager::getChild(const std::string& name) {
    return root->getChild(name);
}

void Manager::moveChildToTopMes(Window* w) {
    root->moveChildToTopMes(w);
}

void Manager::moveChildToTopMes(const std::string& name) {
    root->moveChildToTopMes(name);
}

double Manager::screenToSpriteX(double x) {
    return root->screenToSpriteX(std::trunc(x));
}

double Manager::screenToSpriteY(double y) {
    return root->screenToSpriteY(std::trunc(y));
}

void Manager::addTransition(Transition* transition, Window* w) {
    pendingTransitions.push_back(transition);
    pendingWindows.push_back(w);
}

void Manager::exit() {
    exiting = true;
    if (window) {
        window->terminate();
    }
}

// Looks both screens up by name once, replacing the registered pointers, so they have to be in the
// tree before the call. A child of another type gives a null gameWindow. At least one frame runs,
// even if the window has already quit.
void Manager::run() {
    if (!window) {
        return;
    }
    gameWindow = dynamic_cast<GameWindow*>(root->getChild("gamewindow"));
    optionsWindow = root->getChild("optionswindow");
    do {
        window->processEvents();
        update();
        draw();
        window->flipBackBuffer(true);
    } while (!window->isQuit());
}

void Manager::toggleShowFramerate() {
    frameRateLabel->setVisible(!frameRateLabel->isVisible());
}

void Manager::pauseIfInGameWindow() {
    if (gameWindow && gameWindow->isVisible()) {
        gameWindow->setPauseTransition();
    }
}

// Turning the hold off doesn't touch the platform timer; it only starts the countdown in
// updateIdleTimerDisabled. Repeating the current state does nothing, so a running countdown isn't
// restarted. A new hold during the countdown finds idleTimerDisabled still set and makes no
// platform call.
void Manager::setIdleTimerDisabled(bool on) {
    if (!on) {
        if (keepAwake) {
            keepAwake = false;
            idleSeconds = 0;
        }
        return;
    }
    if (keepAwake) {
        return;
    }
    keepAwake = true;
    idleSeconds = 0;
    if (!idleTimerDisabled) {
        idleTimerDisabled = true;
        if (window) {
            window->setIdleTimerDisabled(true);
        }
    }
}

void Manager::updateIdleTimerDisabled() {
    idleSeconds += Timer::staticDeltaT;
    if (!keepAwake && idleSeconds > kIdleSecondsBeforeSleep && idleTimerDisabled) {
        idleTimerDisabled = false;
        if (window) {
            window->setIdleTimerDisabled(false);
        }
    }
}

void Manager::setFillBack(double r, double g, double b) {
    fillBack = true;
    fillR = r;
    fillG = g;
    fillB = b;
}

void Manager::setFillBack() {
    setFillBack(defaultBackR, defaultBackG, defaultBackB);
}

void Manager::setWindowed(bool w) {
    if (w == windowed) {
        return;
    }
    windowed = w;
    if (window) {
        window->toggleFullScreen(!w);
    }
}

// The cast avoids integer division: pixel 480 of 1920 gives 0.25, not 0.
double Manager::pixToVirtX(int p) const {
    return double(p) / width;
}

double Manager::pixToVirtY(int p) const {
    return double(p) / height;
}

bool Manager::contains(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height;
}

int Manager::getStyle(int index) const {
    return index >= 0 && index < 64 ? styleTable[index] : 0;
}

// --- Pointer messages

void Manager::checkMousePressMessage() {
    if (mouseButton && !prevMouseButton && contains(mouseX, mouseY)) {
        root->messageMousePressed(mouseX, mouseY, 1);
    }
}

// Sent only if the root holds a press; the pointer's position decides between a normal release and
// one outside.
void Manager::checkMouseReleaseMessage() {
    if (!mouseButton && prevMouseButton && root->isMouseDownIn()) {
        if (contains(mouseX, mouseY)) {
            root->messageMouseReleased(mouseX, mouseY, 1);
        } else {
            root->messageMouseReleasedOut(mouseX, mouseY, 1);
        }
    }
}

// While the root holds a press, a drag goes out every frame, even outside the screen and with
// moved false. With the button up, moves are sent only inside.
void Manager::checkMouseDragMoveMessages() {
    bool moved = mouseX != prevMouseX || mouseY != prevMouseY;
    if (mouseButton) {
        if (root->isMouseDownIn()) {
            root->messageMouseDrag(mouseX, mouseY, 1, moved);
        }
    } else if (contains(mouseX, mouseY)) {
        root->messageMouseMove(mouseX, mouseY, 0, moved);
    }
}

void Manager::checkMouseEnterMessage() {
    if (contains(mouseX, mouseY) && !contains(prevMouseX, prevMouseY)) {
        root->messageMouseEnter(mouseX, mouseY, mouseButton);
    }
}

void Manager::checkMouseExitMessage() {
    if (!contains(mouseX, mouseY) && contains(prevMouseX, prevMouseY)) {
        root->messageMouseExit(mouseX, mouseY, mouseButton);
    }
}

// --- Class-wide values

void Manager::setSafeAreaInsets(int left, int top, int right, int bottom) {
    safeAreaInsetLeft = left;
    safeAreaInsetTop = top;
    safeAreaInsetRight = right;
    safeAreaInsetBottom = bottom;
    safeAreaInsetsSet = true;
}

void Manager::setActualToRenderMult(double factor) {
    actualToRenderMult = factor;
    actualToRenderMultSet = true;
}

int Manager::getSafeAreaInsetLeftRender() {
    return roundToInt(actualToRenderMult * safeAreaInsetLeft);
}
int Manager::getSafeAreaInsetTopRender() {
    return roundToInt(actualToRenderMult * safeAreaInsetTop);
}
int Manager::getSafeAreaInsetRightRender() {
    return roundToInt(actualToRenderMult * safeAreaInsetRight);
}
int Manager::getSafeAreaInsetBottomRender() {
    return roundToInt(actualToRenderMult * safeAreaInsetBottom);
}

int Manager::getInGameSafeLeft() {
    return maximum(kHudSideMargin, getSafeAreaInsetLeftRender() + kHudSideMargin);
}
int Manager::getInGameSafeRight() {
    return maximum(kHudSideMargin, getSafeAreaInsetRightRender() + kHudSideMargin);
}
int Manager::getInGameSafeTop() {
    return maximum(kHudEndMargin, getSafeAreaInsetTopRender() + kHudEndMargin);
}
int Manager::getInGameSafeBottom() {
    return maximum(kHudEndMargin, getSafeAreaInsetBottomRender() + kHudEndMargin);
}

// Sides of 1080 and 1920 at 400 pixels per inch store width 1920 and average 1500, so the inch
// getters give 4.8 by 2.7. The density divides each of those lengths and must not be zero.
void Manager::setPhysicalDimensions(int a, int b, int ppi) {
    pixelsPerInch = ppi;
    physicalWidthPixels = std::max(a, b);
    physicalHeightPixels = std::min(a, b);
    averagePhysicalDimPixels = (physicalWidthPixels + physicalHeightPixels) * 0.5;
    physicalDimensionsSet = true;
}

double Manager::getPhysicalWidthInches() {
    return double(physicalWidthPixels) / pixelsPerInch;
}

double Manager::getPhysicalHeightInches() {
    return double(physicalHeightPixels) / pixelsPerInch;
}

double Manager::getAveragePhysicalDimInches() {
    return averagePhysicalDimPixels / pixelsPerInch;
}

double Manager::getPhysicalDiameterInches() {
    // Squared in 64 bits, because two sides of 32768 would already overflow a 32-bit sum.
    long long w = physicalWidthPixels, h = physicalHeightPixels;
    return std::sqrt(double(w * w + h * h)) / pixelsPerInch;
}

double Manager::getPhysicalAreaSquareInches() {
    return getPhysicalWidthInches() * getPhysicalHeightInches();
}

// --- Cross-promotion

bool Manager::gb2fullInstalled() {
    std::string package = CrossPromotion::instance()->packageIdentifier("gobblon2");
    // An empty package name counts as not installed, without asking the platform.
    return !package.empty() && KSysAndroid::isAppInstalled(package.c_str());
}

bool Manager::slurpaInstalled() {
    std::string package = CrossPromotion::instance()->packageIdentifier("slurpa");
    return !package.empty() && KSysAndroid::isAppInstalled(package.c_str());
}

void Manager::gb2BuyButtonPressed() {
    CrossPromotion::open(CrossPromotion::instance()->sequelStore, "the sequel's store page");
}

void Manager::gb2TrailerButtonPressed() {
    CrossPromotion::open(CrossPromotion::instance()->sequelTrailer, "the sequel's trailer");
}

void Manager::slurpaBuyButtonPressed() {
    CrossPromotion::open(CrossPromotion::instance()->slurpaStore, "Slurpa's store page");
}

void Manager::buyWexloButtonPressed() {
    CrossPromotion* links = CrossPromotion::instance();
    CrossPromotion::open(Options::isIPodIPhone() ? links->wexloPhoneStore : links->wexloTabletStore,
                         "Wexlo's store page");
}

void Manager::moreGamesButtonPressed() {
    CrossPromotion::open(CrossPromotion::instance()->moreGames, "the more-games page");
}

} // namespace ZGUI
