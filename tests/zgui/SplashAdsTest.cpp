/*
 * Plays whole runs of the splash loader against a local HTTPS server and checks the state each run
 * ends in, the picture and buttons it offers, and the records it saves. A test writes an index and
 * pictures into a folder of that server, points settings.xml at the folder and calls secondRun(),
 * which goes through run() and start(). The server is shared by the whole suite, while the game
 * folders belong to one test or to one case of a table. The loader, settings and options are
 * singletons, so start() deletes them to let each run begin anew within one process.
 */
#include "SplashAds.h"

#include "FrameLoop.h"
#include "GameFolders.h"
#include "GameSettings.h"
#include "HttpClient.h"
#include "HttpPump.h"
#include "HttpsTestServer.h"
#include "Options.h"
#include "PngBuilder.h"
#include "SplashRecords.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ZGUI {

// EXPECT_EQ on vectors of records needs this operator. It stands in ZGUI so that
// argument-dependent lookup finds it from inside the library templates.
bool operator==(const ShownRecord& a, const ShownRecord& b) {
    return a.name == b.name && a.timesShown == b.timesShown && a.runsSinceLastShown == b.runsSinceLastShown;
}

// GoogleTest finds this by the same lookup; without it a failed comparison would print the record
// as raw bytes.
void PrintTo(const ShownRecord& record, std::ostream* out) {
    *out << "{" << record.name << ", " << record.timesShown << ", " << record.runsSinceLastShown << "}";
}

} // namespace ZGUI

using ZGUI::SplashAds;
using namespace std::chrono_literals;

namespace {

// Attributes and children are pasted in unescaped, so a caller can add whole condition or button
// elements but must itself pass well-formed XML.
std::string splash(const std::string& name, const std::string& url, const std::string& attributes = "",
                   const std::string& children = "") {
    return "<splash splashname=\"" + name + "\" url=\"" + url + "\" " + attributes + ">" + children +
           "</splash>";
}

// Elements keep the order of the list, which matters where one splash is passed over for a later
// one.
std::string index(const std::vector<std::string>& splashes) {
    std::string text = "<?xml version=\"1.0\"?>\n<splashes>\n";
    for (const std::string& s : splashes) {
        text += "  " + s + "\n";
    }
    return text + "</splashes>\n";
}

// A 4 x 4 picture padded to `bytes` bytes.
std::string picture(size_t bytes = 5000) {
    // The 48 bytes are 4 x 4 pixels of 3 bytes each. The default size of 5000 lies above the 4096
    // bytes a picture must have to be accepted.
    return goo_test::makePng(4, 4, goo_test::PNG_RGB, std::vector<uint8_t>(48, 90), bytes);
}

// Each test plays runs of a game whose splash server is the local test server, serving a folder
// ("site") of index and picture files written by the test.
class SplashAdsTest : public ::testing::Test {
protected:
    // Runs once for the suite. The folder has to exist first because the server is given its path.
    static void SetUpTestSuite() {
        files = new std::string(goo_test::makeTempDir("goo-splash-site-"));
        server = new goo_test::HttpsTestServer(*files);
    }
    // The server goes before the folder it serves, and the path string last, since removeTree
    // still reads it.
    static void TearDownTestSuite() {
        delete server;
        goo_test::removeTree(*files);
        delete files;
    }

    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override {
        ASSERT_TRUE(server->started()) << server->failure();
        newGame(false);
    }
    void TearDown() override { endGame(); }

    // A fresh install (no save files) on a phone or a tablet.
    void newGame(bool tablet) {
        // The old game is torn down first; assigning alone would build the new folders while the
        // old ones and their singletons were still alive.
        endGame();
        game = std::make_unique<goo_test::GameFolders>(1024, 768, tablet);
    }
    // The loader is deleted while the game, whose frame loop owns the HTTP client, still exists.
    // Calling this with no game is fine: reset() on an empty pointer does nothing, so newGame()
    // can use it the first time too.
    void endGame() {
        SplashAds::deleteInstance();
        GameSettings::deleteInstance();
        game.reset();
    }

    // A folder of the test server, empty, named after the test and `name`; its address ends in "/".
    std::string site(const std::string& name) {
        // Gives names such as "DeviceAndStoreConditions-0", so tests that share the server's
        // folder do not see each other's files.
        const std::string folder =
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + name;
        // Clears what an earlier use of the same name left behind. A test that writes nothing
        // afterwards gets an address without an index.
        goo_test::removeTree(*files + "/" + folder);
        return folder;
    }
    std::string siteAddress(const std::string& folder) { return server->url("/files/" + folder + "/"); }
    void writeSite(const std::string& folder, const std::string& file, const std::string& bytes) {
        goo_test::writeFile(*files + "/" + folder + "/" + file, bytes);
    }

    // settings.xml with this splash server and extra `splash` attributes.
    void writeSettings(const std::string& server, const std::string& splashAttributes = "") {
        // The parameter hides the static server inside this function, so addresses are built by
        // the caller. The total timeout of 1000 ms ends a request to a slow address well within
        // the 10 s that run() waits.
        game->writeContent("host_assets/settings.xml", "<settings><splash server=\"" + server + "\" " +
                                                           splashAttributes +
                                                           "/><http totaltimeoutms=\"1000\"/></settings>");
    }

    // One start of the game: the settings read and applied to the HTTP client, the options counting
    // the run, the loader made.
    SplashAds* start() {
        // With the old objects gone, the instance() calls below build new ones, as a newly started
        // process would. Options must be among them, because it is its creation that counts the
        // run.
        SplashAds::deleteInstance();
        GameSettings::deleteInstance();
        Options::deleteInstance();
        eng::HttpClient& http = game->frameLoop().http();
        GameSettings::instance()->applyHttpSettings(http);
        // Done after applyHttpSettings() and on a copy of the client's current settings, so only
        // the certificate file changes and the timeout from settings.xml stays in force. The
        // client needs that file to accept the test server's certificate.
        eng::HttpSettings settings = http.settings();
        settings.caFile = server->caFile();
        http.setSettings(settings);
        // Called for its effect alone: the run has to be counted before the loader is made, since
        // the loader's choice to fetch depends on the number of runs.
        Options::instance();
        return SplashAds::instance();
    }
    // A start, then frames until the loader's downloads end; its state then.
    int run() {
        SplashAds* ads = start();
        goo_test::pumpHttpUntil(
            [&] {
                // The loader moves on through update(), so it is called on each check, in the
                // place of the game's frame. A state other than the two loading ones ends the
                // wait, which lets an idle first run return at once.
                ads->update();
                return ads->getState() != SplashAds::SPLASH_LOADING_INFO &&
                       ads->getState() != SplashAds::SPLASH_LOADING_IMAGE;
            },
            10s);
        return ads->getState();
    }
    // The first run of a fresh install fetches nothing: the state of the second.
    int secondRun() {
        // An expectation rather than an assertion, because ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_EQ(run(), SplashAds::SPLASH_IDLE);
        return run();
    }

    // Reads the saved file through a separate SplashRecords object, so the tests see what the
    // loader wrote to disk and not what it holds in memory.
    std::vector<ZGUI::ShownRecord> records() {
        ZGUI::SplashRecords read;
        read.readXML(game->preferences() + "splashads.xml");
        return read.getRecords();
    }

    // Raw pointers, filled in SetUpTestSuite() and freed in TearDownTestSuite(), so their lifetime
    // is that of the suite and not of static initialisation.
    static std::string* files;
    static goo_test::HttpsTestServer* server;
    std::unique_ptr<goo_test::GameFolders> game;
};

std::string* SplashAdsTest::files = nullptr;
goo_test::HttpsTestServer* SplashAdsTest::server = nullptr;

// Three runs of one install: the first stays idle although the address is good, the second
// fetches, and the third stays idle because the address is empty.
TEST_F(SplashAdsTest, FetchesFromTheSecondRunOnAndNeverWithoutAnAddress) {
    const std::string s = site("s");
    writeSite(s, "splash_release.xml", index({splash("one", "one.png")}));
    writeSite(s, "one.png", picture());
    writeSettings(siteAddress(s));

    EXPECT_EQ(run(), SplashAds::SPLASH_IDLE);
    EXPECT_FALSE(SplashAds::instance()->foundSplashToShow());
    EXPECT_EQ(run(), SplashAds::SPLASH_READY);
    EXPECT_TRUE(SplashAds::instance()->foundSplashToShow());
    // An assertion on the picture itself, as READY has to mean that it is decoded and not merely
    // downloaded.
    ASSERT_NE(SplashAds::instance()->getSplashImage(), nullptr);

    writeSettings("");
    EXPECT_EQ(run(), SplashAds::SPLASH_IDLE);
}

// Follows one record through showtimes 2 and showfrequency 3. Showing sets the runs to 1; two runs
// with NOTHING raise them to 2 and 3; the next run finds 3 and is READY; showing again gives 2
// times and 1 run, and the last two runs bring that to 3.
TEST_F(SplashAdsTest, ShowTimesAndFrequencyCountRunsThatReachedTheServer) {
    const std::string s = site("s");
    writeSite(s, "splash_release.xml", index({splash("s", "s.png", "showtimes=\"2\" showfrequency=\"3\"")}));
    writeSite(s, "s.png", picture());
    writeSettings(siteAddress(s));
    ASSERT_EQ(secondRun(), SplashAds::SPLASH_READY);
    // Being READY is not yet a showing: it is this call that adds to the times shown and sets the
    // runs back to 1.
    SplashAds::instance()->messageShowing();
    EXPECT_EQ(SplashAds::instance()->getState(), SplashAds::SPLASH_SHOWING);
    EXPECT_EQ(records(), (std::vector<ZGUI::ShownRecord>{{"s", 1, 1}}));

    // A run that did not reach the server counts nothing.
    writeSettings(siteAddress(site("missing")));
    // The folder is empty, so the index request fails. The expected states below would come one
    // run earlier if this run were counted.
    EXPECT_EQ(run(), SplashAds::SPLASH_FAILED);
    writeSettings(siteAddress(s));

    const int expected[] = {SplashAds::SPLASH_NOTHING, SplashAds::SPLASH_NOTHING, SplashAds::SPLASH_READY,
                            SplashAds::SPLASH_NOTHING, SplashAds::SPLASH_NOTHING};
    // An assertion, because each state depends on the runs before it and later mismatches would
    // only be noise.
    for (int state : expected) {
        ASSERT_EQ(run(), state);
        if (state == SplashAds::SPLASH_READY) {
            SplashAds::instance()->messageShowing();
        }
    }
    EXPECT_EQ(records(), (std::vector<ZGUI::ShownRecord>{{"s", 2, 3}}));
}

// Only "c.png" is written, so READY shows that "chosen" was picked. "passed" has been shown once
// already and is passed over.
TEST_F(SplashAdsTest, RecordsSplashesPassedOverButNotThoseExcluded) {
    const std::string tabletOnly = "<showonlywhen><device>tablet</device></showonlywhen>";
    const std::string s = site("s");
    writeSite(s, "splash_release.xml",
              index({splash("excluded", "e.png", "", tabletOnly), splash("passed", "p.png"),
                     splash("chosen", "c.png"), splash("after-excluded", "a.png", "", tabletOnly),
                     splash("after", "b.png")}));
    writeSite(s, "c.png", picture());
    writeSettings(siteAddress(s));
    // "gone" is no longer in the index: its record is dropped.
    goo_test::writeFile(
        game->preferences() + "splashads.xml",
        "<splashesshown><splashshown name=\"gone\" timesshown=\"3\" runssincelastshown=\"3\"/>"
        "<splashshown name=\"passed\" timesshown=\"1\" runssincelastshown=\"4\"/></splashesshown>");

    // The first run reaches no server, so "passed" goes from 4 to 5 runs and not to 6.
    ASSERT_EQ(secondRun(), SplashAds::SPLASH_READY);
    // "excluded" comes before the choice, fails its device condition and gets no record.
    // "after-excluded" has the same condition but comes after the choice, and is recorded. A
    // splash not yet shown stands at 0 times and 10000 runs. "chosen" itself is missing until it
    // is shown.
    EXPECT_EQ(records(), (std::vector<ZGUI::ShownRecord>{
                             {"passed", 1, 5}, {"after-excluded", 0, 10000}, {"after", 0, 10000}}));
    // Showing adds the record of "chosen", at the end of the list.
    SplashAds::instance()->messageShowing();
    EXPECT_EQ(records().back(), (ZGUI::ShownRecord{"chosen", 1, 1}));
}

// A condition decides by matching a listed value: one match among several devices is enough, an
// empty element limits nothing, and a match in dontshowwhen wins over a match in showonlywhen.
TEST_F(SplashAdsTest, DeviceAndStoreConditions) {
    struct Case {
        const char* name;
        bool tablet;
        const char* conditions;
        bool chosen;
    };
    const Case cases[] = {
        {"tablet only, on a phone", false, "<showonlywhen><device>tablet</device></showonlywhen>", false},
        {"tablet only, on a tablet", true, "<showonlywhen><device>tablet</device></showonlywhen>", true},
        {"phone or tablet", false,
         "<showonlywhen><device>tablet</device><device>phone</device></showonlywhen>", true},
        {"no conditions named", false, "<showonlywhen/>", true},
        {"not on this store", false, "<dontshowwhen><store>googleplay</store></dontshowwhen>", false},
        {"not on another store", false, "<dontshowwhen><store>elsewhere</store></dontshowwhen>", true},
        {"another game only", false, "<showonlywhen><game>othergame</game></showonlywhen>", false},
        {"allowed, but not on phones", false,
         "<showonlywhen><os>android</os></showonlywhen><dontshowwhen><device>phone</device></dontshowwhen>",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh install, since secondRun() expects an idle first run, and the
        // device kind is fixed when the game folders are made.
        newGame(c.tablet);
        // The position in the table names the folder, as the case names hold spaces and commas.
        const std::string s = site(std::to_string(&c - cases));
        writeSite(s, "splash_release.xml", index({splash("one", "one.png", "", c.conditions)}));
        writeSite(s, "one.png", picture());
        writeSettings(siteAddress(s));
        // A splash ruled out by its conditions gives NOTHING and not FAILED, because the index
        // itself did arrive.
        EXPECT_EQ(secondRun(), c.chosen ? SplashAds::SPLASH_READY : SplashAds::SPLASH_NOTHING);
    }
}

// The action is compared with case, and the address must be a web link. A button that misses
// either stays in the list as a close button with an empty url, so the count is still 4. The
// picture's path also shows that a subfolder of the site is allowed.
TEST_F(SplashAdsTest, OnlyAnExactUrlActionWithAWebLinkOpensALink) {
    const std::string s = site("s");
    writeSite(s, "splash_release.xml",
              index({splash(
                  "one", "pics/one.png", "",
                  "<buttons>"
                  "<button x1=\"10\" y1=\"20\" x2=\"300\" y2=\"80\" action=\"url\" url=\"https://a.test/x\"/>"
                  "<button action=\"URL\" url=\"https://a.test/y\"/>"
                  "<button action=\"url\" url=\"file:///etc/passwd\"/>"
                  "<button action=\"close\"/>"
                  "</buttons>")}));
    writeSite(s, "pics/one.png", picture());
    writeSettings(siteAddress(s));
    ASSERT_EQ(secondRun(), SplashAds::SPLASH_READY);

    SplashAds* ads = SplashAds::instance();
    ASSERT_EQ(ads->getNumButtons(), 4);
    const ZGUI::SplashButton* link = ads->getButton(0);
    EXPECT_EQ(link->kind, ZGUI::SPLASH_BUTTON_URL);
    EXPECT_EQ(link->url, "https://a.test/x");
    EXPECT_EQ(link->x1, 10);
    EXPECT_EQ(link->y2, 80);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ads->getButton(i)->kind, ZGUI::SPLASH_BUTTON_CLOSE);
        EXPECT_EQ(ads->getButton(i)->url, "");
    }
    // An index just outside either end, -1 or 4 for four buttons, gives null.
    EXPECT_EQ(ads->getButton(-1), nullptr);
    EXPECT_EQ(ads->getButton(4), nullptr);
}

// The limit is inclusive: 4096 bytes pass and 4095 do not. The index is good in both cases, so the
// refusal ends in FAILED.
TEST_F(SplashAdsTest, PictureOf4096BytesIsShownAnd4095IsRefused) {
    for (size_t bytes : {size_t(4096), size_t(4095)}) {
        SCOPED_TRACE(bytes);
        newGame(false);
        const std::string s = site(std::to_string(bytes));
        writeSite(s, "splash_release.xml", index({splash("one", "one.png")}));
        const std::string png = picture(bytes);
        // Guards the boundary itself: padding that was one byte off would test a different size
        // than the trace says.
        ASSERT_EQ(png.size(), bytes);
        writeSite(s, "one.png", png);
        writeSettings(siteAddress(s));
        EXPECT_EQ(secondRun(), bytes == 4096 ? SplashAds::SPLASH_READY : SplashAds::SPLASH_FAILED);
    }
}

// The end state tells how far a run got. FAILED means that a download or the decoding of the
// picture failed; NOTHING means that the index arrived but held no splash that could be used.
TEST_F(SplashAdsTest, HostileOrBrokenDownloadsLeaveNoSplash) {
    const std::string good = index({splash("one", "one.png")});
    // Twenty elements inside one another, placed within an otherwise good splash, so only the
    // depth can be the reason for refusal.
    std::string deep;
    for (int i = 0; i < 20; ++i) {
        deep = "<x>" + deep + "</x>";
    }
    struct Case {
        const char* name;
        const char* address; // the server's path, else the case's own folder
        const char* settings;
        // An empty index or picture means that the file is not written at all, so the server has
        // none to give.
        std::string index;
        std::string picture;
        int state;
    };
    // Where a limit is tested, the file is otherwise good: the index has 97 bytes against a cap of
    // 40, the picture 5000 against 4999, and 4 pixels a side against 3.
    const Case cases[] = {
        {"no index", "", "", "", picture(), SplashAds::SPLASH_FAILED},
        {"no picture", "", "", good, "", SplashAds::SPLASH_FAILED},
        {"index over its cap", "", "indexmaxbytes=\"40\"", good, picture(), SplashAds::SPLASH_FAILED},
        {"picture over its cap", "", "picturemaxbytes=\"4999\"", good, picture(5000),
         SplashAds::SPLASH_FAILED},
        {"picture wider than allowed", "", "picturemaxside=\"3\"", good, picture(), SplashAds::SPLASH_FAILED},
        // The screen is 1024 x 768: its longer side is already a power of two.
        {"picture wider than the screen needs", "", "", good,
         goo_test::makePng(1025, 1, goo_test::PNG_GREY, std::vector<uint8_t>(1025, 1)),
         SplashAds::SPLASH_FAILED},
        {"picture that is not a picture", "", "", good, std::string(5000, 'x'), SplashAds::SPLASH_FAILED},
        {"redirect to plain http", "/redirect-http/", "", "", "", SplashAds::SPLASH_FAILED},
        {"server that never answers", "/slow/5000/", "", "", "", SplashAds::SPLASH_FAILED},
        {"index that is not XML", "", "", "<splashes><splash", picture(), SplashAds::SPLASH_NOTHING},
        {"index of another root", "", "", "<adverts><splash splashname=\"one\" url=\"one.png\"/></adverts>",
         picture(), SplashAds::SPLASH_NOTHING},
        {"index nested too deep", "", "", index({splash("one", "one.png", "", deep)}), picture(),
         SplashAds::SPLASH_NOTHING},
        {"picture outside the server's folder", "", "", index({splash("one", "../one.png")}), picture(),
         SplashAds::SPLASH_NOTHING},
        {"picture given by a full address", "", "", index({splash("one", "https://elsewhere.test/one.png")}),
         picture(), SplashAds::SPLASH_NOTHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame(false);
        const std::string s = site(std::to_string(&c - cases));
        if (!c.index.empty()) {
            writeSite(s, "splash_release.xml", c.index);
        }
        if (!c.picture.empty()) {
            writeSite(s, "one.png", c.picture);
        }
        // Tests the first character, so an empty address selects the case's own folder.
        writeSettings(*c.address ? server->url(c.address) : siteAddress(s), c.settings);
        EXPECT_EQ(secondRun(), c.state);
        // Both failure states must leave the loader with nothing to show and no picture, whichever
        // step refused the download.
        EXPECT_FALSE(SplashAds::instance()->foundSplashToShow());
        EXPECT_EQ(SplashAds::instance()->getSplashImage(), nullptr);
    }
}

// The first run only uses up the idle start. The second start has its request under way as soon as
// the loader is made, before any update(), and the loader is then deleted with that request open.
TEST_F(SplashAdsTest, LoaderDeletedWhileLoadingIsNeverCompleted) {
    writeSettings(server->url("/slow/300/"));
    ASSERT_EQ(run(), SplashAds::SPLASH_IDLE);
    ASSERT_EQ(start()->getState(), SplashAds::SPLASH_LOADING_INFO);
    SplashAds::deleteInstance();
    // A completion into the deleted loader would be caught by the address sanitizer.
    goo_test::pumpHttpFor(600ms);
    // After the pumping the client must have let go of the request, though its loader is gone.
    EXPECT_FALSE(game->frameLoop().http().busy());
}

} // namespace
