#include "NewMusicSystem.h"

NewMusicSystem* NewMusicSystem::pinstance_ = nullptr;

NewMusicSystem* NewMusicSystem::instance() {
    if (!pinstance_) {
        pinstance_ = new NewMusicSystem();
    }
    return pinstance_;
}

void NewMusicSystem::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}
