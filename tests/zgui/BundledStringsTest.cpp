#include "HeadlessFrameLoop.h"
#include "StringTable.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The bundled strings.xml read by the game's own reader: every key the
// screens look up (tools/content_keys.txt) has a text, placeholders take their
// values and characters outside ASCII arrive whole.
TEST(BundledStrings, EveryScreenKeyReadsThroughTheStringTable) {
    goo_test::HeadlessFrameLoop frameLoop;
    const std::string root = goo_test::testDataDir() + "/../";
    ZGUI::StringTable table(root + "content/host_assets/strings.xml");

    std::ifstream list(root + "tools/content_keys.txt");
    ASSERT_TRUE(list.good());
    int keys = 0;
    for (std::string line; std::getline(list, line);) {
        // One key a line; "#" starts a comment.
        const std::string text = line.substr(0, line.find('#'));
        const size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos) {
            continue;
        }
        const std::string key = text.substr(start, text.find_last_not_of(" \t") + 1 - start);
        ++keys;
        EXPECT_NE(table.getString(key), "#####") << key;
    }
    EXPECT_GT(keys, 80);

    EXPECT_EQ(table.getString("profilewelcome", "Ann"), "Welcome, Ann!");
    EXPECT_EQ(table.getString("levelnamepicnictable", "1"), "Picnic Table 1");
    EXPECT_EQ(table.getString("copyrightnotice").rfind("\xC2\xA9 ", 0), 0u) << "the copyright sign in UTF-8";
}

} // namespace
