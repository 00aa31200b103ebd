#include "TestPaths.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the built `goo` headless for a few frames with that preferences folder; its exit status.
int runGoo(const std::string& prefs) {
    std::vector<std::string> args = {GOO_RUNNER, "--headless", "--frames", "5", "--prefs", prefs};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, GOO_RUNNER, nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// The saved start count; empty when there is no readable options file.
std::string savedRunCount(const std::string& prefs) {
    ZGUI::XmlDocument document;
    document.loadFile(prefs + "/gobblon/options.xml");
    std::string count;
    document.getRoot().iterateChildren("display").queryStringAttribute("numruns", count);
    return count;
}

TEST(RunTwiceTest, EachStartIsCountedInTheOptionsFile) {
    const std::string prefs = goo_test::makeTempDir("goorun");
    ASSERT_EQ(runGoo(prefs), 0);
    EXPECT_EQ(savedRunCount(prefs), "1");
    ASSERT_EQ(runGoo(prefs), 0);
    EXPECT_EQ(savedRunCount(prefs), "2");
    goo_test::removeTree(prefs);
}

} // namespace
