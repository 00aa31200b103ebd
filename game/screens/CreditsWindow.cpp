/*
 * Plays the credits as a timed sequence driven by updateSelf. Each frame, advance adds the frame
 * time to elapsed and stepAt turns the total into a step. A credit step met for the first time is
 * flagged in started and gets its slides from startStep; its later frames only drift the picture.
 * messageActivate resets the clock, the flags and the drifting credits' positions, so the sequence
 * can run again. The last step fades the window out and chains the victory dialog to that fade.
 */
#include "CreditsWindow.h"

#include "Graphic.h"
#include "GraphicButton.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Manager.h"
#include "Options.h"
#include "ScreenKit.h"
#include "Timer.h"
#include "Transition.h"

#include <cmath>

namespace {

using ZGUI::Window;
// The need given to both image maps while the credits are active; messageBecomeInvisible takes it
// back to 0.
constexpr int kNeed = 10000;
// Pixels per second on both axes: a frame of 0.02 s moves a picture by 0.6 pixel each way.
constexpr double kDriftSpeed = 30;
// When each credit step starts, and when the hand-over does.
constexpr double kStepStarts[] = {1, 6, 11, 16, 21, 28};

ZGUI::Transition* slide(int type, double angle) {
    auto* transition = new ZGUI::Transition();
    transition->setType(type);
    transition->setSlideFunctionType(1);
    transition->setAngle(angle);
    transition->setTotalTime(0.25);
    return transition;
}

} // namespace

CreditsWindow::CreditsWindow() {
    const Options* options = Options::instance();
    const int width = options->getWidth(), height = options->getHeight();
    setUpScreen(this, "creditswindow", width, height);
    sketchMap = ZGUI::ImageMaps::get("goosketch");
    creditsMap = ZGUI::ImageMaps::get("credits");

    sketch = std::make_unique<ZGUI::Graphic>();
    sketch->setGraphic(sketchMap, 0);
    placeAt(sketch.get(), 0, 0, Window::ALIGN_CENTER, Window::ALIGN_CENTER);
    addWindow(sketch.get());

    // Offsets that centre an 800 by 600 layout: on a 1024 by 768 screen m is 112 and t is 84.
    // messageActivate places the first four credits anew, so of this table only the fifth entry
    // lasts.
    const int m = (width - 800) / 2, t = (height - 600) / 2;
    const int places[kCredits][2] = {
        {m + 272, t + 200}, {m + 272, t + 300}, {m + 272, t + 300}, {m + 272, t + 200}, {m + 290, t + 255}};
    for (int i = 0; i < kCredits; ++i) {
        credits[i] = std::make_unique<ZGUI::Graphic>();
        credits[i]->setGraphic(creditsMap, i);
        placeCredit(i, places[i][0], places[i][1]);
        credits[i]->setVisible(false);
        addWindow(credits[i].get());
    }

    moreGamesButton = std::make_unique<ZGUI::GraphicButton>();
    moreGamesButton->setGraphic("gbmainbuttonmore", "gbmainbuttonmore", "gbmainbuttonmore",
                                "gbmainbuttonmore");
    placeAt(moreGamesButton.get(), 0, 0, Window::ALIGN_LEFT, Window::ALIGN_BOTTOM);
    moreGamesButton->setListener(this);
    moreGamesButton->setVisible(false);
    addWindow(moreGamesButton.get());
}

CreditsWindow::~CreditsWindow() = default;

// Both needs are set first, then a single loadUnloadNeeded call acts on them together.
void CreditsWindow::setMapsNeeded(int need) {
    for (ZGUI::ImageMap* map : {sketchMap, creditsMap}) {
        if (map) {
            map->setNeeded(need);
        }
    }
    ZGUI::ImageMaps::instance()->loadUnloadNeeded();
}

void CreditsWindow::placeCredit(int index, int x, int y) {
    creditX[index] = x;
    creditY[index] = y;
    placeAt(credits[index].get(), x, y, Window::ALIGN_LEFT, Window::ALIGN_TOP);
}

// The drift of an earlier run has moved credits 1 to 4, so they go back to their starts here.
// Those that drift down and right start at 230, 200 in the layout, those that drift up and left at
// 300, 300.
void CreditsWindow::messageActivate() {
    setMapsNeeded(kNeed);
    const Options* options = Options::instance();
    const int a = (options->getWidth() - 800) / 2, c = (options->getHeight() - 600) / 2;
    placeCredit(0, a + 230, c + 200);
    placeCredit(2, a + 230, c + 200);
    placeCredit(1, a + 300, c + 300);
    placeCredit(3, a + 300, c + 300);
    for (auto& credit : credits) {
        credit->setVisible(false);
    }
    elapsed = 0;
    driftX = driftY = 0;
    for (bool& flag : started) {
        flag = false;
    }
    leaving = false;
}

void CreditsWindow::messageBecomeInvisible() {
    setMapsNeeded(0);
    Window::messageBecomeInvisible();
}

// Counts the starts already reached, which works because kStepStarts has one entry for each step
// after STEP_WAIT, in the enum's order. At 12 s the starts 1, 6 and 11 have passed, giving
// STEP_CREDIT3; from 28 s on it is STEP_LEAVE.
CreditsWindow::Step CreditsWindow::stepAt(double time) {
    int step = STEP_WAIT;
    for (double start : kStepStarts) {
        if (time >= start) {
            ++step;
        }
    }
    return Step(step);
}

// STEP_LEAVE has no slot in started (its index would be 5, one past the end), so leaving answers
// for it. STEP_WAIT counts as not started.
bool CreditsWindow::hasStarted(Step step) const {
    if (step == STEP_LEAVE) {
        return leaving;
    }
    return step >= STEP_CREDIT1 && started[step - STEP_CREDIT1];
}

void CreditsWindow::updateSelf() {
    ZGUI::Manager::instance()->setFillBack();
    Window::updateSelf();
    advance(ZGUI::Timer::staticDeltaT);
}

void CreditsWindow::advance(double seconds) {
    elapsed += seconds;
    const Step step = stepAt(elapsed);
    if (step == STEP_WAIT) {
        return;
    }
    if (step == STEP_LEAVE) {
        // The time stays past 28 s on later frames, so without this check the fade would be
        // started again on each of them.
        if (!leaving) {
            setTransitionOut();
        }
        return;
    }
    if (!hasStarted(step)) {
        started[step - STEP_CREDIT1] = true;
        startStep(step);
    }
    drift(step, seconds);
}

void CreditsWindow::startStep(Step step) {
    ZGUI::Graphic* incoming = credits[step - STEP_CREDIT1].get();
    ZGUI::Transition* in = nullptr;
    if (step == STEP_CREDIT5) {
        in = new ZGUI::Transition();
        in->setType(9);
        in->setTotalTime(2);
    } else {
        in = slide(8, 0);
    }
    // The remainder belongs to the picture that drifted before; kept, it would shift the new one's
    // first move.
    driftX = driftY = 0;
    const int index = step - STEP_CREDIT1;
    // A step a long frame skipped has no credit to slide out.
    ZGUI::Graphic* previous = index > 0 && started[index - 1] ? credits[index - 1].get() : nullptr;
    // Hides what is neither the incoming credit nor the one sliding out. If one long frame jumps
    // from credit 2 to credit 5, credit 4 never started, so there is no previous picture: the
    // first four are all hidden and credit 5 enters directly.
    for (int i = 0; i < index; ++i) {
        if (credits[i].get() != previous) {
            credits[i]->setVisible(false);
        }
    }
    if (!previous) {
        incoming->setTransition(in);
        return;
    }
    // The credit before slides out first, then hands the next one its entrance.
    ZGUI::Transition* out = slide(7, 180);
    out->setNextTransition(in);
    out->setNextWindow(incoming);
    previous->setTransition(out);
}

void CreditsWindow::drift(Step step, double seconds) {
    if (step == STEP_CREDIT5) {
        return;
    }
    ZGUI::Graphic* picture = credits[step - STEP_CREDIT1].get();
    // Subtracting STEP_CREDIT2 gives the index of the credit before. The drift waits until neither
    // picture has a transition and the new one is visible, so that it does not set positions
    // during a slide.
    ZGUI::Graphic* before = step == STEP_CREDIT1 ? nullptr : credits[step - STEP_CREDIT2].get();
    if (picture->getTransition() || (before && before->getTransition()) || !picture->isVisible()) {
        return;
    }
    // Credits 1 and 3 drift down and right, 2 and 4 up and left.
    const double sign = (step == STEP_CREDIT1 || step == STEP_CREDIT3) ? 1 : -1;
    const int index = step - STEP_CREDIT1;
    // Pictures stand on whole pixels, so the fraction is carried to the next frame; dropped, a
    // slow drift at a high frame rate would lose most of its speed. From 342 with a move of 0.6, x
    // is 342.6, giving 342 and a remainder of 0.6; the next frame gives 343.2, so 343 and 0.2.
    const double x = creditX[index] + sign * kDriftSpeed * seconds + driftX;
    const double y = creditY[index] + sign * kDriftSpeed * seconds + driftY;
    const double wholeX = std::trunc(x), wholeY = std::trunc(y);
    driftX = x - wholeX;
    driftY = y - wholeY;
    creditX[index] = int(wholeX);
    creditY[index] = int(wholeY);
    picture->setPixAlPos(creditX[index], creditY[index]);
}

void CreditsWindow::setTransitionOut() {
    ZGUI::Transition* fade = startTransition(this, 5, 1.0);
    fade->setColour(ZGUI::Manager::getDefaultBackR(), ZGUI::Manager::getDefaultBackG(),
                    ZGUI::Manager::getDefaultBackB());
    setAlwaysActive(false);
    // The victory dialog's pop-up is chained to the fade, so it starts only once the credits have
    // gone. Without that dialog the fade runs alone.
    if (Window* victory = findScreen("victorywindow")) {
        victory->setAlwaysActive(true);
        auto* popUp = new ZGUI::Transition();
        popUp->setType(9);
        popUp->setType2(8);
        popUp->setAngle(90);
        popUp->setTotalTime(0.5);
        fade->setNextTransition(popUp);
        fade->setNextWindow(victory);
    }
    leaving = true;
}

void CreditsWindow::buttonReleased(ZGUI::Button* button) {
    if (button == moreGamesButton.get()) {
        ZGUI::Manager::moreGamesButtonPressed();
    }
}
