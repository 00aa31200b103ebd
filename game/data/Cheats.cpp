#include "Cheats.h"

Cheats* Cheats::pinstance_ = nullptr;

Cheats* Cheats::instance() {
    if (!pinstance_) {
        pinstance_ = new Cheats();
    }
    return pinstance_;
}

void Cheats::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}
