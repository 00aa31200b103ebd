/*
 * Checks a sound player whose time moves only through update(), and the function that reads a
 * sound's length from its file. Every test gets a new temporary folder with a short silent wave
 * file, and frame() advances the player by one frame of the headless back end. From there the
 * tests follow a sound's state by its id, the record of music calls, and the answers given for
 * missing, broken or hand-built files.
 */
#include "HeadlessSoundPlayer.h"
#include "GameFolders.h"
#include "HeadlessBackend.h"
#include "SoundLength.h"
#include "TestPaths.h"
#include "TestSounds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

class HeadlessSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = goo_test::makeTempDir("goo-audio-");
        ASSERT_FALSE(folder.empty());
        sample = folder + "/blip.wav";
        // Silence of 0.05 s: three frames of 1/60 s.
        ASSERT_TRUE(goo_test::writeWav(sample, 8000, std::vector<int16_t>(400)));
    }
    void TearDown() override { goo_test::removeTree(folder); }

    void frame() { audio.update(eng::HeadlessBackend::kFrameSeconds); }

    std::string folder, sample;
    eng::HeadlessSoundPlayer audio;
};

TEST_F(HeadlessSoundPlayerTest, SamplePlaysForItsLengthThenIsIdle) {
    int id = audio.play(sample, false, 0.5f);
    ASSERT_NE(id, eng::SoundPlayer::kInvalidId);
    EXPECT_EQ(audio.state(id), eng::SoundPlayer::State::Playing);
    frame();
    frame();
    // Two frames are about 0.033 s, still short of the sample's length.
    EXPECT_EQ(audio.state(id), eng::SoundPlayer::State::Playing);
    frame(); // 3/60 s = 0.05 s have passed
    EXPECT_EQ(audio.state(id), eng::SoundPlayer::State::Idle);
}

TEST_F(HeadlessSoundPlayerTest, LoopsNeverEndAndIdsAreNeverReused) {
    int looping = audio.play(sample, true, 1);
    int once = audio.play(sample, false, 1);
    EXPECT_NE(looping, once);
    // 600 frames are 10 s, or 200 times the length of the sample.
    for (int i = 0; i < 600; ++i) {
        frame();
    }
    EXPECT_EQ(audio.state(looping), eng::SoundPlayer::State::Playing);
    EXPECT_EQ(audio.state(once), eng::SoundPlayer::State::Idle);
    audio.stop(looping);
    EXPECT_EQ(audio.state(looping), eng::SoundPlayer::State::Idle);
    int next = audio.play(sample, false, 1);
    // Both earlier sounds are over by now, yet their ids are not handed out again: the numbers
    // keep growing, so an old id cannot come to mean a new sound.
    EXPECT_GT(next, once);
    audio.setVolume(next, 3);
    // A volume above the range is cut to 1 and not refused.
    EXPECT_FLOAT_EQ(audio.volume(next), 1);
}

TEST_F(HeadlessSoundPlayerTest, UnreadableSoundsArePlayedAsInvalid) {
    const std::string broken = folder + "/broken.wav";
    std::FILE* file = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Begins with the tag of a real wave file, so looking at the first four bytes is not enough to
    // reject it.
    std::fputs("RIFF not really a wave file", file);
    std::fclose(file);
    EXPECT_FALSE(audio.preload(folder + "/missing.wav"));
    EXPECT_EQ(audio.play(folder + "/missing.wav", false, 1), eng::SoundPlayer::kInvalidId);
    EXPECT_EQ(audio.play(broken, false, 1), eng::SoundPlayer::kInvalidId);
    // The id a failed play() returns can be passed on to state() without a check.
    EXPECT_EQ(audio.state(eng::SoundPlayer::kInvalidId), eng::SoundPlayer::State::Idle);
}

TEST_F(HeadlessSoundPlayerTest, AWaveWhoseDataChunkClaimsMoreThanItHoldsHasNoLength) {
    // Shows that the file is readable before it is altered, so the failure below comes from the
    // changed size alone.
    EXPECT_NEAR(eng::soundLengthSeconds(sample), 0.05, 1e-9);
    std::string bytes = goo_test::readFile(sample);
    // The four bytes after this tag hold the chunk's size, lowest byte first, so the bytes written
    // below read as 0xfffffff0. The sample's own data is 400 * 2 = 800 bytes.
    const size_t data = bytes.find("data");
    ASSERT_NE(data, std::string::npos);
    // 4 GB declared in a file of a few hundred bytes: refused before anything is allocated.
    bytes.replace(data + 4, 4, "\xf0\xff\xff\xff");
    goo_test::writeFile(folder + "/huge.wav", bytes);
    EXPECT_EQ(eng::soundLengthSeconds(folder + "/huge.wav"), -1);
}

TEST_F(HeadlessSoundPlayerTest, MusicCallsAreRecorded) {
    EXPECT_TRUE(audio.playMusic(sample, true));
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), sample);
    audio.setMusicVolume(0.25f);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // The file does not exist and the call fails, but it is recorded all the same, as the last
    // entry of the expected list shows.
    EXPECT_FALSE(audio.playMusic(folder + "/none.ogg", true));
    const std::vector<std::string> expected = {"play " + sample + " loop", "volume 0.250", "stop",
                                               "play " + folder + "/none.ogg loop"};
    EXPECT_EQ(audio.musicCalls(), expected);
}

// An Ogg stream of two pages: the Vorbis identification header (8000 Hz), then
// a last page whose granule position says how many samples there are.
std::vector<uint8_t> makeOgg(uint64_t samples) {
    auto page = [](std::vector<uint8_t>& out, uint64_t granule, const std::vector<uint8_t>& packet) {
        out.insert(out.end(), {'O', 'g', 'g', 'S', 0, 0});
        // Ogg stores the granule position lowest byte first: 4000 is 0x0fa0 and is written as a0
        // 0f and six zeros.
        for (int i = 0; i < 8; ++i) {
            out.push_back(uint8_t(granule >> (8 * i)));
        }
        out.resize(out.size() + 12, 0); // serial, sequence, checksum (not checked)
        out.push_back(1);
        // One segment carries the whole packet and its length is a single byte, so this helper
        // suits packets shorter than 255 bytes only.
        out.push_back(uint8_t(packet.size()));
        out.insert(out.end(), packet.begin(), packet.end());
    };
    // The sample rate is also stored lowest byte first: 0x40 0x1f is 0x1f40, or 8000. The fields
    // after it are left at zero by the resize to 30 bytes, the full size of this header.
    std::vector<uint8_t> identification = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1, 0x40, 0x1f, 0, 0};
    identification.resize(30, 0);
    std::vector<uint8_t> ogg;
    page(ogg, 0, identification);
    page(ogg, samples, {0});
    return ogg;
}

TEST_F(HeadlessSoundPlayerTest, OggLengthsComeFromTheStreamHeaders) {
    const std::string path = folder + "/tune.ogg";
    std::vector<uint8_t> ogg = makeOgg(4000);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(ogg.data(), 1, ogg.size(), file);
    std::fclose(file);
    // 4000 samples at 8000 per second; the second page holds no real audio, so the length cannot
    // come from decoding.
    EXPECT_DOUBLE_EQ(eng::soundLengthSeconds(path), 0.5);
    EXPECT_DOUBLE_EQ(eng::soundLengthSeconds(sample), 0.05);
    EXPECT_EQ(eng::soundLengthSeconds(folder + "/missing.ogg"), -1);

    // Files as sox writes them (tools/make_fixtures.sh): a chained file lasts as long as its links.
    const std::string sounds = goo_test::testDataDir() + "/fixtures/sounds/";
    EXPECT_NEAR(eng::soundLengthSeconds(sounds + "single.ogg"), 0.5, 1e-3);
    // Each link of a chained file counts its granule positions for itself, so the last page alone
    // would give the length of one link and not the sum.
    EXPECT_NEAR(eng::soundLengthSeconds(sounds + "chained.ogg"), 0.75, 1e-3);

    // A tune of the bundled content reads as a real length.
    double bundled = eng::soundLengthSeconds(std::string(GOO_SOURCE_DIR) + "/content/music/a.ogg");
    // The limits are wide, from one second to ten minutes: they catch a failed read, which gives
    // -1, and absurd values without fixing the tune's exact length.
    EXPECT_GT(bundled, 1);
    EXPECT_LT(bundled, 600);
}

} // namespace
