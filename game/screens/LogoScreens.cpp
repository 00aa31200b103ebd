/*
 * Plays the logos one after another and hands over to the main menu. Becoming visible starts the
 * first logo; updateSelf then advances the current one, moves on when it is done, and leaves after
 * the last one or on a skip. A running transition blocks a second hand-over.
 */
#include "LogoScreens.h"

#include "LogoScreen.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "ScreenKit.h"
#include "Transition.h"

namespace {

constexpr int kMenuSong = 3;

} // namespace

LogoScreens::LogoScreens() {
    setUpScreen(this, "logoscreens", 800, 600);
    // Built hidden, so that showing it starts the first logo.
    setVisible(false);
    auto logo = std::make_unique<LogoScreen>();
    logo->setImageMap("zorviklogo", 0);
    logo->setFadeInTime(0.5);
    logo->setShowTime(3);
    logo->setFadeOutTime(0.5);
    logo->setPlayIntroMusic(true);
    addLogo(std::move(logo));
}

LogoScreens::~LogoScreens() = default;

void LogoScreens::addLogo(std::unique_ptr<LogoScreen> logo) {
    screens.push_back(std::move(logo));
}

void LogoScreens::messageMouseReleased(int, int, int) {
    skipRequested = true;
}

void LogoScreens::messageBecomeVisible() {
    current = 0;
    if (!screens.empty()) {
        screens.front()->start();
    }
    Window::messageBecomeVisible();
}

// updateSelf stops a logo only when another follows, so the last or skipped one is released here.
void LogoScreens::messageBecomeInvisible() {
    if (current < getNumLogos()) {
        screens[size_t(current)]->stop();
    }
    Window::messageBecomeInvisible();
}

void LogoScreens::updateSelf() {
    // The tap only sets a flag; the hand-over happens here, in the update.
    if (skipRequested && !getTransition()) {
        transitionToMainMenu();
    }
    if (current < getNumLogos()) {
        LogoScreen* logo = screens[size_t(current)].get();
        logo->update();
        if (logo->isDone()) {
            if (current + 1 < getNumLogos()) {
                logo->stop();
                ++current;
                screens[size_t(current)]->start();
            } else if (!getTransition()) {
                transitionToMainMenu();
            }
        }
    } else if (!getTransition()) {
        transitionToMainMenu();
    }
    Window::updateSelf();
}

void LogoScreens::transitionToMainMenu() {
    NewMusicSystem::instance()->playSong(kMenuSong);
    // The first transition takes no time and removes this window; the chained one then fades the
    // main menu in over half a second. Both must be set up before setTransition starts them.
    auto* disappear = new ZGUI::Transition();
    disappear->setType(2);
    disappear->setTotalTime(0);
    auto* fadeIn = new ZGUI::Transition();
    fadeIn->setType(6);
    fadeIn->setTotalTime(0.5);
    disappear->setNextTransition(fadeIn);
    disappear->setNextWindow(findScreen("mainmenu"));
    setTransition(disappear);
    setAlwaysActive(false);
}

void LogoScreens::draw() {
    if (!isVisible()) {
        return;
    }
    if (current < getNumLogos()) {
        screens[size_t(current)]->draw();
    }
    Window::draw();
}
