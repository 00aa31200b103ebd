/*
 * Plays samples and streams through KSound and reads the effect back from a headless sound player.
 * The fixture's frame loop owns the surroundings a KSound needs to sound; a test starts a play,
 * takes its id from getAudioId and asks the player for that id's state or volume. Playing time is
 * moved by hand through advance, so ends of samples are reached without waiting. The last two
 * tests use no fixture: one covers the static gain conversion and the disable flag, the other what
 * KSound does when no frame loop exists.
 */
#include "KSound.h"

#include "HeadlessFrameLoop.h"
#include "HeadlessSoundPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using State = eng::SoundPlayer::State;

const std::string kSounds = GOO_SOURCE_DIR "/content/host_assets/sounds/";

class KSoundTest : public ::testing::Test {
protected:
    // The downcast is unchecked, so it holds only while the frame loop used here really carries a
    // HeadlessSoundPlayer.
    eng::HeadlessSoundPlayer& sounds() { return static_cast<eng::HeadlessSoundPlayer&>(frameLoop->sounds()); }
    void advance(double seconds) { sounds().update(seconds); }

    // Built anew for each test, and destroyed after the test body, so a KSound local to the body
    // goes first.
    goo_test::HeadlessFrameLoop frameLoop;
};

TEST_F(KSoundTest, VolumeIsClampedAndReachesAPlayInProgress) {
    KSound sound;
    ASSERT_TRUE(sound.loadSample(kSounds + "clock.wav", 100, false, 1));
    // Volumes are set in percent but read back as a gain from 0 to 1, so 150 is held at 1.0 and -5
    // at 0.0.
    sound.setVolume(150);
    EXPECT_EQ(sound.getVolume(), 1.0f);
    sound.setVolume(-5);
    EXPECT_EQ(sound.getVolume(), 0.0f);
    sound.setVolume(40);
    sound.playSample();
    EXPECT_FLOAT_EQ(sounds().volume(sound.getAudioId()), 0.4f);
    // The play is not restarted: the same id must now report the new gain.
    sound.setVolume(69);
    EXPECT_FLOAT_EQ(sounds().volume(sound.getAudioId()), 0.69f);
}

TEST_F(KSoundTest, OneShotPlaysOverlapAndStopEndsOnlyTheLast) {
    KSound sound;
    ASSERT_TRUE(sound.loadSample(kSounds + "clock.wav", 100, false, 1));
    sound.playSample();
    // Saved at once, because the next playSample makes getAudioId answer with the newer play.
    int first = sound.getAudioId();
    sound.playSample();
    int second = sound.getAudioId();
    ASSERT_NE(first, second);
    EXPECT_EQ(sounds().state(first), State::Playing);
    EXPECT_EQ(sounds().state(second), State::Playing);
    sound.stopSample();
    EXPECT_EQ(sounds().state(first), State::Playing);
    EXPECT_EQ(sounds().state(second), State::Idle);
    // The sound forgets the stopped play and does not fall back to the first one, so it reports
    // idle while the first is still heard.
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(sound.getAudioId(), eng::SoundPlayer::kInvalidId);
}

TEST_F(KSoundTest, LoopingPlayRestartsItsOneInstance) {
    KSound sound;
    ASSERT_TRUE(sound.loadSample(kSounds + "click1.wav", 100, true, 1));
    sound.playSample();
    int first = sound.getAudioId();
    sound.playSample();
    // A looping sample must not pile up: the second playSample ends the first play before its own
    // begins.
    EXPECT_EQ(sounds().state(first), State::Idle);
    advance(1.0); // far beyond the sample's length
    EXPECT_TRUE(sound.isPlaying());
}

TEST_F(KSoundTest, OneShotIsPlayingUntilItsEnd) {
    KSound sound;
    ASSERT_TRUE(sound.loadSample(kSounds + "click1.wav", 100, false, 1)); // 0.063 s
    EXPECT_FALSE(sound.isPlaying());
    sound.playSample();
    EXPECT_TRUE(sound.isPlaying());
    advance(0.05);
    EXPECT_TRUE(sound.isPlaying());
    // The steps add up: 0.05 s is short of the 0.063 s sample, 0.07 s is past it.
    advance(0.02);
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(KSoundTest, UnreadableSampleFailsToLoadAndStaysIdle) {
    KSound sound;
    EXPECT_FALSE(sound.loadSample(kSounds + "no-such-sound.wav", 100, false, 1));
    // Playing after a failed load must be harmless and leave the id invalid.
    sound.playSample();
    EXPECT_EQ(sound.getAudioId(), eng::SoundPlayer::kInvalidId);
    EXPECT_FALSE(sound.isPlaying());
    sound.stopSample(); // nothing to stop
}

TEST_F(KSoundTest, AStreamPlaysItsPathWithTheGivenLoopAndReplacesThePlayBefore) {
    KSound sound;
    EXPECT_TRUE(sound.loadStream(kSounds + "no-such-sound.ogg")); // true whatever the preload says
    EXPECT_EQ(sound.getName(), kSounds + "no-such-sound.ogg");
    ASSERT_TRUE(sound.loadStream(kSounds + "click1.wav"));
    sound.playStream(true);
    const int first = sound.getAudioId();
    ASSERT_NE(first, eng::SoundPlayer::kInvalidId);
    sound.playStream(false); // the looping play is stopped, the new one ends by itself
    EXPECT_EQ(sounds().state(first), State::Idle);
    EXPECT_TRUE(sound.isPlaying());
    // One second outlasts click1.wav many times over, so a play that still looped would be caught
    // here.
    advance(1.0);
    EXPECT_FALSE(sound.isPlaying());
    sound.playStream(true);
    sound.stopStream();
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(sound.getAudioId(), eng::SoundPlayer::kInvalidId);
}

TEST(KSoundGainTest, VolumesBecomeClampedGains) {
    const struct {
        long volume;
        float gain;
    } cases[] = {{-5, 0.0f}, {0, 0.0f}, {40, 0.4f}, {100, 1.0f}, {150, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(KSound::volumeToGain(c.volume), c.gain) << c.volume;
    }
    // The flag is static and outlives this test, so it has to be cleared again before other tests
    // run in the same process.
    KSound::disableSounds(true);
    EXPECT_TRUE(KSound::g_bSoundDisabled);
    KSound::disableSounds(false);
}

TEST(KSoundWithoutFrameLoopTest, NothingSoundsAndNothingFails) {
    KSound sound;
    // The same file loads in the fixture tests above, so the failure here comes from the absent
    // frame loop and not from the path.
    EXPECT_FALSE(sound.loadSample(kSounds + "clock.wav", 100, false, 1));
    sound.playSample();
    sound.setVolume(50);
    EXPECT_FALSE(sound.isPlaying());
}

} // namespace
