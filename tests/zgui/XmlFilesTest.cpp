#include "TestPaths.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace {

// The game keeps white space as it stands (its start-up says so); tests otherwise condense it.
struct KeptWhiteSpace {
    KeptWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(false); }
    ~KeptWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(true); }
};

// Documents as text editors and converters save them (tools/make_fixtures.sh): every text
// handed out is UTF-8 with "\n" line ends, whatever the file's encoding and line ends.
TEST(XmlFilesTest, EveryEncodingAndLineEndGivesTheSameUtf8Texts) {
    const KeptWhiteSpace kept;
    const std::string text = "caf\xC3\xA9 \xE2\x80\x93 na\xC3\xAFve"; // café – naïve
    const std::string broken = "caf\xC3\xA9 \xE2\x80\x93\nna\xC3\xAFve";
    const struct {
        const char* file;
        std::string letters;
    } cases[] = {
        {"utf8_undeclared.xml", text},   {"utf8_bom.xml", text},       {"latin1_declared.xml", text},
        {"latin1_undeclared.xml", text}, {"ascii_declared.xml", text}, {"crlf.xml", broken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ZGUI::XmlDocument document;
        document.loadFile(goo_test::testDataDir() + "/fixtures/xml/" + c.file);
        ZGUI::XmlElement note = document.getRoot("note");
        ASSERT_TRUE(note.isValid());
        std::string title;
        EXPECT_EQ(note.queryStringAttribute("title", title), 0);
        EXPECT_EQ(title, text);
        EXPECT_EQ(note.firstChild("letters").getContent(), c.letters);
        EXPECT_EQ(note.firstChild("refs").getContent(), c.letters);
        // Written and read again, the texts stay as they are.
        ZGUI::XmlDocument again;
        again.loadString(document.toString());
        EXPECT_EQ(again.getRoot("note").firstChild("letters").getContent(), c.letters);
    }
}

} // namespace
