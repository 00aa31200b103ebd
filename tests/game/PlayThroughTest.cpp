// The built game played headless from start-up to shutdown with scripted
// input, twice, on its own preferences folder and the bundled content.
#include "ChildProcess.h"
#include "GameFolders.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

namespace {

// A tap, a key press, a trip to the background and back, then the window closes.
const char* const kScript = "10 touch began 0 300 200\n"
                            "11 touch ended 0 300 200\n"
                            "20 key pressed Space\n"
                            "21 key released Space\n"
                            "30 background\n"
                            "40 foreground\n"
                            "60 close\n";

// Long enough for a start and a shutdown under the sanitizers; a game that
// misses the script's close runs on until it is killed.
constexpr int kTimeoutSeconds = 60;

struct Device {
    const char* name;
    const char* size;
    const char* ppi;
    // What the first start makes of this device class.
    const char* controlMethod;
    const char* logicalWidth;
    const char* logicalHeight;
};

void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

class PlayThroughTest : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        ASSERT_FALSE(root.empty());
        script = root + "/input.txt";
        goo_test::writeFile(script, kScript);
    }

    int play() {
        const Device& device = GetParam();
        return goo_test::runChild({GOO_RUNNER, "--headless", "--size", device.size, "--ppi", device.ppi,
                                   "--data", goo_test::testDataDir() + "/../content", "--prefs",
                                   root + "/prefs", "--input", script},
                                  kTimeoutSeconds);
    }
    std::string saves() const { return root + "/prefs/gobblon/"; }

    // An attribute of the first element of that name below the root of a save file; "?" when the
    // file does not parse, "-" when the element or attribute is missing.
    std::string saved(const std::string& file, const std::string& element, const std::string& attribute) {
        ZGUI::XmlDocument document;
        document.loadFile(saves() + file);
        if (!document.isLoadOkay()) {
            return "?";
        }
        ZGUI::XmlElement top = document.getRoot();
        ZGUI::XmlElement found = element.empty() ? top : top.iterateChildren(element);
        std::string value = "-";
        if (found.isValid()) {
            found.queryStringAttribute(attribute, value);
        }
        return value;
    }

    // Every file the game left in its folder is a save file: no broken copy kept aside, no
    // temporary file of an unfinished save.
    void expectOnlySaveFiles() {
        const std::set<std::string> known = {"options.xml", "levelprogress.xml", "profiles.xml",
                                             "eatenentities.xml", "splashads.xml"};
        for (const auto& entry : std::filesystem::directory_iterator(saves())) {
            EXPECT_TRUE(known.count(entry.path().filename().string())) << entry.path();
        }
    }

    const goo_test::TempDir folder{"gooplay"};
    const std::string& root = folder.path();
    std::string script;
};

TEST_P(PlayThroughTest, ShutdownSavesThePlayerDataAndTheNextStartReadsItBack) {
    const Device& device = GetParam();
    ASSERT_EQ(play(), 0);
    EXPECT_EQ(saved("options.xml", "display", "numruns"), "1");
    EXPECT_EQ(saved("options.xml", "display", "width"), device.logicalWidth);
    EXPECT_EQ(saved("options.xml", "display", "height"), device.logicalHeight);
    EXPECT_EQ(saved("options.xml", "controlmethod", "type"), device.controlMethod);
    EXPECT_EQ(saved("profiles.xml", "", "active"), "Player 1");
    EXPECT_EQ(saved("profiles.xml", "profile", "name"), "Player 1");
    EXPECT_EQ(saved("levelprogress.xml", "profile", "name"), "Player 1");
    expectOnlySaveFiles();

    // The player changes things between the runs; the second run must keep them.
    const std::string options = goo_test::readFile(saves() + "options.xml");
    const std::string method = std::string("<controlmethod type=\"") + device.controlMethod + "\"";
    ASSERT_NE(options.find(method), std::string::npos);
    goo_test::writeFile(saves() + "options.xml",
                        std::string(options).replace(options.find(method), method.size(),
                                                     "<controlmethod type=\"trackpad\""));
    goo_test::writeFile(saves() + "profiles.xml",
                        "<profiles active=\"Anna\"><profile name=\"Anna\" /><profile name=\"Player 1\" />"
                        "</profiles>");
    goo_test::writeFile(saves() + "levelprogress.xml",
                        "<levelprogress><profile name=\"Anna\"><timeattack>"
                        "<level name=\"level1\" completed=\"true\" timecs=\"4321\" />"
                        "</timeattack></profile></levelprogress>");

    ASSERT_EQ(play(), 0);
    EXPECT_EQ(saved("options.xml", "display", "numruns"), "2");
    EXPECT_EQ(saved("options.xml", "controlmethod", "type"), "trackpad");
    EXPECT_EQ(saved("profiles.xml", "", "active"), "Anna");
    EXPECT_EQ(saved("profiles.xml", "profile", "name"), "Anna");
    EXPECT_EQ(saved("levelprogress.xml", "profile", "name"), "Anna");
    ZGUI::XmlDocument progress;
    progress.loadFile(saves() + "levelprogress.xml");
    ZGUI::XmlElement level =
        progress.getRoot().iterateChildren("profile").iterateChildren("timeattack").iterateChildren("level");
    std::string name, completed, time;
    level.queryStringAttribute("name", name);
    level.queryStringAttribute("completed", completed);
    level.queryStringAttribute("timecs", time);
    EXPECT_EQ(name + " " + completed + " " + time, "level1 true 4321");
    expectOnlySaveFiles();
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayThroughTest,
                         ::testing::Values(Device{"Phone", "1138x640", "320", "joystick", "1138", "640"},
                                           Device{"Tablet", "1280x720", "160", "touch", "1366", "768"}),
                         [](const ::testing::TestParamInfo<Device>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
