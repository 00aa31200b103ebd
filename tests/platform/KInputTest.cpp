/*
 * Feeds key, mouse and wheel events to KInput and reads the state back through its query methods.
 * Keys go through two maps, from engine code to K code and back, and K_KEY_NONE or engine code 0
 * stands for no match. KInput keeps its state in static members, so the fixture resets it around
 * each test.
 */
#include "KInput.h"
#include "KeyCode.h"

#include <gtest/gtest.h>

namespace {

int engineCode(eng::KeyCode key) {
    return static_cast<int>(key);
}

class KInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The state outlives a test, so held keys, the touchscreen switch and the wheel value are
        // each put back to a known start.
        KInput::initialize(nullptr);
        KInput::simulateTouchscreen(false);
        KInput::setMouseWheelValue(0);
    }
    void TearDown() override { KInput::initialize(nullptr); }

    static int countPressed() {
        int n = 0;
        // Starts below zero so that codes outside the table are queried as well and must read as
        // not pressed.
        for (int k = -5; k <= 105; ++k) {
            n += KInput::isPressed(k) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(KInputTest, EngineKeysMapToKCodesByName) {
    struct Case {
        long engine;
        int kCode;
    };
    // The K codes run in sequence within a group: F1 is 10 and F12 is 21, A is 25 and R is 25 + 17
    // = 42. Digits arrive in the second row, 61 to 70.
    const Case cases[] = {
        {engineCode(eng::KeyCode::Left), K_KEY_LEFT},
        {engineCode(eng::KeyCode::Right), K_KEY_RIGHT},
        {engineCode(eng::KeyCode::LeftShift), K_KEY_SHIFT},
        {engineCode(eng::KeyCode::RightShift), K_KEY_RSHIFT},
        {engineCode(eng::KeyCode::LeftCtrl), K_KEY_CTRL},
        {engineCode(eng::KeyCode::F1), 10},
        {engineCode(eng::KeyCode::F2), 11},
        {engineCode(eng::KeyCode::F12), 21},
        {engineCode(eng::KeyCode::Back), 24},
        {engineCode(eng::KeyCode::A), 25},
        {engineCode(eng::KeyCode::R), 42},
        {engineCode(eng::KeyCode::Z), 50},
        {engineCode(eng::KeyCode::Digit0), 61},
        {engineCode(eng::KeyCode::Digit5), 66},
        {engineCode(eng::KeyCode::Digit9), 70},
        {engineCode(eng::KeyCode::Period), 74},
        {engineCode(eng::KeyCode::Grave), 88},
        {engineCode(eng::KeyCode::Insert), 96},
        // Keys no K code names, and codes outside the engine's range.
        {engineCode(eng::KeyCode::None), K_KEY_NONE},
        {engineCode(eng::KeyCode::Comma), K_KEY_NONE},
        {engineCode(eng::KeyCode::PageUp), K_KEY_NONE},
        {255, K_KEY_NONE},
        {-1, K_KEY_NONE},
        {256, K_KEY_NONE},
        {300, K_KEY_NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KInput::getKKey(c.engine), c.kCode) << "engine code " << c.engine;
    }
}

TEST_F(KInputTest, MapsAgreeInBothDirections) {
    // Every K code with an engine key reads back as itself, except the first
    // digit row, whose keys the second row took over.
    for (int k = 0; k < K_KEY_NONE; ++k) {
        const int engine = KInput::getEngineKey(k);
        // Engine code 0 means that the K code has no key, so there is nothing to map back.
        if (engine == 0) {
            continue;
        }
        // Both digit rows point to the same engine keys, but an engine key can give back one K
        // code. 56 leads to Digit5, and Digit5 leads to 66.
        const int expected = (k >= K_KEY_0 && k <= K_KEY_9) ? k + 10 : k;
        EXPECT_EQ(KInput::getKKey(engine), expected) << "K code " << k;
    }
    EXPECT_EQ(KInput::getEngineKey(56), engineCode(eng::KeyCode::Digit5));
    EXPECT_EQ(KInput::getEngineKey(66), engineCode(eng::KeyCode::Digit5));
    EXPECT_EQ(KInput::getEngineKey(76), 0);
    EXPECT_EQ(KInput::getEngineKey(K_KEY_NONE), 0);
    EXPECT_EQ(KInput::getEngineKey(-1), 0);
}

TEST_F(KInputTest, DigitKeyHeldShowsInSecondRowOnly) {
    const long five = engineCode(eng::KeyCode::Digit5);
    KInput::messageKeyPressed(five);
    EXPECT_TRUE(KInput::isPressed(66));
    EXPECT_FALSE(KInput::isPressed(56));
    // The count shows that one physical key sets exactly one K code, not merely that 56 is clear.
    EXPECT_EQ(countPressed(), 1);
    KInput::messageKeyReleased(five);
    EXPECT_EQ(countPressed(), 0);
}

TEST_F(KInputTest, UnmappedKeysNeverShowAsPressed) {
    // Several engine keys share K_KEY_NONE. If a press were recorded under that code, it would
    // show as held, and codes such as -1 or 300 must not reach the table either.
    for (long engine :
         {long(engineCode(eng::KeyCode::Comma)), long(engineCode(eng::KeyCode::CapsLock)), -1L, 300L}) {
        KInput::messageKeyPressed(engine);
    }
    EXPECT_EQ(countPressed(), 0);
    EXPECT_FALSE(KInput::isPressed(K_KEY_NONE));
}

TEST_F(KInputTest, InitializeClearsHeldKeys) {
    // No release is sent for this key, so it is initialize alone that clears it.
    KInput::messageKeyPressed(engineCode(eng::KeyCode::Up));
    EXPECT_TRUE(KInput::isPressed(K_KEY_UP));
    KInput::initialize(nullptr);
    EXPECT_FALSE(KInput::isPressed(K_KEY_UP));
}

TEST_F(KInputTest, CharactersOfKeys) {
    struct Case {
        long kCode;
        bool shift;
        char character;
        bool exists;
    };
    // Both digit rows give the same characters, with shift following the US layout: 56 and 66 both
    // become '%'. Code 22 gives character 8, the backspace, with or without shift. Codes without a
    // character return '?' and report that none exists.
    const Case cases[] = {
        {25, false, 'a', true},  {25, true, 'A', true},  {27, true, 'C', true},    {50, false, 'z', true},
        {4, false, ' ', true},   {4, true, ' ', true},   {22, false, 8, true},     {22, true, 8, true},
        {51, false, '0', true},  {51, true, ')', true},  {56, true, '%', true},    {66, false, '5', true},
        {66, true, '%', true},   {70, true, '(', true},  {62, true, '!', true},    {84, false, ',', true},
        {84, true, '<', true},   {86, false, '.', true}, {86, true, '>', true},    {0, false, '?', false},
        {74, false, '?', false}, {24, true, '?', false}, {100, false, '?', false}, {-1, true, '?', false},
    };
    for (const Case& c : cases) {
        // Starts with the opposite of the expected answer, so the check passes only if the call
        // writes the flag in both outcomes.
        bool exists = !c.exists;
        EXPECT_EQ(KInput::getCharacterFromKKey(c.kCode, c.shift, exists), c.character)
            << "K code " << c.kCode << " shift " << c.shift;
        EXPECT_EQ(exists, c.exists) << "K code " << c.kCode;
    }
}

TEST_F(KInputTest, PointerFollowsMoveDownAndUp) {
    KInput::onMouseDown(10, 20);
    EXPECT_TRUE(KInput::getLeftButtonState());
    // A move changes the position and leaves the button held. The release brings its own position,
    // which replaces the last one from the move.
    KInput::onMouseMove(30, 40);
    EXPECT_EQ(KInput::getMouseX(), 30);
    EXPECT_EQ(KInput::getMouseY(), 40);
    EXPECT_TRUE(KInput::getLeftButtonState());
    KInput::onMouseUp(50, 60);
    EXPECT_EQ(KInput::getMouseX(), 50);
    EXPECT_EQ(KInput::getMouseY(), 60);
    EXPECT_FALSE(KInput::getLeftButtonState());
}

TEST_F(KInputTest, WheelValueIsReadOnce) {
    KInput::setMouseWheelValue(3);
    EXPECT_EQ(KInput::getWheelValue(), 3);
    // Reading resets the value, so a second reader before the next wheel event gets 0.
    EXPECT_EQ(KInput::getWheelValue(), 0);
}

TEST_F(KInputTest, SimulatedTouchscreenHidesWheelWithoutConsumingIt) {
    KInput::setMouseWheelValue(3);
    KInput::simulateTouchscreen(true);
    // This read must not reset the stored 3, unlike an ordinary read, or the last check would see
    // 0.
    EXPECT_EQ(KInput::getWheelValue(), 0);
    KInput::simulateTouchscreen(false);
    EXPECT_EQ(KInput::getWheelValue(), 3);
}

TEST_F(KInputTest, MouseScalingReportsChanges) {
    // Sets the baseline and ignores the result, because the scaling left by earlier code is not
    // known here. From then on, a change in any one of the three values returns true and repeating
    // the same values returns false.
    KInput::setMouseScaling(0, 0, 1.0f);
    EXPECT_FALSE(KInput::setMouseScaling(0, 0, 1.0f));
    EXPECT_TRUE(KInput::setMouseScaling(0, 0, 2.0f));
    EXPECT_TRUE(KInput::setMouseScaling(5, 0, 2.0f));
    EXPECT_TRUE(KInput::setMouseScaling(5, 7, 2.0f));
    EXPECT_FALSE(KInput::setMouseScaling(5, 7, 2.0f));
}

} // namespace
