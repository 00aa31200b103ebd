/*
 * Plays a level by resetting the play screen and then repeating the caller's step until the level
 * ends or its clock reaches the limit.
 */
#include "LevelRun.h"

#include "GameWindow.h"
#include "TipWindow.h"

LevelRun::LevelRun(GameWindow* game) : game(game) {}

LevelRun::Outcome LevelRun::play(const std::string& level, double maxSeconds, const std::function<void()>& step) {
    game->loadLevel(level, GameWindow::kCasual);
    game->setVisible(true);
    game->setPaused(false);
    // The pilot reads no tips.
    if (game->getTipWindow()) {
        game->getTipWindow()->setVisible(false);
    }
    game->setTipVisible(false);
    seconds = 0;
    while (game->getLevelTime() < maxSeconds) {
        step();
        // Copied before the checks below, so a run that ends in this step still reports its final
        // time.
        seconds = game->getLevelTime();
        if (game->isWon()) {
            return Outcome::Won;
        }
        if (game->isFailed()) {
            return Outcome::Failed;
        }
    }
    return Outcome::OutOfTime;
}
