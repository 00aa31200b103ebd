#include "Fonts.h"

namespace ZGUI {

Fonts* Fonts::pinstance_ = nullptr;

Fonts* Fonts::instance() {
    if (!pinstance_) {
        pinstance_ = new Fonts();
    }
    return pinstance_;
}

void Fonts::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

} // namespace ZGUI
