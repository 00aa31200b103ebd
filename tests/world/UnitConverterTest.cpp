#include "UnitConverter.h"

#include "PlayContent.h"
#include "StringTable.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kStringsFile = "host_assets/strings.xml";

// A string table with a heading row, then one row per key and text.
std::string stringTable(const std::string& rows) {
    return "<Workbook><Worksheet><Table>\n"
           "<Row><Cell><Data>key</Data></Cell><Cell><Data>text</Data></Cell></Row>\n" +
           rows + "</Table></Worksheet></Workbook>\n";
}

// The unit names of a table of our own: each key's text is the key without "_full"; the
// kiloparsec key is missing.
std::string unitStrings() {
    const char* const keys[] = {"picometers",  "nanometers",       "micrometers",          "millimeters",
                                "centimeters", "meters",           "kilometers",           "megameters",
                                "gigameters",  "astronomicalunit", "kiloastronomicalunit", "parsec",
                                "megaparsec",  "gigaparsec",       "teraparsec",           "pentaparsec",
                                "exaparsec"};
    std::string rows;
    for (const char* key : keys) {
        rows += std::string("<Row><Cell><Data>") + key + "_full</Data></Cell><Cell><Data>" + key +
                "</Data></Cell></Row>\n";
    }
    return stringTable(rows);
}

class UnitConverterTest : public ::testing::Test {
protected:
    UnitConverterTest() { content.write(kStringsFile, unitStrings()); }
    ~UnitConverterTest() override { UnitConverter::deleteInstance(); }

    goo_test::PlayContent content;
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
};

TEST_F(UnitConverterTest, EachLengthTakesTheLargestUnitItReaches) {
    struct Case {
        double meters;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0"},
        {-3, "0"},
        {0.9994e-12, "0"},
        {1e-12, "1 picometers"},
        {1, "1 meters"},
        {0.9995, "1 meters"},
        // The threshold takes 0.9994 m down to the centimetre step, which shows 99.9: the step
        // table has no decimetre.
        {0.9994, "99.9 centimeters"},
        {0.0123, "1.23 centimeters"},
        {999.7, "1 kilometers"},
        {2500, "2.5 kilometers"},
        {1.5e11, "1 astronomicalunit"},
        // The last step has no upper bound.
        {3.2e35, "10.4 exaparsec"},
        // A key the table lacks shows its placeholder.
        {4e19, "1.3 #####"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitConverter::instance()->metersToDisplay(c.meters), c.shown) << c.meters << " m";
    }
}

TEST_F(UnitConverterTest, TheNamesAreReadOnceWhenTheConverterIsMade) {
    EXPECT_EQ(UnitConverter::instance()->metersToDisplay(2), "2 meters");
    content.write(
        kStringsFile,
        stringTable("<Row><Cell><Data>meters_full</Data></Cell><Cell><Data>metres</Data></Cell></Row>"));
    ZGUI::StringTable::deleteInstance();
    EXPECT_EQ(UnitConverter::instance()->metersToDisplay(2), "2 meters");
    UnitConverter::deleteInstance();
    EXPECT_EQ(UnitConverter::instance()->metersToDisplay(2), "2 metres");
}

} // namespace
