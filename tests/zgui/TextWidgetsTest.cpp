/*
 * Drives text boxes, text inputs, a list box and a label with direct calls and key events, then
 * checks their text, cursor, scroll offset and size. The fixture loads the fonts, and expected
 * widths are measured with font 1 instead of being written out as pixels. type() and press() hand
 * events straight to a widget's messageCallback(), and a Recorder set as listener keeps the
 * reports in order. Text box and label sizes are read after an update(), which does the layout.
 */
#include "DEvent.h"
#include "FileSystem.h"
#include "Font.h"
#include "Fonts.h"
#include "GameFolders.h"
#include "KInput.h"
#include "Label.h"
#include "ListBox.h"
#include "Listener.h"
#include "TextBox.h"
#include "TextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The game's own fonts on a headless screen; widgets use font 1 (20 points).
class TextWidgetsTest : public ::testing::Test {
protected:
    TextWidgetsTest() : folders(640, 480) {
        // Fonts left by an earlier test are dropped first, so that instance() below builds new
        // ones once the content path is set and a frame has begun.
        ZGUI::Fonts::deleteInstance();
        folders.frameLoop().files().setContentPath(GOO_SOURCE_DIR "/content/");
        folders.drawing().beginFrame();
        font = ZGUI::Fonts::instance()->getFont(1);
    }
    // This body runs before the members are destroyed, so the fonts go while the folders and their
    // drawing still exist.
    ~TextWidgetsTest() override { ZGUI::Fonts::deleteInstance(); }

    // Sends one event per character, so a filter or length limit judges each character on its own.
    static void type(ZGUI::Window& window, const std::string& text) {
        for (char c : text) {
            ZGUI::DEvent event;
            event.type = ZGUI::EVENT_CHARACTER;
            event.character = c;
            window.messageCallback(event);
        }
    }
    // Sends the key-down alone; no character or key-up event follows.
    static void press(ZGUI::Window& window, int key) {
        ZGUI::DEvent event;
        event.type = ZGUI::EVENT_KEY_DOWN;
        event.key = key;
        window.messageCallback(event);
    }

    goo_test::GameFolders folders;
    ZGUI::Font* font = nullptr;
};

// Logs each report in order, so a test can check both what was reported and that nothing extra
// was.
class Recorder : public ZGUI::Listener {
public:
    void textChanged(ZGUI::TextInput* input) override { texts.push_back(input->getText()); }
    void itemSelected(ZGUI::Window*, int index) override { selections.push_back(index); }
    std::vector<std::string> texts;
    std::vector<int> selections;
};

// --- Text box

TEST_F(TextWidgetsTest, ATextBoxWrapsAtWordEndsAndMeasuresAfterOneUpdate) {
    ASSERT_NE(font, nullptr);
    ZGUI::TextBox box;
    box.setPixSize(220, 100);
    box.setText("The goo eats whatever is smaller than itself and grows bigger.\n\n"
                "Extraordinarilylongwordthatcannotfit here");
    EXPECT_EQ(box.getContentHeight(), 0); // laid out at the update
    box.update();
    const Lines lines = box.getLines();
    // The blank line, the long word and the last word take three lines, so five means the first
    // paragraph wrapped at least once.
    ASSERT_GE(lines.size(), 5u);
    const int room = 220 - 2 * ZGUI::TextBox::kInset;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        // Lines next to the blank one end with their paragraph and not by wrapping, and a line of
        // one word may be wider than the box, so neither can be held to the width rule.
        if (lines[i].empty() || lines[i + 1].empty() || lines[i].find(' ') == std::string::npos) {
            continue;
        }
        EXPECT_LE(font->getStringWidth(lines[i]), room) << lines[i];
        // The next line's first word would not have fitted.
        const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
        EXPECT_GT(font->getStringWidth(lines[i] + " " + next), room) << lines[i];
    }
    const auto blank = std::find(lines.begin(), lines.end(), std::string());
    ASSERT_NE(blank, lines.end());                                   // the empty paragraph
    EXPECT_EQ(*(blank + 1), "Extraordinarilylongwordthatcannotfit"); // alone, whole
    EXPECT_EQ(*(blank + 2), "here");
    const int lineHeight = font->getHeightPix();
    EXPECT_EQ(box.getContentHeight(), int(lines.size()) * lineHeight + 2 * ZGUI::TextBox::kInset);

    // Scrolled by whole lines, at most to where the last line shows.
    box.setScrollY(lineHeight + lineHeight / 2);
    EXPECT_EQ(box.getScrollY(), lineHeight);
    box.scrollSteps(100);
    // Integer division counts only the lines that fit whole; a hundred steps then stop where the
    // last of them is the text's last line.
    const int shown = (100 - 2 * ZGUI::TextBox::kInset) / lineHeight;
    EXPECT_EQ(box.getScrollY(), (int(lines.size()) - shown) * lineHeight);

    box.setPixWidth(600); // a new width is laid out again
    box.update();
    EXPECT_LT(box.getLines().size(), lines.size());
}

// --- Text input

TEST_F(TextWidgetsTest, TextInputFiltersRefuseCharactersOutsideTheirSet) {
    struct Case {
        // A pointer to the setter lets one loop switch on a different filter for each case.
        void (ZGUI::TextInput::*filter)(bool);
        std::string typed, kept;
    } cases[] = {
        {&ZGUI::TextInput::setIntsOnly, "a-12.5e", "-125"},
        {&ZGUI::TextInput::setFloatsOnly, "-3.5x", "-35"},
        {&ZGUI::TextInput::setLettersOrNumbersOnly, "Ann B_2!", "Ann B2"},
    };
    for (const Case& c : cases) {
        ZGUI::TextInput input;
        input.setPixSize(400, 30);
        (input.*c.filter)(true);
        type(input, c.typed);
        EXPECT_EQ(input.getText(), c.kept) << c.typed;
    }
    ZGUI::TextInput plain;
    plain.setPixSize(400, 30);
    // Control characters are refused even with no filter set. The literal is split because a c
    // right after \x7f would be read as another hex digit.
    type(plain, std::string("a\tb\x7f") + "c");
    EXPECT_EQ(plain.getText(), "abc");
}

TEST_F(TextWidgetsTest, TextInputKeepsToItsLengthAndWidth) {
    Recorder recorder;
    ZGUI::TextInput input;
    input.setPixSize(400, 30);
    input.setMaxChars(4);
    input.setListener(&recorder);
    type(input, "abcdef");
    EXPECT_EQ(input.getText(), "abcd");
    // The refused e and f cause no report.
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"a", "ab", "abc", "abcd"}));
    // False means the text was cut, yet the part that fits is still stored.
    EXPECT_FALSE(input.setText("123456"));
    EXPECT_EQ(input.getText(), "1234");
    EXPECT_TRUE(input.setText(-12));
    EXPECT_EQ(input.getTextInt(), -12);

    // Too wide for 80 pixels less the margins: cut to the longest start that fits.
    ZGUI::TextInput narrow;
    narrow.setPixSize(80, 30);
    const std::string wide = "WWWWWWWWWWWW";
    EXPECT_FALSE(narrow.setText(wide));
    const std::string kept = narrow.getText();
    ASSERT_FALSE(kept.empty());
    // The margins take 6 of the 80 pixels. The next check adds one more character to show that the
    // cut was not made too early.
    EXPECT_LE(font->getStringWidth(kept), 80 - 6);
    EXPECT_GT(font->getStringWidth(wide.substr(0, kept.size() + 1)), 80 - 6);
    type(narrow, "W"); // typing cannot widen it either
    EXPECT_EQ(narrow.getText(), kept);
    // The width is now measured on the stars, so there is room again for a character refused just
    // before.
    narrow.setPassword(true); // '*' is narrower than 'W'
    type(narrow, "W");
    EXPECT_GT(narrow.getText().size(), kept.size());
}

TEST_F(TextWidgetsTest, TextInputEditsAtItsCursor) {
    ZGUI::TextInput input;
    input.setPixSize(400, 30);
    type(input, "goo");
    press(input, K_KEY_HOME);
    // The A goes in at the start and leaves the cursor at 1. Right moves it to 2, and Delete takes
    // the character after it: Agoo becomes Ago.
    type(input, "A");
    press(input, K_KEY_RIGHT);
    press(input, K_KEY_DELETE);
    EXPECT_EQ(input.getText(), "Ago");
    press(input, K_KEY_END);
    press(input, K_KEY_BACKSPACE);
    EXPECT_EQ(input.getText(), "Ag");
    EXPECT_EQ(input.getCursor(), 2);
    input.setText("x"); // a shorter text brings the cursor back to its end
    EXPECT_EQ(input.getCursor(), 1);
    type(input, "y");
    EXPECT_EQ(input.getText(), "xy");
}

// --- List box

TEST_F(TextWidgetsTest, AListBoxScrollsTheSelectedRowIntoView) {
    Recorder recorder;
    ZGUI::ListBox list;
    const int h = list.getRowHeight();
    // Exactly three rows are visible, which the scroll offsets below depend on.
    list.setPixSize(200, 3 * h);
    list.setListener(&recorder);
    for (int i = 0; i < 10; ++i) {
        list.addItem("row " + std::to_string(i));
    }
    list.update();
    list.setSelected(5);
    // The list scrolls just far enough to make row 5 the lowest visible: (5 - 2) * h.
    EXPECT_EQ(list.getScrollY(), 3 * h); // rows 3..5 show
    EXPECT_EQ(list.getSelectedString(), "row 5");
    list.setSelected(1);
    // Row 1 lies above the view, so it becomes the top row.
    EXPECT_EQ(list.getScrollY(), 1 * h);
    press(list, K_KEY_DOWN);
    press(list, K_KEY_DOWN);
    press(list, K_KEY_DOWN);
    EXPECT_EQ(list.getSelected(), 4);
    // Rows 2 and 3 were already in view; only the step to row 4 scrolls, by one row.
    EXPECT_EQ(list.getScrollY(), 2 * h);
    // With this off, the Down key no longer moves the selection.
    list.setSelectedScroll(false);
    press(list, K_KEY_DOWN);
    EXPECT_EQ(list.getSelected(), 4);

    // A press on the second row shown selects row 3.
    list.messageMousePressed(10, h + h / 2, 1);
    EXPECT_EQ(list.getSelected(), 3);
    // The rows are 0 to 9, so 10 clears the selection.
    list.setSelected(10);
    EXPECT_EQ(list.getSelected(), -1);
    EXPECT_EQ(list.getSelectedString(), "");
    list.setSelectionRequired(true);
    // When a selection is required, an index past the end becomes the last row instead of -1.
    list.setSelected(42);
    EXPECT_EQ(list.getSelected(), 9);
    list.setSelected(9); // no change, no report
    list.clear();
    // The blocked Down press and the repeated 9 leave no entry. The final -1 comes from clear(),
    // which empties the selection even though one is required.
    EXPECT_EQ(recorder.selections, (std::vector<int>{5, 1, 2, 3, 4, 3, -1, 9, -1}));
    EXPECT_EQ(list.getNumItems(), 0);
    EXPECT_EQ(list.getScrollY(), 0);
}

// --- Label

TEST_F(TextWidgetsTest, ALabelTakesTheSizeOfItsTextWithItsOwnKerning) {
    ZGUI::Label label;
    label.setText("Goo");
    label.update();
    const int plain = font->getStringWidth("Goo");
    EXPECT_EQ(label.getPixWidth(), plain);
    EXPECT_EQ(label.getPixHeight(), font->getHeightPix());
    label.setCustomKerning(true, 5);
    label.update();
    // The 5 pixels are added for each of the three letters, the last included.
    EXPECT_EQ(label.getPixWidth(), plain + 15);
    EXPECT_EQ(font->getKerning(), 0); // the shared font keeps its own
    // The fourth component becomes the label's own opacity.
    label.setColour(1, 0, 0, 0.5);
    EXPECT_EQ(label.getOpacitySelf(), 0.5);
}

} // namespace
