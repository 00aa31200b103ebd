/*
 * Drives the music system against a headless sound player that records its calls, and checks which
 * song plays, how often a play is issued and which volume arrives. The fixture puts four song
 * files into the content folder before a test first asks for the music system. Results are mostly
 * read back from the recorded calls, so a request that changes nothing shows up as an unchanged
 * play count.
 */
#include "NewMusicSystem.h"

#include "GameFolders.h"
#include "HeadlessSoundPlayer.h"
#include "Options.h"
#include "Pathnames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

class NewMusicSystemTest : public ::testing::Test {
protected:
    NewMusicSystemTest() {
        for (const char* song : {"a.ogg", "b.ogg", "c.ogg", "alwaysloop.ogg"}) {
            folders.writeContent(std::string("music/") + song,
                                 goo_test::readFile(GOO_SOURCE_DIR "/content/music/" + std::string(song)));
        }
        // Fixes the rand() sequence, so a failing run can be repeated.
        std::srand(11);
    }
    // This body runs before the members are destroyed, so the music system goes while its folders
    // still exist.
    ~NewMusicSystemTest() override { NewMusicSystem::deleteInstance(); }

    static eng::HeadlessSoundPlayer& sounds() {
        // The cast is unchecked: the frame loop's player has to be the headless one.
        return static_cast<eng::HeadlessSoundPlayer&>(eng::FrameLoop::instance()->sounds());
    }
    static long plays() {
        const auto& calls = sounds().musicCalls();
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& call) { return call.rfind("play ", 0) == 0; });
    }
    // The file name of the song playing.
    static std::string song() {
        const std::string path = sounds().currentMusic();
        // Without a slash, npos + 1 wraps to 0 and the whole text is returned.
        return path.substr(path.rfind('/') + 1);
    }

    goo_test::GameFolders folders{1024, 768};
};

TEST_F(NewMusicSystemTest, ASongAlreadyPlayingIsLeftRunning) {
    NewMusicSystem* music = NewMusicSystem::instance();
    music->playSong(3);
    music->playSong(3);
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(sounds().musicCalls().back(),
              "play " + ZGUI::Pathnames::instance()->getMusic() + "alwaysloop.ogg loop");
    music->playSong(0);
    EXPECT_EQ(song(), "a.ogg");
    EXPECT_EQ(plays(), 2);
    // Four songs give the numbers 0 to 3, so 4 and -1 both leave a.ogg running.
    music->playSong(4); // no such song
    music->playSong(-1);
    EXPECT_EQ(song(), "a.ogg");
    EXPECT_TRUE(music->isPlaying());
    music->stop();
    EXPECT_FALSE(sounds().isMusicPlaying());
    EXPECT_FALSE(music->isPlaying());
    // After a stop the same song counts as new, which makes this the third play.
    music->playSong(0);
    EXPECT_EQ(plays(), 3);
}

TEST_F(NewMusicSystemTest, RandomSongsNeverRepeatTheLastOne) {
    NewMusicSystem* music = NewMusicSystem::instance();
    std::string last;
    for (int i = 0; i < 30; ++i) {
        music->playRandomSong();
        EXPECT_NE(song(), last);
        EXPECT_NE(song(), "alwaysloop.ogg");
        last = song();
    }
    EXPECT_EQ(plays(), 30);
}

TEST_F(NewMusicSystemTest, AForcedSongStaysUntilCleared) {
    NewMusicSystem* music = NewMusicSystem::instance();
    music->setForceJukeSong(0);
    for (int i = 0; i < 3; ++i) {
        music->playRandomSong();
        EXPECT_EQ(song(), "a.ogg");
    }
    // The forced song was already running on the second and third call, so only the first one
    // started it.
    EXPECT_EQ(plays(), 1);
    music->setForceJukeSong(-1);
    music->playRandomSong();
    EXPECT_NE(song(), "a.ogg");
    music->setForceJukeSong(3); // the menu song is not in the juke list: no song is forced
    // A valid choice first, so the menu song is also tried as the successor of a real forced song.
    music->setForceJukeSong(2);
    music->setForceJukeSong(3);
    for (int i = 0; i < 5; ++i) {
        music->playRandomSong();
        EXPECT_NE(song(), "alwaysloop.ogg");
    }
    EXPECT_EQ(music->getSongJukeNum(2), 2);
    EXPECT_EQ(music->getSongJukeNum(3), -1);
}

TEST_F(NewMusicSystemTest, TheVolumeReachesThePlatformInHundredths) {
    Options::instance()->setMusicVolume(0.5);
    NewMusicSystem* music = NewMusicSystem::instance();
    music->playSong(3);
    EXPECT_FLOAT_EQ(sounds().musicVolume(), 0.5f);
    // 0.254 is 25.4 hundredths; 25 are kept, and 0.250 is sent.
    music->setMusicVolume(0.254);
    EXPECT_EQ(sounds().musicCalls().back(), "volume 0.250");
    EXPECT_EQ(music->getSDKSoundVolume(), 25);
    music->setSDKSoundVolume();
    EXPECT_EQ(sounds().musicCalls().back(), "volume 0.250");
    Options::instance()->setMusicVolume(0.0);
    music->setMusicVolumeFromOptions();
    EXPECT_EQ(sounds().musicVolume(), 0.0f);
}

} // namespace
