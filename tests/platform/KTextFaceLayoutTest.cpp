/*
 * Lays out text with a fake face that records each drawn line in lines and each glyph in blits,
 * then checks breaks, positions and sizes against hand-computed numbers. A Latin letter or space
 * is 10 wide in this face, an ideograph 20, and a line is kHeight high. The tests follow text
 * through wrapping, alignment and justification, then through the reverse mapping between points
 * and character indexes, and finally through clipped and single-line drawing.
 */
#include "FakeTextFace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using goo_test::FakeTextFace;

namespace {

class Layout : public ::testing::Test {
protected:
    FakeTextFace face;

    // Reduces the recorded lines to their text. The record grows with each draw, so a test that
    // draws repeatedly clears face.lines or counts on from the earlier lines.
    std::vector<std::u32string> drawnLines() const {
        std::vector<std::u32string> texts;
        for (const auto& line : face.lines) {
            texts.push_back(line.text);
        }
        return texts;
    }
};

const long L = FakeTextFace::kHeight;

TEST_F(Layout, EveryParagraphIsAtLeastOneLine) {
    face.setYSpacing(3);
    EXPECT_EQ(face.getMultilineHeight("", 0, 100, 7, 0), L);
    // Two newlines make three empty paragraphs, so three lines with two gaps of 3. The start y of
    // 7 is not part of the height.
    EXPECT_EQ(face.getMultilineHeight("\n\n", 0, 100, 7, 0), 3 * L + 2 * 3);
    EXPECT_EQ(face.getMultilineHeight("a\nb", 0, 100, 7, 0, 0, 20), 2 * 20 + 3);
}

TEST_F(Layout, AWordWiderThanTheBoxStaysWholeOnItsOwnLine) {
    // Unlike the height query, drawing returns the y below the last line, so the start of 5 is
    // included.
    EXPECT_EQ(face.drawMultiline("ab verylongword cd", 0, 60, 5, 0), 5 + 3 * L);
    EXPECT_EQ(drawnLines(), (std::vector<std::u32string>{U"ab", U"verylongword", U"cd"}));
    EXPECT_EQ(face.lines[1].y, 5 + L);
    // The 12 letters of the long word make 120, more than the box's 60: the width reported is that
    // of the widest line, not of the box.
    EXPECT_EQ(face.getMultilineWidth("ab verylongword cd", 0, 60, 0, 0), 120);
}

TEST_F(Layout, AlignsRightAndCentre) {
    face.drawMultiline("abc", 0, 100, 0, 1);
    face.drawMultiline("abc", 0, 100, 0, 2);
    face.drawMultiline("abc", 0, 100, 0, 0);
    ASSERT_EQ(face.lines.size(), 3u);
    // "abc" is 30 wide, leaving 70 of the 100. Style 1 puts all of it on the left, style 2 half,
    // style 0 none.
    EXPECT_EQ(face.lines[0].x, 70);
    EXPECT_EQ(face.lines[1].x, 35);
    EXPECT_EQ(face.lines[2].x, 0);
    EXPECT_EQ(face.getMultilineWidth("a\nabcd", 0, 100, 0, 0), 40);
}

TEST_F(Layout, JustifiesEveryLineButTheLastOfAParagraph) {
    face.drawMultiline("aa bb cc dd\nee ff", 0, 55, 0, 3);
    ASSERT_EQ(drawnLines(), (std::vector<std::u32string>{U"aa bb", U"cc dd", U"ee ff"}));
    // "aa bb" fills 50 of 55, and its one space takes the remaining 5. "cc dd" and "ee ff" each
    // end a paragraph and stay unstretched.
    EXPECT_FLOAT_EQ(face.lines[0].spaceAdjustment, 5);
    EXPECT_FLOAT_EQ(face.lines[1].spaceAdjustment, 0);
    EXPECT_FLOAT_EQ(face.lines[2].spaceAdjustment, 0);
    for (const auto& line : face.lines) {
        EXPECT_EQ(line.x, 0);
    }
    // The word after the widened space: 3 advances and the adjustment.
    EXPECT_EQ(face.blits[3].code, static_cast<unsigned long>('b'));
    EXPECT_FLOAT_EQ(face.blits[3].x, 35);
    // The adjustment is state of the face, so it must be back at 0 or later text would be drawn
    // with widened spaces.
    EXPECT_FLOAT_EQ(face.spaceAdjustment(), 0);
}

TEST_F(Layout, CharacterBreakJustificationSpreadsTheCharacters) {
    face.drawMultiline("abcdef", 0, 35, 0, 4);
    ASSERT_EQ(drawnLines(), (std::vector<std::u32string>{U"abc", U"def"}));
    // Three letters leave 5 of the 35, shared by the two gaps between them.
    EXPECT_FLOAT_EQ(face.lines[0].kerning, 2.5f);
    EXPECT_FLOAT_EQ(face.lines[1].kerning, 0);
}

TEST_F(Layout, CjkTextBreaksBetweenAnyCharactersInEveryStyle) {
    const char* text =
        "ab \xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6\xE6\xB5\x8B"; // "ab " and 5 ideographs
    // In 50 units "ab " and one ideograph fill the first line exactly (30 + 20), and then two
    // ideographs go on each line, since a third would make 60.
    for (long style = 0; style <= 3; ++style) {
        face.lines.clear();
        face.drawMultiline(text, 0, 50, 0, style);
        EXPECT_EQ(drawnLines(), (std::vector<std::u32string>{U"ab \u4E2D", U"\u6587\u5B57", U"\u7B26\u6D4B"}))
            << "style " << style;
    }
    // Justified: the one gap of a full line takes the slack.
    face.lines.clear();
    face.drawMultiline("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 0, 50, 0, 3);
    ASSERT_EQ(face.lines.size(), 2u);
    EXPECT_FLOAT_EQ(face.lines[0].kerning, 10);
}

TEST_F(Layout, ACharacterWiderThanTheBoxStillTakesALine) {
    // Each line takes at least one character even when none fits; without that the breaking would
    // make no progress.
    EXPECT_EQ(face.getMultilineHeight("\xE4\xB8\xAD\xE6\x96\x87", 0, 5, 0, 5), 2 * L);
    EXPECT_EQ(face.getMultilineHeight("abc", 0, 5, 0, 4), 3 * L);
}

TEST_F(Layout, CharacterIndexesCountDroppedCodesAcrossParagraphs) {
    const char* text = "a\tb\r\ncd"; // the tab and carriage return are dropped
    // Within the paragraph the dropped tab is not counted, so "b" is 1. The next paragraph starts
    // at 5, because "a", tab, "b", carriage return and newline are all counted before it.
    EXPECT_EQ(face.getMultilineClippedCharPos(text, 0, 0, 100, 100, 0, 0, 0, 0, 12, 5), 1); // "b"
    EXPECT_EQ(face.getMultilineClippedCharPos(text, 0, 0, 100, 100, 0, 0, 0, 0, 3, L + 2), 5);
    EXPECT_EQ(face.getMultilineClippedCharPos(text, 0, 0, 100, 100, 0, 0, 0, 0, 12, L + 2), 6);
    EXPECT_EQ(face.getMultilineClippedCharPos(text, 0, 0, 100, 100, 0, 0, 0, 0, 12, 3 * L), -1);

    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(face.getMultilineClippedCharCoord(text, 0, 0, 100, 100, 0, 0, 0, 0, 6, x1, y1, x2, y2));
    EXPECT_EQ(std::vector<long>({x1, y1, x2, y2}), std::vector<long>({10, L, 20, 2 * L}));
    ASSERT_TRUE(face.getMultilineClippedCharCoord(text, 0, 0, 100, 100, 0, 0, 0, 0, 2, x1, y1, x2, y2));
    // An index just past the last drawn character gives a cell of no width at the line's end.
    EXPECT_EQ(std::vector<long>({x1, y1, x2, y2}), std::vector<long>({20, 0, 20, L})); // after "ab"
    EXPECT_FALSE(face.getMultilineClippedCharCoord(text, 0, 0, 100, 100, 0, 0, 0, 0, 4, x1, y1, x2, y2));
}

TEST_F(Layout, AParagraphIsCutAt4094CodesButIndexesCountTheRest) {
    const std::string text = std::string(5000, 'a') + "\nb";
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Index 5001 is the "b": 5000 letters and the newline come before it, though far fewer were
    // laid out. The huge box keeps the long paragraph on one line, so "b" is at y L.
    ASSERT_TRUE(face.getMultilineClippedCharCoord(text.c_str(), 0, 0, 1000000, 100, 0, 0, 0, 0, 5001, x1, y1,
                                                  x2, y2));
    EXPECT_EQ(std::vector<long>({x1, y1, x2}), std::vector<long>({0, L, 10}));
    EXPECT_TRUE(face.getMultilineClippedCharCoord(text.c_str(), 0, 0, 1000000, 100, 0, 0, 0, 0, 4094, x1, y1,
                                                  x2, y2));
    // 4094 kept letters of 10 each put the end position at 40940; the index after it belongs to
    // the cut part and has no place.
    EXPECT_EQ(x1, 40940);
    EXPECT_FALSE(face.getMultilineClippedCharCoord(text.c_str(), 0, 0, 1000000, 100, 0, 0, 0, 0, 4095, x1, y1,
                                                   x2, y2));
}

TEST_F(Layout, APositionQueryLeavesNoSpaceAdjustmentBehind) {
    // The justified space is 15 wide, so x 37 is nearest the gap before the first "b".
    EXPECT_EQ(face.getMultilineClippedCharPos("aa bb cc dd", 0, 0, 55, 100, 3, 0, 0, 0, 37, 2), 3);
    EXPECT_FLOAT_EQ(face.spaceAdjustment(), 0);
}

TEST_F(Layout, ClippedDrawCutsGlyphsAndReportsTheCursorCell) {
    struct Call {
        long phase;
        float x1, y1, x2, y2;
    };
    std::vector<Call> calls;
    // The lambda captures nothing; the vector reaches it through the data pointer, which must
    // therefore point to a std::vector<Call>.
    auto callback = [](KTextFace*, void* data, long phase, float x1, float y1, float x2, float y2) {
        static_cast<std::vector<Call>*>(data)->push_back({phase, x1, y1, x2, y2});
    };
    // The text starts at x 5 - 5 = 0 and y 10 + 2 = 12, inside a clip from 5,10 to 25,16. "a"
    // loses its left half, "c" its right half, and 4 rows remain of the height. The cursor index 1
    // selects "b".
    face.drawStringClipped("abc", 5, 10, 25, 16, -5, 2, 0, 1, callback, &calls);
    ASSERT_EQ(face.blits.size(), 3u);
    EXPECT_FLOAT_EQ(face.blits[0].x, 5);
    EXPECT_FLOAT_EQ(face.blits[0].sx1, 5);
    EXPECT_FLOAT_EQ(face.blits[0].y, 12);
    EXPECT_FLOAT_EQ(face.blits[0].sy2, 4); // cut at the clip's bottom
    EXPECT_FLOAT_EQ(face.blits[1].x, 10);
    EXPECT_FLOAT_EQ(face.blits[2].sx2, 5);
    ASSERT_EQ(calls.size(), 3u);
    // All three phases get the same cell, and it is not clipped: its bottom is 12 + L although the
    // clip ends at 16.
    for (long phase = 0; phase < 3; ++phase) {
        EXPECT_EQ(calls[phase].phase, phase);
        EXPECT_FLOAT_EQ(calls[phase].x1, 10);
        EXPECT_FLOAT_EQ(calls[phase].x2, 20);
        EXPECT_FLOAT_EQ(calls[phase].y1, 12);
        EXPECT_FLOAT_EQ(calls[phase].y2, 12 + L);
    }
    face.blits.clear();
    // The offset of 15 starts the text at 45, right of the clip's edge at 40, so no glyph is
    // drawn.
    face.drawStringClipped("abc", 30, 10, 40, 16, 15, 0, 0, -1, callback, &calls);
    EXPECT_TRUE(face.blits.empty());
}

TEST_F(Layout, SingleLineDrawsFromTheRightAndCentred) {
    face.drawStringFromRight("ab", 100, 4);
    ASSERT_EQ(face.blits.size(), 2u);
    // Drawing from the right emits the last character first: "b" from 90 to 100, then "a" from 80.
    EXPECT_EQ(face.blits[0].code, static_cast<unsigned long>('b'));
    EXPECT_FLOAT_EQ(face.blits[0].x, 90);
    EXPECT_FLOAT_EQ(face.blits[1].x, 80);
    face.drawStringCentered("abcdef", 10, 30, 0);
    // The middle of the span is 20 and half the text is 30, which gives -10.
    EXPECT_EQ(face.lines.back().x, -10); // a span narrower than the text starts left of x1
}

TEST_F(Layout, NumbersAreWrittenInTheFacesEncoding) {
    face.encoding = 3;
    face.drawStringFromLeft(-42L, 0, 0);
    ASSERT_EQ(face.lines.size(), 1u);
    // The digits must be encoded as the face expects, since the drawing code decodes them with
    // encoding 3 again.
    EXPECT_EQ(face.lines[0].text, U"-42");
}

TEST_F(Layout, AnUnknownEncodingFallsBackToTheFacesDefault) {
    face.encoding = 1;
    // 17 is no known encoding. Read with the face's own encoding 1 the two bytes are one é; read
    // byte by byte they would give two characters.
    face.drawStringFromLeft("\xC3\xA9", 0, 0, 0, 17);
    ASSERT_EQ(face.lines.size(), 1u);
    EXPECT_EQ(face.lines[0].text, U"\u00E9");
    EXPECT_FLOAT_EQ(face.getStringWidth("ab", 0, 1, 42), 20);
}

} // namespace
