/*
 * Checks that KSysAndroid keeps the pixel density it got from the device until cleanup, while
 * getDeviceDpi follows the device at once.
 */
#include "KSysAndroid.h"
#include "Device.h"
#include "HeadlessFrameLoop.h"

#include <gtest/gtest.h>

namespace {

class KSysAndroidTest : public ::testing::Test {
protected:
    // The kept density is static, so it is dropped before and after each test to stop one test's
    // value reaching the next.
    void SetUp() override { KSysAndroid::cleanup(); }
    void TearDown() override { KSysAndroid::cleanup(); }
    goo_test::HeadlessFrameLoop frameLoop;
};

TEST_F(KSysAndroidTest, PixelsPerInchAreAskedOnceAndKept) {
    frameLoop->device().setPixelsPerInch(326);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 326);
    frameLoop->device().setPixelsPerInch(160);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 326);
    EXPECT_DOUBLE_EQ(KSysAndroid::getDeviceDpi(), 160);
    KSysAndroid::cleanup();
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 160);
}

TEST_F(KSysAndroidTest, AnAnswerOfMinusOneIsAskedAgain) {
    frameLoop->device().setPixelsPerInch(-1);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), -1);
    frameLoop->device().setPixelsPerInch(0);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 0);
    frameLoop->device().setPixelsPerInch(-1);
    // Zero counts as a real answer and is kept, whereas -1 leaves the value open for another
    // question.
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 0);
}

TEST_F(KSysAndroidTest, NoDeviceAnswersZeroAndKeepsNothing) {
    // With the loop gone there is no device. This 0 is not kept, unlike a 0 the device itself
    // reports, so the next loop's 200 gets through.
    frameLoop.reset();
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 0);
    goo_test::HeadlessFrameLoop another;
    another->device().setPixelsPerInch(200);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 200);
}

} // namespace
