// The options screen in a started game, on a phone and on a tablet.
#include "OptionsWindow.h"

#include "GameStart.h"
#include "GraphicButton.h"
#include "Input.h"
#include "MainMenu.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "Slider.h"
#include "TextBox.h"
#include "TextButton.h"
#include "ToggleButtonGroup.h"
#include "Transition.h"
#include "XmlDocument.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A double attribute of one element of the saved options file; -1 when missing.
double savedOption(const std::string& preferences, const char* element, const char* attribute) {
    // The file is read from disk again on each call, so the result shows what has been written and
    // not what the settings hold in memory. std::stod throws if the attribute holds text that does
    // not begin with a number, which ends the test as failed.
    ZGUI::XmlDocument document;
    document.loadFile(preferences + "options.xml");
    std::string value = "-1";
    document.getRoot().iterateChildren(element).queryStringAttribute(attribute, value);
    return std::stod(value);
}

class OptionsWindowTest : public ::testing::Test {
protected:
    // The defaults describe the phone. The window pointer is copied only after the game has
    // started and run two frames, so tests must call this before they use options.
    void start(int width = 1138, int height = 640, double ppi = 320) {
        game = std::make_unique<goo_test::GameStart>(width, height, ppi);
        game->start();
        game->frames(2);
        options = optionsWindow;
        ASSERT_NE(options, nullptr);
    }
    // Opened from the title screen as its Options button does.
    void openFromTitle() {
        // The origin is set before the window is shown because the back button later uses it to
        // choose where to go.
        options->setFromWindow(OptionsWindow::FROM_TITLE);
        options->setVisible(true);
        options->setAlwaysActive(true);
        game->frames(40);
    }

    // Held by pointer so that each test can choose the device size, or put a save file in place
    // before the game starts.
    std::unique_ptr<goo_test::GameStart> game;
    // Borrowed from the running game and null until a test has started one.
    OptionsWindow* options = nullptr;
};

// The tab order and the left edges are checked together, since the group's index is what ties a
// tab to its place.
TEST_F(OptionsWindowTest, APhoneHasFourTabsWithTiltFirst) {
    start();
    ZGUI::ToggleButtonGroup* tabs = options->getControlMethodGroup();
    ASSERT_EQ(tabs->getNumButtons(), 4);
    EXPECT_EQ(tabs->getButton(0), options->getTiltButton());
    // The tabs are not evenly spaced: the first three start 140 apart, while the fourth starts 220
    // after the third.
    const int lefts[] = {22, 162, 302, 522};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs->getButton(i)->getPixPosX(), lefts[i]) << i;
    }
}

// Without tilt the tap tab moves up to index 0 and takes the left edge of 22 that tilt has on the
// phone. The tilt button is then a null pointer, so code that uses it has to allow for that.
TEST_F(OptionsWindowTest, ATabletHasThreeTabsFromX22AndNoTilt) {
    start(1024, 768, 160);
    ZGUI::ToggleButtonGroup* tabs = options->getControlMethodGroup();
    ASSERT_EQ(tabs->getNumButtons(), 3);
    EXPECT_EQ(options->getTiltButton(), nullptr);
    EXPECT_EQ(tabs->getButton(0), options->getTapButton());
    EXPECT_EQ(tabs->getButton(0)->getPixPosX(), 22);
    // The missing tab selects nothing and leaves the tab chosen before.
    options->setSelectedControlMethod(2);
    // Code 0 is tilt, which has no tab here. The joystick, chosen with code 2 just before,
    // therefore has to stay selected.
    options->setSelectedControlMethod(0);
    EXPECT_EQ(tabs->getSelectedButton(), options->getJoystickButton());
}

// Covers the codes 0 to 7. Four of them have a tab; 3, 4, 5 and 7 have none, and for these the
// selected tab and the description stay as they were, while the tilt and joystick settings are
// hidden all the same.
TEST_F(OptionsWindowTest, EachControlMethodShowsItsTabDescriptionAndSettings) {
    start();
    struct Case {
        int code;
        ZGUI::TextButton* tab;
        const char* description; // nullptr: left as it was
        bool tilt, joystick;
    };
    // A null tab means that the joystick tab stays selected. For code 3, the row expects the
    // joystick tab and its old description, but neither the joystick size slider nor the fixed
    // button.
    const Case cases[] = {
        {1, options->getTapButton(), "Tap the screen and the goo will travel to that spot.", false, false},
        {0, options->getTiltButton(), "Tilt the device in the direction that you want the goo to travel.",
         true, false},
        {2, options->getJoystickButton(),
         "Use your thumb on the virtual joystick (similar to holding a game controller).", false, true},
        {6, options->getTrackpadButton(),
         "Slide your finger across the screen, as if using a trackpad. The goo will mimic your finger "
         "movement.",
         false, false},
        {3, nullptr, nullptr, false, false},
        {4, nullptr, nullptr, false, false},
        {5, nullptr, nullptr, false, false},
        {7, nullptr, nullptr, false, false},
    };
    for (const Case& c : cases) {
        // Each round begins from the joystick, so that a code which changes nothing can be told
        // from one that selects a tab, and no row depends on the row before it.
        options->setSelectedControlMethod(2);
        // A copy of the text is kept, because the next call may replace what the box holds.
        const std::string before = options->getDescriptionBox()->getText();
        options->setSelectedControlMethod(c.code);
        EXPECT_EQ(options->getControlMethodGroup()->getSelectedButton(),
                  c.tab ? c.tab : options->getJoystickButton())
            << c.code;
        EXPECT_EQ(options->getDescriptionBox()->getText(), c.description ? c.description : before) << c.code;
        EXPECT_EQ(options->getCalibrateButton()->isVisible(), c.tilt) << c.code;
        EXPECT_EQ(options->getSensitivitySlider()->isVisible(), c.tilt) << c.code;
        EXPECT_EQ(options->getJoystickSizeSlider()->isVisible(), c.joystick) << c.code;
        EXPECT_EQ(options->getFixedButton()->isVisible(), c.joystick) << c.code;
        EXPECT_FALSE(options->getJoystickHelpBox()->isVisible()) << c.code;
    }
}

// The groups are told of the release directly, without a pointer event. This checks the step from
// a chosen button to the stored option: trackpad gives 6, joystick gives 2, and the floating and
// fixed buttons set one flag to true and false.
TEST_F(OptionsWindowTest, PickingATabStoresItsCodeAndTheJoystickModeShowsItsCheckMark) {
    start();
    openFromTitle();
    ZGUI::ToggleButtonGroup* tabs = options->getControlMethodGroup();
    tabs->buttonReleased(options->getTrackpadButton());
    EXPECT_EQ(Options::instance()->getControlMethod(), 6);
    tabs->buttonReleased(options->getJoystickButton());
    EXPECT_EQ(Options::instance()->getControlMethod(), 2);
    options->getJoystickModeGroup()->buttonReleased(options->getFloatingButton());
    EXPECT_TRUE(Options::instance()->getJoystickFloating());
    options->getJoystickModeGroup()->buttonReleased(options->getFixedButton());
    EXPECT_FALSE(Options::instance()->getJoystickFloating());
    // The visibility is checked after a frame, so that the window's own update has had its chance
    // to change it.
    game->frames(1);
    EXPECT_TRUE(options->getFixedButton()->isVisible());
    EXPECT_FALSE(options->getJoystickHelpBox()->isVisible());
}

// The slider is reversed against the stored value: its left end, 0.0, stores a sensitivity of 1.0,
// and 0.25 stores 0.75. The joystick size is stored as the slider gives it.
TEST_F(OptionsWindowTest, TheSensitivitySliderRunsFromMostToLeastSensitive) {
    start();
    ZGUI::Slider* slider = options->getSensitivitySlider();
    for (double value : {1.0, 0.0, 0.25}) {
        slider->setSliderValue(value);
        // The window is notified by hand after each new value, as the listener of the slider, so
        // the check does not rest on setSliderValue doing so.
        options->sliderValueChanged(slider);
        EXPECT_DOUBLE_EQ(Options::instance()->getTiltSensitivity(), 1.0 - value) << value;
    }
    options->getJoystickSizeSlider()->setSliderValue(0.75);
    options->sliderValueChanged(options->getJoystickSizeSlider());
    EXPECT_DOUBLE_EQ(Options::instance()->getJoystickSize(), 0.75);
}

// Follows three copies of the sound settings: the toggles, the options in memory and the saved
// file. Music goes from toggle to memory within a frame, while effects wait for the back button,
// which also writes the file.
TEST_F(OptionsWindowTest, MusicIsHeardAtOnceEffectsAndTheFileOnlyAfterBack) {
    // The fixture's start() is not used here, because the save has to be in place before the game
    // starts and reads it.
    game = std::make_unique<goo_test::GameStart>(1138, 640, 320);
    // The volumes lie between 0 and 1 on purpose: a toggle can only give one end or the other, so
    // 0.7 turning into 1.0 shows that the toggle has taken over.
    game->writeSave("options.xml", "<options><control sensitivity=\"0.3\"/>"
                                   "<sound musicvolume=\"0.7\" effectvolume=\"0.8\"/></options>");
    game->start();
    options = optionsWindow;
    Options* settings = Options::instance();
    ASSERT_DOUBLE_EQ(settings->getMusicVolume(), 0.7);
    openFromTitle();
    EXPECT_TRUE(options->getMusicButton()->getSelected());
    EXPECT_TRUE(options->getEffectsButton()->getSelected());
    // The toggles' state decides the volume: exactly 1 once a frame has passed.
    EXPECT_DOUBLE_EQ(settings->getMusicVolume(), 1.0);

    options->getMusicButton()->setSelected(false);
    options->getEffectsButton()->setSelected(false);
    // One frame is enough to carry the music toggle into the options and the music system. The
    // effects toggle is off as well, yet its stored volume is still 0.8.
    game->frames(1);
    EXPECT_DOUBLE_EQ(settings->getMusicVolume(), 0.0);
    EXPECT_EQ(NewMusicSystem::instance()->getSDKSoundVolume(), 0);
    EXPECT_DOUBLE_EQ(settings->getSoundEffectVolume(), 0.8);
    // The file keeps what the start-up wrote.
    EXPECT_DOUBLE_EQ(savedOption(game->preferences(), "sound", "effectvolume"), 0.8);

    // Back takes over the effects toggle, so 0.8 becomes 0.0, and sets the mouse sensitivity to
    // 1.0 in place of the saved 0.3. The file is read right afterwards, with no frame between, so
    // it has to be written within this call.
    options->buttonReleased(options->getBackButton());
    EXPECT_DOUBLE_EQ(settings->getSoundEffectVolume(), 0.0);
    EXPECT_DOUBLE_EQ(settings->getMouseSensitivity(), 1.0);
    EXPECT_DOUBLE_EQ(savedOption(game->preferences(), "sound", "effectvolume"), 0.0);
    EXPECT_DOUBLE_EQ(savedOption(game->preferences(), "sound", "musicvolume"), 0.0);
    EXPECT_DOUBLE_EQ(savedOption(game->preferences(), "control", "sensitivity"), 1.0);
}

// Feeds in accelerometer readings and presses calibrate after each one. The angle depends on the x
// and z readings alone.
TEST_F(OptionsWindowTest, CalibrateTakesTheRestAngleFromTheAccelerometer) {
    start();
    struct Case {
        float a, c;
        double angle;
    };
    // The direction of (a, c) is atan2(-c, a) in degrees, less 90.
    const Case cases[] = {{0, -1, 0}, {1, 0, -90}, {0, 1, -180}, {-1, -1, 45}, {1, -1, -45}};
    for (const Case& c : cases) {
        ZGUI::Input::instance()->accelX = c.a;
        ZGUI::Input::instance()->accelY = 5; // not used
        ZGUI::Input::instance()->accelZ = c.c;
        // The readings must be set before the press, since the angle is taken at that moment. The
        // small tolerance allows for rounding in the change to degrees.
        options->buttonReleased(options->getCalibrateButton());
        EXPECT_NEAR(Options::instance()->getTiltCalibrationAngle(), c.angle, 1e-9) << c.a << ", " << c.c;
    }
}

// Takes both ways out of the options in one game. The title screen is faded in with a transition,
// whereas the pause screen only becomes active again, as it was never hidden.
TEST_F(OptionsWindowTest, BackLeadsToTheScreenItWasOpenedFrom) {
    start();
    // From the title screen: the title screen fades in over 0.5 s.
    openFromTitle();
    // Made inactive first, so that finding it active later shows the work of the back button.
    mainMenu->setAlwaysActive(false);
    options->buttonReleased(options->getBackButton());
    ASSERT_NE(mainMenu->getTransition(), nullptr);
    EXPECT_EQ(mainMenu->getTransition()->getType(), 9);
    EXPECT_DOUBLE_EQ(mainMenu->getTransition()->getTotalTime(), 0.5);
    EXPECT_TRUE(mainMenu->isAlwaysActive());
    // Sixty frames let the fades run out; only then is the options window hidden and its
    // background image gone.
    game->frames(60);
    EXPECT_FALSE(options->isVisible());
    EXPECT_EQ(options->getBackgroundImage(), nullptr);

    // From the pause screen, which stays beneath as it was and is active again.
    ZGUI::Window* paused = ZGUI::Manager::instance()->getChild("gamepaused");
    // Cleared again, so that the last check can show that the pause route leaves the title screen
    // inactive.
    mainMenu->setAlwaysActive(false);
    paused->setVisible(true);
    options->setFromWindow(OptionsWindow::FROM_PAUSE);
    options->setVisible(true);
    options->setAlwaysActive(true);
    game->frames(10);
    options->buttonReleased(options->getBackButton());
    // The pause screen is active straight after the release, before any further frame, while the
    // options window is still to fade away.
    EXPECT_TRUE(paused->isAlwaysActive());
    EXPECT_EQ(paused->getTransition(), nullptr);
    game->frames(40);
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(paused->isVisible());
    EXPECT_FALSE(mainMenu->isAlwaysActive());
}

} // namespace
