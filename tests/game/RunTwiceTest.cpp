/*
 * Starts the built game as a child process and judges it from outside, by its exit status, its
 * saved options file and its error output. Two runs on the same preferences folder show that state
 * passes from one process to the next through the disk alone.
 */
#include "ChildProcess.h"
#include "GameFolders.h"
#include "TempDir.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the built `goo` headless for a few frames with that preferences folder; its exit status.
int runGoo(const std::string& prefs) {
    // The frame count ends the run without scripted input; the last argument limits the time in
    // seconds.
    return goo_test::runChild({GOO_RUNNER, "--headless", "--frames", "5", "--prefs", prefs}, 60);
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
    // Each test has its own folder, so the count starts at 1.
    const goo_test::TempDir folder("goorun");
    const std::string& prefs = folder.path();
    ASSERT_EQ(runGoo(prefs), 0);
    EXPECT_EQ(savedRunCount(prefs), "1");
    ASSERT_EQ(runGoo(prefs), 0);
    EXPECT_EQ(savedRunCount(prefs), "2");
}

TEST(RunTwiceTest, APlainRunIsQuietAndTheLogFlagShowsTheRest) {
    const goo_test::TempDir folder("goolog");
    const std::string errors = folder.path() + "/stderr.txt";
    const std::vector<std::string> run = {GOO_RUNNER, "--headless", "--frames",
                                          "60",       "--prefs",    folder.path()};
    ASSERT_EQ(goo_test::runChild(run, 60, errors), 0);
    EXPECT_EQ(goo_test::readFile(errors), "");

    std::vector<std::string> loud = run;
    // The only difference from the quiet run, so the debug lines must come from this flag.
    loud.insert(loud.end(), {"--log", "debug"});
    ASSERT_EQ(goo_test::runChild(loud, 60, errors), 0);
    EXPECT_NE(goo_test::readFile(errors).find("D/"), std::string::npos);
}

} // namespace
