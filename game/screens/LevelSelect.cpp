/*
 * Builds the level map and keeps its button states, next-level glow and medals up to date. One
 * constructor serves phone and tablet: it sets `content` to the scroll area or the tablet
 * container, and the level buttons are then added to that window. After setMode, the two calculate
 * methods decide which levels are open and read their results, and setNextLevelToLastAvailable
 * picks the glowing level from what they found. A tap on a level button goes to the level-start
 * dialog, while the actual launch goes through launchLevel.
 */
#include "LevelSelect.h"

#include "CellPair.h"
#include "Cheats.h"
#include "ChunkedImageWindow.h"
#include "DrawAtPositionA.h"
#include "GraphicButton.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "LevelLaunch.h"
#include "LevelProgress.h"
#include "ListBox.h"
#include "Manager.h"
#include "Options.h"
#include "Pathnames.h"
#include "PlayLevelWindow.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "StringTable.h"
#include "TextButton.h"
#include "Timer.h"
#include "TouchScrollArea.h"
#include "Transition.h"

#include <algorithm>

// addLevelCallback is a plain function with no object argument, so it reaches the map through this
// pointer.
LevelSelect* levelSelectReference = nullptr;

namespace {

using ZGUI::Window;
constexpr int L = Window::ALIGN_LEFT, R = Window::ALIGN_RIGHT, T = Window::ALIGN_TOP,
              B = Window::ALIGN_BOTTOM, C = Window::ALIGN_CENTER;

// Size of the phone map, used both as the scrollable content size and as the size the smaller
// picture is stretched to. The phone coordinates in kLevels refer to this area.
constexpr int kMapWidth = 3300, kMapHeight = 640;
// Glow change per second: at 4, going from 0 to 1 takes a quarter of a second.
constexpr double kGlowRate = 4.0;
constexpr const char* kGuestLevel = "wexlo1.xml";

// Button centres, one pair for each device layout; addLevelButton subtracts half a button to get
// the corner. On a tablet, soil.xml at 48, 160 is placed at 23, 135.
struct MapPlace {
    const char* file;
    int phoneX, phoneY, tabletX, tabletY;
};

// The map order is the unlock order; the guest level comes last.
const MapPlace kLevels[] = {
    {"soil.xml", 68, 120, 48, 160},       {"bacteria.xml", 66, 236, 90, 52},
    {"blood.xml", 138, 342, 216, 32},     {"amoeba.xml", 260, 364, 302, 116},
    {"bugs1.xml", 410, 440, 380, 194},    {"bugs2.xml", 418, 580, 378, 94},
    {"bugs3.xml", 616, 580, 508, 46},     {"bugs4.xml", 836, 582, 642, 94},
    {"bugs5.xml", 840, 440, 642, 196},    {"table1.xml", 794, 292, 718, 188},
    {"table2.xml", 666, 230, 730, 104},   {"table3.xml", 676, 56, 746, 26},
    {"table4.xml", 876, 56, 852, 38},     {"table5.xml", 1078, 62, 972, 58},
    {"table6.xml", 1076, 230, 964, 142},  {"table7.xml", 972, 348, 950, 228},
    {"fish1.xml", 1046, 436, 794, 252},   {"fish2.xml", 1172, 580, 860, 342},
    {"fish3.xml", 1304, 436, 796, 440},   {"grass1.xml", 1324, 296, 896, 456},
    {"grass2.xml", 1276, 162, 968, 546},  {"grass3.xml", 1402, 60, 938, 640},
    {"grass4.xml", 1590, 58, 762, 660},   {"grass5.xml", 1712, 160, 718, 600},
    {"grass6.xml", 1662, 296, 706, 524},  {"city1.xml", 1526, 354, 642, 580},
    {"city2.xml", 1526, 466, 640, 654},   {"city3.xml", 1546, 578, 640, 728},
    {"city4.xml", 1692, 580, 548, 740},   {"city5.xml", 1840, 580, 474, 738},
    {"city6.xml", 1980, 578, 390, 730},   {"city7.xml", 2010, 466, 390, 656},
    {"city8.xml", 1986, 356, 390, 580},   {"sky1.xml", 1896, 262, 306, 548},
    {"sky2.xml", 1894, 152, 300, 634},    {"sky3.xml", 1944, 58, 286, 720},
    {"sky4.xml", 2122, 58, 154, 710},     {"sky5.xml", 2300, 60, 36, 680},
    {"sky6.xml", 2362, 150, 50, 596},     {"sky7.xml", 2360, 264, 66, 518},
    {"space1.xml", 2256, 358, 128, 464},  {"space2.xml", 2330, 440, 56, 446},
    {"space3.xml", 2250, 512, 56, 378},   {"space4.xml", 2330, 578, 56, 306},
    {"space5.xml", 2510, 580, 142, 276},  {"space6.xml", 2708, 580, 214, 276},
    {"space7.xml", 2786, 512, 306, 306},  {"space8.xml", 2706, 442, 304, 378},
    {"space9.xml", 2788, 362, 306, 448},  {"space10.xml", 2706, 262, 240, 466},
    {"space11.xml", 2802, 174, 412, 498}, {"space12.xml", 2716, 90, 414, 428},
    {"space13.xml", 2834, 60, 414, 356},  {"space14.xml", 2978, 58, 414, 294},
    {"space15.xml", 3124, 58, 476, 256},  {"space16.xml", 3236, 90, 550, 256},
    {"space17.xml", 3158, 174, 610, 294}, {"space18.xml", 3232, 258, 608, 360},
    {"space19.xml", 3158, 360, 610, 432}, {"end.xml", 2984, 480, 608, 500},
    {kGuestLevel, 3252, 592, 969, 360},
};

std::string text(const std::string& key) {
    return ZGUI::StringTable::instance()->getString(key);
}

} // namespace

// The order matters: `content` must be set before the level buttons are made, because
// addLevelButton adds them to it. The unique_ptr members own the widgets, while addWindow is given
// plain pointers to them.
LevelSelect::LevelSelect() {
    const bool tablet = Options::isIPad();
    const bool phone = Options::isIPodIPhone();
    goldMedal = ZGUI::ImageMaps::getPair(phone ? "medalgold" : "medalgoldsmall");
    silverMedal = ZGUI::ImageMaps::getPair(phone ? "medalsilver" : "medalsilversmall");
    bronzeMedal = ZGUI::ImageMaps::getPair(phone ? "medalbronze" : "medalbronzesmall");
    glow = ZGUI::ImageMaps::getPair("gbguiibuttonglow");

    setName("levelselect");
    setAlwaysActive(false);
    setMouseMoveToTop(false);
    const Options* options = Options::instance();
    const int width = tablet ? Options::getTitleScreenWidth() : options->getWidth();
    const int height = tablet ? Options::getTitleScreenHeight() : options->getHeight();
    placeSized(this, 0, 0, width, height, C, C);
    setFillOutside(true);

    if (tablet) {
        mainMenuButton.reset(makeTextButton(this, this, text("mainmenu"), "", 200, 2, 0, R, B));
    } else {
        mainMenuButton.reset(makeTextButton(this, this, text("mainmenu"), "", 200,
                                            ZGUI::Manager::getSafeAreaInsetLeftRender() + 6,
                                            ZGUI::Manager::getSafeAreaInsetBottomRender() / 2, L, B));
    }
    mainMenuButton->setAlwaysOnTop(true);
    mainMenuButton->setOpacitySelf(0.9);

    playLevelWindow = std::make_unique<PlayLevelWindow>();
    playLevelWindow->setLevelSelect(this);
    playLevelWindow->setAlwaysOnTop(true);
    playLevelWindow->setVisible(false);
    addWindow(playLevelWindow.get());

    // This button and the file list below start hidden. When pressed, the button launches whatever
    // file name is selected in the list.
    loadLevelButton.reset(makeTextButton(this, this, "Load Level", "Load Selected Level", 0, 0, 0, C, B));
    placeFraction(loadLevelButton.get(), 0.02, 0.14, 0.2, 0.1, C, B);
    loadLevelButton->setVisible(false);
    playNextButton.reset(makeTextButton(this, this, text("levelselectplaygame"),
                                        text("levelselectplaygametip"), 150, 40, 55, R, B));
    playNextButton->setAlwaysOnTop(true);
    playNextButton->setVisible(false);
    levelList = std::make_unique<ZGUI::ListBox>();
    placeFraction(levelList.get(), 0.02, 0.1, 0.6, 0.5, C, T);
    levelList->addColumn(0, 5000, 0);
    levelList->setVisible(false);
    addWindow(levelList.get());

    const std::string folder = ZGUI::Pathnames::instance()->getSpecificBoth();
    if (tablet) {
        tabletContainer = std::make_unique<Window>();
        placeSized(tabletContainer.get(), 0, 0, options->getWidth(), options->getHeight(), L, T);
        addWindow(tabletContainer.get());
        tabletMap = std::make_unique<ZGUI::ChunkedImageWindow>();
        tabletMap->setNonChunkedName(folder, "levelscreenipad");
        tabletMap->loadChunkedImage();
        placeAt(tabletMap.get(), 0, 0, L, T);
        tabletContainer->addWindow(tabletMap.get());
        // buttonReleased recognises a level button by having this window as its parent, so other
        // widgets with this listener should not be added here directly.
        content = tabletContainer.get();
    } else {
        const int left = ZGUI::Manager::getSafeAreaInsetLeftRender();
        const int right = ZGUI::Manager::getSafeAreaInsetRightRender();
        scrollArea = std::make_unique<ZGUI::TouchScrollArea>();
        // The viewport leaves out the safe-area insets at both sides;
        // drawBetweenWindowAndTransition paints those same strips black.
        placeSized(scrollArea.get(), left, 0, width - left - right, height, L, T);
        scrollArea->setContentSize(kMapWidth, kMapHeight);
        addWindow(scrollArea.get());
        phoneMap = std::make_unique<ZGUI::ChunkedImageWindow>();
        const bool half = ZGUI::Manager::is0_5DeviceByWindowSize;
        phoneMap->setChunkedImageName(folder, half ? "levelscreeniphone_480.xml" : "levelscreeniphone.xml");
        phoneMap->loadChunkedImage();
        // The smaller picture is stretched to the full map size, so the same phone coordinates fit
        // both pictures.
        if (half) {
            phoneMap->setStretchSize(kMapWidth, kMapHeight);
        }
        placeAt(phoneMap.get(), 0, 0, L, T);
        scrollArea->addWindow(phoneMap.get());
        content = scrollArea.get();
    }

    // The overlay is added after the map and calls back into drawPositionA for the medals and the
    // glow.
    overlay = std::make_unique<DrawAtPositionA>(this);
    placeSized(overlay.get(), 0, 0, width, height, L, T);
    addWindow(overlay.get());

    // Buttons are created in table order, so an index into levelButtons is also the level's place
    // in the unlock order.
    for (const MapPlace& level : kLevels) {
        addLevelButton(level.file, tablet ? level.tabletX : level.phoneX,
                       tablet ? level.tabletY : level.phoneY);
    }
    levelSelectReference = this;
    Cheats::instance()->addHiddenWordListener(this);
}

// Unregistering keeps the cheat system from calling a destroyed map. The global is cleared only if
// it still points here, so a map built later stays reachable.
LevelSelect::~LevelSelect() {
    Cheats::instance()->removeHiddenWordListener(this);
    if (levelSelectReference == this) {
        levelSelectReference = nullptr;
    }
}

// Takes the centre of the button in map coordinates and files the new record under regular or
// bonus levels.
void LevelSelect::addLevelButton(const std::string& file, int x, int y) {
    const bool tablet = Options::isIPad();
    const int half = tablet ? kTabletButtonHalf : kPhoneButtonHalf;
    const int bottom = tablet ? getPixHeight() - ZGUI::Manager::getSafeAreaInsetBottomRender()
                              : getPixHeight() - ZGUI::Manager::getSafeAreaInsetBottomRender() / 2;
    // A button that would reach below the usable area is moved up to sit on its edge. With the
    // edge at 619 on a phone, a centre at 580 reaches 627, so it becomes 619 - 47 = 572.
    if (bottom < y + half) {
        y = bottom - half;
    }
    auto button = std::make_unique<ZGUI::GraphicButton>();
    const char* cell = tablet ? "gbguibuttonlevelscreenipad" : "gbguibuttonlevelscreen";
    // All four states share one picture, so the disabled and pressed looks come from the tints set
    // below.
    button->setGraphic(cell, cell, cell, cell);
    if (tablet) {
        button->setContainCircle(25, 25, 35);
    }
    button->setDisabledColor(0.4, 0.4, 0.4, 1);
    button->setDownColor(0.8, 0.8, 0.8, 1);
    placeAt(button.get(), x - half, y - half, L, T);
    button->setListener(this);
    // The name carries the level file: buttonReleased passes it on to the dialog.
    button->setName(file);
    content->addWindow(button.get());
    // Placed now, not at the first update: the map scrolls to its buttons before it is shown.
    button->calcAlignCoord();
    // The guest level is kept out of levelButtons, so it takes no part in the unlock order and
    // can't become the next level.
    auto& list = file == kGuestLevel ? bonusLevelButtons : levelButtons;
    // The record takes ownership here, while the map window holds a plain pointer. Growing the
    // vector moves the records but not the buttons, so those pointers stay valid.
    list.emplace_back(file, std::move(button));
}

void LevelSelect::addLevelName(const std::string& name) {
    levelList->addItem(name);
}

void addLevelCallback(char* name, bool isFolder) {
    if (!isFolder && name && levelSelectReference) {
        levelSelectReference->addLevelName(name);
    }
}

// Reads the stored result for the current mode. Endurance returns early, leaving `completed` as
// the caller reset it and the old time and medal in place; drawPositionA shows medals in mode 1
// only.
void LevelSelect::fillLevelResult(LevelButton& level) {
    if (mode == 2) {
        return;
    }
    LevelProgress::instance()->getProgressVars(mode, level.levelFilename, level.completed, level.bestTime);
    if (mode == 1) {
        level.calculateMedal();
    }
}

// Call it after setMode, since the results depend on the mode. Which levels open does not: that is
// always looked up for mode 1, whatever mode the map shows.
void LevelSelect::calculateLevelButtonStates() {
    // Stays -1 when there is no level left to point at, either because all are completed or
    // because the cheat opens everything. Then nothing glows and the map does not scroll.
    lastAvailableLevel = -1;
    const LevelProgress* progress = LevelProgress::instance();
    const bool allLevels = Cheats::instance()->getAllLevels();
    bool openedNext = false;
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        LevelButton& level = levelButtons[i];
        level.completed = false;
        if (allLevels || progress->anyProfileCompleted(1, level.levelFilename)) {
            // Completed levels open wherever they are in the order. If levels 0 and 2 are
            // completed, level 1 opens as the first gap and becomes lastAvailableLevel, level 2
            // opens too, and level 3 is disabled.
            level.button->enable();
        } else if (!openedNext) {
            level.button->enable();
            lastAvailableLevel = int(i);
            openedNext = true;
        } else {
            level.button->disable();
        }
    }
    for (LevelButton& level : levelButtons) {
        fillLevelResult(level);
    }
}

// Needs the mode to be set first, like the regular levels, but does not look at progress to open a
// button.
void LevelSelect::calculateBonusLevelButtonStates() {
    for (LevelButton& level : bonusLevelButtons) {
        level.button->enable();
        level.completed = false;
        fillLevelResult(level);
    }
}

void LevelSelect::setNextLevelToLastAvailable() {
    setNextLevelIndex(lastAvailableLevel);
}

// The index is stored even when it is out of range; -1 is how the callers say that there is no
// next level. Users of nextLevelIndex therefore check the range themselves.
void LevelSelect::setNextLevelIndex(int index) {
    nextLevelIndex = index;
    // scrollArea exists only on the non-tablet layout, so on a tablet the method ends here with
    // the index set.
    if (index < 0 || index >= int(levelButtons.size()) || !scrollArea) {
        return;
    }
    ZGUI::GraphicButton* button = levelButtons[size_t(index)].button.get();
    // Puts the middle of the button in the middle of the viewport. A 94 wide button at 999 has its
    // middle at 1046, so a 960 wide viewport scrolls to 1046 - 480 = 566.
    scrollArea->setContentPosXImmediate(button->getPixPosX() + button->getPixWidth() / 2 -
                                        scrollArea->getPixWidth() / 2);
}

void LevelSelect::setTransitionToLevel(const std::string& file, int levelMode, ZGUI::Window* from) {
    launchLevel(file, levelMode, from, 0.5, 270);
}

// Recalculates the buttons at once so that the cheat shows on an open map. nextLevelIndex is left
// alone, so the glow stays on its level.
void LevelSelect::hiddenWordTyped(int word) {
    if (word == Cheats::WORD_ALL_LEVELS) {
        calculateLevelButtonStates();
        calculateBonusLevelButtonStates();
    } else if (word == Cheats::WORD_MEDALS) {
        writeMedalFromLevels();
    }
}

void LevelSelect::backToMainMenu() {
    startTransition(this, 5, 0.5);
    setAlwaysActive(false);
    bringBackTitleScreen();
}

// The fixed buttons are compared by address; anything else counts as a level button only if its
// parent is `content`.
void LevelSelect::buttonReleased(ZGUI::Button* button) {
    if (button == mainMenuButton.get()) {
        backToMainMenu();
    } else if (button == loadLevelButton.get()) {
        // With nothing selected the name may be empty, in which case launchLevel returns without
        // changing the screen.
        setTransitionToLevel(levelList->getSelectedString(), mode, this);
    } else if (button == playNextButton.get()) {
        if (nextLevelIndex >= 0 && nextLevelIndex < int(levelButtons.size())) {
            setTransitionToLevel(levelButtons[size_t(nextLevelIndex)].levelFilename, mode, this);
        }
    } else if (button && button->getParent() == content) {
        // The dialog gets its level before it is shown, so it never appears with the previous one.
        // The map does not leave at this point.
        playLevelWindow->setLevel(button->getName());
        playLevelWindow->setVisible(true);
        playLevelWindow->setAlwaysActive(true);
        startTransition(playLevelWindow.get(), 9, 0.2);
    }
}

// Each showing starts with the dialog closed and the glow rising from zero, whatever state the map
// was left in.
void LevelSelect::messageBecomeVisible() {
    playLevelWindow->setVisible(false);
    glowLevel = 0;
    glowRising = true;
    Window::messageBecomeVisible();
}

// A press outside the open dialog closes it. While the dialog is still fading, presses do not
// restart the fade, and in every case the press goes on to the base class.
void LevelSelect::messageMousePressed(int x, int y, int b) {
    if (playLevelWindow->isVisible() && !playLevelWindow->getTransition() &&
        !playLevelWindow->contains(pixParToCurX(x), pixParToCurY(y))) {
        playLevelWindow->fadeOut();
    }
    Window::messageMousePressed(x, y, b);
}

void LevelSelect::updateSelf() {
    Window::updateSelf();
    // The glow pulses up and down; while the map leaves it only fades.
    const double step = kGlowRate * ZGUI::Timer::staticDeltaT;
    // `leaving` forces the falling branch on each frame. glowRising may turn true again at zero,
    // but the glow can't climb until the transition out has ended.
    const bool leaving = transition && transition->isOut();
    // Each end of the range flips the direction. At 60 frames a second the step is about 0.067, so
    // a rise takes about 15 frames and a whole pulse about half a second.
    if (glowRising && !leaving) {
        glowLevel = std::min(1.0, glowLevel + step);
        glowRising = glowLevel < 1;
    } else {
        glowLevel = std::max(0.0, glowLevel - step);
        glowRising = glowLevel <= 0;
    }
}

void LevelSelect::draw() {
    if (!isVisible()) {
        return;
    }
    // The black backing goes down before the children and follows the window's opacity, so it
    // fades together with the map.
    ZGUI::Shapes::instance()->drawFillRect(getLeft(), getTop(), getRight(), getBottom(), 0, 0, 0,
                                           getOpacity());
    Window::draw();
}

// Covers the side strips that the scroll area leaves free. A side without an inset is skipped.
void LevelSelect::drawBetweenWindowAndTransition() {
    const int left = ZGUI::Manager::getSafeAreaInsetLeftRender();
    const int right = ZGUI::Manager::getSafeAreaInsetRightRender();
    ZGUI::Shapes* shapes = ZGUI::Shapes::instance();
    if (left > 0) {
        shapes->drawFillRect(getLeft(), getTop(), getLeft() + left, getBottom(), 0, 0, 0, getOpacity());
    }
    if (right > 0) {
        shapes->drawFillRect(getRight() - right, getTop(), getRight(), getBottom(), 0, 0, 0, getOpacity());
    }
}

// The medal number is an index into this array: 0 gold, 1 silver, 2 bronze. Any other value means
// no medal, and a missing picture is skipped as well.
void LevelSelect::drawMedal(const LevelButton& level) {
    ZGUI::CellPair* medals[] = {goldMedal, silverMedal, bronzeMedal};
    if (level.medal < 0 || level.medal > 2 || !medals[level.medal] || !medals[level.medal]->getImageMap()) {
        return;
    }
    ZGUI::CellPair* pair = medals[level.medal];
    // Selects the medal's cell in its image map; the blit that follows draws the selected cell, so
    // this has to come first.
    pair->setCell();
    const int offset = Options::isIPad() ? 9 : 22;
    ZGUI::GraphicButton* button = level.button.get();
    pair->getImageMap()->blitAlphaRectFx(button->getLeft() + offset, button->getTop() + offset, 0, 1,
                                         float(getOpacity()), false, false);
}

// Draws nothing while the level-start dialog is open or when there is no valid next level.
void LevelSelect::drawGlow() {
    if (playLevelWindow->isVisible() || nextLevelIndex < 0 || nextLevelIndex >= int(levelButtons.size()) ||
        !glow || !glow->getImageMap()) {
        return;
    }
    ZGUI::GraphicButton* button = levelButtons[size_t(nextLevelIndex)].button.get();
    const bool tablet = Options::isIPad();
    const int side = tablet ? 80 : 150;
    const int nudge = tablet ? 1 : 4;
    const int centreX = (button->getLeft() + button->getRight()) / 2;
    const int centreY = (button->getTop() + button->getBottom()) / 2;
    // Half the side is subtracted here and added back in the blit, so the picture ends up centred
    // at the button's middle less the nudge. On a phone a middle of 500 gives a left of 421 and a
    // centre of 496.
    const int left = centreX - nudge - side / 2, top = centreY - nudge - side / 2;
    glow->setCell();
    ZGUI::ImageMap* map = glow->getImageMap();
    // The lower bound of 1 keeps the scale from dividing by zero. The scale is the wanted side
    // over the cell size, so a 100 wide cell on a phone is drawn at 1.5.
    const float width = float(std::max(1, map->getCellWidth())),
                height = float(std::max(1, map->getCellHeight()));
    // The glow peaks at 70 percent of the window's opacity, so it also fades with the window.
    map->blitAlphaFxFCenterStretch(float(left + side / 2), float(top + side / 2), 0, side / width,
                                   side / height, float(getOpacity() * glowLevel * 0.7), false, false);
}

// The glow is drawn last and so lies over the medals. Medals belong to mode 1 alone; the glow
// appears in any mode with a next level.
void LevelSelect::drawPositionA() {
    if (mode == 1) {
        for (const LevelButton& level : levelButtons) {
            drawMedal(level);
        }
        for (const LevelButton& level : bonusLevelButtons) {
            drawMedal(level);
        }
    }
    drawGlow();
}
