/*
 * Checks the conversions between numbers and text, and between RGB and HSV colours. The tables
 * concentrate on the edges: carries from seconds to minutes, negative values, the ends of the int
 * range, and text that is only partly a number. The colour tests convert there and back, then pin
 * a few hues near the point where the circle closes.
 */
#include "ZGUIFormat.h"
#include "ZGUIColor.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(ZGUIFormat, DoubleToTimeTruncatesOrRoundsUp) {
    struct Case {
        double seconds;
        bool roundUp;
        const char* expected;
    };
    // Rounding comes before the split into minutes, so 59.99 rounded up is 60 seconds and reads
    // "1:00", not "0:60". The minus sign stands once in front, and -0.5 truncates to zero and
    // loses it.
    const Case cases[] = {{59.99, false, "0:59"}, {59.99, true, "1:00"}, {60, false, "1:00"},
                          {60, true, "1:00"},     {0, false, "0:00"},    {605.5, false, "10:05"},
                          {0.01, true, "0:01"},   {-61, false, "-1:01"}, {-0.5, false, "0:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.roundUp ? " up" : " down"));
        EXPECT_EQ(ZGUI::doubleToTime(c.seconds, c.roundUp), c.expected);
    }
}

TEST(ZGUIFormat, CsIntToTime) {
    struct Case {
        int centiseconds;
        const char* expected;
    };
    // Minutes do not roll over into hours. 123456 is 1234.56 seconds, that is 20 minutes and 34.56
    // seconds. INT_MIN has no positive counterpart in an int, so simply negating the value would
    // overflow.
    const Case cases[] = {{5999, "0:59.99"},   {6000, "1:00.00"},         {0, "0:00.00"},
                          {7, "0:00.07"},      {123456, "20:34.56"},      {100000000, "16666:40.00"},
                          {-6001, "-1:00.01"}, {INT_MIN, "-357913:56.48"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centiseconds);
        EXPECT_EQ(ZGUI::csIntToTime(c.centiseconds), c.expected);
    }
}

TEST(ZGUIFormat, IntToCommaString) {
    struct Case {
        int value;
        const char* expected;
    };
    // Negative numbers are written without commas, whatever their length.
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1000, "1,000"},
                          {123456, "123,456"},
                          {1234567, "1,234,567"},
                          {INT_MAX, "2,147,483,647"},
                          {-1234567, "-1234567"},
                          {INT_MIN, "-2147483648"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ZGUI::intToCommaString(c.value), c.expected);
    }
}

TEST(ZGUIFormat, NumbersToText) {
    EXPECT_EQ(ZGUI::doubleToString(0.5), "0.500000");
    // 1e20 is exact as a double, so all 21 digits are certain; the text needs more room than
    // ordinary values do.
    EXPECT_EQ(ZGUI::doubleToString(-1e20), "-100000000000000000000.000000");
    EXPECT_EQ(ZGUI::intToString(-42), "-42");
}

TEST(ZGUIFormat, TextToNumbersReadsTheLeadingNumber) {
    EXPECT_EQ(ZGUI::stringToInt(" 12abc"), 12);
    EXPECT_EQ(ZGUI::stringToInt("abc"), 0);
    // This function clamps a number that does not fit, whereas parseLeadingInt below refuses it.
    EXPECT_EQ(ZGUI::stringToInt("-99999999999"), INT_MIN);
    EXPECT_DOUBLE_EQ(ZGUI::stringToDouble("2.5e1x"), 25.0);
    EXPECT_EQ(ZGUI::stringToDouble("x"), 0.0);

    int i = 7;
    EXPECT_FALSE(ZGUI::parseLeadingInt("abc", i));
    EXPECT_FALSE(ZGUI::parseLeadingInt("99999999999", i));
    // Neither failure, no digits or too many, has changed the preset.
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(ZGUI::parseLeadingInt("12abc", i));
    EXPECT_EQ(i, 12);
    double d = 7;
    EXPECT_FALSE(ZGUI::parseLeadingDouble("", d));
    EXPECT_EQ(d, 7);
}

TEST(ZGUIColor, HSVRoundTrips) {
    // The greys, black and white have no hue of their own, yet they must still give one in range
    // and come back unchanged.
    const double colours[][3] = {{1, 0, 0},       {0, 1, 0},       {0, 0, 1}, {1, 1, 0}, {0.2, 0.4, 0.6},
                                 {0.9, 0.1, 0.5}, {0.5, 0.5, 0.5}, {0, 0, 0}, {1, 1, 1}, {0.3, 0.3, 0.9}};
    for (const auto& c : colours) {
        SCOPED_TRACE(testing::Message() << c[0] << "," << c[1] << "," << c[2]);
        double h, s, v, r, g, b;
        ZGUI::RGBToHSV(c[0], c[1], c[2], h, s, v);
        EXPECT_GE(h, 0);
        // The hue is a fraction of a full turn, from 0 up to but not including 1; red is 0 and
        // never 1.
        EXPECT_LT(h, 1);
        ZGUI::HSVToRGB(h, s, v, r, g, b);
        EXPECT_NEAR(r, c[0], 1e-9);
        EXPECT_NEAR(g, c[1], 1e-9);
        EXPECT_NEAR(b, c[2], 1e-9);
    }
}

TEST(ZGUIColor, KnownHues) {
    double h, s, v;
    ZGUI::RGBToHSV(0, 1, 1, h, s, v);
    EXPECT_NEAR(h, 0.5, 1e-12);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(v, 1);
    // This hue lies 30 degrees before red, so it must wrap to 330 of 360 degrees, which is 11/12,
    // instead of coming out negative.
    ZGUI::RGBToHSV(1, 0, 0.5, h, s, v); // magenta side of red
    EXPECT_NEAR(h, 11.0 / 12.0, 1e-12);

    double r, g, b;
    ZGUI::HSVToRGB(1.0, 1, 1, r, g, b); // hue 1 is red again
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 0);
    // The largest double below 1 falls in the last sector of the circle, where blue has almost
    // faded out.
    ZGUI::HSVToRGB(std::nextafter(1.0, 0.0), 1, 1, r, g, b);
    EXPECT_EQ(r, 1);
    EXPECT_NEAR(b, 0, 1e-9);
    // With so little saturation all three channels are exactly the value 0.7, which is why these
    // comparisons need no tolerance.
    ZGUI::HSVToRGB(0.3, 0.0005, 0.7, r, g, b); // below the tolerance: grey
    EXPECT_EQ(r, 0.7);
    EXPECT_EQ(g, 0.7);
    EXPECT_EQ(b, 0.7);
}

} // namespace
