#pragma once

#include "GameStart.h"
#include "Image.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace goo_test {

// A screen size and pixel density the screens are drawn at.
struct Device {
    const char* name;
    int width, height;
    double ppi;
};

void PrintTo(const Device& device, std::ostream* out);

// The whole game started headless on one device and warmed up, its frames saved for a look as
// <prefix>_<what>_<device>.png in the test's working folder.
class DeviceScreenshot : public ::testing::TestWithParam<Device> {
protected:
    DeviceScreenshot(std::string prefix, int warmUpFrames);
    void SetUp() override;

    // Saves the next frame and returns it as RGBA.
    eng::Image shoot(const std::string& what);
    // The pixel is inside the picture and not the black of an empty frame.
    static bool drawn(const eng::Image& image, int x, int y);

    GameStart game;

private:
    std::string prefix;
    int warmUpFrames;
};

} // namespace goo_test
