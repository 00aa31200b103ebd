#pragma once

#include "Listener.h"
#include "Window.h"

#include <memory>

namespace ZGUI {
class Graphic;
class GraphicButton;
class ImageMap;
} // namespace ZGUI

// The credits, "creditswindow", after the last level: a sketch of the goo and five credit
// pictures that slide in one after another and drift, then after 28 s the victory dialog.
class CreditsWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    // The steps of the sequence, in order; each starts once, when its time has come.
    enum Step { STEP_WAIT, STEP_CREDIT1, STEP_CREDIT2, STEP_CREDIT3, STEP_CREDIT4, STEP_CREDIT5, STEP_LEAVE };

    CreditsWindow();
    ~CreditsWindow() override;

    // The sequence moved on by that many seconds (the frame time, each frame).
    void advance(double seconds);
    // The hand-over to the victory dialog.
    void setTransitionOut();

    // The step of a time since activation.
    static Step stepAt(double elapsed);
    double getElapsed() const { return elapsed; }
    bool isLeaving() const { return leaving; }
    bool hasStarted(Step step) const;
    ZGUI::Graphic* getCredit(int index) const { return credits[index].get(); }
    ZGUI::Graphic* getSketch() const { return sketch.get(); }

    void messageActivate() override;
    void messageBecomeInvisible() override;
    void updateSelf() override;
    void buttonReleased(ZGUI::Button* button) override;

private:
    static constexpr int kCredits = 5;

    void startStep(Step step);
    // The step's picture drifts by its direction, once its slide is over.
    void drift(Step step, double seconds);
    void setMapsNeeded(int need);
    // Places a credit picture and keeps its position for the drift.
    void placeCredit(int index, int x, int y);

    ZGUI::ImageMap* sketchMap = nullptr;
    std::unique_ptr<ZGUI::Graphic> sketch;
    ZGUI::ImageMap* creditsMap = nullptr;
    std::unique_ptr<ZGUI::Graphic> credits[kCredits];
    // Where each credit picture stands (the toolkit applies a new position only at its update).
    int creditX[kCredits] = {}, creditY[kCredits] = {};
    // Never shown.
    std::unique_ptr<ZGUI::GraphicButton> moreGamesButton;
    double elapsed = 0;
    double driftX = 0, driftY = 0;
    bool started[kCredits] = {};
    bool leaving = false;
};
