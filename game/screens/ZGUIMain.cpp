#include "ZGUIMain.h"

#include "Cheats.h"
#include "GameWindow.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "SplashAds.h"

namespace {

constexpr int kMenuSong = 3;
GameWindow* gameWindow = nullptr;

} // namespace

void ZGUIinit() {
    ZGUI::Manager::createKWindow();
    Options::instance();
    ZGUI::SplashAds::instance();
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    NewMusicSystem::instance()->playSong(kMenuSong);

    gameWindow = new GameWindow();
    gameWindow->setVisible(false);
    manager->addWindow(gameWindow);
    manager->setGameWindow(gameWindow);
}

void ZGUIfinish() {
    delete gameWindow;
    gameWindow = nullptr;
    Options::deleteInstance();
    Cheats::deleteInstance();
    NewMusicSystem::deleteInstance();
    ZGUI::SplashAds::deleteInstance();
    ZGUI::Manager::deleteInstance();
}

void ZGUICallback(ZGUI::DEvent& event) {
    Cheats::instance()->messageCallback(event);
}
