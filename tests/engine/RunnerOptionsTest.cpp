/*
 * Runs the command-line parser in-process on word lists and checks the options it fills in or the
 * error text it returns. Both tests go through one helper that turns words into an argument
 * vector. The first parses an empty line for the defaults and then a line carrying a value for
 * each flag it knows; the second feeds a table of bad lines and expects a refusal that leaves the
 * options as they were.
 */
#include "RunnerOptions.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool parse(std::vector<std::string> words, eng::RunnerOptions& out, std::string& error) {
    words.insert(words.begin(), "goo");
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    // The array has no closing null pointer, so the count alone marks its end: {"--frames", "60"}
    // arrives as 3 arguments.
    return eng::RunnerOptions::parse(int(argv.size()), argv.data(), out, error);
}

TEST(RunnerOptionsTest, DefaultsAndEveryFlag) {
    eng::RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, options, error)) << error;
    EXPECT_EQ(options.dataDir, std::string(GOO_SOURCE_DIR) + "/content");
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.frames, -1);
    EXPECT_FALSE(options.seedGiven);
    EXPECT_EQ(options.logLevel, eng::LogPriority::Warn);

    const std::string data = goo_test::testDataDir();
    const std::string script = data + "/CMakeLists.txt"; // any readable file will do as a path
    ASSERT_TRUE(parse({"--data", data, "--prefs", "/tmp/goo-prefs", "--headless", "--frames", "60",
                       "--screenshot", "/tmp/f.png", "--size", "800x600", "--ppi", "326.5", "--input", script,
                       "--seed", "42", "--log", "debug"},
                      options, error))
        << error;
    EXPECT_EQ(options.dataDir, data);
    EXPECT_EQ(options.prefsDir, "/tmp/goo-prefs");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 60);
    EXPECT_EQ(options.screenshot, "/tmp/f.png");
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_TRUE(options.sizeGiven);
    EXPECT_DOUBLE_EQ(options.ppi, 326.5);
    EXPECT_EQ(options.inputScript, script);
    EXPECT_TRUE(options.seedGiven);
    EXPECT_EQ(options.seed, 42);
    EXPECT_EQ(options.logLevel, eng::LogPriority::Debug);
}

TEST(RunnerOptionsTest, BadFlagsAreRefusedWithAReason) {
    // Each row pairs the words with a fragment the error must contain. The number rows cover a
    // missing value, text, trailing letters, a negative and a value too large for 64 bits.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fullscreen"}, "unknown argument"},
        {{"--log", "loud"}, "--log"},
        {{"--log", "Debug"}, "--log"},
        {{"level1"}, "unknown argument"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12abc"}, "--frames"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--size", "800"}, "--size"},
        {{"--size", "0x600"}, "--size"},
        {{"--size", "800x-6"}, "--size"},
        {{"--size", "800x600x2"}, "--size"},
        {{"--ppi", "0"}, "--ppi"},
        {{"--ppi", "nan"}, "--ppi"},
        {{"--seed", "-1"}, "--seed"},
        {{"--data", "/nonexistent/folder"}, "not a folder"},
        {{"--input", "/nonexistent/script.txt"}, "not a readable file"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--headless", "--prefs"}, "needs a value"},
    };
    for (const auto& c : cases) {
        eng::RunnerOptions options;
        // 7 differs from the default of -1, so both an overwrite and a reset to defaults would
        // show.
        options.frames = 7;
        std::string error;
        EXPECT_FALSE(parse(c.first, options, error)) << c.first[0];
        EXPECT_NE(error.find(c.second), std::string::npos) << c.first[0] << " gave: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_EQ(options.frames, 7) << "a refused parse leaves the options alone";
    }
}

} // namespace
