/*
 * Checks the sound effect system on a headless player: how effects are read from XML, which voice
 * or slot a play gets, and what stopping does. The fixture tests write their own soundeffects.xml
 * with load(), which replaces the system singleton, then look effects up by name and read the
 * state of their voices back. One-shot effects own a pool of voices, while looped ones own slots
 * tied to the entity being heard. Slot and entity each keep track of the other, so the loop tests
 * look at both ends.
 */
#include "SoundEffectSystem.h"

#include "Entity.h"
#include "EntityDef.h"
#include "FileSystem.h"
#include "GameFolders.h"
#include "HeadlessSoundPlayer.h"
#include "Options.h"
#include "Pathnames.h"
#include "TestKinds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string kBundledSounds = GOO_SOURCE_DIR "/content/host_assets/sounds/";

// Sound effects read from a data file of the test's own, with a few of the bundled samples
// ("clock" lasts 0.8 s, "click1" 0.06 s) in the sound folder.
class SoundEffectTest : public ::testing::Test {
protected:
    // The silent sample is copied too, because a sample that cannot be found falls back to it. The
    // fixed seed makes the random choice of a voice repeat from run to run.
    SoundEffectTest() {
        for (const char* name : {"clock.wav", "click1.wav", "silence.wav"}) {
            folders.writeContent("host_assets/sounds/" + std::string(name),
                                 goo_test::readFile(kBundledSounds + name));
        }
        std::srand(7);
    }
    ~SoundEffectTest() override { SoundEffectSystem::deleteInstance(); }

    // The old instance goes first, because instance() would otherwise hand back the system made
    // from the earlier file. Effects found before a load have to be looked up again after it.
    SoundEffectSystem* load(const std::string& xml) {
        SoundEffectSystem::deleteInstance();
        folders.writeContent("host_assets/sounds/soundeffects.xml", xml);
        return SoundEffectSystem::instance();
    }

    static eng::HeadlessSoundPlayer& player() {
        return static_cast<eng::HeadlessSoundPlayer&>(eng::FrameLoop::instance()->sounds());
    }
    // A voice gets a new audio id when it is restarted, so comparing ids before and after a play
    // tells a restart from a voice left running.
    static int idOf(const SoundSample* voice) { return voice->getSound().getAudioId(); }
    static int playing(const SoundEffect& effect) {
        int count = 0;
        for (size_t i = 0; i < effect.getNumSamples(); ++i) {
            count += effect.getSample(i)->isPlaying() ? 1 : 0;
        }
        return count;
    }

    goo_test::GameFolders folders{1024, 768};
};

TEST_F(SoundEffectTest, TheDataFileGivesEffectsByName) {
    // A sample without a filename is dropped, so "partial" keeps one voice and "empty" keeps none
    // but still exists. Of two sounds with one name the later stands, so "twice" has 2 voices, not
    // 1 or 3. For a loop, num defaults to 1 and may be 0, and a loop without a filename is not
    // made at all.
    SoundEffectSystem* sounds = load(R"(<anything>
        <sound name="three"><sample filename="clock" /><sample filename="click1" volume="0.5" /><sample filename="clock" /></sound>
        <sound name="partial"><sample volume="0.5" /><sample filename="clock" /></sound>
        <sound name="empty"><sample /></sound>
        <sound><sample filename="clock" /></sound>
        <sound name="twice"><sample filename="clock" /></sound>
        <sound name="twice"><sample filename="clock" /><sample filename="clock" /></sound>
        <loopsound name="hum" filename="clock" num="3" volume="0.5" />
        <loopsound name="one" filename="clock" />
        <loopsound name="none" filename="clock" num="0" />
        <loopsound name="nameless" />
        <loopsound filename="clock" />
    </anything>)");
    struct Case {
        const char* name;
        int voices;
    } effects[] = {{"three", 3}, {"partial", 1}, {"empty", 0}, {"twice", 2}};
    for (const Case& c : effects) {
        ASSERT_NE(sounds->getSoundEffect(c.name), nullptr) << c.name;
        EXPECT_EQ(sounds->getSoundEffect(c.name)->getNumSamples(), size_t(c.voices)) << c.name;
    }
    Case loops[] = {{"hum", 3}, {"one", 1}, {"none", 0}};
    for (const Case& c : loops) {
        ASSERT_NE(sounds->getLoopSoundEffect(c.name), nullptr) << c.name;
        EXPECT_EQ(sounds->getLoopSoundEffect(c.name)->getNumSlots(), c.voices) << c.name;
    }
    EXPECT_EQ(sounds->getSoundEffect("hum"), nullptr); // the two kinds have names of their own
    EXPECT_EQ(sounds->getLoopSoundEffect("nameless"), nullptr);
    EXPECT_EQ(sounds->getSoundEffect("unknown"), nullptr);
    EXPECT_EQ(sounds->getSoundEffect("unknown"), nullptr); // asked again after it was remembered
    EXPECT_EQ(sounds->getSoundEffect("three")->getSample(1)->getSound().getSampleLength(), 0.063492f);
    EXPECT_EQ(sounds->getSoundEffect("three")->getSample(3), nullptr);

    // Nothing is read from a pool without voices.
    sounds->getSoundEffect("empty")->play(1, 0);
    EXPECT_EQ(sounds->getLoopSoundEffect("none")->play(1, 0, -1, nullptr), -1);
    EXPECT_FALSE(sounds->getSoundEffect("empty")->isPlaying());
}

TEST_F(SoundEffectTest, SamplesAreWavElseOggElseSilence) {
    folders.writeContent("host_assets/sounds/both.wav", goo_test::readFile(kBundledSounds + "click1.wav"));
    folders.writeContent("host_assets/sounds/both.ogg",
                         goo_test::readFile(GOO_SOURCE_DIR "/content/music/a.ogg"));
    folders.writeContent("host_assets/sounds/tune.ogg",
                         goo_test::readFile(GOO_SOURCE_DIR "/content/music/a.ogg"));
    // One voice for each outcome: "both" has two files and takes the .wav, "tune" has only an
    // .ogg, and "gone" has neither. The last name would lead back to the existing clock.wav, yet a
    // name with such a path gets silence.
    SoundEffect* effect = load(R"(<s><sound name="e">
        <sample filename="both" /><sample filename="tune" /><sample filename="gone" /><sample filename="../sounds/clock" />
    </sound><loopsound name="loop" filename="gone" /><loopsound name="real" filename="clock" /></s>)")
                              ->getSoundEffect("e");
    const std::string folder = ZGUI::Pathnames::instance()->getSound();
    const char* expected[] = {"both.wav", "tune.ogg", "silence.wav", "silence.wav"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(effect->getSample(i)->getSound().getName(), folder + expected[i]);
    }
    // A loop that fell back to silence is not looped: it ends, while a real loop plays on.
    SoundEffectLoop* silent = SoundEffectSystem::instance()->getLoopSoundEffect("loop");
    SoundEffectLoop* real = SoundEffectSystem::instance()->getLoopSoundEffect("real");
    EXPECT_EQ(silent->getSlot(0)->getSound().getName(), folder + "silence.wav");
    auto kind = goo_test::makeKind(R"(<entitydef name="k" loopsound="real" />)");
    Entity owner(kind.get(), nullptr);
    EXPECT_EQ(silent->play(1, 0, -1, &owner), 0);
    EXPECT_EQ(real->play(1, 0, -1, &owner), 0);
    // Two seconds is well past the 0.8 s of the clock sample, so only looping can keep the real
    // one playing.
    player().update(2.0);
    EXPECT_FALSE(silent->getSlot(0)->isPlaying());
    EXPECT_TRUE(real->getSlot(0)->isPlaying());
}

TEST_F(SoundEffectTest, OnePlaySoundsOneIdleVoiceFromARandomStart) {
    SoundEffect* effect =
        load(
            R"(<s><sound name="e"><sample filename="clock" /><sample filename="clock" /><sample filename="clock" /></sound></s>)")
            ->getSoundEffect("e");
    std::vector<bool> started(3, false);
    // Stopping the voices after each round leaves all three idle, so which one plays depends only
    // on the random start. Were they equally likely, a given voice would be missed 40 times with a
    // chance of (2/3)^40, about 1 in 11 million.
    for (int round = 0; round < 40; ++round) {
        effect->play(1, 0);
        EXPECT_EQ(playing(*effect), 1);
        for (size_t i = 0; i < 3; ++i) {
            started[i] = started[i] || effect->getSample(i)->isPlaying();
        }
        effect->stopAllSamples();
    }
    EXPECT_EQ(started, std::vector<bool>(3, true));
    for (int i = 0; i < 3; ++i) {
        effect->play(1, 0);
    }
    EXPECT_EQ(playing(*effect), 3);
}

TEST_F(SoundEffectTest, QuietPlaysAreSkipped) {
    SoundEffectSystem* sounds = load(
        R"(<s><sound name="e"><sample filename="clock" /></sound><loopsound name="l" filename="clock" /></s>)");
    SoundEffect* effect = sounds->getSoundEffect("e");
    SoundEffectLoop* loop = sounds->getLoopSoundEffect("l");
    auto kind = goo_test::makeKind(R"(<entitydef name="k" loopsound="l" />)");
    Entity owner(kind.get(), nullptr);
    // Loudness is volume * (1 - |pan| / 2). A one-shot needs at least 0.05 and a loop at least
    // 0.1, and the limit itself still plays. For example 0.19 at pan 1 gives 0.095, enough for the
    // one-shot but not for the loop, while 0.049 at pan 0 is too quiet for both.
    struct Case {
        float volume, pan;
        bool oneShot, looped;
    } cases[] = {
        {0.1f, 1, true, false},   // loudness 0.05
        {0.09f, 0, true, false},  //
        {0.2f, -1, true, true},   // loudness 0.1
        {0.19f, 1, true, false},  //
        {0.05f, 0, true, false},  //
        {0.049f, 0, false, false} //
    };
    for (const Case& c : cases) {
        effect->play(c.volume, c.pan);
        EXPECT_EQ(effect->isPlaying(), c.oneShot) << c.volume << " " << c.pan;
        EXPECT_EQ(loop->play(c.volume, c.pan, -1, &owner) == 0, c.looped) << c.volume << " " << c.pan;
        effect->stopAllSamples();
        loop->stopAllSamples();
    }
}

TEST_F(SoundEffectTest, ABusyPoolGivesItsQuietestVoiceOnlyToALouderPlay) {
    SoundEffect* effect =
        load(R"(<s><sound name="e"><sample filename="clock" /><sample filename="clock" /></sound></s>)")
            ->getSoundEffect("e");
    // Both voices end up with loudness 0.5, so it does not matter which of them the random start
    // picks first.
    effect->play(0.5f, 0);
    effect->play(1.0f, 1); // as loud: full pan counts half
    const SoundSample* first = effect->getSample(0);
    const SoundSample* second = effect->getSample(1);
    ASSERT_EQ(playing(*effect), 2);
    const int firstId = idOf(first), secondId = idOf(second);

    effect->play(0.5f, 0); // as loud as the quietest: nothing
    EXPECT_EQ(idOf(first), firstId);
    EXPECT_EQ(idOf(second), secondId);

    // 0.6 beats 0.5, and the tie goes to voice 0. The restart ends the old sound, whose id turns
    // idle, and the voice takes on the new volume and pan.
    effect->play(0.6f, 0); // of two equally quiet voices the lower one is restarted
    EXPECT_NE(idOf(first), firstId);
    EXPECT_EQ(player().state(firstId), eng::SoundPlayer::State::Idle);
    EXPECT_EQ(first->getVolume(), 0.6f);
    EXPECT_EQ(first->getPan(), 0.0f);
    EXPECT_EQ(idOf(second), secondId);

    effect->play(0.55f, 0); // now the second one is the quietest
    const int restarted = idOf(second);
    EXPECT_NE(restarted, secondId);
    EXPECT_EQ(second->getVolume(), 0.55f);
    effect->play(0.55f, 0); // and no voice is quieter than this
    EXPECT_EQ(idOf(second), restarted);
    EXPECT_EQ(first->getVolume(), 0.6f);
}

TEST_F(SoundEffectTest, ThePlatformVolumeIsTheProductTruncated) {
    SoundEffectSystem* sounds = load(
        R"(<s><sound name="e"><sample filename="clock" /></sound><sound name="half"><sample filename="clock" volume="0.5" /></sound></s>)");
    SoundEffect* effect = sounds->getSoundEffect("e");
    // The product is cut to hundredths, not rounded. 0.7f is stored slightly below 0.7, so a
    // hundred times it is cut to 69 and the player gets 0.69.
    effect->play(0.7f, 0);
    EXPECT_FLOAT_EQ(player().volume(idOf(effect->getSample(0))), 0.69f);
    effect->stopAllSamples();

    // Volume 1.5 is held at 1 and, times the sample's own 0.5, gives 0.5. The pan, held at -1,
    // does not lower the volume sent to the player, though it does count when loudness is
    // compared.
    sounds->getSoundEffect("half")->play(1.5f, -1.5f); // stored clamped
    EXPECT_FLOAT_EQ(player().volume(idOf(sounds->getSoundEffect("half")->getSample(0))), 0.5f);
    EXPECT_EQ(sounds->getSoundEffect("half")->getSample(0)->getVolume(), 1.0f);
    EXPECT_EQ(sounds->getSoundEffect("half")->getSample(0)->getPan(), -1.0f);

    Options::instance()->setSoundEffectVolume(0.5);
    EXPECT_EQ(sounds->getGlobalEffectVolume(), 1.0); // until the options screen saves
    sounds->setSoundEffectVolumeFromOptions();
    effect->play(0.7f, 0);
    // 0.7 * 0.5 is again a hair under 0.35, so it is cut to 0.34.
    EXPECT_FLOAT_EQ(player().volume(idOf(effect->getSample(0))), 0.34f);
}

TEST_F(SoundEffectTest, AChosenVoicePlaysEvenWhenBusy) {
    load("<s />");
    SoundEffect effect("clock", 3);
    ASSERT_EQ(effect.getNumSamples(), 3u);
    EXPECT_EQ(effect.getSample(2)->getSound().getName(), folders.content() + "host_assets/sounds/clock.wav");
    effect.playSpecificSample(1, 1, 0);
    const int first = idOf(effect.getSample(1));
    effect.playSpecificSample(1, 0.25f, 1); // no idle test: the busy voice restarts
    EXPECT_NE(idOf(effect.getSample(1)), first);
    EXPECT_EQ(player().state(first), eng::SoundPlayer::State::Idle);
    EXPECT_FLOAT_EQ(player().volume(idOf(effect.getSample(1))), 0.25f);
    EXPECT_EQ(playing(effect), 1);
    // Valid indexes run from 0 to 2, so these are the nearest ones outside, and neither may start
    // voice 0.
    for (int index : {-1, 3}) {
        effect.playSpecificSample(index, 1, 0);
    }
    EXPECT_FALSE(effect.getSample(0)->isPlaying());
}

// Entities keeping their loop heard each frame, as the game world does.
class LoopSoundTest : public SoundEffectTest {
protected:
    // The base constructor has already run, so the samples are in place for load(). Four entities
    // share three slots, which lets the tests make them compete.
    LoopSoundTest() {
        loop = load(R"(<s><loopsound name="hum" filename="clock" num="3" /></s>)")->getLoopSoundEffect("hum");
        kind = goo_test::makeKind(R"(<entitydef name="k" loopsound="hum" />)");
        for (auto& entity : entities) {
            entity = std::make_unique<Entity>(kind.get(), nullptr);
        }
    }
    // Hands the loop the entity's current handle and stores the one it returns: the same slot
    // while the entity still owns it, a newly won one, or -1 when it gets none.
    void keepHeard(Entity& entity, float volume) {
        entity.setLoopSoundHandle(loop->play(volume, 0, entity.getLoopSoundHandle(), &entity));
    }

    SoundEffectLoop* loop = nullptr;
    // Declared before the entities, which are built on a bare pointer to it, so it is destroyed
    // after them.
    std::unique_ptr<EntityDef> kind;
    std::unique_ptr<Entity> entities[4];
};

TEST_F(LoopSoundTest, AnEntityKeepsItsSlotAndOnlyItsVolumeChanges) {
    Entity& a = *entities[0];
    keepHeard(a, 0.5f);
    ASSERT_EQ(a.getLoopSoundHandle(), 0);
    const int id = idOf(loop->getSlot(0));
    keepHeard(a, 0.8f);
    EXPECT_EQ(a.getLoopSoundHandle(), 0);
    EXPECT_EQ(idOf(loop->getSlot(0)), id); // not restarted
    EXPECT_FLOAT_EQ(player().volume(id), 0.8f);
    EXPECT_EQ(loop->getSlot(0)->getEntity(), &a);
}

TEST_F(LoopSoundTest, AtMostThreeEntitiesSoundAndALouderOneTakesTheQuietestSlot) {
    Entity &a = *entities[0], &b = *entities[1], &c = *entities[2], &d = *entities[3];
    keepHeard(a, 0.3f);
    keepHeard(b, 0.5f);
    keepHeard(c, 0.5f);
    EXPECT_EQ(b.getLoopSoundHandle(), 1);
    EXPECT_EQ(c.getLoopSoundHandle(), 2);
    keepHeard(d, 0.3f); // as loud as the quietest: no slot
    EXPECT_EQ(d.getLoopSoundHandle(), -1);
    keepHeard(d, 0.4f);
    EXPECT_EQ(d.getLoopSoundHandle(), 0);
    EXPECT_EQ(loop->getSlot(0)->getEntity(), &d);
    EXPECT_EQ(a.getLoopSoundHandle(), 0); // not told: it finds out on its next play
    // The stale handle 0 names a slot that d now owns, so it counts as no handle. Taken as a new
    // play, 0.3 does not beat the 0.4 there, and a gets -1 without disturbing d.
    keepHeard(a, 0.3f);
    EXPECT_EQ(a.getLoopSoundHandle(), -1);
    EXPECT_EQ(loop->getSlot(0)->getEntity(), &d);
}

TEST_F(LoopSoundTest, AQuietPlayOnASlotFreesItAndTellsItsEntity) {
    Entity &a = *entities[0], &b = *entities[1], &c = *entities[2];
    keepHeard(a, 1);
    keepHeard(b, 1);
    keepHeard(c, 1);
    ASSERT_EQ(c.getLoopSoundHandle(), 2);
    // Called directly rather than through keepHeard, so the handle read next was reset by the loop
    // itself and not by the test. Loudness 0.05 is under the 0.1 a loop needs, so slot 2 is given
    // up.
    EXPECT_EQ(loop->play(0.05f, 0, 2, &c), -1);
    EXPECT_EQ(c.getLoopSoundHandle(), -1);
    EXPECT_EQ(loop->getSlot(2)->getEntity(), nullptr);
    EXPECT_FALSE(loop->getSlot(2)->isPlaying());
    EXPECT_EQ(loop->play(0.05f, 0, 7, &c), -1); // a slot that does not exist
    EXPECT_EQ(loop->play(1, 0, 7, &c), 2);      // is no slot of its own

    SoundEffectSystem::instance()->stopLoopSounds();
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(loop->getSlot(slot)->getEntity(), nullptr);
        EXPECT_FALSE(loop->getSlot(slot)->isPlaying());
        EXPECT_EQ(entities[slot]->getLoopSoundHandle(), -1);
    }
}

TEST_F(LoopSoundTest, AnEntityThatGoesFreesItsSlot) {
    keepHeard(*entities[0], 1);
    keepHeard(*entities[1], 1);
    // Destroying the entity has to clear the slot's pointer to it, or the stop below would reach
    // an object that is gone.
    entities[0].reset();
    EXPECT_EQ(loop->getSlot(0)->getEntity(), nullptr);
    EXPECT_FALSE(loop->getSlot(0)->isPlaying());
    EXPECT_EQ(loop->getSlot(1)->getEntity(), entities[1].get());
    SoundEffectSystem::instance()->stopLoopSounds(); // tells only the entity still there
    EXPECT_EQ(entities[1]->getLoopSoundHandle(), -1);
}

TEST_F(LoopSoundTest, TheFirstLoopAndTheLoopAreToldApart) {
    SoundEffectLoop* other =
        load(R"(<s><loopsound name="hum" filename="clock" /><loopsound name="first" filename="clock" /></s>)")
            ->getLoopSoundEffect("first");
    // These entities were made for the system that load() has just replaced. The fixture's loop is
    // from that system too, so hum is looked up again.
    for (auto& entity : entities) {
        entity.reset();
    }
    SoundEffectLoop* hum = SoundEffectSystem::instance()->getLoopSoundEffect("hum");
    auto both = goo_test::makeKind(R"(<entitydef name="k" loopsound="hum" firstloopsound="first" />)");
    Entity entity(both.get(), nullptr);
    // Both loops hand out slot 0, so the entity holds two handles of the same value. Stopping slot
    // 0 of one loop must reset only the handle kept for that loop: the first goes to -1 while the
    // other stays 0.
    entity.setLoopSoundHandle(hum->play(1, 0, -1, &entity));
    entity.setFirstLoopSoundHandle(other->play(1, 0, -1, &entity));
    other->stop(0);
    EXPECT_EQ(entity.getFirstLoopSoundHandle(), -1);
    EXPECT_EQ(entity.getLoopSoundHandle(), 0);
    hum->stop(0);
    EXPECT_EQ(entity.getLoopSoundHandle(), -1);
}

// The bundled data file: every effect the game looks up, each voice a sample of its own.
TEST(BundledSoundEffectsTest, EveryNamedEffectHasItsSamples) {
    goo_test::GameFolders folders(1024, 768);
    eng::FrameLoop::instance()->files().setContentPath(GOO_SOURCE_DIR "/content/");
    ZGUI::Pathnames::deleteInstance(); // made again for the bundled content
    SoundEffectSystem* sounds = SoundEffectSystem::instance();
    for (const char* name : {"scream", "womanscream", "cat", "explosion", "puff", "yumyum", "levelcomplete",
                             "clock", "buzz", "click"}) {
        SoundEffect* effect = sounds->getSoundEffect(name);
        ASSERT_NE(effect, nullptr) << name;
        ASSERT_GT(effect->getNumSamples(), 0u) << name;
        for (size_t i = 0; i < effect->getNumSamples(); ++i) {
            // A sample that cannot be found still counts as a voice, so the number alone would not
            // show it, but the name of the silent file does.
            const std::string& path = effect->getSample(i)->getSound().getName();
            EXPECT_EQ(path.find("silence.wav"), std::string::npos) << name;
        }
    }
    SoundEffectSystem::deleteInstance();
}

TEST_F(LoopSoundTest, TheStopAllCallsStopTheirKindOfEffect) {
    SoundEffectSystem* sounds = load(
        R"(<s><sound name="tick"><sample filename="clock" /></sound><loopsound name="hum" filename="clock" /></s>)");
    SoundEffect* tick = sounds->getSoundEffect("tick");
    SoundEffectLoop* hum = sounds->getLoopSoundEffect("hum");
    auto humming = goo_test::makeKind(R"(<entitydef name="k" loopsound="hum" />)");
    Entity a(humming.get(), nullptr);
    sounds->getSoundEffect("unknown"); // an empty entry is skipped by every stop
    sounds->getLoopSoundEffect("unknown");
    auto start = [&] {
        tick->play(1, 0);
        a.setLoopSoundHandle(hum->play(1, 0, -1, &a));
    };
    start();
    sounds->stopNonLoopSounds();
    EXPECT_FALSE(tick->isPlaying());
    EXPECT_TRUE(hum->getSlot(0)->isPlaying());
    sounds->stopAllSounds();
    EXPECT_FALSE(hum->getSlot(0)->isPlaying());
    EXPECT_EQ(a.getLoopSoundHandle(), -1);
    // Both kinds start again because the one-shot had already been stopped on its own; now a
    // single call has to end the two.
    start();
    sounds->stopAllSounds();
    EXPECT_FALSE(tick->isPlaying());
    EXPECT_FALSE(hum->getSlot(0)->isPlaying());
}

} // namespace
