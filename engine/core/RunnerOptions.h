#pragma once

#include "Log.h"

#include <functional>

#include <string>

namespace eng {

// The launcher's settings (the `goo` runner's flags).
struct RunnerOptions {
    std::string dataDir;  // bundled content; default: content/ of the source tree
    std::string prefsDir; // writable folder; default $XDG_DATA_HOME or ~/.local/share
    bool headless = false;
    long frames = -1;       // stop after this many drawn frames; -1: run until closed
    std::string screenshot; // PNG written after the last frame
    int width = 1280;       // window (frame) size
    int height = 720;
    bool sizeGiven = false;
    double ppi = 0; // 0: ask the display
    std::string inputScript;
    bool seedGiven = false;
    long seed = 0;
    LogPriority logLevel = LogPriority::Warn; // a plain run shows warnings and errors only

    // Parses argv; false with `error` set on a bad flag.
    static bool parse(int argc, char** argv, RunnerOptions& out, std::string& error);
};

class FrameLoop;
struct BackendSignals;

// Called once a tick, after the script's lines of that tick and before its frame is drawn: a
// driver that makes its input as the game goes (the walk recorder) delivers it here.
using TickHook = std::function<void(FrameLoop&, BackendSignals&)>;

// Builds the frame loop and back end, calls the library entry and the
// application callbacks, and runs frames until the game ends. Returns the
// process exit code.
int runApplication(const RunnerOptions& options, const TickHook& hook = {});

} // namespace eng
