#include "KHostClip.h"

#include "Director.h"
#include "View.h"

#include <algorithm>

void KHostClip::doAction() const {
    eng::Director* director = eng::Director::instance();
    eng::View* view = director ? director->view() : nullptr;
    if (!view) {
        return;
    }
    view->setScissorEnabled(enabled);
    if (enabled) {
        // GL refuses a negative box and would keep the previous one.
        view->setScissorInPoints(x, y, std::max(width, 0.0f), std::max(height, 0.0f));
    }
}
