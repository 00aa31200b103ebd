#include "Application.h"
#include "Backend.h"
#include "Device.h"
#include "FileSystem.h"
#include "FrameLoop.h"
#include "HeadlessBackend.h"
#include "Log.h"
#include "RunnerOptions.h"
#include "ScriptPlayer.h"
#include "SdlBackendFactory.h"
#include "UrlOpener.h"
#include "Viewport.h"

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
// Ctrl+C and SIGTERM end the game through its frame callback like a window close.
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
std::unique_ptr<Backend> makeBackend(const RunnerOptions& options) {
    if (!options.headless) {
        std::unique_ptr<Backend> window = makeSdlBackend();
        if (!window) {
            printError("no window back end could be made (try --headless)");
        }
        return window;
    }
    return std::make_unique<HeadlessBackend>();
}

// Applies the launcher's settings to the frame loop's services; false with a printed reason.
bool configureServices(const RunnerOptions& options, FrameLoop& frameLoop) {
    frameLoop.files().setContentPath(options.dataDir);
    if (!options.prefsDir.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(options.prefsDir, failure);
        if (!frameLoop.files().isDirectory(options.prefsDir)) {
            printError("--prefs: cannot make the folder '" + options.prefsDir + "'");
            return false;
        }
        frameLoop.files().setWritablePath(options.prefsDir);
    }
    if (options.headless) {
        frameLoop.urls().setRecordOnly(true);
        frameLoop.device().setScreenSize(options.width, options.height);
    }
    if (options.seedGiven) {
        frameLoop.setFixedTimeOfDay(options.seed);
    } else if (options.headless) {
        frameLoop.setFixedTimeOfDay(kHeadlessTimeOfDay);
    }
    return true;
}

// Runs frames until the game ends, the window closes, a stop signal comes or
// the frame count is reached.
void runFrames(const RunnerOptions& options, FrameLoop& frameLoop, Application& application,
               ScriptPlayer& script, const TickHook& hook) {
    Backend& backend = frameLoop.backend();
    bool background = false;
    if (!options.screenshot.empty() && options.frames < 0) {
        backend.setCapturing(true); // the last frame is not known ahead
    }
    while (frameLoop.runningCallback() && !frameLoop.hasEnded() && !stopRequested) {
        if (options.frames >= 0 && frameLoop.framesDrawn() >= options.frames) {
            break;
        }
        BackendSignals signals = backend.pollEvents(frameLoop, frameLoop.framesDrawn());
        script.poll(frameLoop, signals);
        if (hook) {
            hook(frameLoop, signals);
        }
        if (signals.quit) {
            break;
        }
        if (signals.enteredBackground && !background) {
            background = true;
            application.enteredBackground(); // the application pauses the frames itself
        } else if (signals.enteredForeground && background) {
            background = false;
            application.willEnterForeground();
        }
        double delta = backend.nextFrameDelta(frameLoop.frameInterval());
        if (background) {
            continue;
        }
        if (!options.screenshot.empty() && frameLoop.framesDrawn() + 1 == options.frames) {
            backend.setCapturing(true); // only the frame that is saved
        }
        frameLoop.drawFrame(delta);
    }
}

} // namespace

int runApplication(const RunnerOptions& options, const TickHook& hook) {
    setLogThreshold(options.logLevel);
    stopRequested = 0;
    installStopHandlers();

    InputScript script;
    std::string error;
    if (!options.inputScript.empty() && !InputScript::load(options.inputScript, script, error)) {
        printError("--input: " + error);
        return 2;
    }
    std::unique_ptr<Backend> backend = makeBackend(options);
    if (!backend) {
        return 1;
    }
    FrameLoop frameLoop(std::move(backend));
    if (!configureServices(options, frameLoop)) {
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
    frameLoop.backend().setGraphicsAttributes(attributes);
    if (!frameLoop.backend().open(frameLoop, options.width, options.height)) {
        printError("cannot open the display");
        return 1;
    }
    // The flags win over what the back end asked of the display.
    if (options.ppi > 0) {
        frameLoop.device().setPixelsPerInch(options.ppi);
    }
    if (!frameLoop.viewport()) {
        frameLoop.setViewport(std::make_unique<Viewport>(float(options.width), float(options.height)));
    }

    int exitCode = 0;
    if (!application->launched()) {
        printError("the game did not start");
        exitCode = 1;
    } else {
        if (!frameLoop.runningCallback()) {
            logLine(LogPriority::Warn, kTag, "the game runs no frame callback");
        }
        ScriptPlayer player(std::move(script));
        runFrames(options, frameLoop, *application, player, hook);
        logLine(LogPriority::Info, kTag, "ran " + std::to_string(frameLoop.framesDrawn()) + " frames");
        if (!options.screenshot.empty() && !frameLoop.backend().saveScreenshot(options.screenshot)) {
            printError("no screenshot written to " + options.screenshot);
            exitCode = 1;
        }
    }
    // The one way out: the frame callback's destruction shuts the game down and writes its files.
    frameLoop.end();
    frameLoop.backend().close();
    return exitCode;
}

} // namespace eng
