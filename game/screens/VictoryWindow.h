#pragma once

#include "FancyWindow.h"
#include "Listener.h"
#include "Vector2d.h"

#include <memory>
#include <string>

class EatenEntities;
class EntityDef;
struct EntityNum;
class SoundEffect;
namespace ZGUI {
class Graphic;
class GraphicGroupBox;
class Label;
class TextButton;
} // namespace ZGUI

// The level-complete dialog, "victorywindow": the time with its medal, a running total of what
// was eaten, and a grid of the eaten kinds whose counts tick up one kind after another with a
// click and particles. It writes the lifetime eaten totals and the level progress once it has
// come in. Continue leads back to the level map (or the endurance menu), after the last level at
// times to the sequel's promotion. Owns its widgets.
class VictoryWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    VictoryWindow();
    ~VictoryWindow() override;

    // The finished level's eaten kinds (kept, not copied: the play screen owns the list).
    void setEatenEntities(EatenEntities* eaten) { eatenEntities = eaten; }
    // The level's time in centiseconds, its file and mode: the time row and the medal.
    void setLevelTime(int centiseconds, const std::string& levelFilename, int levelMode);
    void setFinishedCountingEntities() { finishedCounting = true; }
    void updateTotalCountLabel();
    // Particles rising from the position, in the kind's effect colour.
    void emitEatenParticles(int count, EntityDef* def, ZGUI::Vector2d position);

    // Counts per second for a kind eaten that often: half the count, within 30..10000.
    static double countRateFor(int count);
    // The grid's side (cells per row and column) for that many kinds.
    static int gridSide(int kinds);
    // The cell size of a grid of that side.
    static int gridCell(int side) { return 320 / side; }

    void transitionFinished(bool isIn) override;
    void updateSelf() override;
    void draw() override;
    void messageActivate() override;
    void messageDeactivate() override {}
    void buttonReleased(ZGUI::Button* button) override;

    bool isCounting() const { return counting; }
    bool isFinishedCounting() const { return finishedCounting; }
    int getTotalShown() const { return totalShown; }
    ZGUI::Graphic* getMedalGraphic() const { return medalGraphic.get(); }
    ZGUI::Label* getTimeValueLabel() const { return timeValueLabel.get(); }
    ZGUI::Label* getTotalValueLabel() const { return totalValueLabel.get(); }
    ZGUI::TextButton* getContinueButton() const { return continueButton.get(); }

private:
    void setMedal(int medal);
    int kindCount() const;
    // One kind's cell of the grid: picture with its shadow, then the number outlined in black.
    void drawKind(const EntityNum& kind, int centreX, int centreY, int cellSize, double fade, int shown);
    void countStep(double dt);
    void continueToNext();

    std::unique_ptr<ZGUI::TextButton> continueButton;
    std::unique_ptr<ZGUI::Label> timeCaptionLabel, timeValueLabel, totalCaptionLabel, totalValueLabel;
    std::unique_ptr<ZGUI::GraphicGroupBox> gridBox;
    std::unique_ptr<ZGUI::Graphic> medalGraphic;
    int totalShown = 0;
    EatenEntities* eatenEntities = nullptr;
    SoundEffect* clickSound = nullptr;
    bool counting = false, finishedCounting = false;
    double countTime = 0;
    int totalToCount = 0;
    double countRate = 1;
    double countRemainder = 0;
    double kindTime = 0;
    double kindDelay = 0.2;
    int currentKind = 0, countedOfKind = 0;
    std::string levelFilename;
    int levelMode = 0;
    int lastStep = 0;
    EntityDef* lastStepDef = nullptr;
};
