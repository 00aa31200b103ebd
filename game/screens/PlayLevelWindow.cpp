/*
 * Builds the dialog once with placeholder texts, then refills it for each level it is given.
 * setLevel stores the file name before it calls updateMedalTimeDisplay, which looks up the
 * player's result and the medal times by that stored name. Play launches the same stored level
 * through the map pointer, so both setLevel and setLevelSelect have to come before a press on Play
 * can start the right level.
 */
#include "PlayLevelWindow.h"

#include "Graphic.h"
#include "ImageMaps.h"
#include "Label.h"
#include "LevelLaunch.h"
#include "LevelProgress.h"
#include "LevelSelect.h"
#include "MedalTimes.h"
#include "ScreenKit.h"
#include "StringTable.h"
#include "TextButton.h"
#include "ZGUIFormat.h"

namespace {

using ZGUI::Window;
constexpr int L = Window::ALIGN_LEFT, R = Window::ALIGN_RIGHT, T = Window::ALIGN_TOP,
              B = Window::ALIGN_BOTTOM, C = Window::ALIGN_CENTER;

// The caption and value labels' colour: the dialog's dark blue.
constexpr double kTextR = 0.16, kTextG = 0.2, kTextB = 0.34;

// The returned pointer owns the label; the parent is handed only the raw pointer, so the caller
// has to keep the result for as long as the parent uses it.
std::unique_ptr<ZGUI::Label> label(Window* parent, const std::string& text, int x, int y, int halign) {
    auto made = std::make_unique<ZGUI::Label>();
    made->setText(text);
    made->setColour(kTextR, kTextG, kTextB, 1);
    placeAt(made.get(), x, y, halign, T);
    parent->addWindow(made.get());
    return made;
}

// Indexed by the medal type from MedalTimes, so the order is fixed: 0 gold, 1 silver, 2 bronze.
const char* const kMedalCells[] = {"medalgold", "medalsilver", "medalbronze"};

} // namespace

PlayLevelWindow::PlayLevelWindow() : ZGUI::FancyWindow(false) {
    setName("gamepaused");
    setTitle(ZGUI::StringTable::instance()->getString("gamepausedtitle"));
    setAlwaysActive(false);
    placeSized(this, 0, 0, 400, 310, C, C);

    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    playButton.reset(makeTextButton(this, this, "Play", "", 320, 48, 20, L, B));
    backButton.reset(makeTextButton(this, this, strings->getString("Back"), "", 250, 0, 140, R, B));
    backButton->setVisible(false);

    medalGraphic = std::make_unique<ZGUI::Graphic>();
    medalGraphic->setCellPair(ZGUI::ImageMaps::getPair("medalbronze"));
    placeAt(medalGraphic.get(), 20, 10, L, T);
    addWindow(medalGraphic.get());

    timePanel = std::make_unique<Window>();
    placeSized(timePanel.get(), 14, 70, 216, 60, L, T);
    addWindow(timePanel.get());
    // Captions are right-aligned in the panel, which spans x 14 to 230; the values start at 244 in
    // the dialog itself, leaving a gap of 14. Rows are 24 apart in both: the gold caption at 70 +
    // 24 lines up with its value at 94. Moving the panel means moving the values too.
    bestTimeCaption = label(timePanel.get(), "Best Time:", 0, 0, R);
    goldTimeCaption = label(timePanel.get(), strings->getString("levelselectgoldtime"), 0, 24, R);
    silverTimeCaption = label(timePanel.get(), strings->getString("levelselectsilvertime"), 0, 48, R);
    bronzeTimeCaption = label(timePanel.get(), strings->getString("levelselectbronzetime"), 0, 72, R);
    bestTimeValue = label(this, "-", 244, 70, L);
    goldTimeValue = label(this, "-", 244, 94, L);
    silverTimeValue = label(this, "-", 244, 118, L);
    bronzeTimeValue = label(this, "-", 244, 142, L);
}

PlayLevelWindow::~PlayLevelWindow() = default;

std::string PlayLevelWindow::timeText(bool known, int centiseconds) {
    return known ? ZGUI::csIntToTime(centiseconds) : "-";
}

void PlayLevelWindow::setLevel(const std::string& file) {
    levelFilename = file;
    setTitle(MedalTimes::instance()->getLevelDisplayName(file));
    updateMedalTimeDisplay();
}

void PlayLevelWindow::updateMedalTimeDisplay() {
    bool completed = false;
    int best = 0;
    LevelProgress::instance()->getProgressVars(1, levelFilename, completed, best);
    const MedalTimesItem* item = MedalTimes::instance()->getMedalTimesItem(levelFilename);
    // An unplayed level (best time 0) and a level without medal times earn nothing.
    const int medal = completed && item
                          ? MedalTimes::getMedalType(best, item->goldTime, item->silverTime, item->bronzeTime)
                          : MedalTimes::kNoMedal;
    // Keeps kNoMedal and negative types from being used as an index into the cells; for those the
    // graphic is hidden and keeps its last cell.
    if (medal >= 0 && medal < MedalTimes::kNoMedal) {
        medalGraphic->setCellPair(ZGUI::ImageMaps::getPair(kMedalCells[medal]));
        medalGraphic->setVisible(true);
    } else {
        medalGraphic->setVisible(false);
    }
    // The best time depends on completion alone, so it still shows for a level without medal
    // times. The zeros passed for a missing item only avoid a null dereference: timeText ignores
    // the number when the time is not known.
    bestTimeValue->setText(timeText(completed, best));
    goldTimeValue->setText(timeText(item != nullptr, item ? item->goldTime : 0));
    silverTimeValue->setText(timeText(item != nullptr, item ? item->silverTime : 0));
    bronzeTimeValue->setText(timeText(item != nullptr, item ? item->bronzeTime : 0));
}

// The always-active flag drops at once, while the fade still has its 0.2 seconds to run.
void PlayLevelWindow::fadeOut() {
    startTransition(this, 10, 0.2);
    setAlwaysActive(false);
}

void PlayLevelWindow::backAction() {
    fadeOut();
}

// The game mode comes from the map, so without one the press does nothing.
void PlayLevelWindow::playAction() {
    if (levelSelect) {
        launchLevel(levelFilename, levelSelect->getMode(), levelSelect, 0.3, 0);
    }
}

void PlayLevelWindow::buttonReleased(ZGUI::Button* button) {
    if (button == playButton.get()) {
        playAction();
    } else if (button == backButton.get()) {
        backAction();
    }
}
