#pragma once

#include <string>

// The player's settings and the device-dependent layout size, kept in options.xml in the
// preferences folder. Made after the platform window (its defaults read the window's size);
// the first instance() reads the file, counts this start and writes the file back.
class Options {
public:
    // Control methods, by code.
    static constexpr int kAccelerometer = 0;
    static constexpr int kTouch = 1;
    static constexpr int kJoystick = 2;
    static constexpr int kPhysicalJoystick = 3;
    static constexpr int kThrust = 4;
    static constexpr int kSlide = 5;
    static constexpr int kTrackpad = 6;
    static constexpr int kNone = 7;

    static Options* instance();
    static void deleteInstance();

    // Loads options.xml; a missing file, or one that is not well-formed XML, leaves every value
    // as it was (a broken file is logged and kept as options.xml.bad at the next write).
    void readXML();
    // Saves options.xml safely; a failed write is logged and leaves the old file.
    void writeXML() const;
    // The full path of options.xml.
    std::string getFilePath() const;

    // Device class, from the window manager's flags.
    static bool isIPad();
    static bool isIPodIPhone40orAbove();
    static bool isIPodIPhone35();
    static bool isIPodIPhone() { return isIPodIPhone40orAbove() || isIPodIPhone35(); }
    // The title screen's design size: 1024 x 768 on a tablet, 1136 or 960 x 640 on a phone.
    static int getTitleScreenWidth();
    static int getTitleScreenHeight();

    // The logical screen size in pixels.
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    void setWidth(int width) { width_ = width; }
    void setHeight(int height) { height_ = height; }
    int getDepth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    // -1 when windowed, else the colour depth.
    int getUseDepth() const { return windowed_ ? -1 : depth_; }
    bool getWindowed() const { return windowed_; }
    void setWindowed(bool windowed) { windowed_ = windowed; }
    // The window's title: the string table's "windowtitle" text, empty until there is one.
    std::string getWindowTitle() const { return std::string(); }
    // True when width is 800..1280 and height 600..1024.
    static bool validDisplayResolution(int width, int height);
    // Sets 800 x 600 when windowed, or when the size is not a valid display resolution.
    static void ensureValidDisplaySettings(int& width, int& height, int depth, bool windowed);

    // Starts so far, this one included.
    int getRunNumber() const { return runCount_; }

    // Whether each promotion screen was shown; the setters only ever set the flag.
    bool gb2StartUpNagScreenShown() const { return gb2StartUpNagShown_; }
    void setGb2StartUpNagScreenShown() { gb2StartUpNagShown_ = true; }
    bool gb2EndNagScreenShown() const { return gb2EndNagShown_; }
    void setGb2EndNagScreenShown() { gb2EndNagShown_ = true; }
    bool slurpaStartUpNagScreenShown() const { return slurpaStartUpNagShown_; }
    void setSlurpaStartUpNagScreenShown() { slurpaStartUpNagShown_ = true; }

    // Pauses made by a three-finger tap.
    int getNumThreeFingerTapPauses() const { return threeFingerTapPauses_; }
    void addNumThreeFingerTapPauses();

    // The chosen control method (codes above).
    int getControlMethod() const { return controlMethod_; }
    void setControlMethod(int method) { controlMethod_ = method; }
    int getDefaultControlMethod() const { return defaultControlMethod_; }
    // The method that steers: the chosen one (no game controller takes the steering over here;
    // a controller stands in for the tilt sensor instead).
    int getEffectiveControlMethod() const { return controlMethod_; }
    // True when a three-finger tap is the only way to pause: touch and trackpad control.
    bool isThreeFingerTapPauseOnlyMode() const;
    // The name of a code; "accelerometer" for any code outside 0..7.
    static std::string controlMethodIntToString(int method);
    // The code of an exact (case-sensitive) name; 0 for any other text.
    static int controlMethodStringToInt(const std::string& name);
    bool isJoystickOn() const { return joystickOn_; }
    void setJoystickOn(bool on) { joystickOn_ = on; }

    // Plain values, stored as given.
    double getMouseSensitivity() const { return mouseSensitivity_; }
    void setMouseSensitivity(double value) { mouseSensitivity_ = value; }
    double getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(double value) { musicVolume_ = value; }
    double getSoundEffectVolume() const { return soundEffectVolume_; }
    void setSoundEffectVolume(double value) { soundEffectVolume_ = value; }
    double getTiltCalibrationAngle() const { return tiltCalibrationAngle_; }
    void setTiltCalibrationAngle(double degrees) { tiltCalibrationAngle_ = degrees; }
    // Values kept within 0..1.
    double getTiltSensitivity() const { return tiltSensitivity_; }
    void setTiltSensitivity(double value);
    double getJoystickSize() const { return joystickSize_; }
    void setJoystickSize(double value);
    bool getJoystickFloating() const { return joystickFloating_; }
    void setJoystickFloating(bool floating) { joystickFloating_ = floating; }

    // The art set in use: true for the new one. A change switches every loaded image map over.
    bool getUsingNewGraphics() const { return usingNewGraphics_; }
    void setUsingNewGraphics(bool useNew);
    // Both art sets are never kept in memory together.
    bool getKeepNewAndOldInMemory() const { return false; }

    // The options screen's defaults: steering settings back to the device's; volumes,
    // sensitivity and the art set are kept.
    void setDefaultOptions();

private:
    Options();
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    void setLogicalSize(long windowWidth, long windowHeight);
    void setDeviceSteeringDefaults();

    static Options* pinstance_;
    // Each saved value and where it sits in the file: reading and writing both follow it.
    struct SavedField;
    static const SavedField savedFields_[];

    std::string fileName_ = "options.xml";
    int width_ = 0;
    int height_ = 0;
    int depth_ = 16;
    bool windowed_ = false;
    int runCount_ = 0;
    bool gb2StartUpNagShown_ = false;
    bool gb2EndNagShown_ = false;
    bool slurpaStartUpNagShown_ = false;
    int threeFingerTapPauses_ = 0;
    long windowWidth_ = 0;
    long windowHeight_ = 0;
    double mouseSensitivity_ = 0.5;
    double musicVolume_ = 1.0;
    double soundEffectVolume_ = 1.0;
    bool joystickOn_ = false;
    int controlMethod_ = kJoystick;
    double tiltCalibrationAngle_ = 35;
    double tiltSensitivity_ = 0.271;
    double joystickSize_ = 0.34;
    bool joystickFloating_ = false;
    int defaultControlMethod_ = kNone;
    bool usingNewGraphics_ = true;
};
