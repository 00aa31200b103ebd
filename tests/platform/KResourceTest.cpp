/*
 * Writes tar archives and plain files into a temporary folder and reads them back through
 * KResource, which searches the added archives first and the file system after them. The fixture
 * initialises the static resource system and registers archives, and load reduces a lookup to one
 * string. Other tests open KResourceArchiveTar directly to see which entries it lists, above all
 * for damaged archives and those made by other tools. Log checks plant a marker message first, so
 * a silent call leaves the marker in place.
 */
#include "KResource.h"
#include "FileSystem.h"
#include "HeadlessFrameLoop.h"
#include "KCore.h"
#include "KMiscTools.h"
#include "KResourceArchiveTar.h"
#include "TarBuilder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

class KResourceTest : public testing::Test {
protected:
    void SetUp() override {
        folder = goo_test::makeTempDir("kresource");
        KResource::initialize();
    }
    void TearDown() override {
        // Archives are let go before the folder that holds their files is deleted.
        KResource::cleanup();
        goo_test::removeTree(folder);
    }

    std::string addTar(const goo_test::TarBuilder& tar, const std::string& name = "data.tar") {
        const std::string path = folder + "/" + name;
        EXPECT_TRUE(tar.writeTo(path));
        // The archive stays registered until KResource::cleanup, so later lookups in the same test
        // search it too.
        EXPECT_EQ(KResource::addArchive(path.c_str(), 0, nullptr), K_RESOURCE_OK);
        return path;
    }

    static std::string load(const char* name) {
        std::vector<unsigned char> bytes;
        if (!KResource::loadResource(name, bytes)) {
            // This marker keeps a failed lookup apart from an entry that exists and is empty.
            return "<none>";
        }
        return std::string(bytes.begin(), bytes.end());
    }

    std::string folder;
};

TEST_F(KResourceTest, MissingArchiveIsRefused) {
    const std::string missing = folder + "/missing.tar";
    EXPECT_EQ(KResource::addArchive(missing.c_str(), 0, nullptr), K_RESOURCE_ARCHIVE_FAILED);
    EXPECT_EQ(std::string(KCore::lastMessage()), "Resource: missing archive '" + missing + "'");
    // Replaces the message of the first attempt, otherwise the quiet call could not be told from a
    // logging one.
    KCore::logMessage("-");
    EXPECT_EQ(KResource::addArchive(missing.c_str(), 1, nullptr), K_RESOURCE_ARCHIVE_FAILED);
    EXPECT_EQ(std::string(KCore::lastMessage()), "-"); // bit 0 keeps it quiet
    EXPECT_EQ(KResource::addArchive(folder.c_str(), 1, nullptr), K_RESOURCE_ARCHIVE_FAILED); // a folder
    EXPECT_EQ(KResource::addArchive(nullptr, 0, nullptr), K_RESOURCE_ARCHIVE_FAILED);
}

TEST_F(KResourceTest, EntriesByPlainUstarAndLongNames) {
    // The name is 7 + 200 + 8 = 215 characters long, more than the 100 that the name field of a
    // tar header holds.
    const std::string longName = "levels/" + std::string(200, 'x') + "/end.xml";
    const std::string tooLong = std::string(300, 'y');
    goo_test::TarBuilder tar;
    tar.folder("levels/")
        .file("levels/Soil1.xml", "<level/>", 1234)
        .ustarFile("graphics/phone", "goo.png", "PNG")
        .longNameFile(longName, "long")
        .longNameFile(tooLong, "cut")
        .rawHeader("link", '2', "00000000000")
        .file("after.txt", "still read")
        .end();
    addTar(tar);

    EXPECT_EQ(load("LEVELS/soil1.XML"), "<level/>"); // any case
    EXPECT_EQ(load("graphics/phone/goo.png"), "PNG");
    EXPECT_EQ(load(longName.c_str()), "long");
    EXPECT_EQ(load(tooLong.substr(0, 254).c_str()), "cut"); // long names keep 254 characters
    EXPECT_EQ(load("link"), "<none>");                      // other types are skipped
    EXPECT_EQ(load("after.txt"), "still read");
    EXPECT_EQ(load("levels/"), "<none>"); // folders are not files

    KResourceStat stat;
    // Lookup by stat ignores case as well, and it does find folders, which loadResource refuses.
    ASSERT_TRUE(KResource::stat("levels/soil1.xml", &stat));
    EXPECT_TRUE(stat.inArchive);
    EXPECT_FALSE(stat.isDirectory);
    EXPECT_EQ(stat.size, 8);
    EXPECT_EQ(stat.modificationTime, 1234);
    ASSERT_TRUE(KResource::stat("levels/", &stat));
    EXPECT_TRUE(stat.isDirectory);
}

TEST_F(KResourceTest, GameFolderPrefixAndBackslashesFindTheEntry) {
    goo_test::HeadlessFrameLoop frameLoop;
    // The content path defines the game folder whose prefix is cut from a name before the archives
    // are searched.
    frameLoop->files().setContentPath(folder + "/Game");
    goo_test::TarBuilder tar;
    tar.file("host_assets/levels_full/soil1.xml", "<level/>").end();
    addTar(tar);

    // The prefix matches in any case and may be followed by a slash, a backslash or a colon. What
    // remains, with its separators made uniform, is the entry name.
    const std::string prefixed = folder + "/game\\host_assets\\levels_full\\soil1.xml";
    EXPECT_EQ(load(prefixed.c_str()), "<level/>");
    const std::string colon = folder + "/GAME:host_assets/levels_full/soil1.xml";
    EXPECT_EQ(load(colon.c_str()), "<level/>");
    // Only a whole folder name is cut off.
    const std::string longer = folder + "/Gamex/host_assets/levels_full/soil1.xml";
    EXPECT_EQ(load(longer.c_str()), "<none>");
}

TEST_F(KResourceTest, FileSystemIsSearchedAfterTheArchives) {
    goo_test::TarBuilder tar;
    tar.file("both.txt", "archive").end();
    addTar(tar);
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // file before it is loaded.
    std::ofstream(folder + "/both.txt") << "disk";
    std::ofstream(folder + "/disk.txt") << "only on disk";
    EXPECT_EQ(load("both.txt"), "archive");
    EXPECT_EQ(load((folder + "\\disk.txt").c_str()), "only on disk");
    EXPECT_EQ(load(folder.c_str()), "<none>"); // a folder is not a file

    KResourceStat stat;
    ASSERT_TRUE(KResource::stat((folder + "/disk.txt").c_str(), &stat));
    EXPECT_FALSE(stat.inArchive);
    EXPECT_EQ(stat.size, 12);
    EXPECT_FALSE(KResource::stat((folder + "/nothing").c_str(), &stat));

    KResource resource;
    EXPECT_EQ(resource.open((folder + "/disk.txt").c_str(), K_RESOURCE_READ), K_RESOURCE_OK);
    char text[4] = {};
    // In "only on disk" offset 5 is the "o" of "on", so reading two bytes moves the position to 7.
    EXPECT_EQ(resource.seek(K_RESOURCE_SEEK_SET, 5), K_RESOURCE_OK);
    EXPECT_EQ(resource.read(text, 2), K_RESOURCE_OK);
    EXPECT_EQ(std::string(text, 2), "on");
    int at = 0;
    EXPECT_EQ(resource.tell(at), K_RESOURCE_OK);
    EXPECT_EQ(at, 7);
    // Reads " dis" and moves to 11 of 12 bytes, so the next request for four cannot be met in
    // full.
    EXPECT_EQ(resource.read(text, 4), K_RESOURCE_OK);
    EXPECT_EQ(resource.read(text, 4), K_RESOURCE_IO_FAILED); // only "isk" is left
}

TEST_F(KResourceTest, OpensAreLoggedOnlyWhenAskedFor) {
    goo_test::TarBuilder tar;
    tar.file("packed.txt", "archive").end();
    addTar(tar);
    const std::string onDisk = folder + "/disk.txt";
    std::ofstream(onDisk) << "disk";
    const std::string nowhere = folder + "/nothing";
    struct Case {
        std::string name, line;
    } cases[] = {{"packed.txt", "Resource: opened 'packed.txt' (archive)"},
                 {onDisk, "Resource: opened '" + onDisk + "' (filesystem)"},
                 {nowhere, "Resource: failed to open '" + nowhere + "'"}};
    // The switch is static and covers both ways of reaching a resource, open and loadResource. It
    // is turned off again further down so that the silence can be checked.
    KResource::logOpens(true);
    for (const Case& c : cases) {
        KCore::logMessage("-");
        KResource resource;
        resource.open(c.name.c_str(), K_RESOURCE_READ);
        EXPECT_EQ(std::string(KCore::lastMessage()), c.line);
        // The marker is set again so that loadResource has to write the line itself and not
        // inherit it from open.
        KCore::logMessage("-");
        load(c.name.c_str());
        EXPECT_EQ(std::string(KCore::lastMessage()), c.line);
    }
    KResource::logOpens(false);
    KCore::logMessage("-");
    load("packed.txt");
    EXPECT_EQ(std::string(KCore::lastMessage()), "-");
}

TEST_F(KResourceTest, ThePlatformToolsStartAndEndTheFileSystemSource) {
    const std::string onDisk = folder + "/disk.txt";
    std::ofstream(onDisk) << "disk";
    // Without the platform tools a file on disk cannot be found, even by its full path.
    // Initialising them again restores the lookup.
    KMiscTools::cleanup();
    EXPECT_EQ(load(onDisk.c_str()), "<none>");
    KMiscTools::initMiscTools();
    EXPECT_EQ(load(onDisk.c_str()), "disk");
    KMiscTools::cleanup();
    EXPECT_EQ(load(onDisk.c_str()), "<none>");
}

TEST_F(KResourceTest, OpenModesAndClosedFiles) {
    KResource resource;
    char byte;
    int at;
    EXPECT_EQ(resource.read(&byte, 1), K_RESOURCE_NOT_OPEN);
    EXPECT_EQ(resource.seek(K_RESOURCE_SEEK_SET, 0), K_RESOURCE_NOT_OPEN);
    EXPECT_EQ(resource.tell(at), K_RESOURCE_NOT_OPEN);
    // No resource has the name "x", yet the answer is about the mode, so the mode is checked
    // before the lookup.
    EXPECT_EQ(resource.open("x", KResourceMode(1)), K_RESOURCE_BAD_MODE);
    EXPECT_EQ(resource.open((folder + "/nothing").c_str(), K_RESOURCE_READ), K_RESOURCE_NOT_FOUND);
}

TEST_F(KResourceTest, TarReadsStayInsideTheEntry) {
    goo_test::TarBuilder tar;
    // A second entry follows, so a read that ran on past the 8 bytes of the first would bring in
    // foreign data.
    tar.file("a.bin", "ABCDEFGH").file("b.bin", "next entry").end();
    addTar(tar);
    KResource resource;
    ASSERT_EQ(resource.open("a.bin", K_RESOURCE_READ), K_RESOURCE_OK);

    struct Case {
        KResourceSeek origin;
        int offset;
        unsigned long length;
        KResourceResult result;
        std::string bytes; // '.' stands for a byte left as it was
        int positionAfter;
    };
    // The position may lie outside the entry and moves on by the full length requested, even when
    // the read fails. From -3, five bytes give three zeros and "AB" and end at 2. From 6, four
    // bytes give "GH", leave the rest of the buffer alone and end at 10.
    const Case cases[] = {
        {K_RESOURCE_SEEK_SET, 0, 8, K_RESOURCE_OK, "ABCDEFGH", 8},
        {K_RESOURCE_SEEK_SET, -3, 5, K_RESOURCE_OK, std::string("\0\0\0AB", 5), 2},
        {K_RESOURCE_SEEK_SET, -10, 4, K_RESOURCE_OK, std::string(4, '\0'), -6},
        {K_RESOURCE_SEEK_SET, 6, 4, K_RESOURCE_IO_FAILED, "GH..", 10},
        {K_RESOURCE_SEEK_END, 2, 4, K_RESOURCE_IO_FAILED, "....", 14}, // past the end: nothing read
        {K_RESOURCE_SEEK_END, -1, 1, K_RESOURCE_OK, "H", 8},
        {K_RESOURCE_SEEK_CURRENT, -8, 2, K_RESOURCE_OK, "AB", 2},
    };
    // The order matters: all cases share one open resource, and the last seeks from position 8,
    // where the one before it stopped.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin << " " << c.offset << " " << c.length);
        EXPECT_EQ(resource.seek(c.origin, c.offset), K_RESOURCE_OK);
        std::string buffer(c.length, '.');
        EXPECT_EQ(resource.read(buffer.data(), c.length), c.result);
        EXPECT_EQ(buffer, c.bytes);
        int at = 0;
        EXPECT_EQ(resource.tell(at), K_RESOURCE_OK);
        EXPECT_EQ(at, c.positionAfter);
    }
}

TEST_F(KResourceTest, OpenFilesOutliveCleanup) {
    goo_test::TarBuilder tar;
    tar.file("a.bin", "ABC").end();
    addTar(tar);
    KResource resource;
    ASSERT_EQ(resource.open("a.bin", K_RESOURCE_READ), K_RESOURCE_OK);
    // The open file must hold on to what it needs to read, because the archive list is emptied
    // under it. TearDown then calls cleanup a second time.
    KResource::cleanup();
    char text[3];
    EXPECT_EQ(resource.read(text, 3), K_RESOURCE_OK);
    EXPECT_EQ(std::string(text, 3), "ABC");
}

TEST_F(KResourceTest, DamagedArchivesKeepTheEntriesBeforeTheDamage) {
    using goo_test::TarBuilder;
    // No end() here, so the bytes carry no closing zero blocks and the archives can be joined by
    // plain concatenation.
    const std::string a = TarBuilder().file("a", "1").bytes();
    const std::string b = TarBuilder().file("b", "2").bytes();
    const std::string zeroBlock(512, '\0');
    struct Case {
        const char* name;
        std::string bytes;
        size_t entries;
    };
    // The octal size 77777777777 is 2^33 - 1 bytes, which is larger than 32 bits. That entry is
    // listed as the second, but skipping its data leads past the end, so "b" is not reached. A
    // negative size stops the reader before its entry is listed.
    const Case cases[] = {
        {"negative binary size", a + TarBuilder().rawHeader("bad", '0', std::string(12, '\xff')).bytes() + b,
         1},
        {"size past the end", a + TarBuilder().rawHeader("big", '0', "77777777777").bytes() + b, 2},
        {"one zero block goes on", a + zeroBlock + b, 2},
        {"two zero blocks end it", a + zeroBlock + zeroBlock + b, 1},
        {"header cut short", a + b.substr(0, 300), 1},
        {"empty file", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "/damaged.tar";
        std::ofstream(path, std::ios::binary) << c.bytes;
        KResourceArchiveTar archive;
        // Opening succeeds even for an empty or damaged file. The entry list, not the result code,
        // tells how much was readable.
        EXPECT_EQ(archive.openArchive(path.c_str(), 0, nullptr), K_RESOURCE_OK);
        EXPECT_EQ(archive.getEntries().size(), c.entries);
    }

    // An entry that claims more bytes than the archive holds is listed but cannot be loaded whole.
    const std::string path = folder + "/big.tar";
    ASSERT_TRUE(goo_test::TarBuilder().rawHeader("big", '0', "77777777777").writeTo(path));
    KResourceArchiveTar archive;
    ASSERT_EQ(archive.openArchive(path.c_str(), 0, nullptr), K_RESOURCE_OK);
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(archive.loadFile("big", bytes));
    // Opening works from the listed header alone, so the missing data shows up first when reading.
    std::unique_ptr<KResourceFile> file = archive.openFile("big");
    ASSERT_TRUE(file);
    char buffer[16];
    EXPECT_EQ(file->read(buffer, sizeof buffer), K_RESOURCE_IO_FAILED);
}

// Archives as GNU tar and the compressors write them (tools/make_fixtures.sh): compressed or
// other data gives no entries, pax paths give whole names, a sparse member keeps the reader in step.
TEST_F(KResourceTest, ArchivesAsToolsWriteThem) {
    const std::string longName = "game/levels/a_level_name_that_is_longer_than_the_hundred_characters_an_old_"
                                 "header_has_room_for_in_its_name.xml";
    const std::vector<std::string> game = {"game/",  "game/caf\xC3\xA9.txt", "game/levels/",
                                           longName, "game/levels/one.xml",  "game/two.txt"};
    const struct {
        const char* file;
        std::vector<std::string> names;
    } cases[] = {
        {"gnu.tar", game},
        {"pax.tar", game},
        {"gnu.tar.gz", {}},
        {"gnu.tar.bz2", {}},
        {"gnu.tar.xz", {}},
        {"game.zip", {}},
        {"sparse.tar", {"sparse/", "sparse/zafter.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        KResourceArchiveTar archive;
        const std::string path = goo_test::testDataDir() + "/fixtures/archives/" + c.file;
        // Compressed files open without an error too and just list nothing.
        ASSERT_EQ(archive.openArchive(path.c_str(), 0, nullptr), K_RESOURCE_OK);
        std::vector<std::string> names;
        for (const KTarEntry& entry : archive.getEntries()) {
            names.push_back(entry.name);
        }
        EXPECT_EQ(names, c.names);
    }
    // The sparse member is not listed itself. Loading the entry behind it proves that its stored
    // data was skipped by the right number of bytes.
    KResourceArchiveTar archive;
    const std::string sparse = goo_test::testDataDir() + "/fixtures/archives/sparse.tar";
    ASSERT_EQ(archive.openArchive(sparse.c_str(), 0, nullptr), K_RESOURCE_OK);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(archive.loadFile("sparse/zafter.txt", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "after");
}

TEST_F(KResourceTest, FolderEnumerationListsDirectChildrenOnly) {
    goo_test::TarBuilder tar;
    tar.folder("gfx/")
        .file("gfx/a.png", "")
        .folder("gfx/sub/")
        .file("gfx/sub/deep.png", "")
        .file("GFX/b.png", "")
        .file("other/c.png", "")
        .end();
    addTar(tar);
    std::map<std::string, bool> seen;
    // The lambda captures nothing, so it converts to the plain function pointer expected, and the
    // map travels through the data pointer. Returning true asks for the next child.
    auto collect = [](const char* name, bool isDirectory, void* data) {
        (*static_cast<std::map<std::string, bool>*>(data))[name] = isDirectory;
        return true;
    };
    // Works with or without a closing slash on the folder. Names come back relative to it,
    // subfolders keep their slash, and "GFX/b.png" belongs to the same folder because case is
    // ignored.
    EXPECT_TRUE(KResource::enumerateFolderInArchives("gfx", collect, &seen));
    const std::map<std::string, bool> expected = {{"a.png", false}, {"sub/", true}, {"b.png", false}};
    EXPECT_EQ(seen, expected);

    int calls = 0;
    auto stopAtOnce = [](const char*, bool, void* data) {
        ++*static_cast<int*>(data);
        return false;
    };
    // When the callback returns false the enumeration ends at once and passes that false on to the
    // caller.
    EXPECT_FALSE(KResource::enumerateFolderInArchives("gfx/", stopAtOnce, &calls));
    EXPECT_EQ(calls, 1);
}

} // namespace
