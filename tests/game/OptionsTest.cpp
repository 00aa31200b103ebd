/*
 * Checks the game options: the defaults of a first start, what the saved XML holds, how its values
 * are read back, and what the setters and the defaults action change. A test makes a GameFolders
 * with a screen size and tablet flag, may leave an options.xml there, and then calls
 * Options::instance(), which reads the file and writes it again with the start counted. Screen and
 * file must therefore be in place before that call. The loops over cases also rely on each new
 * GameFolders meaning a new Options instance.
 */
#include "Options.h"
#include "GameFolders.h"
#include "Manager.h"
#include "TestPaths.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The aspects are 1920/1080 = 1.778 for the phone and 1920/1200 = 1.6 for the tablet, which lead
// to the logical widths 1138 and 1228 expected below.
constexpr int kPhoneW = 1080, kPhoneH = 1920;
constexpr int kTabletW = 1200, kTabletH = 1920;

std::string optionsPath(const goo_test::GameFolders& folders) {
    // The name is appended directly, so preferences() has to end in a slash.
    return folders.preferences() + "options.xml";
}

// The saved file's attribute of one child element ("" for the root's own).
std::string savedAttribute(const goo_test::GameFolders& folders, const std::string& element,
                           const std::string& attribute) {
    // Parsed afresh on each call, so the result is what is on disk now and not what the Options
    // object holds in memory.
    ZGUI::XmlDocument document;
    document.loadFile(optionsPath(folders));
    ZGUI::XmlElement node = document.getRoot();
    if (!element.empty()) {
        node = node.iterateChildren(element);
    }
    std::string text;
    node.queryStringAttribute(attribute, text);
    return text;
}

// Options made after a file of the given text was left by an earlier start.
Options* startWithFile(const goo_test::GameFolders& folders, const std::string& text) {
    // The file has to be written first: its values are taken when the instance is made, and a
    // later change of the file would go unseen.
    goo_test::writeFile(optionsPath(folders), text);
    return Options::instance();
}

TEST(OptionsTest, FirstStartWritesTheDeviceDefaults) {
    struct Case {
        const char* device;
        int w, h;
        bool tablet;
        int width, height, method;
        const char* methodName;
        double tilt, tiltSens, joystick;
    } cases[] = {
        {"phone", kPhoneW, kPhoneH, false, 1138, 640, Options::kJoystick, "joystick", 35, 0.271, 0.34},
        {"tablet", kTabletW, kTabletH, true, 1228, 768, Options::kTouch, "touch", 30, 0.2, 0.375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        goo_test::GameFolders folders(c.w, c.h, c.tablet);
        // With a file left over, the start would not be the first one: the run number would not be
        // 1 and saved values could hide the defaults.
        ASSERT_FALSE(std::filesystem::exists(optionsPath(folders)));
        Options* options = Options::instance();
        EXPECT_EQ(options->getRunNumber(), 1);
        EXPECT_EQ(options->getWidth(), c.width);
        EXPECT_EQ(options->getHeight(), c.height);
        EXPECT_EQ(options->getControlMethod(), c.method);
        EXPECT_DOUBLE_EQ(options->getTiltCalibrationAngle(), c.tilt);
        EXPECT_DOUBLE_EQ(options->getTiltSensitivity(), c.tiltSens);
        EXPECT_DOUBLE_EQ(options->getJoystickSize(), c.joystick);
        EXPECT_DOUBLE_EQ(options->getMusicVolume(), 1.0);
        EXPECT_EQ(options->getUseDepth(), 16);
        EXPECT_TRUE(options->getUsingNewGraphics());

        // From here on the file is checked, not the object. The test never calls writeXML(), so
        // making the instance must have saved it. Flags are stored as true or false and fractions
        // with six decimals, so 0.5 reads 0.500000.
        EXPECT_EQ(savedAttribute(folders, "", "usingnewgraphics"), "true");
        EXPECT_EQ(savedAttribute(folders, "display", "numruns"), "1");
        EXPECT_EQ(savedAttribute(folders, "display", "width"), std::to_string(c.width));
        EXPECT_EQ(savedAttribute(folders, "display", "windowed"), "false");
        EXPECT_EQ(savedAttribute(folders, "control", "sensitivity"), "0.500000");
        EXPECT_EQ(savedAttribute(folders, "controlmethod", "type"), c.methodName);
        // No default method has been chosen yet, which is saved as "none" and not as the device's
        // own method.
        EXPECT_EQ(savedAttribute(folders, "defaultcontrolmethod", "type"), "none");
    }
}

TEST(OptionsTest, SavedFileChildrenComeInTheirOrder) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    Options::instance();
    ZGUI::XmlDocument document;
    document.loadFile(optionsPath(folders));
    ZGUI::XmlElement root = document.getRoot();
    EXPECT_EQ(root.getName(), "options");
    std::string order;
    // Each call of iterateChildren() on the same root moves on to the next child, and an invalid
    // element marks the end. The root must stay the same object through the loop, since it keeps
    // the position.
    for (ZGUI::XmlElement child = root.iterateChildren(); child.isValid(); child = root.iterateChildren()) {
        order += child.getName() + " ";
    }
    EXPECT_EQ(order, "display control sound controlmethod defaultcontrolmethod tilt controljoystick ");
}

TEST(OptionsTest, EveryStartIsCountedAndWritten) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    // The four earlier starts plus this one make 5, and the new count is on disk as soon as the
    // instance exists.
    Options* options = startWithFile(folders, R"(<options><display numruns="4"/></options>)");
    EXPECT_EQ(options->getRunNumber(), 5);
    EXPECT_EQ(savedAttribute(folders, "display", "numruns"), "5");
}

TEST(OptionsTest, EverySavedValueComesBackOnTheNextStart) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    // The default method and the tilt sensitivity come from the file and are not touched by a
    // setter below, so they show that values merely read are written out again. The file has no
    // numruns, so this start is number 1 and the next one number 2.
    Options* options = startWithFile(
        folders, R"(<options><defaultcontrolmethod type="slide"/><tilt sens="0.5"/></options>)");
    options->setDepth(24);
    options->setWindowed(true);
    options->setGb2StartUpNagScreenShown();
    options->setGb2EndNagScreenShown();
    options->setSlurpaStartUpNagScreenShown();
    options->addNumThreeFingerTapPauses();
    // The fractions set here, such as 0.625 and 0.125, are exact in binary and fit into six
    // decimals, so they can be compared without a tolerance after the trip through text.
    options->setMouseSensitivity(0.75);
    options->setJoystickOn(true);
    options->setMusicVolume(0.25);
    options->setSoundEffectVolume(0.125);
    options->setControlMethod(Options::kTrackpad);
    options->setTiltCalibrationAngle(20);
    options->setJoystickSize(0.625);
    options->setJoystickFloating(true);
    options->setUsingNewGraphics(false);
    options->writeXML();
    // Without this, the next instance() would return the same object and the test would compare
    // memory with itself.
    Options::deleteInstance();

    options = Options::instance();
    EXPECT_EQ(options->getRunNumber(), 2);
    EXPECT_EQ(options->getDepth(), 24);
    EXPECT_TRUE(options->getWindowed());
    EXPECT_TRUE(options->gb2StartUpNagScreenShown());
    EXPECT_TRUE(options->gb2EndNagScreenShown());
    EXPECT_TRUE(options->slurpaStartUpNagScreenShown());
    EXPECT_EQ(options->getNumThreeFingerTapPauses(), 1);
    EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 0.75);
    EXPECT_TRUE(options->isJoystickOn());
    EXPECT_DOUBLE_EQ(options->getMusicVolume(), 0.25);
    EXPECT_DOUBLE_EQ(options->getSoundEffectVolume(), 0.125);
    EXPECT_EQ(options->getControlMethod(), Options::kTrackpad);
    EXPECT_EQ(options->getDefaultControlMethod(), Options::kSlide);
    EXPECT_DOUBLE_EQ(options->getTiltCalibrationAngle(), 20);
    EXPECT_DOUBLE_EQ(options->getTiltSensitivity(), 0.5);
    EXPECT_DOUBLE_EQ(options->getJoystickSize(), 0.625);
    EXPECT_TRUE(options->getJoystickFloating());
    EXPECT_FALSE(options->getUsingNewGraphics());
}

TEST(OptionsTest, ReadValuesReplaceDefaultsAndBadTextsKeepThem) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    // The root's name does not matter, and neither does the order of the children, which differs
    // here from the order in which they are saved.
    Options* options = startWithFile(folders, R"(<anyname usingnewgraphics="false">
        <display width="5" height="6" windowed="true" depth="32" gb2endnagscreen="yes" numthreefing="3"/>
        <sound musicvolume="0.25" effectvolume="abc"/>
        <tilt calangle="12.5" sens="7"/>
        <controljoystick floating="true" joysticksize="nan"/>
        <control sensitivity="inf"/>
    </anyname>)");
    EXPECT_EQ(options->getWidth(), 1138) << "the size is never read";
    EXPECT_EQ(options->getHeight(), 640);
    EXPECT_TRUE(options->getWindowed());
    // Depth 32 is kept as read, yet the depth to use is reported as -1; on a first start that
    // value is 16.
    EXPECT_EQ(options->getUseDepth(), -1);
    EXPECT_EQ(options->getDepth(), 32);
    EXPECT_FALSE(options->gb2EndNagScreenShown()) << "only exactly \"true\" sets a flag";
    EXPECT_EQ(options->getNumThreeFingerTapPauses(), 3);
    EXPECT_DOUBLE_EQ(options->getMusicVolume(), 0.25);
    // "abc" is no number, so the default 1.0 stays, while musicvolume from the same element is
    // taken: a bad text costs only its own attribute.
    EXPECT_DOUBLE_EQ(options->getSoundEffectVolume(), 1.0);
    EXPECT_DOUBLE_EQ(options->getTiltCalibrationAngle(), 12.5);
    EXPECT_DOUBLE_EQ(options->getTiltSensitivity(), 7.0) << "values are not range-checked on reading";
    EXPECT_DOUBLE_EQ(options->getJoystickSize(), 0.34) << "a number that is not finite is a bad text";
    EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 0.5);
    EXPECT_TRUE(options->getJoystickFloating());
    EXPECT_DOUBLE_EQ(options->getJoystickSize(), 0.34) << "a number that is not finite is a bad text";
    EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 0.5);
    EXPECT_FALSE(options->getUsingNewGraphics());
    EXPECT_EQ(options->getControlMethod(), Options::kJoystick) << "no controlmethod element";
}

TEST(OptionsTest, ControlMethodElementsAlwaysSetTheirMethod) {
    // An element whose type is missing or unknown selects the accelerometer, not the phone's
    // default. "Touch" fails on its capital and "touch " on the trailing blank, so names must
    // match exactly. In the last row there is no controlmethod element at all, and the joystick
    // default stays.
    struct Case {
        const char* element;
        int method;
    } cases[] = {
        {R"(<controlmethod type="trackpad"/>)", Options::kTrackpad},
        {R"(<controlmethod/>)", Options::kAccelerometer},
        {R"(<controlmethod type="Touch"/>)", Options::kAccelerometer},
        {R"(<controlmethod type="touch "/>)", Options::kAccelerometer},
        {R"(<other type="touch"/>)", Options::kJoystick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        goo_test::GameFolders folders(kPhoneW, kPhoneH);
        Options* options = startWithFile(folders, std::string("<options>") + c.element + "</options>");
        EXPECT_EQ(options->getControlMethod(), c.method);
        EXPECT_EQ(options->getEffectiveControlMethod(), c.method);
    }
}

TEST(OptionsTest, ControlMethodNamesGoBothWays) {
    // Runs over each number from 0 to kNone. If two methods shared a name, or one had none of its
    // own, the way back would give a different number.
    for (int method = 0; method <= Options::kNone; ++method) {
        EXPECT_EQ(Options::controlMethodStringToInt(Options::controlMethodIntToString(method)), method);
    }
    EXPECT_EQ(Options::controlMethodIntToString(Options::kPhysicalJoystick), "physicaljoystick");
    // Numbers outside the range get the accelerometer's name instead of an empty text.
    EXPECT_EQ(Options::controlMethodIntToString(-1), "accelerometer");
    EXPECT_EQ(Options::controlMethodIntToString(8), "accelerometer");
    EXPECT_EQ(Options::controlMethodStringToInt(""), 0);
}

TEST(OptionsTest, LogicalWidthFollowsTheScreenShape) {
    // The longer side divided by the shorter one, times the logical height, gives the width; the
    // height is 768 on a tablet and 640 on a phone. For the 800x600 phone that is 1.333 x 640 =
    // 853.3, made even as 854 and then raised to 960.
    struct Case {
        int w, h;
        bool tablet;
        int width;
    } cases[] = {
        {1200, 1920, true, 1228},  // 1.6 x 768 = 1228.8
        {1920, 1200, true, 1228},  // either orientation
        {768, 1024, true, 1024},   // 1.333 x 768 = 1024
        {1080, 1920, false, 1138}, // 1137.8, made even
        {800, 600, false, 960},    // 854 is narrower than a phone's least
        {0, 1920, false, 960},     // no width: no aspect to follow, and no division by it
        {0, 0, true, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        goo_test::GameFolders folders(c.w, c.h, c.tablet);
        EXPECT_EQ(Options::instance()->getWidth(), c.width);
        // The height depends on the device class alone, even for a screen of size zero.
        EXPECT_EQ(Options::instance()->getHeight(), c.tablet ? 768 : 640);
    }
}

TEST(OptionsTest, OnlyTheTiltAndJoystickSettersClamp) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    Options* options = Options::instance();
    // These setters limit to the range 0 to 1, so 1.7 becomes 1.0 and -0.5 becomes 0.0.
    options->setTiltSensitivity(1.7);
    EXPECT_DOUBLE_EQ(options->getTiltSensitivity(), 1.0);
    options->setTiltSensitivity(-0.5);
    EXPECT_DOUBLE_EQ(options->getTiltSensitivity(), 0.0);
    options->setJoystickSize(1.7);
    EXPECT_DOUBLE_EQ(options->getJoystickSize(), 1.0);
    // From here on the values are stored as given, so a volume of 1.7 or -1 comes back unchanged
    // and any limit is up to the caller.
    options->setMusicVolume(1.7);
    EXPECT_DOUBLE_EQ(options->getMusicVolume(), 1.7);
    options->setSoundEffectVolume(-1);
    EXPECT_DOUBLE_EQ(options->getSoundEffectVolume(), -1);
    options->setMouseSensitivity(3);
    EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 3);
    options->setTiltCalibrationAngle(400);
    EXPECT_DOUBLE_EQ(options->getTiltCalibrationAngle(), 400);
}

TEST(OptionsTest, DefaultsActionResetsOnlyTheSteering) {
    goo_test::GameFolders folders(kTabletW, kTabletH, true);
    // Each steering value differs from the tablet default, so a reset that skips one would be
    // noticed. The music volume of 0 is the counterpart that has to survive.
    Options* options = startWithFile(folders, R"(<options>
        <control joystickon="true"/><sound musicvolume="0"/><controlmethod type="accelerometer"/>
        <tilt calangle="10" sens="0.9"/><controljoystick floating="true" joysticksize="0.8"/>
    </options>)");
    options->setDefaultOptions();
    EXPECT_FALSE(options->isJoystickOn());
    EXPECT_FALSE(options->getJoystickFloating());
    // The file names no default method, so the device's own one, touch on a tablet, is used.
    EXPECT_EQ(options->getControlMethod(), Options::kTouch);
    EXPECT_DOUBLE_EQ(options->getTiltCalibrationAngle(), 30);
    EXPECT_DOUBLE_EQ(options->getTiltSensitivity(), 0.2);
    EXPECT_DOUBLE_EQ(options->getJoystickSize(), 0.375);
    EXPECT_DOUBLE_EQ(options->getMusicVolume(), 0.0);
}

TEST(OptionsTest, DefaultsActionTakesAChosenDefaultMethod) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    Options* options =
        startWithFile(folders, R"(<options><defaultcontrolmethod type="trackpad"/></options>)");
    // A chosen default method has no effect on loading: with no controlmethod element the phone
    // still starts with the joystick. Only the defaults action below switches to it.
    EXPECT_EQ(options->getControlMethod(), Options::kJoystick);
    options->setDefaultOptions();
    EXPECT_EQ(options->getControlMethod(), Options::kTrackpad);
}

TEST(OptionsTest, ThreeFingerTapPausesOnlyUnderTouchAndTrackpad) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    Options* options = Options::instance();
    // Covers kNone as well, so a method added below it must also answer false unless this
    // condition is extended.
    for (int method = 0; method <= Options::kNone; ++method) {
        options->setControlMethod(method);
        EXPECT_EQ(options->isThreeFingerTapPauseOnlyMode(),
                  method == Options::kTouch || method == Options::kTrackpad)
            << method;
    }
}

TEST(OptionsTest, CountsStopAtTheLargestInteger) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    Options* options = startWithFile(
        folders, R"(<options><display numruns="2147483647" numthreefing="2147483647"/></options>)");
    // The file already holds the largest int, so counting this start must leave it there; adding 1
    // would overflow, which is undefined for signed numbers.
    EXPECT_EQ(options->getRunNumber(), 2147483647);
    options->addNumThreeFingerTapPauses();
    EXPECT_EQ(options->getNumThreeFingerTapPauses(), 2147483647);
}

TEST(OptionsTest, BrokenFileIsKeptAsideAndDefaultsUsed) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    // The text breaks off inside the tilt tag, after a complete run count and volume. Neither may
    // be used: the run number is 1 and not 10, the volume 1.0 and not 0.1.
    const std::string broken = R"(<options><display numruns="9"/><sound musicvolume="0.1"/><tilt calan)";
    Options* options = startWithFile(folders, broken);
    EXPECT_EQ(options->getRunNumber(), 1);
    EXPECT_DOUBLE_EQ(options->getMusicVolume(), 1.0);
    EXPECT_EQ(goo_test::readFile(optionsPath(folders) + ".bad"), broken);
    // The broken text went to the .bad file, and options.xml itself now holds a fresh, readable
    // set of defaults.
    EXPECT_EQ(savedAttribute(folders, "display", "numruns"), "1");
}

// Files as other tools leave them: one with a document type is read; one the parser takes no
// element from falls back to the defaults and is kept aside before the defaults are written.
TEST(OptionsTest, FilesOfOtherToolsAreReadOrKeptAside) {
    const struct {
        const char* fixture;
        int runs;
        double music;
        bool keptAside;
    } cases[] = {{"options_doctype.xml", 8, 0.25, false}, {"options_no_element.xml", 1, 1.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        goo_test::GameFolders folders(kPhoneW, kPhoneH);
        const std::string file = goo_test::readFile(goo_test::testDataDir() + "/fixtures/xml/" + c.fixture);
        // An empty text here would mean the fixture was not found, and the case would test an
        // empty file instead.
        ASSERT_FALSE(file.empty());
        Options* options = startWithFile(folders, file);
        EXPECT_EQ(options->getRunNumber(), c.runs);
        EXPECT_DOUBLE_EQ(options->getMusicVolume(), c.music);
        // Where no copy was kept aside, reading it gives an empty text, so one comparison covers
        // both outcomes.
        EXPECT_EQ(goo_test::readFile(optionsPath(folders) + ".bad"), c.keptAside ? file : "");
    }
}

TEST(OptionsTest, TitleScreenSizeByDevice) {
    goo_test::GameFolders folders(kPhoneW, kPhoneH);
    EXPECT_EQ(Options::getTitleScreenHeight(), 640);
    // The static flags are looked at on each call, so changing one in mid-test changes the answer
    // at once, without a new Options object: 1136, then 960, then 1024.
    ZGUI::Manager::isIPodIPhone40orAbove = true;
    EXPECT_EQ(Options::getTitleScreenWidth(), 1136);
    ZGUI::Manager::isIPodIPhone40orAbove = false;
    EXPECT_EQ(Options::getTitleScreenWidth(), 960);
    ZGUI::Manager::isIPad = true;
    EXPECT_EQ(Options::getTitleScreenWidth(), 1024);
    EXPECT_EQ(Options::getTitleScreenHeight(), 768);
}

} // namespace
