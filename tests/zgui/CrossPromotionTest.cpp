/*
 * Checks that each promotion button of the manager asks for the link given in the settings file,
 * and that nothing is asked for when there are no settings. A test writes the settings first, then
 * presses buttons through the manager's static functions, and finally reads the addresses which
 * the frame loop's opener recorded.
 */
#include "CrossPromotion.h"
#include "FrameLoop.h"
#include "GameFolders.h"
#include "Manager.h"
#include "UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZGUI::Manager;

namespace {

class CrossPromotionTest : public ::testing::Test {
protected:
    CrossPromotionTest() : folders(100, 100) {}
    // The promotion instance and both phone flags are static and outlive a test. They are put back
    // here so that the next test builds its own instance and starts as a phone again.
    ~CrossPromotionTest() override {
        ZGUI::CrossPromotion::deleteInstance();
        Manager::isIPodIPhone35 = true;
        Manager::isIPodIPhone40orAbove = false;
    }
    void writeSettings(const std::string& element) {
        folders.writeContent("host_assets/settings.xml", "<settings>" + element + "</settings>");
    }
    // Requests in the order they were made, so comparing the whole list checks the order of the
    // presses too.
    const std::vector<std::string>& opened() { return folders.frameLoop().urls().requested(); }

    goo_test::GameFolders folders;
};

TEST_F(CrossPromotionTest, EachButtonOpensItsLink) {
    writeSettings(R"(<crosspromotion packageprefix="org.example" sequelstore="https://example.org/sequel"
        sequeltrailer="https://example.org/trailer" slurpastore="https://example.org/slurpa"
        wexlophonestore="https://example.org/wexlo-phone" wexlotabletstore="https://example.org/wexlo-tablet"
        moregames="https://example.org/more"/>)");
    // The prefix and the name are joined by a dot.
    EXPECT_EQ(ZGUI::CrossPromotion::instance()->packageIdentifier("slurpa"), "org.example.slurpa");
    Manager::gb2BuyButtonPressed();
    Manager::gb2TrailerButtonPressed();
    Manager::slurpaBuyButtonPressed();
    Manager::buyWexloButtonPressed(); // a phone by default
    // The other flag is already false, so clearing this one leaves neither phone class set.
    Manager::isIPodIPhone35 = false;
    Manager::buyWexloButtonPressed(); // neither phone class: the tablet edition
    Manager::moreGamesButtonPressed();
    EXPECT_EQ(opened(),
              (std::vector<std::string>{"https://example.org/sequel", "https://example.org/trailer",
                                        "https://example.org/slurpa", "https://example.org/wexlo-phone",
                                        "https://example.org/wexlo-tablet", "https://example.org/more"}));
    // No other application is ever installed on the desktop.
    EXPECT_FALSE(Manager::gb2fullInstalled());
    EXPECT_FALSE(Manager::slurpaInstalled());
}

TEST_F(CrossPromotionTest, WithoutSettingsNothingOpens) {
    Manager::moreGamesButtonPressed();
    Manager::gb2BuyButtonPressed();
    EXPECT_TRUE(opened().empty());
    // Without a prefix the result is empty, not a bare ".gobblon2".
    EXPECT_EQ(ZGUI::CrossPromotion::instance()->packageIdentifier("gobblon2"), "");
}

} // namespace
