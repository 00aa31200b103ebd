#include "Application.h"
#include "Backend.h"
#include "Device.h"
#include "Director.h"
#include "FileSystem.h"
#include "HeadlessBackend.h"
#include "Log.h"
#include "RunnerOptions.h"
#include "ScriptPlayer.h"
#include "SdlBackendFactory.h"
#include "UrlOpener.h"
#include "View.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace eng {

namespace {

const char* const kTag = "runner";

// The time of day a headless run without --seed starts from.
constexpr long kHeadlessTimeOfDay = 0;

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

// Installed before any back end starts, so SDL leaves these in place and
// Ctrl+C and SIGTERM end the game through its scene like a window close.
void installStopHandlers() {
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void printError(const std::string& text) {
    std::fprintf(stderr, "goo: %s\n", text.c_str());
}

// The back end the options ask for; none with a printed reason.
std::unique_ptr<Backend> makeBackend(const RunnerOptions& options, HeadlessBackend*& headless) {
    headless = nullptr;
    if (!options.headless) {
        std::unique_ptr<Backend> window = makeSdlBackend();
        if (!window) {
            printError("no window back end could be made (try --headless)");
        }
        return window;
    }
    auto backend = std::make_unique<HeadlessBackend>();
    headless = backend.get();
    return backend;
}

// Applies the launcher's settings to the director's services; false with a printed reason.
bool configureServices(const RunnerOptions& options, Director& director) {
    director.files().setContentPath(options.dataDir);
    if (!options.prefsDir.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(options.prefsDir, failure);
        if (!director.files().isDirectory(options.prefsDir)) {
            printError("--prefs: cannot make the folder '" + options.prefsDir + "'");
            return false;
        }
        director.files().setWritablePath(options.prefsDir);
    }
    if (options.headless) {
        director.urls().setRecordOnly(true);
        director.device().setScreenSize(options.width, options.height);
    }
    if (options.seedGiven) {
        director.setFixedTimeOfDay(options.seed);
    } else if (options.headless) {
        director.setFixedTimeOfDay(kHeadlessTimeOfDay);
    }
    return true;
}

// Runs frames until the game ends, the window closes, a stop signal comes or
// the frame count is reached.
void runFrames(const RunnerOptions& options, Director& director, Application& application,
               ScriptPlayer& script, HeadlessBackend* headless) {
    Backend& backend = director.backend();
    bool background = false;
    if (headless && !options.screenshot.empty() && options.frames < 0) {
        headless->rasteriser().setCapturing(true); // the last frame is not known ahead
    }
    while (director.runningScene() && !director.hasEnded() && !stopRequested) {
        if (options.frames >= 0 && director.framesDrawn() >= options.frames) {
            break;
        }
        BackendSignals signals = backend.pollEvents(director, director.framesDrawn());
        script.poll(director, signals);
        if (signals.quit) {
            break;
        }
        if (signals.enteredBackground && !background) {
            background = true;
            application.enteredBackground(); // the application stops the animation itself
        } else if (signals.enteredForeground && background) {
            background = false;
            application.willEnterForeground();
        }
        double delta = backend.nextFrameDelta(director.animationInterval());
        if (background) {
            continue;
        }
        if (headless && !options.screenshot.empty() && director.framesDrawn() + 1 == options.frames) {
            headless->rasteriser().setCapturing(true);
        }
        director.drawFrame(delta);
    }
}

} // namespace

int runApplication(const RunnerOptions& options) {
    stopRequested = 0;
    installStopHandlers();

    InputScript script;
    std::string error;
    if (!options.inputScript.empty() && !InputScript::load(options.inputScript, script, error)) {
        printError("--input: " + error);
        return 2;
    }
    HeadlessBackend* headless = nullptr;
    std::unique_ptr<Backend> backend = makeBackend(options, headless);
    if (!backend) {
        return 1;
    }
    Director director(std::move(backend));
    if (!configureServices(options, director)) {
        return 2;
    }

    libraryEntry();
    Application* application = Application::current();
    if (!application) {
        printError("the game library made no application");
        return 1;
    }
    GraphicsAttributes attributes;
    application->configureGraphics(attributes);
    director.backend().setGraphicsAttributes(attributes);
    if (!director.backend().open(director, options.width, options.height)) {
        printError("cannot open the display");
        return 1;
    }
    // The flags win over what the back end asked of the display.
    if (options.ppi > 0) {
        director.device().setPixelsPerInch(options.ppi);
    }
    if (!director.view()) {
        director.setView(std::make_unique<View>(float(options.width), float(options.height)));
    }

    int exitCode = 0;
    if (!application->launched()) {
        printError("the game did not start");
        exitCode = 1;
    } else {
        if (!director.runningScene()) {
            logLine(LogPriority::Warn, kTag, "the game runs no scene");
        }
        ScriptPlayer player(std::move(script));
        runFrames(options, director, *application, player, headless);
        if (!options.screenshot.empty() && !director.backend().saveScreenshot(options.screenshot)) {
            printError("no screenshot written to " + options.screenshot);
            exitCode = 1;
        }
    }
    // The one way out: the scene's destruction shuts the game down and writes its files.
    director.end();
    director.backend().close();
    return exitCode;
}

} // namespace eng
