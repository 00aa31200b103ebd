/*
 * Plays generated WAV tones through the SDL sound player and checks the state of each play by its
 * id. The fixture writes a short and a long tone to a temporary folder and opens the player; tests
 * choose the short one to see a play end and the long one to keep a channel busy. Playback runs in
 * real time on the audio thread, so tests wait with SDL_Delay and call update() to have ended
 * plays taken in. The last test works without the fixture, to open a player under a driver name
 * that does not exist.
 */
#include "SdlSoundPlayer.h"

#include "TestPaths.h"
#include "TestSounds.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using eng::SoundPlayer;
using State = eng::SoundPlayer::State;

// Writes a 440 Hz tone of `seconds` as a WAV file; false when it cannot be written.
bool writeTone(const std::string& path, double seconds) {
    // The sample count is cut to a whole number: 0.05 s gives 1102 samples, 5 s gives 110250.
    const int rate = 22050;
    std::vector<int16_t> samples(size_t(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        // A peak of 8000 stays well inside the 16-bit range, so the cast cannot overflow.
        samples[i] = int16_t(8000 * std::sin(double(i) * 2 * M_PI * 440 / rate));
    }
    return goo_test::writeWav(path, rate, samples);
}

class SdlSoundPlayerTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, yet TearDown still runs; the folder is therefore
    // made first.
    void SetUp() override {
        folder_ = goo_test::makeTempDir("sdl_audio");
        shortTone_ = folder_ + "/short.wav";
        longTone_ = folder_ + "/long.wav";
        ASSERT_TRUE(writeTone(shortTone_, 0.05));
        ASSERT_TRUE(writeTone(longTone_, 5));
        ASSERT_TRUE(audio_.open());
    }
    void TearDown() override {
        // The player is closed before its sound files are deleted.
        audio_.close();
        goo_test::removeTree(folder_);
    }

    // Runs frames until `id` is idle; false when it still plays after `seconds`.
    bool waitUntilIdle(int id, double seconds) {
        // Steps of 10 ms: 3 seconds make 300 rounds. Each round needs both the update, which
        // applies finished plays, and the delay, which gives the audio thread real time to play.
        for (int i = 0; i < int(seconds * 100); ++i) {
            audio_.update(0.01);
            if (audio_.state(id) == State::Idle) {
                return true;
            }
            SDL_Delay(10);
        }
        return false;
    }

    eng::SdlSoundPlayer audio_;
    std::string folder_, shortTone_, longTone_;
};

TEST_F(SdlSoundPlayerTest, SamplePlaysThenGoesIdle) {
    EXPECT_TRUE(audio_.preload(shortTone_));
    int id = audio_.play(shortTone_, false, 1);
    ASSERT_NE(id, SoundPlayer::kInvalidId);
    EXPECT_EQ(audio_.state(id), State::Playing);
    EXPECT_TRUE(waitUntilIdle(id, 3));
}

TEST_F(SdlSoundPlayerTest, UnreadableSamplesAreRefused) {
    std::string missing = folder_ + "/missing.wav";
    EXPECT_FALSE(audio_.preload(missing));
    EXPECT_EQ(audio_.play(missing, false, 1), SoundPlayer::kInvalidId);
    EXPECT_EQ(audio_.state(SoundPlayer::kInvalidId), State::Idle);
    // An id that was not handed out reads as idle, just like the invalid one.
    EXPECT_EQ(audio_.state(12345), State::Idle);
}

TEST_F(SdlSoundPlayerTest, IdsStayTiedToTheirPlayWhenAChannelIsReused) {
    int first = audio_.play(shortTone_, false, 1);
    ASSERT_NE(first, SoundPlayer::kInvalidId);
    // Let the first play end on the audio thread without a frame applying it.
    SDL_Delay(400);
    int second = audio_.play(longTone_, false, 1); // takes the freed channel
    ASSERT_NE(second, SoundPlayer::kInvalidId);
    EXPECT_NE(second, first);
    // This update comes after the channel has a new owner. The end of the first play, still
    // waiting to be applied, must not mark the second one idle.
    audio_.update(0.01);
    EXPECT_EQ(audio_.state(first), State::Idle);
    EXPECT_EQ(audio_.state(second), State::Playing);
}

TEST_F(SdlSoundPlayerTest, StopEndsOnePlayAndLoopsRunUntilStopped) {
    int looping = audio_.play(shortTone_, true, 0.5f);
    int other = audio_.play(longTone_, false, 1);
    ASSERT_NE(looping, SoundPlayer::kInvalidId);
    ASSERT_NE(other, SoundPlayer::kInvalidId);
    // False is the wanted result: a 0.05 s tone still playing after 0.3 s must be looping.
    EXPECT_FALSE(waitUntilIdle(looping, 0.3)); // six times its length
    audio_.setVolume(looping, 0.2f);

    audio_.stop(looping);
    // Checked before the next update: stop() takes effect at once, unlike a play that ends by
    // itself.
    EXPECT_EQ(audio_.state(looping), State::Idle);
    audio_.update(0.01);
    EXPECT_EQ(audio_.state(other), State::Playing);

    audio_.stopAll();
    EXPECT_EQ(audio_.state(other), State::Idle);
    audio_.stop(other); // stopping twice is harmless
}

// Volume 0 keeps the test silent but still occupies a channel. The 5 s tone outlasts the loop, so
// no channel frees itself before the extra play is tried.
TEST_F(SdlSoundPlayerTest, AllChannelsBusyRefusesAPlay) {
    std::vector<int> ids;
    for (int i = 0; i < eng::SdlSoundPlayer::kChannels; ++i) {
        ids.push_back(audio_.play(longTone_, false, 0));
        ASSERT_NE(ids.back(), SoundPlayer::kInvalidId);
    }
    EXPECT_EQ(audio_.play(longTone_, false, 0), SoundPlayer::kInvalidId);
    for (int id : ids) {
        EXPECT_EQ(audio_.state(id), State::Playing);
    }
}

TEST_F(SdlSoundPlayerTest, MusicLoopsUntilStopped) {
    EXPECT_FALSE(audio_.isMusicPlaying());
    EXPECT_EQ(audio_.currentMusic(), "");
    ASSERT_TRUE(audio_.playMusic(shortTone_, true));
    audio_.setMusicVolume(0.5f);
    SDL_Delay(200); // four times its length
    // No update() was called in between, so the music loops without help from the frame.
    EXPECT_TRUE(audio_.isMusicPlaying());
    EXPECT_EQ(audio_.currentMusic(), shortTone_);
    audio_.stopMusic();
    EXPECT_FALSE(audio_.isMusicPlaying());
    EXPECT_EQ(audio_.currentMusic(), "");
    EXPECT_FALSE(audio_.playMusic(folder_ + "/missing.ogg", true));
    EXPECT_FALSE(audio_.isMusicPlaying());
}

// The fixture's player already holds the mixer from SetUp. The refused one must still answer
// calls, with an invalid id or false.
TEST_F(SdlSoundPlayerTest, OnlyOneEngineHoldsTheMixer) {
    eng::SdlSoundPlayer second;
    EXPECT_FALSE(second.open());
    EXPECT_EQ(second.play(shortTone_, false, 1), SoundPlayer::kInvalidId);
    EXPECT_FALSE(second.playMusic(shortTone_, false));
}

// Uses no fixture, whose open player would hold the mixer. Checks are EXPECT, not ASSERT, so that
// a failure still reaches the lines that restore the environment and remove the folder.
TEST(SdlAudioFallbackTest, NoDeviceFallsBackToTheDummyDriver) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because setenv may invalidate the pointer from getenv. Later `previous`
    // serves just to tell an unset variable from an empty one.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string folder = goo_test::makeTempDir("sdl_audio_fallback");
    std::string tone = folder + "/tone.wav";
    EXPECT_TRUE(writeTone(tone, 0.05));
    {
        // The inner scope destroys the player before the driver variable is restored and the
        // folder removed.
        eng::SdlSoundPlayer audio;
        EXPECT_TRUE(audio.open());
        int id = audio.play(tone, false, 1);
        EXPECT_NE(id, SoundPlayer::kInvalidId);
        EXPECT_EQ(audio.state(id), State::Playing);
    }
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    goo_test::removeTree(folder);
}

} // namespace
