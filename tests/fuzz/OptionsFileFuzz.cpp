// fuzz-sources: game/data/Options.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the options reader as options.xml: nothing may crash, the method is in
// range and every number finite, and a start from a file the game wrote keeps every value.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "Options.h"

#include <cmath>
#include <tuple>

namespace {

auto values(const Options& options) {
    return std::make_tuple(
        options.getWidth(), options.getHeight(), options.getWindowed(), options.getControlMethod(),
        options.getMouseSensitivity(), options.getMusicVolume(), options.getSoundEffectVolume(),
        options.getTiltCalibrationAngle(), options.getTiltSensitivity(), options.getJoystickSize(),
        options.getJoystickFloating(), options.getUsingNewGraphics(), options.getNumThreeFingerTapPauses());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    goo_fuzz::putFile("options.xml", input, true);
    Options::deleteInstance();
    Options* options = Options::instance();
    check(options->getControlMethod() >= Options::kAccelerometer &&
          options->getControlMethod() <= Options::kNone);
    for (double value :
         {options->getMouseSensitivity(), options->getMusicVolume(), options->getSoundEffectVolume(),
          options->getTiltCalibrationAngle(), options->getTiltSensitivity(), options->getJoystickSize()}) {
        check(std::isfinite(value));
    }
    // The file as this start wrote it is what the following starts keep.
    Options::deleteInstance();
    options = Options::instance();
    const auto first = values(*options);
    const int run = options->getRunNumber();
    Options::deleteInstance();
    options = Options::instance();
    check(values(*options) == first);
    check(options->getRunNumber() == run + 1);
    Options::deleteInstance();
    return 0;
}
