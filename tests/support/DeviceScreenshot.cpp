/*
 * Starts the game on the device given by the test parameter, then saves frames as pictures and
 * reads them back for checks on single pixels.
 */
#include "DeviceScreenshot.h"

namespace goo_test {

// GoogleTest finds this by argument lookup and prints the name instead of raw bytes.
void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

DeviceScreenshot::DeviceScreenshot(std::string prefix, int warmUpFrames)
    : game(GetParam().width, GetParam().height, GetParam().ppi), prefix(std::move(prefix)),
      warmUpFrames(warmUpFrames) {}

void DeviceScreenshot::SetUp() {
    game.start();
    game.frames(warmUpFrames);
}

eng::Image DeviceScreenshot::shoot(const std::string& what) {
    const std::string path = prefix + "_" + what + "_" + GetParam().name + ".png";
    EXPECT_TRUE(game.screenshot(path)) << path;
    eng::Image image;
    EXPECT_TRUE(eng::decodeImageFile(path, image)) << path;
    return image.toRgba();
}

bool DeviceScreenshot::drawn(const eng::Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return false;
    }
    const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    // The sum must exceed 60, so a dark grey of 20, 20, 20 counts as empty.
    return p[0] + p[1] + p[2] > 60;
}

} // namespace goo_test
