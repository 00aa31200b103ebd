#include "Options.h"

#include "Device.h"
#include "Director.h"
#include "KWindow.h"
#include "Manager.h"

Options* Options::pinstance_ = nullptr;

namespace {
constexpr int kFallbackWidth = 1024;
constexpr int kFallbackHeight = 768;
} // namespace

Options* Options::instance() {
    if (!pinstance_) {
        pinstance_ = new Options();
    }
    return pinstance_;
}

void Options::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

Options::Options() : width_(kFallbackWidth), height_(kFallbackHeight) {
    KWindow* window = ZGUI::Manager::classWindow;
    eng::Director* director = eng::Director::instance();
    if (window && window->getDesktopWidth() > 0 && window->getDesktopHeight() > 0) {
        width_ = int(window->getDesktopWidth());
        height_ = int(window->getDesktopHeight());
    } else if (director) {
        width_ = director->device().screenWidth();
        height_ = director->device().screenHeight();
    }
}
