/*
 * Hands the screen over from `from` to the play window: the old window is sent out first, then the
 * level loads, its song starts, and either the comic or the game is shown.
 */
#include "LevelLaunch.h"

#include "ComicWindow.h"
#include "GameWindow.h"
#include "Level.h"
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
    const Level* level = game->getLevel();
    NewMusicSystem* music = NewMusicSystem::instance();
    // Song numbers count from one here: song 3 passes 2, and a missing level or song 0 passes -1.
    music->setForceJukeSong((level ? level->song : 0) - 1);
    music->playRandomSong();
    auto* comic = findScreenAs<ComicWindow>("comicwindow");
    // The game stays unshown on this path; the comic receives the window with its level already
    // loaded.
    if (level && level->hasInitialComic() && comic) {
        comic->setGameWindow(game);
        comic->setGoToNagScreen(false);
        comic->setEnd(false);
        comic->setVisible(true);
        comic->setAlwaysActive(true);
        return;
    }
    game->setVisible(true);
    game->setAlwaysActive(true);
    game->setPaused(false);
}
