#include "Options.h"

#include "ImageMaps.h"
#include "KWindow.h"
#include "Log.h"
#include "Manager.h"
#include "Pathnames.h"
#include "SafeFileWriter.h"
#include "XmlDocument.h"

#include <algorithm>
#include <climits>

Options* Options::pinstance_ = nullptr;

namespace {

const char* const kControlMethodNames[] = {"accelerometer", "touch", "joystick", "physicaljoystick",
                                           "thrust",        "slide", "trackpad", "none"};
constexpr int kControlMethodCount = int(sizeof(kControlMethodNames) / sizeof(kControlMethodNames[0]));

// A control-method element that is present always sets the method: a missing type reads as "".
void readControlMethod(const ZGUI::XmlElement& element, int& method) {
    if (element.isValid()) {
        std::string name;
        element.queryStringAttribute("type", name);
        method = Options::controlMethodStringToInt(name);
    }
}

ZGUI::XmlElement controlMethodElement(const std::string& tag, int method) {
    ZGUI::XmlElement element(tag);
    element.setAttribute("type", Options::controlMethodIntToString(method));
    return element;
}

void incrementCount(int& count) {
    if (count < INT_MAX) {
        ++count;
    }
}

} // namespace

Options* Options::instance() {
    if (!pinstance_) {
        pinstance_ = new Options();
        pinstance_->readXML();
        incrementCount(pinstance_->runCount_);
        pinstance_->writeXML();
    }
    return pinstance_;
}

void Options::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

Options::Options() {
    KWindow* window = ZGUI::Manager::classWindow;
    if (window) {
        windowWidth_ = window->getDesktopWidth();
        windowHeight_ = window->getDesktopHeight();
    }
    setLogicalSize(windowWidth_, windowHeight_);
    // The default control method is still "none" here, so this picks the device's own.
    setDefaultOptions();
}

void Options::setLogicalSize(long windowWidth, long windowHeight) {
    const int base = isIPad() ? 768 : 640;
    const int narrowest = isIPad() ? 1024 : 960;
    const long longer = std::max(windowWidth, windowHeight);
    const long shorter = std::min(windowWidth, windowHeight);
    int width = narrowest;
    // Without a window size there is no aspect to follow: the narrowest layout is used.
    if (shorter > 0) {
        width = int(float(longer) / float(shorter) * float(base));
        if (width % 2 != 0) {
            ++width;
        }
        width = std::max(width, narrowest);
    }
    width_ = width;
    height_ = base;
}

void Options::setDeviceSteeringDefaults() {
    const bool tablet = isIPad();
    joystickSize_ = tablet ? 0.375 : 0.34;
    tiltCalibrationAngle_ = tablet ? 30 : 35;
    tiltSensitivity_ = tablet ? 0.2 : 0.271;
}

void Options::setDefaultOptions() {
    joystickOn_ = false;
    setDeviceSteeringDefaults();
    joystickFloating_ = false;
    if (defaultControlMethod_ != kNone) {
        controlMethod_ = defaultControlMethod_;
    } else {
        controlMethod_ = isIPad() ? kTouch : kJoystick;
    }
}

std::string Options::getFilePath() const {
    return ZGUI::Pathnames::instance()->getPreferences() + fileName_;
}

void Options::readXML() {
    const std::string path = getFilePath();
    ZGUI::XmlDocument document;
    document.loadFile(path);
    if (!document.isLoadOkay()) {
        return;
    }
    // A half-written or damaged file would give a mixture of its values and defaults.
    if (ZGUI::SafeFileWriter::isBroken(path)) {
        eng::logLine(eng::LogPriority::Warn, "Options",
                     path + " cannot be read: the default options are used and the file is kept aside");
        return;
    }
    ZGUI::XmlElement root = document.getRoot();

    ZGUI::XmlElement display = root.firstChild("display");
    display.queryIntAttribute("depth", depth_);
    display.queryBoolAttribute("windowed", windowed_);
    display.queryIntAttribute("numruns", runCount_);
    display.queryBoolAttribute("gb2startupnagscreen", gb2StartUpNagShown_);
    display.queryBoolAttribute("gb2endnagscreen", gb2EndNagShown_);
    display.queryBoolAttribute("slurpastartupnagscreen", slurpaStartUpNagShown_);
    display.queryIntAttribute("numthreefing", threeFingerTapPauses_);

    ZGUI::XmlElement control = root.firstChild("control");
    control.queryDoubleAttribute("sensitivity", mouseSensitivity_);
    control.queryBoolAttribute("joystickon", joystickOn_);

    root.queryBoolAttribute("usingnewgraphics", usingNewGraphics_);

    ZGUI::XmlElement sound = root.firstChild("sound");
    sound.queryDoubleAttribute("musicvolume", musicVolume_);
    sound.queryDoubleAttribute("effectvolume", soundEffectVolume_);

    readControlMethod(root.firstChild("controlmethod"), controlMethod_);
    readControlMethod(root.firstChild("defaultcontrolmethod"), defaultControlMethod_);

    ZGUI::XmlElement tilt = root.firstChild("tilt");
    tilt.queryDoubleAttribute("calangle", tiltCalibrationAngle_);
    tilt.queryDoubleAttribute("sens", tiltSensitivity_);

    ZGUI::XmlElement joystick = root.firstChild("controljoystick");
    joystick.queryBoolAttribute("floating", joystickFloating_);
    joystick.queryDoubleAttribute("joysticksize", joystickSize_);
}

void Options::writeXML() const {
    ZGUI::XmlElement root("options");
    root.setBoolAttribute("usingnewgraphics", usingNewGraphics_);

    ZGUI::XmlElement display("display");
    display.setAttribute("width", width_);
    display.setAttribute("height", height_);
    display.setAttribute("depth", depth_);
    display.setBoolAttribute("windowed", windowed_);
    display.setAttribute("numruns", runCount_);
    display.setBoolAttribute("gb2startupnagscreen", gb2StartUpNagShown_);
    display.setBoolAttribute("gb2endnagscreen", gb2EndNagShown_);
    display.setBoolAttribute("slurpastartupnagscreen", slurpaStartUpNagShown_);
    display.setAttribute("numthreefing", threeFingerTapPauses_);
    root.insertEndChild(display);

    ZGUI::XmlElement control("control");
    control.setDoubleAttribute("sensitivity", mouseSensitivity_);
    control.setBoolAttribute("joystickon", joystickOn_);
    root.insertEndChild(control);

    ZGUI::XmlElement sound("sound");
    sound.setDoubleAttribute("musicvolume", musicVolume_);
    sound.setDoubleAttribute("effectvolume", soundEffectVolume_);
    root.insertEndChild(sound);

    ZGUI::XmlElement method = controlMethodElement("controlmethod", controlMethod_);
    root.insertEndChild(method);
    ZGUI::XmlElement defaultMethod = controlMethodElement("defaultcontrolmethod", defaultControlMethod_);
    root.insertEndChild(defaultMethod);

    ZGUI::XmlElement tilt("tilt");
    tilt.setDoubleAttribute("calangle", tiltCalibrationAngle_);
    tilt.setDoubleAttribute("sens", tiltSensitivity_);
    root.insertEndChild(tilt);

    ZGUI::XmlElement joystick("controljoystick");
    joystick.setBoolAttribute("floating", joystickFloating_);
    joystick.setDoubleAttribute("joysticksize", joystickSize_);
    root.insertEndChild(joystick);

    ZGUI::XmlDocument document;
    document.setRoot(root);
    document.saveFile(getFilePath());
}

bool Options::isIPad() {
    return ZGUI::Manager::isIPad;
}

bool Options::isIPodIPhone40orAbove() {
    return ZGUI::Manager::isIPodIPhone40orAbove;
}

bool Options::isIPodIPhone35() {
    return ZGUI::Manager::isIPodIPhone35;
}

int Options::getTitleScreenWidth() {
    if (isIPad()) {
        return 1024;
    }
    return isIPodIPhone40orAbove() ? 1136 : 960;
}

int Options::getTitleScreenHeight() {
    return isIPad() ? 768 : 640;
}

bool Options::validDisplayResolution(int width, int height) {
    return width >= 800 && width <= 1280 && height >= 600 && height <= 1024;
}

void Options::ensureValidDisplaySettings(int& width, int& height, int, bool windowed) {
    if (windowed || !validDisplayResolution(width, height)) {
        width = 800;
        height = 600;
    }
}

void Options::addNumThreeFingerTapPauses() {
    incrementCount(threeFingerTapPauses_);
}

bool Options::isThreeFingerTapPauseOnlyMode() const {
    return controlMethod_ == kTouch || controlMethod_ == kTrackpad;
}

std::string Options::controlMethodIntToString(int method) {
    if (method < 0 || method >= kControlMethodCount) {
        return kControlMethodNames[kAccelerometer];
    }
    return kControlMethodNames[method];
}

int Options::controlMethodStringToInt(const std::string& name) {
    for (int method = 0; method < kControlMethodCount; ++method) {
        if (name == kControlMethodNames[method]) {
            return method;
        }
    }
    return kAccelerometer;
}

void Options::setTiltSensitivity(double value) {
    tiltSensitivity_ = std::clamp(value, 0.0, 1.0);
}

void Options::setJoystickSize(double value) {
    joystickSize_ = std::clamp(value, 0.0, 1.0);
}

void Options::setUsingNewGraphics(bool useNew) {
    if (useNew == usingNewGraphics_) {
        return;
    }
    usingNewGraphics_ = useNew;
    // Without a registry no picture is loaded yet, and maps load the right set when they do.
    if (ZGUI::ImageMaps::instanceExists()) {
        ZGUI::ImageMaps::instance()->setCorrectOldOrNewVersions();
    }
}
