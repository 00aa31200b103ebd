// The built game walked through headless from fresh preferences to a second start, by the input
// scripts of tests/walk/ (see its README.md), and its save files read back. The first run's script
// is recorded here from its template, so it follows the game as it is now, then replayed.
#include "ChildProcess.h"
#include "GameFolders.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// A walk plays a few thousand frames; under the sanitizers that takes seconds, not minutes.
constexpr int kTimeoutSeconds = 120;

class WalkThroughTest : public ::testing::Test {
protected:
    // The runner's flags of a walk on that preferences folder; the recording and the replay share them.
    std::vector<std::string> flags(const std::string& prefs) const {
        return {"--headless", "--size", "1280x720", "--data", goo_test::testDataDir() + "/../content", "--prefs",
                prefs};
    }
    // Records the first run's walk from its template into `recorded`, on preferences of its own.
    int record() {
        std::vector<std::string> args = {GOO_RECORDER, goo_test::testDataDir() + "/walk/walk.in", recorded};
        for (const std::string& flag : flags(root + "/recording")) {
            args.push_back(flag);
        }
        return goo_test::runChild(args, kTimeoutSeconds, errors);
    }
    // Runs the game on that input script; its exit status.
    int walk(const std::string& script) {
        std::vector<std::string> args = {GOO_RUNNER, "--input", script};
        for (const std::string& flag : flags(root)) {
            args.push_back(flag);
        }
        return goo_test::runChild(args, kTimeoutSeconds, errors);
    }

    // An attribute of the element at that path below the root of a save file (each step the first
    // child of that tag); "-" when the element or attribute is missing.
    std::string saved(const std::string& file, std::initializer_list<const char*> path, const char* attribute) {
        ZGUI::XmlDocument document;
        document.loadFile(root + "/gobblon/" + file);
        ZGUI::XmlElement element = document.getRoot();
        for (const char* step : path) {
            element = element.firstChild(step);
        }
        std::string value = "-";
        if (element.isValid()) {
            element.queryStringAttribute(attribute, value);
        }
        return value;
    }
    // An attribute of each `child` element below that path, by the children's names.
    std::map<std::string, std::string> savedByName(const std::string& file, std::initializer_list<const char*> path,
                                                   const char* child, const char* attribute) {
        ZGUI::XmlDocument document;
        document.loadFile(root + "/gobblon/" + file);
        ZGUI::XmlElement element = document.getRoot();
        for (const char* step : path) {
            element = element.firstChild(step);
        }
        std::map<std::string, std::string> values;
        if (element.isValid()) {
            element.forEachChild(child, [&](ZGUI::XmlElement& each) {
                std::string name, value;
                each.queryStringAttribute("name", name);
                each.queryStringAttribute(attribute, value);
                values[name] = value;
            });
        }
        return values;
    }

    const goo_test::TempDir folder{"goowalk"};
    const std::string& root = folder.path();
    const std::string recorded = root + "/walk.txt";
    const std::string errors = root + "/stderr.txt";
};

TEST_F(WalkThroughTest, AWinALossAndTheControlMethodAreSavedAndTheSecondStartShowsThePromotion) {
    ASSERT_EQ(record(), 0) << goo_test::readFile(errors);
    ASSERT_EQ(walk(recorded), 0) << goo_test::readFile(errors);
    // The replay is the walk that was recorded: the same frames, the same game.
    for (const char* file : {"levelprogress.xml", "eatenentities.xml", "options.xml", "profiles.xml"}) {
        EXPECT_EQ(goo_test::readFile(root + "/gobblon/" + file),
                  goo_test::readFile(root + "/recording/gobblon/" + file))
            << file;
    }

    // The first level was won (the map plays for times and medals); the one lost, then retried
    // and paused, is not completed.
    std::map<std::string, std::string> completed =
        savedByName("levelprogress.xml", {"profile", "timeattack"}, "level", "completed");
    EXPECT_EQ(completed["soil.xml"], "true");
    EXPECT_NE(completed["wexlo1.xml"], "true");
    // What the goo ate in the won level was counted.
    int eaten = 0;
    for (const auto& [kind, count] : savedByName("eatenentities.xml", {"profile"}, "entity", "count")) {
        eaten += std::atoi(count.c_str());
    }
    EXPECT_GT(eaten, 0);
    // The options screen changed the tablet's tap control to the virtual joystick.
    EXPECT_EQ(saved("options.xml", {"controlmethod"}, "type"), "joystick");
    EXPECT_EQ(saved("options.xml", {"display"}, "numruns"), "1");
    EXPECT_EQ(saved("profiles.xml", {}, "active"), "Player 1");
    EXPECT_EQ(saved("options.xml", {"display"}, "gb2startupnagscreen"), "false");

    // The second start opens the sequel's promotion first; the walk leaves it by maybe-later.
    ASSERT_EQ(walk(goo_test::testDataDir() + "/walk/second.txt"), 0) << goo_test::readFile(errors);
    EXPECT_EQ(saved("options.xml", {"display"}, "numruns"), "2");
    EXPECT_EQ(saved("options.xml", {"display"}, "gb2startupnagscreen"), "true");
    EXPECT_EQ(saved("options.xml", {"controlmethod"}, "type"), "joystick");
    EXPECT_EQ(savedByName("levelprogress.xml", {"profile", "timeattack"}, "level", "completed")["soil.xml"], "true");
}

} // namespace
