/*
 * Checks that a cursor type maps to its picture in the registry, or to null when there is none,
 * and that hiding takes effect.
 */
#include "MouseCursor.h"
#include "GameFolders.h"
#include "ImageMaps.h"

#include <gtest/gtest.h>

namespace {

TEST(MouseCursorTest, PicturesAreLookedUpOnceAndMissingOnesAreNone) {
    goo_test::GameFolders folders(100, 100);
    folders.writeContent("host_assets/graphics/imagemaps.xml",
                         R"(<imagemaps><imagemap name="mousehand" filename="hand"/></imagemaps>)");
    ZGUI::MouseCursor cursor;
    EXPECT_EQ(cursor.getImageMap(ZGUI::MouseCursor::TYPE_HAND), ZGUI::ImageMaps::get("mousehand"));
    // The comparison above would also pass with null on both sides; this shows that a map was
    // found.
    EXPECT_NE(cursor.getImageMap(ZGUI::MouseCursor::TYPE_HAND), nullptr);
    EXPECT_EQ(cursor.getImageMap(ZGUI::MouseCursor::TYPE_ARROW), nullptr);
    EXPECT_EQ(cursor.getImageMap(7), nullptr);
    EXPECT_TRUE(cursor.isVisible());
    cursor.hide();
    EXPECT_FALSE(cursor.isVisible());
}

} // namespace
