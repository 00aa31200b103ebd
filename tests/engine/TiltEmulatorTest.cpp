#include "TiltEmulator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::Acceleration;
using eng::KeyCode;
using eng::TiltEmulator;

double length(const Acceleration& a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

// The rest angle the game's calibration takes from a reading: the direction of
// (platform x, platform z) = (device y, device z), minus 90 degrees.
double calibrationAngle(const Acceleration& a) {
    return std::atan2(-a.z, a.y) * 180.0 / M_PI - 90.0;
}

TEST(TiltEmulatorTest, RestingReadsAsTheDefaultCalibrationAngle) {
    TiltEmulator tilt;
    Acceleration rest = tilt.reading(2.5);
    EXPECT_DOUBLE_EQ(rest.x, 0);
    EXPECT_NEAR(calibrationAngle(rest), TiltEmulator::kRestPitchDegrees, 1e-9);
    EXPECT_NEAR(length(rest), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(rest.timestamp, 2.5);
}

TEST(TiltEmulatorTest, KeysAndStickTipThePhone) {
    struct Case {
        const char* what;
        KeyCode key;
        double stickX, stickY;
        int sideways; // sign of x
        int forward;  // sign of the change of pitch towards the top edge going down
    };
    const Case cases[] = {
        {"right key", KeyCode::Right, 0, 0, +1, 0},  {"left key", KeyCode::Left, 0, 0, -1, 0},
        {"up key", KeyCode::Up, 0, 0, 0, +1},        {"down key", KeyCode::Down, 0, 0, 0, -1},
        {"stick right", KeyCode::None, 1, 0, +1, 0}, {"stick up", KeyCode::None, 0, -1, 0, +1},
    };
    TiltEmulator rest;
    double restAngle = calibrationAngle(rest.reading(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TiltEmulator tilt;
        tilt.setKey(c.key, true);
        tilt.setStick(c.stickX, c.stickY);
        Acceleration a = tilt.reading(0);
        EXPECT_NEAR(length(a), 1.0, 1e-9);
        EXPECT_EQ(a.x > 0.1 ? 1 : a.x < -0.1 ? -1 : 0, c.sideways);
        double lowered = restAngle - calibrationAngle(a);
        EXPECT_EQ(lowered > 1 ? 1 : lowered < -1 ? -1 : 0, c.forward);
    }
}

TEST(TiltEmulatorTest, OpposedInputsCancelAndFullTiltIsBounded) {
    TiltEmulator tilt;
    tilt.setKey(KeyCode::Left, true);
    tilt.setKey(KeyCode::Right, true);
    EXPECT_NEAR(tilt.reading(0).x, 0, 1e-12);

    TiltEmulator both;
    both.setKey(KeyCode::Right, true);
    both.setStick(1, 0); // key and stick together tip no further than either
    EXPECT_NEAR(both.reading(0).x, std::sin(TiltEmulator::kFullTiltDegrees * M_PI / 180.0), 1e-12);

    both.releaseKeys();
    both.setStick(0, 0);
    EXPECT_DOUBLE_EQ(both.reading(0).x, 0);
    EXPECT_NEAR(calibrationAngle(both.reading(0)), TiltEmulator::kRestPitchDegrees, 1e-9);
}

} // namespace
