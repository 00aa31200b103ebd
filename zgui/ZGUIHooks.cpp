/*
 * Connects the engine's callbacks to the toolkit: start, per-frame update and draw, shutdown and
 * events. kInit must run before the others, as it sets up the toolkit whose manager they use. Each
 * engine event is wrapped as a toolkit event, updates the input state, and then goes to the root
 * window and the application callback.
 */
#include "ZGUIHooks.h"

#include "DEvent.h"
#include "FrameLoop.h"
#include "Input.h"
#include "KMiscTools.h"
#include "Manager.h"
#include "MultiTouchTracker.h"
#include "Window.h"
#include "ZGUIMain.h"

#include <cstdlib>
#include <ctime>
#include <tinyxml.h>

namespace {

constexpr int kFrameRateKey = 11; // F2

// The time of day from the engine, which fixes it for repeatable runs.
unsigned int timeOfDaySeed() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return (unsigned int)(frameLoop ? frameLoop->timeOfDay() : long(std::time(nullptr)));
}

} // namespace

KWindow* kInit(const char*) {
    // The second seed is drawn from the first sequence, so the same time of day still gives the
    // same random numbers.
    std::srand(timeOfDaySeed());
    std::rand();
    std::rand();
    std::srand((unsigned int)std::rand());
    for (int i = 0; i < 5; ++i) {
        std::rand();
    }
    KMiscTools::initMiscTools();
    // This is a library-wide setting that affects parsing, so it is made before the toolkit
    // starts. Runs of white space in text are then kept as written.
    TiXmlBase::SetCondenseWhiteSpace(false);
    ZGUIinit();
    return ZGUI::Manager::instance()->getWindow();
}

void kUpdate() {
    ZGUI::Manager::instance()->update();
}

void kDraw() {
    ZGUI::Manager::instance()->draw();
}

void kFinish() {
    ZGUIfinish();
}

int kGetAnimationFrameInterval() {
    return 1;
}

bool managerCallbackFuncK(KEvent* event) {
    ZGUI::DEvent toolkitEvent(event);
    managerCallbackFunc(toolkitEvent);
    // Reported as handled whatever the event was, even when the manager is exiting and it was
    // dropped.
    return true;
}

void managerCallbackFunc(ZGUI::DEvent& event) {
    using namespace ZGUI;
    Manager* manager = Manager::instance();
    if (manager->isExiting()) {
        return;
    }
    Input* input = Input::instance();
    switch (event.type) {
    case EVENT_KEY_DOWN:
        if (event.key == kFrameRateKey) {
            manager->toggleShowFramerate();
        }
        break;
    case EVENT_PAUSE:
        manager->pauseIfInGameWindow();
        break;
    case EVENT_TOUCH: {
        int x = int(event.touchX), y = int(event.touchY);
        // Phase 0 is treated as a press, 1 as a move and 2 as a release. The multi-touch tracker
        // receives the event whatever its phase.
        if (event.phase == 0) {
            input->messageLeftMouseDown(x, y);
        } else if (event.phase == 1) {
            input->messageMouseMove(x, y);
        } else if (event.phase == 2) {
            input->messageLeftMouseUp(x, y);
        }
        MultiTouchTracker::instance()->touchMessage(event);
        break;
    }
    case EVENT_ACCELEROMETER:
        input->accelX = event.accelX;
        input->accelY = event.accelY;
        input->accelZ = event.accelZ;
        break;
    default:
        break;
    }
    // Events handled above are passed on too, as are types the switch ignores, so receivers see
    // the input state already updated.
    manager->getRoot()->messageCallback(event);
    ZGUICallback(event);
}
