#include "LevelLaunch.h"

#include "GameWindow.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "ScreenKit.h"

void launchLevel(const std::string& file, int mode, ZGUI::Window* from, double seconds, double angle) {
    if (file.empty()) {
        return;
    }
    if (from) {
        queueToTop(from);
        startTransition(from, 10, seconds, 0, angle);
        from->setAlwaysActive(false);
    }
    if (mode == GameWindow::kEndurance) {
        queueToTop("endurancemenu");
    }
    GameWindow* game = ZGUI::Manager::instance()->getGameWindow();
    if (!game) {
        return;
    }
    game->loadLevel(file, mode);
    NewMusicSystem::instance()->playRandomSong();
    game->setVisible(true);
    game->setAlwaysActive(true);
    game->setPaused(false);
}
