/*
 * Plays each bundled level in the headless toolkit and fails on any error line it logs. The folder
 * is listed to give the test parameters, so a new level file gets its own test without a change
 * here. Each run captures stderr, loads the level, steps 600 frames, draws once, tears everything
 * down and then searches the captured log.
 */
#include "GameWindow.h"

#include "Entity.h"
#include "EntityEngine.h"
#include "Level.h"
#include "Manager.h"
#include "Options.h"
#include "Profiles.h"
#include "TipWindow.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kContent = std::string(GOO_SOURCE_DIR) + "/content/";

// Every level file of the bundled content, in name order.
std::vector<std::string> bundledLevels() {
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list.
    if (DIR* dir = opendir((kContent + "host_assets/levels_full").c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // The length test comes first so that the subtraction cannot wrap; it also drops a
            // file named just ".xml". The medal times share the folder but are not played as a
            // level.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0 && name != "medaltimes.xml") {
                names.push_back(name);
            }
        }
        closedir(dir);
    }
    // readdir promises no order, so sorting keeps the test order stable.
    std::sort(names.begin(), names.end());
    return names;
}

// The lines of a log that report an error ("E/<tag>: ...").
std::vector<std::string> errorLines(const std::string& log) {
    std::vector<std::string> errors;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can match only at the start of the line.
        if (line.rfind("E/", 0) == 0) {
            errors.push_back(line);
        }
    }
    return errors;
}

class BundledLevelsTest : public testing::TestWithParam<std::string> {};

// Each bundled level loads into the play screen with its creatures and plays
// 10 s of game time without a single error line.
TEST_P(BundledLevelsTest, LoadsAndPlaysTenSecondsWithoutAnError) {
    // Profiles are dropped before and after the run, so that one level's progress does not reach
    // the next test.
    Profiles::deleteInstance();
    testing::internal::CaptureStderr();
    {
        // The inner scope destroys the game and then the toolkit before the log is read, so errors
        // from the teardown count too.
        goo_test::ToolkitHarness toolkit(1024, 768, kContent);
        Options::instance()->setControlMethod(Options::kTouch);
        auto game = std::make_unique<GameWindow>();
        toolkit.manager()->addWindow(game.get());
        game->loadLevel(GetParam(), GameWindow::kTimeAttack);
        game->setVisible(true);
        game->setPaused(false);
        game->getTipWindow()->setVisible(false);
        game->setTipVisible(false);
        ASSERT_NE(game->getLevel(), nullptr);
        EXPECT_GT(game->getLevelWidth(), 0) << "the level did not load";
        ASSERT_NE(game->getGreyGoo(), nullptr);
        // 600 frames of 1/60 s make the 10 s checked below; the tolerance of 0.05 s is three
        // frames.
        for (int frame = 0; frame < 600; ++frame) {
            toolkit.update(1.0 / 60);
        }
        toolkit.drawFrame();
        EXPECT_NEAR(game->getLevelTime(), 10.0, 0.05);
        EXPECT_GT(game->getEntityEngine()->getNumEntities(), 1) << "no creature came in 10 s";
        // The manager holds a plain pointer to the game, so the window is taken out before its
        // owner destroys it.
        toolkit.manager()->removeWindow(game.get());
    }
    Profiles::deleteInstance();
    EXPECT_EQ(errorLines(testing::internal::GetCapturedStderr()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Content, BundledLevelsTest, testing::ValuesIn(bundledLevels()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Drops ".xml", because a GoogleTest parameter name may not contain a
                             // dot.
                             return info.param.substr(0, info.param.size() - 4);
                         });

} // namespace
