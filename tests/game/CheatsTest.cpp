/*
 * Types words into the Cheats singleton one keyboard event at a time and checks which hidden words
 * it catches and what they switch on. The fixture's type() feeds messageCallback, the singleton
 * compares its typed buffer with the word list, and a RecordingListener keeps the numbers it is
 * told, so a test can check both the count and the order of hits. SetUp builds a new singleton for
 * each test, and fresh() repeats that inside a test where cases must not affect each other. The
 * last test leaves typing aside and sets switches directly to see which of them stop a level from
 * counting.
 */
#include "Cheats.h"
#include "DEvent.h"
#include "HiddenWordListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingListener : public HiddenWordListener {
public:
    void hiddenWordTyped(int word) override { words.push_back(word); }
    std::vector<int> words;
};

// A fresh switch set with a listener for each test.
class CheatsTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // The singleton holds the address of the listener member, so it is deleted here, before the
    // fixture and its listener are destroyed.
    void TearDown() override { Cheats::deleteInstance(); }

    // A new switch set with the listener registered and nothing heard.
    void fresh() {
        // Deleting the singleton drops switches, half-typed letters and registered listeners
        // together. It also leaves the old cheats pointer dangling, so the pointer is fetched
        // again below.
        Cheats::deleteInstance();
        listener.words.clear();
        cheats = Cheats::instance();
        cheats->addHiddenWordListener(&listener);
    }

    // Each character arrives as the key-down, character and key-up records a keyboard sends.
    void type(const std::string& text) {
        for (char c : text) {
            // Only the middle one of the three records carries a character, so words must still
            // match with key-down and key-up records between their letters.
            ZGUI::DEvent down;
            down.type = ZGUI::EVENT_KEY_DOWN;
            cheats->messageCallback(down);
            ZGUI::DEvent character;
            character.type = ZGUI::EVENT_CHARACTER;
            character.character = c;
            cheats->messageCallback(character);
            ZGUI::DEvent up;
            up.type = ZGUI::EVENT_KEY_UP;
            cheats->messageCallback(up);
        }
    }

    Cheats* cheats = nullptr;
    RecordingListener listener;
};

TEST_F(CheatsTest, WordsAreCaughtAmongOtherKeysAndNearMissesAreNot) {
    const std::string version = Cheats::getHiddenWord(Cheats::WORD_VERSION);
    // The cases below spell variants of this word by hand, so a changed word must stop the test
    // here.
    ASSERT_EQ(version, "glimbet");
    // In the last case 'X' lies inside '0'..'z', so it enters the buffer and splits the word,
    // unlike the space.
    struct Case {
        std::string typed;
        bool caught;
    } cases[] = {
        {version, true},
        {"xyz12" + version, true},
        {"glim bet", true},  // a space lies outside '0'..'z'
                             // and does not enter the buffer
        {"glim-b.et", true}, // neither do '-' and '.'
        {"glimbat", false},
        {"GLIMBET", false},
        {"glimbe", false},
        {"glimXbet", false},
    };
    for (const Case& c : cases) {
        // Without this, letters left over from a near miss such as "glimbe" would still be in the
        // buffer for the next case.
        fresh();
        type(c.typed);
        EXPECT_EQ(listener.words.size(), c.caught ? 1u : 0u) << c.typed;
        if (c.caught && !listener.words.empty()) {
            EXPECT_EQ(listener.words[0], Cheats::WORD_VERSION);
            EXPECT_EQ(cheats->getTypedBuffer(), std::string(Cheats::kBufferLength, ' ')) << c.typed;
        }
    }
}

TEST_F(CheatsTest, EveryWordFitsTheBufferAndRunsOnce) {
    for (int word = 0; word < Cheats::WORD_COUNT; ++word) {
        const std::string text = Cheats::getHiddenWord(word);
        ASSERT_FALSE(text.empty());
        ASSERT_LE(int(text.size()), Cheats::kBufferLength);
        // The words are typed back to back into one buffer, so the end of one word and the start
        // of the next must not form a further hit.
        type(text);
    }
    std::vector<int> expected;
    for (int word = 0; word < Cheats::WORD_COUNT; ++word) {
        expected.push_back(word);
    }
    EXPECT_EQ(listener.words, expected);
    EXPECT_TRUE(cheats->getAllLevels());
    EXPECT_TRUE(cheats->getCheats());
    EXPECT_TRUE(Cheats::getHiddenWord(Cheats::WORD_COUNT).empty());
}

TEST_F(CheatsTest, AHitBlanksTheBufferSoItsTailStartsNoSecondHit) {
    // "snorpa" then "snorpa" minus its first letter: the tail alone never completes a word.
    type("snorpa");
    type("norpa");
    EXPECT_EQ(listener.words.size(), 1u);
    // Nine other characters between two halves push the first half out.
    type("glim");
    // Zeros lie inside '0'..'z' and so take up buffer places, which ignored characters would not.
    type("000000000");
    type("bet");
    // Still the single hit from "snorpa", as the listener is not cleared in between.
    EXPECT_EQ(listener.words.size(), 1u);
}

TEST_F(CheatsTest, AllLevelsAndAllCheatsAreSetOnlyByTheirWords) {
    type(Cheats::getHiddenWord(Cheats::WORD_BIG_GOO));
    EXPECT_FALSE(cheats->getAllLevels());
    EXPECT_FALSE(cheats->getCheats());
    type(Cheats::getHiddenWord(Cheats::WORD_ALL_LEVELS));
    EXPECT_TRUE(cheats->getAllLevels());
    EXPECT_FALSE(cheats->getCheats());
}

TEST_F(CheatsTest, ARemovedListenerHearsNothing) {
    cheats->removeHiddenWordListener(&listener);
    type(Cheats::getHiddenWord(Cheats::WORD_MEDALS));
    EXPECT_TRUE(listener.words.empty());
}

TEST_F(CheatsTest, OnlyTheFourEasierSwitchesStopALevelCounting) {
    struct Case {
        const char* name;
        void (*set)(Cheats&, bool);
        bool counts;
    } cases[] = {
        {"super fast", [](Cheats& c, bool on) { c.setSuperFast(on); }, false},
        {"through walls", [](Cheats& c, bool on) { c.setGoThroughWalls(on); }, false},
        {"invincible", [](Cheats& c, bool on) { c.setInvinsible(on); }, false},
        {"gravity well", [](Cheats& c, bool on) { c.setGravityWell(on); }, false},
        {"wide eyes", [](Cheats& c, bool on) { c.setWideEyes(on); }, true},
        {"small eyes", [](Cheats& c, bool on) { c.setSmallEyes(on); }, true},
        {"big eyes", [](Cheats& c, bool on) { c.setBigEyes(on); }, true},
        {"cyclops", [](Cheats& c, bool on) { c.setCyclops(on); }, true},
        {"personify", [](Cheats& c, bool on) { c.setPersonify(on); }, true},
        {"felinify", [](Cheats& c, bool on) { c.setFelinify(on); }, true},
        {"rainbow", [](Cheats& c, bool on) { c.setRainbowColor(on); }, true},
    };
    for (const Case& c : cases) {
        // Checked before each case to show that the previous switch was really undone, so each
        // switch is judged alone.
        EXPECT_TRUE(cheats->allowLevelToCount());
        c.set(*cheats, true);
        EXPECT_EQ(cheats->allowLevelToCount(), c.counts) << c.name;
        c.set(*cheats, false);
    }
}

} // namespace
