#include "Pathnames.h"
#include "FileSystem.h"
#include "GameFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace {

bool startsWith(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

TEST(PathnamesTest, FoldersByDevice) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        goo_test::GameFolders folders(1080, 1920, tablet);
        ZGUI::Pathnames* paths = ZGUI::Pathnames::instance();
        const std::string data = folders.content() + "host_assets/";
        const std::string graphics = data + "graphics/";
        EXPECT_EQ(paths->getDataFolder(), data);
        EXPECT_EQ(paths->getLevels(), data + "levels_full/");
        EXPECT_EQ(paths->getGraphics(), graphics);
        EXPECT_EQ(paths->getOldGraphics(), graphics + "oldgraphics/");
        EXPECT_EQ(paths->getNewGraphics(), graphics + "newgraphics/");
        EXPECT_EQ(paths->getSound(), data + "sounds/");
        EXPECT_EQ(paths->getFonts(), data + "f/");
        EXPECT_EQ(paths->getSpecificVersion(), graphics + "full/");
        EXPECT_EQ(paths->getSpecificDevice(), graphics + (tablet ? "ipad/" : "iphone/"));
        EXPECT_EQ(paths->getSpecificBoth(), graphics + (tablet ? "ipad_full/" : "iphone_full/"));
        EXPECT_EQ(paths->getMusic(), folders.content() + "music/");
        EXPECT_FALSE(startsWith(paths->getMusic(), paths->getDataFolder()));
    }
}

TEST(PathnamesTest, PreferencesFolderIsPrivateAndMadeOnce) {
    goo_test::GameFolders folders(1080, 1920);
    ZGUI::Pathnames* paths = ZGUI::Pathnames::instance();
    EXPECT_EQ(paths->getPreferences(), folders.preferences());
    struct stat info {};
    ASSERT_EQ(::stat(folders.preferences().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    std::filesystem::remove(folders.preferences());
    EXPECT_EQ(ZGUI::Pathnames::instance(), paths);
    EXPECT_FALSE(std::filesystem::exists(folders.preferences()));
}

TEST(PathnamesTest, ExistingPreferencesFolderIsLeftAsItIs) {
    goo_test::GameFolders folders(1080, 1920);
    std::filesystem::create_directory(folders.preferences());
    ::chmod(folders.preferences().c_str(), 0750);
    ZGUI::Pathnames::instance();
    struct stat info {};
    ASSERT_EQ(::stat(folders.preferences().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);
}

TEST(PathnamesTest, MissingWritableFolderIsMade) {
    goo_test::GameFolders folders(1080, 1920);
    const std::string deeper = folders.writable() + "a/b/";
    folders.frameLoop().files().setWritablePath(deeper);
    EXPECT_EQ(ZGUI::Pathnames::instance()->getPreferences(), deeper + "gobblon/");
    EXPECT_TRUE(std::filesystem::is_directory(deeper + "gobblon"));
}

} // namespace
