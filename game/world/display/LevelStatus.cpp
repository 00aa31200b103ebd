/*
 * Shows progress towards a level's goal in two modes that share one background window: a growth
 * bar with a size text, or a count of special entities eaten. The constructor builds the window
 * tree and ends in clear(), which zeroes the goal. After that the unit multiplier has to be set
 * before setVictoryBySize(), which turns the target into text once, and the needed count before
 * setNumSpecialEaten(), which is bounded by it. setGooActualSize() then feeds the bar, and
 * isAreaBiggerThanNeeded() compares the latest size with the target.
 */
#include "LevelStatus.h"

#include "GraphicProgressBar.h"
#include "HudLayout.h"
#include "ImageMaps.h"
#include "Label.h"
#include "Manager.h"
#include "UnitConverter.h"
#include "ZGUIFormat.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>

LevelStatus::LevelStatus()
    : growthPanel(std::make_unique<ZGUI::Window>()), sizeLabel(std::make_unique<ZGUI::Label>()),
      growthBar(std::make_unique<ZGUI::GraphicProgressBar>()), numEatenLabel(std::make_unique<ZGUI::Label>()),
      numNeededLabel(std::make_unique<ZGUI::Label>()), specialPanel(std::make_unique<ZGUI::Window>()) {
    setName("levelstatus");
    setCellPair(ZGUI::ImageMaps::getPair("gbguigrowthbar"));
    HudLayout::placeInPixels(*this, ZGUI::Manager::getInGameSafeLeft(), ZGUI::Manager::getInGameSafeTop(),
                             ZGUI::Window::ALIGN_LEFT, ZGUI::Window::ALIGN_TOP);
    setOpacitySelf(1);
    setMouseMoveToTop(false);

    HudLayout::placePanel(*growthPanel, 226, 16, 0, 0, ZGUI::Window::ALIGN_LEFT, ZGUI::Window::ALIGN_TOP);
    HudLayout::placeLabel(*sizeLabel, 0, 6, ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_TOP, 1, 1, 1);
    sizeLabel->setFont(2);
    HudLayout::placeInPixels(*growthBar, 20, 30, ZGUI::Window::ALIGN_LEFT, ZGUI::Window::ALIGN_TOP);
    growthBar->setPixWidth(188);
    growthBar->setCellPairs("gbguigrowthinnerbarleft", "gbguigrowthinnerbarmiddle",
                            "gbguigrowthinnerbarright", "", "", "");
    HudLayout::placeLabel(*numEatenLabel, 0, 4, ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_TOP, 1, 1, 1);
    HudLayout::placeLabel(*numNeededLabel, 0, 4, ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_BOTTOM, 1, 1,
                          1);
    HudLayout::placePanel(*specialPanel, 88, 74, 0, 0, ZGUI::Window::ALIGN_LEFT, ZGUI::Window::ALIGN_TOP);

    addWindow(growthPanel.get());
    growthPanel->addWindow(sizeLabel.get());
    addWindow(growthBar.get());
    addWindow(specialPanel.get());
    specialPanel->addWindow(numEatenLabel.get());
    specialPanel->addWindow(numNeededLabel.get());
    clear();
}

LevelStatus::~LevelStatus() = default;

// Needs the child windows, so the constructor calls it last. The needed count is zeroed before
// setNumSpecialEaten(0), which bounds against it. With both areas at 0, isAreaBiggerThanNeeded()
// answers true until a real target is set.
void LevelStatus::clear() {
    victoryBySize = false;
    victorySpecialEntities = false;
    targetArea = 0;
    numSpecialNeeded = 0;
    unitMultiplier = 0;
    gooArea = 0;
    gooInitialArea = 0;
    sizeText.clear();
    targetSizeText.clear();
    growthBar->setActualDisplayRatioFull(0);
    setNumSpecialEaten(0);
    growthBar->setVisible(false);
    numEatenLabel->setVisible(false);
}

// The side of a square of that area, in metres: area 10000 with a multiplier of 0.01 gives 100 *
// 0.01 = 1 metre. A multiplier still at 0 makes every area read "0".
std::string LevelStatus::areaToText(double area) const {
    return UnitConverter::instance()->metersToDisplay(std::sqrt(std::max(area, 0.0)) * unitMultiplier);
}

void LevelStatus::setVictoryBySize(bool on, double area) {
    victoryBySize = on;
    targetArea = area;
    growthBar->setVisible(on);
    sizeLabel->setVisible(on);
    if (on) {
        setCellPair(ZGUI::ImageMaps::getPair("gbguigrowthbar"));
        targetSizeText = areaToText(area);
    }
}

void LevelStatus::setVictorySpecialEntities(bool on, int count) {
    victorySpecialEntities = on;
    numSpecialNeeded = count;
    numEatenLabel->setVisible(on);
    numNeededLabel->setVisible(on);
    specialPanel->setVisible(on);
    if (on) {
        setCellPair(ZGUI::ImageMaps::getPair("gbguinumbereaten"));
        numNeededLabel->setText(ZGUI::intToString(count));
    }
}

void LevelStatus::setNumSpecialEaten(int n) {
    // Bounds n in place, so a count given while the needed number is still 0 is shown as 0.
    ZGUI::boundInt(n, 0, numSpecialNeeded);
    numSpecialEaten = n;
    numEatenLabel->setText(ZGUI::intToString(n));
}

void LevelStatus::setGooActualSize(double area, double initialArea) {
    gooArea = area;
    gooInitialArea = initialArea;
    if (victoryBySize) {
        // A target of 0 counts as reached: any size fills the bar.
        double ratio = targetArea > 0 ? std::sqrt(std::max(area, 0.0)) / std::sqrt(targetArea) : 1;
        ZGUI::boundDouble(ratio, 0, 1);
        growthBar->setActualRatioFull(ratio);
        // Past the target the text stays at the target's, so the display does not run beyond the
        // goal. Below it the bar goes by side length: area 25 of 100 fills 5/10, half the bar.
        if (area > targetArea) {
            sizeText = targetSizeText;
            sizeLabel->setText(sizeText);
            growthBar->setActualRatioFull(1);
            return;
        }
    }
    sizeText = areaToText(area);
    sizeLabel->setText(sizeText);
}

bool LevelStatus::isAreaBiggerThanNeeded() {
    // The texts are compared too, so the goal counts as reached as soon as the player reads the
    // same size: 99.96 metres rounds to the same "100" as a target of 100.
    if (sizeText == targetSizeText || gooArea >= targetArea) {
        growthBar->setActualRatioFull(1);
        return true;
    }
    return false;
}
