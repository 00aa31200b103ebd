/*
 * Turns a walk template into a replayable input script by playing it. load() parses the text into
 * steps; after that, each tick() handles the steps that are due, in order, until one has to wait.
 * Template lines and the pilot's touches both go through deliver(), which writes the line down
 * with the current tick and hands it to the script player, so the recording holds what the game
 * received. A reached mark sets the tick from which later frames count.
 */
#include "WalkRecorder.h"

#include "Backend.h"
#include "ControllerGreyGoo.h"
#include "FrameLoop.h"
#include "GameWindow.h"
#include "InputScript.h"
#include "Viewport.h"
#include "ZGUIMain.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Turns a mark's seconds into ticks, so that a wait is bounded by ticks and not by the clock: 120
// s gives 7200.
constexpr double kTicksPerSecond = 60;
constexpr double kDefaultWaitSeconds = 120;

// The play screen in play: shown, not paused, no tip over it, its level neither won nor lost.
bool inPlay() {
    return gameWindow && gameWindow->isVisible() && !gameWindow->isPaused() && !gameWindow->isTipVisible() &&
           gameWindow->getGreyGoo() &&
           !gameWindow->isWon() && !gameWindow->isFailed();
}

} // namespace

bool WalkRecorder::load(const std::string& text, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = "line " + std::to_string(number) + ": ";
        Step step;
        std::istringstream words(line);
        std::string first, what;
        words >> first >> what;
        if (first.empty()) {
            continue;
        }
        if (first[0] == '#') {
            step.kind = Step::Kind::Comment;
            step.text = line;
        } else if (first == "until") {
            double seconds = kDefaultWaitSeconds;
            // A word that is not a number leaves 0 in seconds, so the default is put back.
            if (!(words >> seconds)) {
                seconds = kDefaultWaitSeconds;
            }
            if (what != "won" && what != "failed") {
                error = where + "'until' takes 'won' or 'failed'";
                return false;
            }
            step.kind = what == "won" ? Step::Kind::UntilWon : Step::Kind::UntilFailed;
            step.maxTicks = long(seconds * kTicksPerSecond);
        } else if (what == "shot") {
            step.kind = Step::Kind::Shot;
            step.frame = std::atol(first.c_str());
            words >> step.text;
            if (step.text.empty() || step.text.find('/') != std::string::npos) {
                error = where + "'shot' takes a plain name";
                return false;
            }
        } else {
            // The line must be one the runner reads; its frame is checked here, its event below.
            eng::InputScript parsed;
            if (!eng::InputScript::parse(line, parsed, error)) {
                error = where + error;
                return false;
            }
            if (parsed.events().size() == 1 && parsed.events()[0].kind == eng::ScriptEvent::Kind::Acceleration) {
                error = where + "tilt lines are not recorded (their time stamps come from the replay)";
                return false;
            }
            step.frame = std::stol(first);
            // Keeps what follows the frame and one separator: "30 touch began 0 5 5" leaves "touch
            // began 0 5 5", and deliver() puts the recorded tick in front.
            step.text = line.substr(line.find(first) + first.size() + 1);
        }
        steps.push_back(step);
    }
    return true;
}

void WalkRecorder::tick(eng::FrameLoop& frameLoop, eng::BackendSignals& signals) {
    // Comes first: the shot was asked for in an earlier tick, and the frame drawn since then is
    // the one to save.
    saveShot(frameLoop);
    while (next < steps.size() && failure.empty()) {
        const Step& step = steps[next];
        if (step.kind == Step::Kind::Comment) {
            script += step.text + "\n";
        } else if (step.kind == Step::Kind::Line || step.kind == Step::Kind::Shot) {
            // After a mark reached at tick 500, a line with frame 30 is due from tick 530. An
            // undue step holds back those behind it, even ones with a lower frame.
            if (markTick + step.frame > ticks) {
                break;
            }
            if (step.kind == Step::Kind::Line) {
                deliver(frameLoop, signals, step.text);
            } else if (!shotFolder.empty()) {
                pendingShot = step.text;
                frameLoop.backend().setCapturing(true);
            }
        } else if (!waitForMark(frameLoop, signals, step)) {
            break;
        }
        ++next;
    }
    if (!failure.empty()) {
        signals.quit = true;
    }
    ++ticks;
}

void WalkRecorder::saveShot(eng::FrameLoop& frameLoop) {
    if (pendingShot.empty()) {
        return;
    }
    if (!frameLoop.backend().saveScreenshot(shotFolder + "/" + pendingShot + ".png")) {
        failure = "the shot " + pendingShot + " was not saved";
    }
    frameLoop.backend().setCapturing(false);
    pendingShot.clear();
}

bool WalkRecorder::waitForMark(eng::FrameLoop& frameLoop, eng::BackendSignals& signals, const Step& mark) {
    // A negative waitStart means that no mark is waiting yet; reaching one sets it back for the
    // next.
    if (waitStart < 0) {
        waitStart = ticks;
    }
    const bool wantWon = mark.kind == Step::Kind::UntilWon;
    const bool reached = gameWindow && (wantWon ? gameWindow->isWon() : gameWindow->isFailed());
    if (reached) {
        // The next mark gets a new pilot, since recklessness is set only when one is made.
        pilot.reset();
        // Lifts the finger where it last was; otherwise the touch would stay held in the game and
        // in the replay.
        if (fingerDown) {
            deliver(frameLoop, signals, "touch ended 0 " + lastTouch);
            fingerDown = false;
        }
        waitStart = -1;
        markTick = ticks;
        return true;
    }
    // A wait of 7200 ticks begun at tick 100 fails at tick 7301. Ticks count even while the game
    // is paused or shows a tip, when the pilot does not steer.
    if (ticks - waitStart > mark.maxTicks) {
        failure = std::string("the level was not ") + (wantWon ? "won" : "lost") + " within " +
                  std::to_string(mark.maxTicks / long(kTicksPerSecond)) + " s";
        return false;
    }
    if (inPlay()) {
        if (!pilot) {
            // The sink keeps references to this call's frameLoop and signals and uses them in
            // later ticks, so tick() must be given the same objects while the pilot lives.
            pilot = std::make_unique<AutoPilot>(gameWindow, [this, &frameLoop, &signals](long phase, long x, long y) {
                pilotTouch(frameLoop, signals, phase, x, y);
            });
            pilot->setReckless(!wantWon);
        }
        pilot->steer();
    }
    return false;
}

void WalkRecorder::pilotTouch(eng::FrameLoop& frameLoop, eng::BackendSignals& signals, long phase, long x, long y) {
    const eng::Viewport* viewport = frameLoop.viewport();
    float frameX = 0, frameY = 0;
    // The pilot's y runs opposite to the one passed here: with a design height of 768, y 100 goes
    // in as 668.
    viewport->designToFrame(float(x), viewport->designHeight() - float(y), frameX, frameY);
    const char* word = phase == ControllerGreyGoo::kBegan ? "began" : phase == ControllerGreyGoo::kMoved ? "moved" : "ended";
    std::ostringstream event;
    lastTouch = std::to_string(std::lround(frameX)) + " " + std::to_string(std::lround(frameY));
    event << "touch " << word << " 0 " << lastTouch;
    deliver(frameLoop, signals, event.str());
    fingerDown = phase != ControllerGreyGoo::kEnded;
}

void WalkRecorder::deliver(eng::FrameLoop& frameLoop, eng::BackendSignals& signals, const std::string& event) {
    const std::string line = std::to_string(ticks) + " " + event;
    eng::InputScript parsed;
    std::string error;
    // The event is parsed from the very text that is recorded, so the game gets what a replay will
    // read. A line that does not give exactly one event sets failure and reaches neither the
    // script nor the game.
    if (!eng::InputScript::parse(line, parsed, error) || parsed.events().size() != 1) {
        failure = "cannot deliver '" + line + "': " + error;
        return;
    }
    script += line + "\n";
    player.deliver(frameLoop, parsed.events()[0], signals);
}
