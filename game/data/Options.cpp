/*
 * Holds the settings and moves them between memory and the options file. On first use the
 * constructor takes the layout size from the window and fills in the device's defaults, then the
 * file's values are laid over them, and the counted start is saved at once. One table of saved
 * fields drives both reading and writing, so a further setting is saved by adding a row to it.
 * Later setters change memory only; writeXML has to be called to keep them.
 */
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
#include <cmath>
#include <variant>

Options* Options::pinstance_ = nullptr;

namespace {

// The position of a name is its control-method code, so the order must match the constants in the
// class. The names also stand in saved files: after a renaming, the old text would read as
// accelerometer.
const char* const kControlMethodNames[] = {"accelerometer", "touch", "joystick", "physicaljoystick",
                                           "thrust",        "slide", "trackpad", "none"};
constexpr int kControlMethodCount = int(sizeof(kControlMethodNames) / sizeof(kControlMethodNames[0]));

// A control method saved by its name.
struct MethodName {
    // Wrapped in a type of its own because the member is a plain int: the variant could not
    // otherwise tell a method saved by name from a number.
    int Options::*member;
};

using SavedMember = std::variant<int Options::*, bool Options::*, double Options::*, MethodName>;

void readValue(const ZGUI::XmlElement& element, const char* attribute, const SavedMember& member,
               Options& options) {
    if (const auto* number = std::get_if<int Options::*>(&member)) {
        element.queryIntAttribute(attribute, options.**number);
    } else if (const auto* flag = std::get_if<bool Options::*>(&member)) {
        element.queryBoolAttribute(attribute, options.**flag);
    } else if (const auto* real = std::get_if<double Options::*>(&member)) {
        // "nan" or "inf" in a hand-edited file would reach every sum the value takes part in.
        double value = 0;
        // Read into a local first, so that a value turned away here leaves the option as it was.
        if (element.queryDoubleAttribute(attribute, value) == 0 && std::isfinite(value)) {
            options.** real = value;
        }
    } else if (element.isValid()) {
        // A control-method element that is present always sets the method: a missing name reads as "".
        std::string name;
        element.queryStringAttribute(attribute, name);
        options.*std::get<MethodName>(member).member = Options::controlMethodStringToInt(name);
    }
}

// Mirrors the branches of readValue. A kind of member added to the variant needs a branch in both,
// as the last one takes whatever remains for a MethodName and std::get throws if it is not.
void writeValue(ZGUI::XmlElement& element, const char* attribute, const SavedMember& member,
                const Options& options) {
    if (const auto* number = std::get_if<int Options::*>(&member)) {
        element.setAttribute(attribute, options.**number);
    } else if (const auto* flag = std::get_if<bool Options::*>(&member)) {
        element.setBoolAttribute(attribute, options.**flag);
    } else if (const auto* real = std::get_if<double Options::*>(&member)) {
        element.setDoubleAttribute(attribute, options.**real);
    } else {
        element.setAttribute(attribute,
                             Options::controlMethodIntToString(options.*std::get<MethodName>(member).member));
    }
}

void incrementCount(int& count) {
    // The count comes from a file and may already be at the limit; one more would overflow a
    // signed int.
    if (count < INT_MAX) {
        ++count;
    }
}

} // namespace

struct Options::SavedField {
    const char* element; // "" for the root's own attribute
    const char* attribute;
    SavedMember member;
    // The size is written for the record only: every start works it out from the window.
    bool readBack = true;
};

// The file's layout, in its order.
const Options::SavedField Options::savedFields_[] = {
    {"", "usingnewgraphics", &Options::usingNewGraphics_},
    {"display", "width", &Options::width_, false},
    {"display", "height", &Options::height_, false},
    {"display", "depth", &Options::depth_},
    {"display", "windowed", &Options::windowed_},
    {"display", "numruns", &Options::runCount_},
    {"display", "gb2startupnagscreen", &Options::gb2StartUpNagShown_},
    {"display", "gb2endnagscreen", &Options::gb2EndNagShown_},
    {"display", "slurpastartupnagscreen", &Options::slurpaStartUpNagShown_},
    {"display", "numthreefing", &Options::threeFingerTapPauses_},
    {"control", "sensitivity", &Options::mouseSensitivity_},
    {"control", "joystickon", &Options::joystickOn_},
    {"sound", "musicvolume", &Options::musicVolume_},
    {"sound", "effectvolume", &Options::soundEffectVolume_},
    {"controlmethod", "type", MethodName{&Options::controlMethod_}},
    {"defaultcontrolmethod", "type", MethodName{&Options::defaultControlMethod_}},
    {"tilt", "calangle", &Options::tiltCalibrationAngle_},
    {"tilt", "sens", &Options::tiltSensitivity_},
    {"controljoystick", "floating", &Options::joystickFloating_},
    {"controljoystick", "joysticksize", &Options::joystickSize_},
};

Options* Options::instance() {
    if (!pinstance_) {
        pinstance_ = new Options();
        pinstance_->readXML();
        // Counted after reading, since the file's number would otherwise replace the new one, and
        // written straight away so that the start is kept even if the program does not end
        // normally.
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
    // Without a window both sizes stay 0, which setLogicalSize accepts.
    KWindow* window = ZGUI::Manager::classWindow;
    if (window) {
        windowWidth_ = window->getDesktopWidth();
        windowHeight_ = window->getDesktopHeight();
    }
    setLogicalSize(windowWidth_, windowHeight_);
    // The default control method is still "none" here, so this picks the device's own.
    setDefaultOptions();
}

// Fixes the height and derives the width from the window's aspect. The longer side is always taken
// as the width, so the device's orientation does not matter.
void Options::setLogicalSize(long windowWidth, long windowHeight) {
    const int base = isIPad() ? 768 : 640;
    const int narrowest = isIPad() ? 1024 : 960;
    const long longer = std::max(windowWidth, windowHeight);
    const long shorter = std::min(windowWidth, windowHeight);
    int width = narrowest;
    // Without a window size there is no aspect to follow: the narrowest layout is used.
    if (shorter > 0) {
        // On a phone a 1280 x 720 window gives 1.78 x 640, cut to 1137 and then made even, so
        // 1138. On a tablet 1000 x 800 gives 960, which is raised to 1024.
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
    // The default method is one of the saved fields, so once the file has been read a default
    // stored there wins over the device's own choice.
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
    // A first start has no file yet; the defaults set by the constructor then simply stand.
    if (!document.isLoadOkay()) {
        return;
    }
    // A half-written or damaged file would give a mixture of its values and defaults.
    if (ZGUI::SafeFileWriter::isBroken(path)) {
        eng::logLine(eng::LogPriority::Warn, "Options",
                     path + " cannot be read: the default options are used and the file is kept aside");
        return;
    }
    const ZGUI::XmlElement root = document.getRoot();
    for (const SavedField& field : savedFields_) {
        if (field.readBack) {
            // An empty element name means the attribute sits on the root. When a named element is
            // absent, the control-method branch of readValue sees an invalid element and keeps the
            // present method.
            readValue(*field.element ? root.firstChild(field.element) : root, field.attribute, field.member,
                      *this);
        }
    }
}

void Options::writeXML() const {
    ZGUI::XmlElement root("options");
    // Gathers the rows of one element until the name changes. It starts out invalid, so the first
    // change of name inserts nothing.
    ZGUI::XmlElement group;
    // Fields of one element stand together in the table.
    for (const SavedField& field : savedFields_) {
        if (!*field.element) {
            writeValue(root, field.attribute, field.member, *this);
            continue;
        }
        // If rows of one element were apart in the table, two elements of that name would be
        // written, and reading, which takes the first child, would miss the values in the second.
        if (group.getName() != field.element) {
            if (group.isValid()) {
                root.insertEndChild(group);
            }
            group = ZGUI::XmlElement(field.element);
        }
        writeValue(group, field.attribute, field.member, *this);
    }
    // The loop inserts a group only when the next one begins, so the last group is added here.
    if (group.isValid()) {
        root.insertEndChild(group);
    }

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
    // A phone with neither flag set gets the same 960 as the 3.5 class.
    return isIPodIPhone40orAbove() ? 1136 : 960;
}

int Options::getTitleScreenHeight() {
    return isIPad() ? 768 : 640;
}

bool Options::validDisplayResolution(int width, int height) {
    return width >= 800 && width <= 1280 && height >= 600 && height <= 1024;
}

void Options::ensureValidDisplaySettings(int& width, int& height, int, bool windowed) {
    // The arguments are changed in place. Full screen at 1280 x 1024 is kept, since the limits are
    // included, while 1366 x 768 becomes 800 x 600 because of its width. The depth plays no part.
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
    // setControlMethod stores any number it is given, so the code is checked before it indexes the
    // names.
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
    // Setting the same art set again stops here, which spares the loaded maps a needless switch.
    if (useNew == usingNewGraphics_) {
        return;
    }
    // Stored before the maps are told, because the call below does not pass the choice along.
    usingNewGraphics_ = useNew;
    // Without a registry no picture is loaded yet, and maps load the right set when they do.
    if (ZGUI::ImageMaps::instanceExists()) {
        ZGUI::ImageMaps::instance()->setCorrectOldOrNewVersions();
    }
}
