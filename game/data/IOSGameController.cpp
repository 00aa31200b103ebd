/*
 * Makes the one controller object on first use; after deleteInstance() the next instance() call
 * makes a new one.
 */
#include "IOSGameController.h"

IOSGameController* IOSGameController::pinstance_ = nullptr;

IOSGameController* IOSGameController::instance() {
    if (!pinstance_) {
        pinstance_ = new IOSGameController();
    }
    return pinstance_;
}

void IOSGameController::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}
