/*
 * Checks KCore's window and picture factory, its file names for high resolution pictures, and its
 * log buffer. The factory check runs in a child process and reports back through its exit status.
 */
#include "KCore.h"
#include "HeadlessFrameLoop.h"
#include "KGraphic.h"
#include "KWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The factory's state is process-wide, so the order of window creation is
// checked in a fresh process of its own.
void windowFactoryInAFreshProcess() {
    goo_test::HeadlessFrameLoop frameLoop;
    bool ok = KCore::getRenderer() == -1 && KCore::createKGraphic() == nullptr;
    // Window 1 is refused and must leave the renderer at -1, so pictures stay unavailable until
    // window 0 exists.
    ok = ok && KCore::createKWindow(1) == nullptr && KCore::getRenderer() == -1;
    ok = ok && KCore::createKGraphic() == nullptr;
    std::unique_ptr<KWindow> window(KCore::createKWindow(0));
    ok = ok && window && KCore::getRenderer() == 0;
    std::unique_ptr<KGraphic> picture(KCore::createKGraphic());
    ok = ok && picture;
    std::exit(ok ? 0 : 1);
}

TEST(KCoreDeathTest, PicturesOnlyOnceARendererZeroWindowExists) {
    // The threadsafe style runs the test program anew for the child, so windows made by other
    // tests do not exist there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(windowFactoryInAFreshProcess(), ::testing::ExitedWithCode(0), "");
}

TEST(KCoreTest, HighResolutionNameGoesBeforeTheFileName) {
    // The name starts after the last slash or backslash and is cut to 255 characters, not counting
    // the prefix.
    struct Case {
        std::string path, expected;
    } cases[] = {
        {"host_assets/graphics/goo.png", "host_assets/graphics/ipad3res_goo.png"},
        {"host_assets\\graphics\\goo.png", "host_assets\\graphics\\ipad3res_goo.png"},
        {"goo.png", "ipad3res_goo.png"},
        {"dir/", "dir/ipad3res_"},
        {"a/" + std::string(300, 'n'), "a/ipad3res_" + std::string(255, 'n')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KCore::getIPad3VersionFileName(c.path), c.expected) << c.path;
    }
}

TEST(KCoreTest, LogTextIsCutAndWrittenNowhere) {
    std::string longText(3000, 'x');
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    KCore::logMessage("%s", longText.c_str());
    KCore::logMessagePriority("%d", 7);
    KCore::logMessageUnimportant("%s", "quiet");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The 3000 characters are cut to 2047, and the two later messages have not replaced them.
    EXPECT_EQ(std::string(KCore::lastMessage()), std::string(2047, 'x'));
}

} // namespace
