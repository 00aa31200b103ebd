#include "Shapes.h"

namespace ZGUI {

Shapes* Shapes::pinstance_ = nullptr;

Shapes* Shapes::instance() {
    if (!pinstance_) {
        pinstance_ = new Shapes();
    }
    return pinstance_;
}

void Shapes::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

} // namespace ZGUI
