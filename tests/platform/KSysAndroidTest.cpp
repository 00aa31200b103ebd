#include "KSysAndroid.h"
#include "Device.h"
#include "HeadlessDirector.h"

#include <gtest/gtest.h>

namespace {

class KSysAndroidTest : public ::testing::Test {
protected:
    void SetUp() override { KSysAndroid::cleanup(); }
    void TearDown() override { KSysAndroid::cleanup(); }
    goo_test::HeadlessDirector director;
};

TEST_F(KSysAndroidTest, PixelsPerInchAreAskedOnceAndKept) {
    director->device().setPixelsPerInch(326);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 326);
    director->device().setPixelsPerInch(160);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 326);
    EXPECT_DOUBLE_EQ(KSysAndroid::getDeviceDpi(), 160);
    KSysAndroid::cleanup();
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 160);
}

TEST_F(KSysAndroidTest, AnAnswerOfMinusOneIsAskedAgain) {
    director->device().setPixelsPerInch(-1);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), -1);
    director->device().setPixelsPerInch(0);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 0);
    director->device().setPixelsPerInch(-1);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 0);
}

TEST_F(KSysAndroidTest, NoDeviceAnswersZeroAndKeepsNothing) {
    director.reset();
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 0);
    goo_test::HeadlessDirector another;
    another->device().setPixelsPerInch(200);
    EXPECT_EQ(KSysAndroid::getZorvikPPI(), 200);
}

} // namespace
