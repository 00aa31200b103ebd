// The built game walked through headless from fresh preferences to a second start, by the
// recorded input scripts of tests/walk/ (see its README.md), and its save files read back.
#include "ChildProcess.h"
#include "GameFolders.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

// A walk plays a few thousand frames; under the sanitizers that takes seconds, not minutes.
constexpr int kTimeoutSeconds = 120;

class WalkThroughTest : public ::testing::Test {
protected:
    // Runs the game on the walk script of that name; its exit status.
    int walk(const std::string& script) {
        const std::string walks = goo_test::testDataDir() + "/walk/";
        return goo_test::runChild({GOO_RUNNER, "--headless", "--size", "1280x720", "--data",
                                   goo_test::testDataDir() + "/../content", "--prefs", folder.path(), "--input",
                                   walks + script},
                                  kTimeoutSeconds, folder.path() + "/stderr.txt");
    }

    // An attribute of the element at that path below the root of a save file (each step the first
    // child of that tag); "-" when the element or attribute is missing.
    std::string saved(const std::string& file, std::initializer_list<const char*> path, const char* attribute) {
        ZGUI::XmlDocument document;
        document.loadFile(folder.path() + "/gobblon/" + file);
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
        document.loadFile(folder.path() + "/gobblon/" + file);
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
};

TEST_F(WalkThroughTest, AWinAndALossAreSavedAndTheSecondStartShowsThePromotion) {
    ASSERT_EQ(walk("walk.txt"), 0) << goo_test::readFile(folder.path() + "/stderr.txt");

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
    EXPECT_EQ(saved("options.xml", {"display"}, "numruns"), "1");
    EXPECT_EQ(saved("profiles.xml", {}, "active"), "Player 1");
    EXPECT_EQ(saved("options.xml", {"display"}, "gb2startupnagscreen"), "false");

    // The second start opens the sequel's promotion first; the walk leaves it by maybe-later.
    ASSERT_EQ(walk("second.txt"), 0) << goo_test::readFile(folder.path() + "/stderr.txt");
    EXPECT_EQ(saved("options.xml", {"display"}, "numruns"), "2");
    EXPECT_EQ(saved("options.xml", {"display"}, "gb2startupnagscreen"), "true");
    EXPECT_EQ(savedByName("levelprogress.xml", {"profile", "timeattack"}, "level", "completed")["soil.xml"], "true");
}

} // namespace
