/*
 * Checks how a document is loaded from and saved to disk, with a new temporary folder for each
 * test. The tests write exact bytes, load them through the document, then compare the parsed
 * elements or the bytes left on disk. A save goes to a temporary file that is renamed over the
 * target, so a save that fails or stops early leaves the old file readable. A file whose parse
 * stopped is remembered as broken by its path, and the next save to that path first keeps the
 * damaged text under ".bad".
 */
#include "XmlDocument.h"
#include "SafeFileWriter.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class XmlDocumentFiles : public testing::Test {
protected:
    // Several tests use the same file names, such as options.xml; a folder of their own keeps one
    // test's files and ".bad" copies away from the next.
    void SetUp() override { folder = goo_test::makeTempDir("xmldoc"); }
    void TearDown() override { goo_test::removeTree(folder); }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    void writeText(const std::string& file, const std::string& text) const {
        // Binary mode keeps "\n" and the byte-order mark as given on every platform. The unnamed
        // stream is closed at the end of the statement, so the text is on disk before a test loads
        // it.
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string readText(const std::string& file) const {
        // A file that cannot be opened gives an empty string, so comparing with a text that is not
        // empty also proves that the file exists.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder;
};

TEST_F(XmlDocumentFiles, EmptyAndMissingFilesAreNotLoaded) {
    writeText(path("empty.xml"), "");
    for (const std::string& file : {path("empty.xml"), path("missing.xml")}) {
        SCOPED_TRACE(file);
        ZGUI::XmlDocument document;
        // Loading something first shows that a failed load drops the old tree instead of leaving
        // it in place.
        document.loadString("<old/>");
        document.loadFile(file);
        EXPECT_FALSE(document.isLoadOkay());
        EXPECT_FALSE(document.getRoot().isValid());
    }
}

TEST_F(XmlDocumentFiles, SavedFileLoadsBack) {
    ZGUI::XmlDocument out;
    ZGUI::XmlElement root("levelprogress");
    ZGUI::XmlElement level("level");
    level.setAttribute("file", std::string("soil1.xml"));
    level.setDoubleAttribute("time", 12.25);
    root.insertEndChild(level);
    out.setRoot(root);
    ASSERT_TRUE(out.saveFile(path("p.xml")));
    EXPECT_FALSE(std::filesystem::exists(ZGUI::SafeFileWriter::temporaryPath(path("p.xml"))));

    ZGUI::XmlDocument in;
    in.loadFile(path("p.xml"));
    ASSERT_TRUE(in.isLoadOkay());
    // Asking for a root by name gives an invalid element when the root is called something else.
    EXPECT_FALSE(in.getRoot("options").isValid());
    ZGUI::XmlElement read = in.getRoot("levelprogress").iterateChildren("level");
    double time = 0;
    // The queries return 0 on success. 12.25 is exact in binary and survives being written with
    // six decimals, so an exact comparison holds.
    EXPECT_EQ(read.queryDoubleAttribute("time", time), 0);
    EXPECT_EQ(time, 12.25);
}

TEST_F(XmlDocumentFiles, MalformedFileKeepsWhatParsedAndIsKeptAsideWhenNextSaved) {
    const std::string file = path("options.xml");
    // The text ends inside the display tag. The parse stops there, but the root and its sound
    // element are already built, so the load still counts as okay while the path is marked broken.
    const std::string broken = "<options><sound on=\"false\"/><display";
    writeText(file, broken);

    ZGUI::XmlDocument in;
    in.loadFile(file);
    EXPECT_TRUE(in.isLoadOkay());
    EXPECT_TRUE(ZGUI::SafeFileWriter::isBroken(file));
    EXPECT_EQ(in.getRoot().getName(), "options");

    ZGUI::XmlDocument out;
    ZGUI::XmlElement root("options");
    out.setRoot(root);
    // A different document does the saving: the broken mark belongs to the path and not to the
    // object that loaded it.
    ASSERT_TRUE(out.saveFile(file));
    EXPECT_EQ(readText(file + ".bad"), broken);
    EXPECT_EQ(readText(file), "<options />\n");
    EXPECT_FALSE(ZGUI::SafeFileWriter::isBroken(file));

    // A second save replaces only the file; the kept copy stays as it was.
    ASSERT_TRUE(out.saveFile(file));
    EXPECT_EQ(readText(file + ".bad"), broken);
}

// "<" then a byte-order mark stops the parse inside an element without a name, which would be
// saved as "< />" and read back as nothing: it is left out of the part kept.
TEST_F(XmlDocumentFiles, AnElementWhoseNameFailedIsLeftOutSoThatASavedFileReadsTheSame) {
    const std::string file = path("level.xml");
    // The parse stops at the nameless element, so the second page and the tip after it are lost as
    // well. What is left is one comic with one page.
    writeText(file, "<level><comic><page/><\xef\xbb\xbf/><page/></comic><tip/></level>");
    ZGUI::XmlDocument in;
    in.loadFile(file);
    EXPECT_TRUE(ZGUI::SafeFileWriter::isBroken(file));
    // Lists two levels of names, for example "comic([page])". The position is kept in the element
    // it is called on, so root and child must stay the same variables throughout their loops.
    auto names = [](ZGUI::XmlDocument& document) {
        std::string seen;
        ZGUI::XmlElement root = document.getRoot();
        for (ZGUI::XmlElement child = root.iterateChildren(); child.isValid(); child = root.iterateChildren()) {
            seen += child.getName() + "(";
            for (ZGUI::XmlElement page = child.iterateChildren(); page.isValid(); page = child.iterateChildren()) {
                seen += "[" + page.getName() + "]";
            }
            seen += ")";
        }
        return seen;
    };
    const std::string read = names(in);
    EXPECT_EQ(read, "comic([page])");
    ZGUI::XmlDocument again;
    again.loadString(in.toString());
    EXPECT_EQ(names(again), read);
}

TEST_F(XmlDocumentFiles, WellFormedFileIsNotKeptAside) {
    const std::string file = path("profiles.xml");
    writeText(file, "<profiles/>");
    ZGUI::XmlDocument document;
    document.loadFile(file);
    ASSERT_TRUE(document.saveFile(file));
    EXPECT_FALSE(std::filesystem::exists(file + ".bad"));
}

TEST_F(XmlDocumentFiles, SaveInterruptedBeforeTheRenameLeavesTheOldFile) {
    const std::string file = path("options.xml");
    writeText(file, "<options old=\"1\"/>");

    // The new text is on disk under the temporary name, and the process dies before the rename.
    ASSERT_TRUE(ZGUI::SafeFileWriter::writeTemporary(file, "<options new=\"1\"/>"));
    ZGUI::XmlDocument reread;
    reread.loadFile(file);
    int old = 0;
    // The reader looks at the real name and not at the temporary one, so it still finds the
    // attribute of the old text.
    EXPECT_EQ(reread.getRoot().queryIntAttribute("old", old), 0);

    // The next save goes through despite the left-over temporary file.
    ASSERT_TRUE(ZGUI::SafeFileWriter::write(file, "<options new=\"2\"/>"));
    EXPECT_EQ(readText(file), "<options new=\"2\"/>");
    EXPECT_FALSE(std::filesystem::exists(ZGUI::SafeFileWriter::temporaryPath(file)));
}

TEST_F(XmlDocumentFiles, FailedSaveLeavesTheOldFile) {
    const std::string file = path("options.xml");
    writeText(file, "<options old=\"1\"/>");
    // The temporary file cannot be made where a folder of that name stands.
    std::filesystem::create_directory(ZGUI::SafeFileWriter::temporaryPath(file));
    ZGUI::XmlDocument document;
    ZGUI::XmlElement root("options");
    document.setRoot(root);
    EXPECT_FALSE(document.saveFile(file));
    EXPECT_EQ(readText(file), "<options old=\"1\"/>");
    // Neither a missing parent folder nor an empty path can be written, and both are reported by
    // the return value.
    EXPECT_FALSE(ZGUI::SafeFileWriter::write(path("no/such/folder.xml"), "x"));
    EXPECT_FALSE(ZGUI::SafeFileWriter::write("", "x"));
}

} // namespace
