// The cheats dialog and the gallery of eaten kinds, in a started game.
#include "Cheats.h"
#include "CheatsWindow.h"
#include "CheckBox.h"
#include "EatenEntities.h"
#include "Entity.h"
#include "EntityDefs.h"
#include "EntityGallery.h"
#include "GameStart.h"
#include "GameWindow.h"
#include "OptionsWindow.h"
#include "TextButton.h"
#include "TotalEntitiesEaten.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every test gets a freshly started game of its own, which has already run a few frames when the
// test body begins.
class CheatsAndGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.frames(5);
    }
    goo_test::GameStart game{1138, 640, 320};
};

TEST_F(CheatsAndGalleryTest, EachCheatIsEarnedByMoreMedalsUnlessAllAreGiven) {
    // Both thresholds fit 5 * (index + 1): 5 medals for cheat 0 and 55 for cheat 10. Each is tried
    // one medal short and then exactly met.
    EXPECT_FALSE(CheatsWindow::cheatAvailable(0, 4, false));
    EXPECT_TRUE(CheatsWindow::cheatAvailable(0, 5, false));
    EXPECT_FALSE(CheatsWindow::cheatAvailable(10, 54, false));
    EXPECT_TRUE(CheatsWindow::cheatAvailable(10, 55, false));
    EXPECT_TRUE(CheatsWindow::cheatAvailable(10, 0, true));
}

TEST_F(CheatsAndGalleryTest, TheCheatsDialogCoversTheOptionsScreenAndSetsTheSwitchesWhenItCloses) {
    optionsWindow->setVisible(true);
    game.type(Cheats::getHiddenWord(Cheats::WORD_CHEATS_DIALOG));
    EXPECT_TRUE(cheatsWindow->isVisible());
    EXPECT_TRUE(cheatsWindow->isAlwaysActive());
    EXPECT_TRUE(optionsWindow->isCoveredInfront());
    EXPECT_TRUE(cheatsWindow->contains(0, 0)); // modal
    // Nothing earned yet: every box locked.
    EXPECT_FALSE(cheatsWindow->getCheckBox(0)->isEnabled());
    game.frames(30);
    cheatsWindow->close();

    // The word is typed before the dialog is opened again, and the box that is then read must be
    // unlocked without any medals.
    game.type(Cheats::getHiddenWord(Cheats::WORD_ALL_CHEATS));
    cheatsWindow->open();
    ASSERT_TRUE(cheatsWindow->getCheckBox(4)->isEnabled());
    cheatsWindow->getCheckBox(4)->setSelected(true); // rainbow
    // Ticking a box changes only the box; the switch itself follows when the OK button is
    // released.
    EXPECT_FALSE(Cheats::instance()->getRainbowColor());
    game.frames(30);
    cheatsWindow->buttonReleased(cheatsWindow->getOkButton());
    EXPECT_TRUE(Cheats::instance()->getRainbowColor());
    EXPECT_FALSE(optionsWindow->isCoveredInfront());
    game.frames(30);
    EXPECT_FALSE(cheatsWindow->isVisible());
}

TEST_F(CheatsAndGalleryTest, TheGalleryPagesThroughEveryKindEatenSoFar) {
    // A gallery with nothing in it still counts one page, so page 0 exists from the start.
    EXPECT_EQ(entityGallery->getPageCount(), 1);
    // Twenty kinds eaten once each: two pages of fifteen.
    EatenEntities eaten;
    int added = 0;
    for (const auto& [name, kind] : gameWindow->getEntityDefs()->getEntityDefs()) {
        // Kinds that are not tallied are passed over because they would not add to the gallery's
        // count. Once twenty are in, the loop merely runs out.
        if (added == 20 || !TotalEntitiesEaten::isTallied(*kind)) {
            continue;
        }
        Entity entity(kind.get(), gameWindow);
        eaten.addEntity(&entity);
        ++added;
    }
    ASSERT_EQ(added, 20);
    gameWindow->getTotalEntitiesEaten()->addEatenEntities(&eaten);
    // Eaten kinds go into the active tally first, and the gallery sees them after this copy.
    // Twenty kinds at fifteen a page then need a second page for the last five.
    gameWindow->getTotalEntitiesEaten()->copyActiveToGallery();
    EXPECT_EQ(entityGallery->getPageCount(), 2);
    entityGallery->setPage(0);
    EXPECT_FALSE(entityGallery->getPreviousButton()->isVisible());
    entityGallery->buttonReleased(entityGallery->getNextButton());
    EXPECT_EQ(entityGallery->getPage(), 1);
    EXPECT_FALSE(entityGallery->getNextButton()->isVisible());
    EXPECT_TRUE(entityGallery->getPreviousButton()->isVisible());
    entityGallery->setVisible(true);
    EXPECT_TRUE(game.screenshot("screens_gallery_phone.png"));
    // A page number past the end is brought back to the last page, here from 5 to 1.
    entityGallery->setPage(5);
    EXPECT_EQ(entityGallery->getPage(), 1);
}

} // namespace
