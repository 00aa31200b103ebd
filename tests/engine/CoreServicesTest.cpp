/*
 * Checks small engine services without a window or frame loop: links, files, logging, matrices and
 * key names. Each test builds what it needs, so no order between them matters. Two reach outside
 * their own objects: one works in a temporary folder that it removes, the other changes
 * environment variables of the whole process and puts them back for later tests.
 */
#include "FileSystem.h"
#include "KeyNames.h"
#include "Log.h"
#include "Matrix4.h"
#include "TestPaths.h"
#include "UrlOpener.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The scheme must stand at the very start, in either case, with something after the slashes; a
// space or line break anywhere refuses the link.
TEST(UrlOpenerTest, OnlyWebLinksAreAccepted) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/page?a=1", true},
        {"HTTP://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.org", false},
        {"https://example.org/ --option", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::UrlOpener::isWebUrl(c.first), c.second) << c.first;
    }
}

TEST(UrlOpenerTest, RecordOnlyModeRecordsAcceptedLinksAndOpensNothing) {
    eng::UrlOpener opener;
    opener.setRecordOnly(true);
    EXPECT_TRUE(opener.open("https://example.org/a"));
    EXPECT_FALSE(opener.open("ftp://example.org/b"));
    EXPECT_EQ(opener.requested(), std::vector<std::string>{"https://example.org/a"});
}

TEST(FileSystemTest, WholeFilesSizesAndFolders) {
    const std::string folder = goo_test::makeTempDir("goo-files-");
    const std::string path = folder + "/data.bin";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The zero byte in the middle shows that length is kept: reading the contents as a C string
    // would give 1 character, not 3.
    const char bytes[] = {'a', '\0', 'b'};
    std::fwrite(bytes, 1, 3, file);
    std::fclose(file);

    eng::FileSystem files;
    std::string text = "stale";
    ASSERT_TRUE(files.readFile(path, text));
    EXPECT_EQ(text, std::string(bytes, 3));
    EXPECT_EQ(files.fileSize(path), 3);
    EXPECT_TRUE(files.isFile(path));
    EXPECT_FALSE(files.isDirectory(path));
    EXPECT_TRUE(files.isDirectory(folder));

    // Starts non-empty so that the check below proves a failed read clears the buffer.
    std::vector<uint8_t> out = {1};
    EXPECT_FALSE(files.readFile(folder, out)); // a folder is not a file
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(files.readFile(folder + "/missing", out));
    EXPECT_EQ(files.fileSize(folder + "/missing"), -1);

    files.setWritablePath(folder);
    EXPECT_EQ(files.writablePath(), folder + "/");
    goo_test::removeTree(folder);
}

TEST(FileSystemTest, DefaultWritableFolderFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because a later setenv may invalidate the pointer from getenv; after this, saved is
    // only tested for null.
    const std::string keep = saved ? saved : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(eng::FileSystem::defaultWritablePath(), "/srv/data/");
    // A relative value is passed over, so the folder comes from HOME instead.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(eng::FileSystem::defaultWritablePath(), "/home/player/.local/share/");
    setenv("HOME", home.c_str(), 1);
    if (saved) {
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST(LogTest, TextIsWrittenAsItIsNeverAsAFormat) {
    testing::internal::CaptureStderr();
    eng::logLine(eng::LogPriority::Warn, "tag", "100% %s %n done");
    eng::logFormat(eng::LogPriority::Error, "main", "%d items", 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "W/tag: 100% %s %n done\nE/main: 3 items\n");
}

TEST(Matrix4Test, ProductAppliesTheRightHandSideFirst) {
    // Scaling comes first: x = 1 * 2 + 10 = 12. The other order would give (1 + 10) * 2 = 22.
    eng::Matrix4 m = eng::Matrix4::translation(10, 0, 0) * eng::Matrix4::scaling(2, 3, 1);
    float x = 1, y = 1, z = 0;
    m.transformPoint(x, y, z);
    EXPECT_FLOAT_EQ(x, 12);
    EXPECT_FLOAT_EQ(y, 3);
    eng::Matrix4 r = eng::Matrix4::rotationZ(1.57079633f);
    x = 1, y = 0;
    r.transformPoint(x, y, z);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, 1, 1e-6);
    EXPECT_TRUE(eng::Matrix4::identity() * m == m);
}

TEST(KeyNamesTest, EveryCodeRoundTripsThroughItsName) {
    // Starts at 1 because the name "None" is refused, as checked below.
    for (int i = 1; i < static_cast<int>(eng::KeyCode::Count); ++i) {
        eng::KeyCode key = eng::KeyCode::None;
        ASSERT_TRUE(eng::keyCodeFromName(eng::keyCodeName(static_cast<eng::KeyCode>(i)), key)) << i;
        EXPECT_EQ(static_cast<int>(key), i);
    }
    // Set to a real key to show that a failed lookup leaves the output untouched.
    eng::KeyCode key = eng::KeyCode::A;
    EXPECT_FALSE(eng::keyCodeFromName("None", key));
    EXPECT_EQ(key, eng::KeyCode::A);
    EXPECT_STREQ(eng::keyCodeName(eng::KeyCode::Digit7), "Digit7");
}

} // namespace
