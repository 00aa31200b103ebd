#pragma once

#include "AutoPilot.h"
#include "ScriptPlayer.h"

#include <memory>
#include <string>
#include <vector>

// Plays a walk through the game from a template and writes down every input line it delivered,
// at the frame it delivered it, as a plain input script that replays the same walk.
//
// The template is an input script whose frames count from the last mark instead of from the
// start, and which has two marks of its own:
//   until won [SECONDS]     the automatic pilot steers the goo until the level is won
//   until failed [SECONDS]  the pilot steers the goo into the nearest bigger goo eater until the
//                           level is lost
//   FRAME shot NAME         the frame drawn then is saved as NAME.png in the shots folder (when
//                           one is given; the recorded script leaves these lines out)
// SECONDS (120 by default) bounds the wait; a mark that waits longer stops the walk.
class WalkRecorder {
public:
    // Reads the template; false with `error` naming the bad line.
    bool load(const std::string& text, std::string& error);
    // Where the shot lines save their frames; none by default (the lines are skipped).
    void setShotFolder(const std::string& folder) { shotFolder = folder; }

    // One tick of the walk (the runner's tick hook): delivers what is due and steers.
    void tick(eng::FrameLoop& frameLoop, eng::BackendSignals& signals);

    // True once every line was delivered without a mark running out of time.
    bool succeeded() const { return failure.empty() && next == steps.size(); }
    // Why the walk stopped early; empty when it did not.
    const std::string& getFailure() const { return failure; }
    // The recorded script.
    const std::string& getScript() const { return script; }

private:
    struct Step {
        enum class Kind { Line, Comment, Shot, UntilWon, UntilFailed };
        Kind kind = Kind::Line;
        long frame = 0;    // a line's frame after the last mark
        std::string text;  // a line's event, a comment's text, a shot's name
        long maxTicks = 0; // how long a mark may wait
    };

    // Writes `event` (a script line without its frame) at the current tick and delivers it.
    void deliver(eng::FrameLoop& frameLoop, eng::BackendSignals& signals, const std::string& event);
    // True when the current mark is reached (its wait is over).
    bool waitForMark(eng::FrameLoop& frameLoop, eng::BackendSignals& signals, const Step& mark);
    // Saves the frame a shot asked for, once it is drawn.
    void saveShot(eng::FrameLoop& frameLoop);
    void pilotTouch(eng::FrameLoop& frameLoop, eng::BackendSignals& signals, long phase, long x, long y);

    std::vector<Step> steps;
    size_t next = 0;
    long ticks = 0;     // ticks seen so far
    long markTick = 0;  // tick of the last mark, where the template's frames count from
    long waitStart = -1; // tick the current mark started waiting at
    eng::ScriptPlayer player; // delivers each line as the runner's script player would
    std::unique_ptr<AutoPilot> pilot;
    bool fingerDown = false;
    std::string lastTouch; // the pilot's finger, "X Y" in frame pixels
    std::string script;
    std::string failure;
    std::string shotFolder;
    std::string pendingShot; // the shot of the frame being drawn
};
