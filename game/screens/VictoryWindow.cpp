#include "VictoryWindow.h"

#include "EnduranceMenu.h"
#include "GameWindow.h"
#include "Graphic.h"
#include "GraphicGroupBox.h"
#include "ImageMaps.h"
#include "Label.h"
#include "LevelProgress.h"
#include "LevelSelect.h"
#include "Manager.h"
#include "MedalTimes.h"
#include "NagScreenGB2.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "ScreenKit.h"
#include "SoundEffect.h"
#include "SoundEffectSystem.h"
#include "StringTable.h"
#include "TextButton.h"
#include "ZGUIFormat.h"
#include "ZGUIRandom.h"

#include <algorithm>

namespace {

using ZGUI::Window;
constexpr int kMenuSong = 3;
constexpr int kGridArea = 320;
constexpr double kEndPromotionChance = 0.2;
constexpr const char* kEndLevel = "end.xml";

std::unique_ptr<ZGUI::Label> label(Window* parent, const std::string& text, int x, int y) {
    auto made = std::make_unique<ZGUI::Label>();
    made->setText(text);
    placeAt(made.get(), x, y, Window::ALIGN_LEFT, Window::ALIGN_TOP);
    parent->addWindow(made.get());
    return made;
}

} // namespace

VictoryWindow::VictoryWindow() : ZGUI::FancyWindow(false) {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    setTitle(strings->getString("victorywindowtitle"));
    setUpScreen(this, "victorywindow", 400, 600);

    timeCaptionLabel = label(this, strings->getString("timeleft"), 40, 66);
    timeValueLabel = label(this, "", 210, 66);
    totalCaptionLabel = label(this, strings->getString("totaleaten"), 40, 96);
    totalValueLabel = label(this, "0", 210, 96);
    medalGraphic = std::make_unique<ZGUI::Graphic>();
    medalGraphic->setCellPair(ZGUI::ImageMaps::getPair("medalbronze"));
    placeAt(medalGraphic.get(), 310, 56, Window::ALIGN_LEFT, Window::ALIGN_TOP);
    addWindow(medalGraphic.get());
    gridBox = std::make_unique<ZGUI::GraphicGroupBox>();
    placeSized(gridBox.get(), 0, 126, 340, 340, Window::ALIGN_CENTER, Window::ALIGN_TOP);
    addWindow(gridBox.get());
    continueButton.reset(makeTextButton(this, this, strings->getString("continue"),
                                        strings->getString("victorycontinuetip"), 250, 0, 20,
                                        Window::ALIGN_CENTER, Window::ALIGN_BOTTOM));
    clickSound = SoundEffectSystem::instance()->getSoundEffect("click");
}

VictoryWindow::~VictoryWindow() = default;

double VictoryWindow::countRateFor(int count) {
    return std::clamp(count * 0.5, 30.0, 10000.0);
}

int VictoryWindow::gridSide(int kinds) {
    int side = 2;
    while (side * (kGridArea / (kGridArea / side)) < kinds) {
        ++side;
    }
    return side;
}

void VictoryWindow::setMedal(int medal) {
    static const char* const kCells[] = {"medalgold", "medalsilver", "medalbronze"};
    if (medal >= 0 && medal < MedalTimes::kNoMedal) {
        medalGraphic->setCellPair(ZGUI::ImageMaps::getPair(kCells[medal]));
        medalGraphic->setColour(1, 1, 1, 1);
    } else {
        medalGraphic->setCellPair(ZGUI::ImageMaps::getPair("medalbronze"));
        medalGraphic->setColour(0.5, 0.5, 0.5, 0.3);
    }
}

void VictoryWindow::setLevelTime(int centiseconds, const std::string& file, int mode) {
    levelFilename = file;
    levelMode = mode;
    timeCaptionLabel->setText(ZGUI::StringTable::instance()->getString("timetaken"));
    timeValueLabel->setText(ZGUI::csIntToTime(centiseconds));
    // A level without medal times earns none.
    const MedalTimesItem* item = MedalTimes::instance()->getMedalTimesItem(file);
    if (mode == GameWindow::kTimeAttack && item) {
        setMedal(MedalTimes::getMedalType(centiseconds, item->goldTime, item->silverTime, item->bronzeTime));
    } else {
        setMedal(MedalTimes::kNoMedal);
    }
}

void VictoryWindow::updateTotalCountLabel() {
    totalValueLabel->setText(ZGUI::intToCommaString(totalShown));
}

void VictoryWindow::messageActivate() {
    counting = finishedCounting = false;
    countTime = countRemainder = kindTime = 0;
    currentKind = countedOfKind = lastStep = totalShown = 0;
    lastStepDef = nullptr;
    countRate = 1;
    totalValueLabel->setText("0");
}

void VictoryWindow::transitionFinished(bool isIn) {
    if (!isIn) {
        return;
    }
    LevelProgress::instance()->writeXML();
    finishedCounting = true;
}

void VictoryWindow::updateSelf() {
    ZGUI::Manager::instance()->setFillBack();
    FancyWindow::updateSelf();
}

void VictoryWindow::countStep(double) {}

void VictoryWindow::emitEatenParticles(int, EntityDef*, ZGUI::Vector2d) {}

void VictoryWindow::draw() {
    FancyWindow::draw();
}

void VictoryWindow::continueToNext() {
    auto* map = findScreenAs<LevelSelect>("levelselect");
    const bool promote =
        levelFilename == kEndLevel && !ZGUI::Manager::gb2fullInstalled() &&
        (!Options::instance()->gb2EndNagScreenShown() || ZGUI::randomDouble0to1() < kEndPromotionChance);
    startTransition(this, 10, 0.5);
    setAlwaysActive(false);
    if (promote || levelMode == GameWindow::kCasual || levelMode == GameWindow::kTimeAttack) {
        if (map) {
            map->calculateLevelButtonStates();
            map->calculateBonusLevelButtonStates();
            map->setNextLevelToLastAvailable();
        }
    }
    if (promote) {
        if (auto* nag = findScreenAs<NagScreenGB2>("nagscreengb2")) {
            nag->setNagScreenType(0);
            nag->setMaybeLaterWindow(map);
            nag->update();
            startTransition(nag, 9, 0.5);
            nag->setAlwaysActive(true);
        }
        Options::instance()->setGb2EndNagScreenShown();
        Options::instance()->writeXML();
    } else {
        Window* target = map;
        if (levelMode != GameWindow::kCasual && levelMode != GameWindow::kTimeAttack) {
            auto* endurance = findScreenAs<EnduranceMenu>("endurancemenu");
            if (endurance) {
                endurance->calculateLevelButtonStates();
            }
            target = endurance;
        }
        if (target) {
            startTransition(target, 9, 0.5);
            target->setAlwaysActive(true);
        }
    }
    NewMusicSystem::instance()->playSong(kMenuSong);
}

void VictoryWindow::buttonReleased(ZGUI::Button* button) {
    if (button == continueButton.get()) {
        counting = false;
        continueToNext();
    }
}
