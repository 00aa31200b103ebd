// measure_levels: plays levels headless with the automatic pilot and prints,
// for each, the game time it took to win, or that it failed.
//
//   measure_levels [--data DIR] [--seconds N] [--seed N] [--screenshot DIR] LEVEL...
//
// One line a level: "<file> won <seconds>", "<file> failed <seconds>" or
// "<file> timeout <seconds>". Each level starts from the same random state,
// set by --seed (1 by default). Exit code 0 when every level was won, 1 when
// one was not, 2 on a bad argument.

#include "AutoPilot.h"
#include "GameWindow.h"
#include "LevelRun.h"
#include "Manager.h"
#include "Options.h"
#include "Profiles.h"
#include "ToolkitHarness.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* outcomeWord(LevelRun::Outcome outcome) {
    switch (outcome) {
    case LevelRun::Outcome::Won:
        return "won";
    case LevelRun::Outcome::Failed:
        return "failed";
    default:
        return "timeout";
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string data = std::string(GOO_SOURCE_DIR) + "/content/";
    std::string shots;
    double maxSeconds = 300;
    unsigned seed = 1;
    std::vector<std::string> levels;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--data" || arg == "--seconds" || arg == "--seed" || arg == "--screenshot") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--data") {
                data = value.back() == '/' ? value : value + "/";
            } else if (arg == "--seed") {
                seed = unsigned(std::strtoul(value.c_str(), nullptr, 10));
            } else if (arg == "--seconds") {
                maxSeconds = std::atof(value.c_str());
            } else {
                shots = value.back() == '/' ? value : value + "/";
            }
        } else if (!arg.empty() && arg[0] != '-') {
            levels.push_back(arg);
        } else {
            std::fprintf(stderr, "usage: measure_levels [--data DIR] [--seconds N] [--seed N] [--screenshot DIR] LEVEL...\n");
            return 2;
        }
    }

    goo_test::ToolkitHarness toolkit(1024, 768, data);
    Options::instance()->setControlMethod(Options::kTouch);
    auto game = std::make_unique<GameWindow>();
    toolkit.manager()->addWindow(game.get());
    bool allWon = true;
    for (const std::string& level : levels) {
        std::srand(seed);
        AutoPilot pilot(game.get());
        LevelRun run(game.get());
        const LevelRun::Outcome outcome = run.play(level, maxSeconds, [&] {
            pilot.steer();
            toolkit.update(1.0 / 60);
        });
        std::printf("%s %s %.1f\n", level.c_str(), outcomeWord(outcome), run.getSeconds());
        std::fflush(stdout);
        allWon = allWon && outcome == LevelRun::Outcome::Won;
        if (!shots.empty()) {
            toolkit.drawFrame();
            toolkit.saveFrame(shots + level + ".png");
        }
    }
    toolkit.manager()->removeWindow(game.get());
    game.reset();
    Profiles::deleteInstance();
    return allWon ? 0 : 1;
}
