#include "Transition.h"

#include "Window.h"

namespace ZGUI {

void Transition::setType(int code) {
    in_ = !(code == 2 || code == 4 || code == 5 || code == 7 || code == 10);
}

void Transition::setWindow(Window* window) {
    window_ = window;
    if (window_) {
        window_->setVisible(true);
    }
}

void Transition::finish() {
    if (window_) {
        window_->setVisible(in_);
    }
}

} // namespace ZGUI
