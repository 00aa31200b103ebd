/*
 * Runs the static KMiscTools functions inside a headless frame loop, whose file system, sound
 * player and URL opener show what each call led to. The clock and the content folder are shared
 * state, so the fixture restarts the one and sets the other before each test.
 */
#include "KMiscTools.h"
#include "FileSystem.h"
#include "HeadlessFrameLoop.h"
#include "SoundPlayer.h"
#include "UrlOpener.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KMiscToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cleanup has to come first: initMiscTools does not reset a clock that is already
        // running, so time from an earlier test would carry over.
        KMiscTools::cleanup();
        KMiscTools::initMiscTools();
        frameLoop->files().setContentPath(GOO_SOURCE_DIR "/content");
    }
    goo_test::HeadlessFrameLoop frameLoop;
};

TEST_F(KMiscToolsTest, ALaterInitialisationLeavesTheRunningClockAlone) {
    // Advances the clock by hand, 1.5 seconds giving 1500 milliseconds, so the result does not
    // depend on real time.
    KMiscTools::incrementMillisecondsBySeconds(1.5);
    KMiscTools::initMiscTools();
    EXPECT_DOUBLE_EQ(KMiscTools::getMilliseconds(), 1500.0);
    KMiscTools::cleanup();
    KMiscTools::initMiscTools();
    EXPECT_DOUBLE_EQ(KMiscTools::getMilliseconds(), 0.0);
}

TEST_F(KMiscToolsTest, DataNamesBecomePathsUnderTheContentFolder) {
    std::string content = frameLoop->files().contentPath();
    struct Case {
        std::string name, expected;
    } cases[] = {
        {"host_assets\\levels_full\\", content + "host_assets/levels_full/"},
        {"music\\a.ogg", content + "music/a.ogg"},
        {"/tmp\\x", "/tmp/x"},
        {"", content},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KMiscTools::makeFilePath(c.name), c.expected) << c.name;
    }
    EXPECT_EQ(KMiscTools::cleanPath("a\\b\\c"), "a/b/c");
    EXPECT_TRUE(KMiscTools::fileExists(KMiscTools::makeFilePath("music\\a.ogg")));
    EXPECT_FALSE(KMiscTools::fileExists(KMiscTools::makeFilePath("music\\none.ogg")));
    // A folder exists on disk but does not count as a file.
    EXPECT_FALSE(KMiscTools::fileExists(KMiscTools::makeFilePath("music\\")));
    // contentPath ends with a slash and getGameFolder does not, so code that joins a name to the
    // latter must add one.
    EXPECT_EQ(KMiscTools::getGameFolder() + "/", content);
}

TEST_F(KMiscToolsTest, MusicGoesThroughTheAudioEngine) {
    EXPECT_TRUE(KMiscTools::playBackgroundMusic(KMiscTools::makeFilePath("music\\a.ogg"), 50, true, false));
    EXPECT_TRUE(KMiscTools::isBackgroundMusicPlaying());
    EXPECT_EQ(frameLoop->sounds().currentMusic(), KMiscTools::makeFilePath("music\\a.ogg"));
    KMiscTools::stopBackgroundMusic();
    EXPECT_FALSE(KMiscTools::isBackgroundMusicPlaying());
    // A track that cannot be found is reported through the return value.
    EXPECT_FALSE(
        KMiscTools::playBackgroundMusic(KMiscTools::makeFilePath("music\\none.ogg"), 50, true, false));
}

TEST_F(KMiscToolsTest, OnlyWebLinksAreOpened) {
    EXPECT_TRUE(KMiscTools::launchURL("https://example.org/more", true));
    EXPECT_FALSE(KMiscTools::launchURL("file:///etc/passwd", true));
    // The refused link must not reach the opener at all, so the list holds just the first address.
    EXPECT_EQ(frameLoop->urls().requested(), (std::vector<std::string>{"https://example.org/more"}));
}

} // namespace
