#pragma once

#include "Graphic.h"

#include <memory>
#include <string>

namespace ZGUI {
class GraphicProgressBar;
class Label;
} // namespace ZGUI

// The play screen's top-left display (window "levelstatus"): for a level won by size a growth
// bar filling toward the target size, with the goo's size as text; for a level won by eating
// special entities how many have been eaten of how many. Owns its child windows.
class LevelStatus : public ZGUI::Graphic {
public:
    LevelStatus();
    ~LevelStatus() override;

    // Back to the state of a new level: no rules shown, every number 0, both texts empty.
    void clear();
    // Metres per world unit of length.
    void setUnitMultiplier(double metersPerUnit) { unitMultiplier = metersPerUnit; }
    // Shows (or hides) the growth bar toward a target area in world units squared.
    void setVictoryBySize(bool on, double area);
    // Shows (or hides) the count of special entities eaten of `count`.
    void setVictorySpecialEntities(bool on, int count);
    // The eaten count shown, kept within 0..the needed count.
    void setNumSpecialEaten(int n);
    // The goo's area now (and at the start, kept for nobody); fills the bar by length.
    void setGooActualSize(double area, double initialArea);
    // True once the shown size has reached the shown target, or the area the target area; the
    // bar then heads for full.
    bool isAreaBiggerThanNeeded();

    const std::string& getSizeText() const { return sizeText; }
    const std::string& getTargetSizeText() const { return targetSizeText; }
    int getNumSpecialEaten() const { return numSpecialEaten; }
    ZGUI::GraphicProgressBar* getGrowthBar() const { return growthBar.get(); }
    ZGUI::Label* getSizeLabel() const { return sizeLabel.get(); }
    ZGUI::Label* getNumEatenLabel() const { return numEatenLabel.get(); }
    ZGUI::Label* getNumNeededLabel() const { return numNeededLabel.get(); }
    ZGUI::Window* getSpecialPanel() const { return specialPanel.get(); }

private:
    // The size of an area as the bar's text shows it.
    std::string areaToText(double area) const;

    std::unique_ptr<ZGUI::Window> growthPanel;
    std::unique_ptr<ZGUI::Label> sizeLabel;
    std::unique_ptr<ZGUI::GraphicProgressBar> growthBar;
    std::unique_ptr<ZGUI::Label> numEatenLabel;
    std::unique_ptr<ZGUI::Label> numNeededLabel;
    std::unique_ptr<ZGUI::Window> specialPanel;
    bool victoryBySize = false;
    bool victorySpecialEntities = false;
    double targetArea = 0;
    int numSpecialNeeded = 0;
    double unitMultiplier = 0;
    std::string sizeText;
    std::string targetSizeText;
    double gooArea = 0;
    double gooInitialArea = 0;
    int numSpecialEaten = 0;
};
