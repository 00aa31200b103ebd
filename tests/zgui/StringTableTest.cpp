/*
 * Checks how the string table reads a spreadsheet saved as XML and how it fills placeholders in
 * the texts. The fixture writes such files into a temporary folder and hands their paths to tables
 * of its own; the last test instead goes through the shared instance and the game's data folder. A
 * key that is not found gives "#####", which is also how the tests see that a file was not taken
 * in.
 */
#include "StringTable.h"
#include "GameFolders.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <string>

namespace {

// A strings.xml as a spreadsheet program saves it: a heading row, cells that
// jump columns by index, formatted runs inside a cell, a line break, a comment
// column, and element names with the namespace prefix.
const char* const kSpreadsheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet" xmlns:html="http://www.w3.org/TR/REC-html40">
 <Worksheet ss:Name="strings">
  <Table>
   <Row><Cell><Data ss:Type="String">key</Data></Cell><Cell><Data ss:Type="String">text</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">greeting</Data></Cell><Cell><Data ss:Type="String">Hello</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">two</Data></Cell><Cell><Data ss:Type="String">%1% and %2%</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">gap</Data></Cell><Cell><Data ss:Type="String">%1% %3%</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">twice</Data></Cell><Cell><Data ss:Type="String">%1% %1%</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">swapped</Data></Cell><Cell><Data ss:Type="String">%2% then %1%</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">cafe</Data></Cell><Cell><Data ss:Type="String">Caf&#233; &#10;open</Data></Cell>
    <Cell><Data ss:Type="String">a comment column</Data></Cell></Row>
   <Row><Cell ss:Index="2"><Data ss:Type="String">no key</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">bold</Data></Cell><Cell><ss:Data ss:Type="String"
    xmlns="http://www.w3.org/TR/REC-html40">A <B>big</B> goo</ss:Data></Cell></Row>
   <ss:Row><ss:Cell><ss:Data ss:Type="String">late</ss:Data></ss:Cell><ss:Cell ss:Index="3"><ss:Data
    ss:Type="String">third column</ss:Data></ss:Cell><ss:Cell ss:Index="2"><ss:Data
    ss:Type="String">second</ss:Data></ss:Cell></ss:Row>
   <Row><Cell><Data ss:Type="String">empty</Data></Cell></Row>
  </Table>
 </Worksheet>
</Workbook>
)";

// White space is kept in texts, as the game's start sets the XML library.
class StringTableTest : public ::testing::Test {
protected:
    // The setting is global to TinyXML and acts during parsing, so it must be made before a test
    // builds a table. The destructor puts back the library's default for tests that run later in
    // the same process.
    StringTableTest() : folder(goo_test::makeTempDir("strings")) { TiXmlBase::SetCondenseWhiteSpace(false); }
    ~StringTableTest() override {
        TiXmlBase::SetCondenseWhiteSpace(true);
        goo_test::removeTree(folder);
    }

    std::string write(const std::string& name, const std::string& content) {
        std::string path = folder + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned.
        std::ofstream(path) << content;
        return path;
    }

    std::string folder;
};

TEST_F(StringTableTest, ASpreadsheetRoundTripsThroughTheReader) {
    ZGUI::StringTable table(write("strings.xml", kSpreadsheet));
    EXPECT_EQ(table.getString("greeting"), "Hello");
    // The character reference 233 arrives as two bytes of UTF-8. The space before the line break
    // survives only because white space is not condensed.
    EXPECT_EQ(table.getString("cafe"), "Caf\xC3\xA9 \nopen");
    // The text inside the formatted run is joined with the text around it.
    EXPECT_EQ(table.getString("bold"), "A big goo");
    // The cells come as columns 1, 3 and 2, so the text is picked by its index and not by its
    // place in the row.
    EXPECT_EQ(table.getString("late"), "second");
    // A row with a key but no text cell is still an entry: it gives an empty text, not the mark of
    // a missing key.
    EXPECT_EQ(table.getString("empty"), "");
    EXPECT_EQ(table.getString("key"), "#####"); // the heading row is not an entry
}

// Placeholders are looked up by number, beginning with %1%, and the first number not found ends
// the work. So "gap" keeps its %3% although a third argument is given, "twice" has just its first
// %1% replaced, and "swapped" works although %2% stands first.
TEST_F(StringTableTest, PlaceholdersAreReplacedOnceEachInOrder) {
    ZGUI::StringTable table(write("strings.xml", kSpreadsheet));
    struct Case {
        const char* key;
        const char *arg1, *arg2, *arg3;
        const char* expected;
    } cases[] = {
        {"two", "a", "b", "", "a and b"},
        {"gap", "a", "b", "c", "a %3%"}, // no %2%: replacing stops there
        {"twice", "a", "", "", "a %1%"},
        {"swapped", "a", "b", "", "b then a"},
        {"two", "%2%", "b", "", "%2% and b"}, // an argument is never searched
        {"greeting", "a", "b", "c", "Hello"},
        {"unknown", "a", "", "", "#####"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.getString(c.key, c.arg1, c.arg2, c.arg3), c.expected) << c.key;
    }
}

// A file that cannot be read gives an empty table, not a failure.
TEST_F(StringTableTest, AMissingOrForeignFileLeavesEveryKeyMissing) {
    ZGUI::StringTable missing(folder + "/none.xml");
    EXPECT_EQ(missing.getString("greeting"), "#####");
    // The empty first row takes the place of the heading, so "greeting" would be a proper entry;
    // it is the root element that keeps it out.
    const char* foreignRows = "<imagemaps><Table><Row/><Row><Cell><Data>greeting</Data></Cell>"
                              "<Cell><Data>Hi</Data></Cell></Row></Table></imagemaps>";
    ZGUI::StringTable foreign(write("other.xml", foreignRows));
    EXPECT_EQ(foreign.getString("greeting"), "#####");
}

// Uses no fixture, so white space is left at the library's setting; the text read here has single
// spaces only and is not affected.
TEST(StringTableInstance, TheGamesTableIsReadFromTheDataFolder) {
    goo_test::GameFolders folders(100, 100);
    folders.writeContent("host_assets/strings.xml", kSpreadsheet);
    // An instance made earlier would not have read this file, so it is dropped before the first
    // use. The deletion at the end keeps this table from reaching later tests.
    ZGUI::StringTable::deleteInstance();
    EXPECT_EQ(ZGUI::StringTable::instance()->getString("two", "Ann", "Bob"), "Ann and Bob");
    EXPECT_EQ(ZGUI::StringTable::instance(), ZGUI::StringTable::instance());
    ZGUI::StringTable::deleteInstance();
}

} // namespace
