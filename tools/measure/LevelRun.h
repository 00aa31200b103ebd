#pragma once

#include <functional>
#include <string>

class GameWindow;

// One level played from its start until it is won, lost or out of time.
class LevelRun {
public:
    enum class Outcome { Won, Failed, OutOfTime };

    // The play screen to play on (not owned; must outlive the run).
    explicit LevelRun(GameWindow* game);

    // Plays the level file in casual mode (which has no time limit) for at most maxSeconds of
    // game time; step runs one frame of steering and of the game.
    Outcome play(const std::string& level, double maxSeconds, const std::function<void()>& step);

    // The level time when the run ended, in seconds.
    double getSeconds() const { return seconds; }

private:
    GameWindow* game;
    double seconds = 0;
};
