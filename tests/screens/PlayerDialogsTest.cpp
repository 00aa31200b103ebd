// The player dialogs in a started game: the enter-name routes, the change-player list and the
// deletion, which keep the three player stores in step.
#include "ChangePlayerWindow.h"
#include "DEvent.h"
#include "DeletePlayerWindow.h"
#include "EatenNumProfile.h"
#include "EnterNameWindow.h"
#include "GameStart.h"
#include "GameWindow.h"
#include "Label.h"
#include "LevelProgress.h"
#include "LevelSelect.h"
#include "MainMenu.h"
#include "Manager.h"
#include "OptionsWindow.h"
#include "PlayerNameButton.h"
#include "PlayerStores.h"
#include "Profiles.h"
#include "TextButton.h"
#include "TextInput.h"
#include "TotalEntitiesEaten.h"
#include "TouchScrollArea.h"
#include "Transition.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
// The order matters: it is the order in which the files are written, and the first test compares
// their times by index.
const char* const kFiles[] = {"levelprogress.xml", "eatenentities.xml", "profiles.xml"};

// Each test gets a freshly started game with the three player files removed, so a file found later
// was written by the test's own steps. The helpers open the dialogs without going through the
// title screen's buttons and read the stores back in a form that can be compared.
class PlayerDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.frames(2);
        for (const char* file : kFiles) {
            // Removing a file that does not exist is no error for fs::remove, so this works
            // whether or not the start wrote it.
            fs::remove(game.preferences() + file);
        }
    }
    // Opened as the title screen opens it.
    void openEnterName(int from, const std::string& name) {
        // The title screen is made inactive here, so a later check that it is active shows that a
        // dialog handed control back.
        mainMenu->setAlwaysActive(false);
        // The route decides what okAction does: whether the new player is made active and saved,
        // and which window comes next.
        enterNameWindow->setFromButton(from);
        enterNameWindow->setPlayerName(name);
        enterNameWindow->setVisible(true);
        enterNameWindow->setAlwaysActive(true);
    }
    void openChangePlayer() {
        mainMenu->setAlwaysActive(false);
        changePlayerWindow->setVisible(true);
        changePlayerWindow->setAlwaysActive(true);
        // The entries are loaded first, so that the active player is selected in a list that
        // matches the stores.
        changePlayerWindow->loadPlayerButtons();
        changePlayerWindow->setSelectedToActive();
    }
    bool written(const char* file) { return fs::exists(game.preferences() + file); }
    std::vector<std::string> names() { return Profiles::instance()->getProfiles(); }
    // Keeps the store's order and its repeated names, so the result can be compared entry by entry
    // with names().
    std::vector<std::string> eatenNames() {
        std::vector<std::string> found;
        for (const auto& profile : PlayerStores::eatenTotals()->getProfiles()) {
            found.push_back(profile->name);
        }
        return found;
    }
    // The active player's completion of a level in time attack.
    bool activeCompleted(const char* level) {
        // Both variables are filled in by the call. The flag starts as false, so it reads as not
        // completed if the call leaves it alone.
        bool done = false;
        int time = 0;
        LevelProgress::instance()->getProgressVars(1, level, done, time);
        return done;
    }
    // With no active profile the pointer is null, which is turned into an empty name for the
    // comparisons.
    std::string eatenActive() {
        const EatenNumProfile* active = PlayerStores::eatenTotals()->getActiveProfile();
        return active ? active->name : "";
    }
    // Deletes the player as the change-player dialog's delete button does.
    void deletePlayer(const std::string& name) {
        // The name must be set before the release, as the yes button deletes the player named in
        // the dialog. The dialog need not be open for this.
        deletePlayerWindow->setPlayerName(name);
        deletePlayerWindow->buttonReleased(deletePlayerWindow->getYesButton());
    }

    // Built as a member, so it exists before SetUp starts it, and it ends with each test.
    goo_test::GameStart game{1138, 640, 320};
};

// Walks the routes 0 to 4 in one game. Each adds a player, makes that player active in the stores,
// saves and hands control to the route's own window, leaving the title screen inactive.
TEST_F(PlayerDialogsTest, TheTitleScreenRoutesAddTheActivePlayerWriteTheFilesAndOpenTheirScreen) {
    struct Case {
        int from;
        const char* name;
        ZGUI::Window* target;
    };
    // Set to the other origin first, so that the check at the end can show that route 4 changes it
    // to the title screen.
    optionsWindow->setFromWindow(OptionsWindow::FROM_PAUSE);
    const Case cases[] = {{0, "Ann", levelSelect},
                          {1, "Bea", levelSelect},
                          {2, "Cid", ZGUI::Manager::instance()->getChild("endurancemenu")},
                          {3, "Dee", ZGUI::Manager::instance()->getChild("entitygallery")},
                          {4, "Eve", optionsWindow}};
    for (const Case& c : cases) {
        // The files of the round before are removed, otherwise their presence would say nothing
        // about this round.
        for (const char* file : kFiles) {
            fs::remove(game.preferences() + file);
        }
        openEnterName(c.from, c.name);
        enterNameWindow->okAction();
        EXPECT_EQ(Profiles::instance()->getActiveProfile(), c.name) << c.from;
        EXPECT_EQ(eatenActive(), c.name) << c.from;
        EXPECT_FALSE(enterNameWindow->isAlwaysActive()) << c.from;
        EXPECT_FALSE(mainMenu->isAlwaysActive()) << c.from;
        EXPECT_TRUE(c.target->isAlwaysActive()) << c.from;
        ASSERT_NE(c.target->getTransition(), nullptr) << c.from;
        EXPECT_EQ(c.target->getTransition()->getType(), 6) << c.from;
        // The three files, in the order progress, eaten totals, profiles.
        for (const char* file : kFiles) {
            EXPECT_TRUE(written(file)) << c.from << " " << file;
        }
        // Less-or-equal is used because files written close together can carry the same time on a
        // file system with a coarse clock.
        const auto progress = fs::last_write_time(game.preferences() + kFiles[0]);
        const auto eaten = fs::last_write_time(game.preferences() + kFiles[1]);
        const auto profiles = fs::last_write_time(game.preferences() + kFiles[2]);
        EXPECT_LE(progress, eaten) << c.from;
        EXPECT_LE(eaten, profiles) << c.from;
        // The first two routes share the map and differ in its mode: route 0 gives mode 1, route 1
        // gives mode 0.
        if (c.from <= 1) {
            EXPECT_EQ(levelSelect->getMode(), c.from == 0 ? 1 : 0);
        }
        // The transition runs out before the window is put away. Routes 0 and 1 open the same
        // window, so without this reset route 1 would find it active from the round before.
        game.frames(40);
        c.target->setVisible(false);
        c.target->setAlwaysActive(false);
    }
    // Options opened from the title screen lead back there, whoever opened them before.
    EXPECT_EQ(optionsWindow->getFromWindow(), OptionsWindow::FROM_TITLE);
    // New players are added at the end, so the list shows the order of the rounds after the first
    // player.
    EXPECT_EQ(names(), (std::vector<std::string>{"Player 1", "Ann", "Bea", "Cid", "Dee", "Eve"}));
}

// A name counts as taken only on an exact match, so "player 1" can stand beside "Player 1". A
// rename to the name the player already has is let through, although that name is in the list.
TEST_F(PlayerDialogsTest, ATakenNameIsRefusedCaseSensitivelyAndAnUnchangedRenameIsAccepted) {
    openEnterName(EnterNameWindow::FROM_PLAY, "Player 1");
    enterNameWindow->okAction();
    EXPECT_TRUE(enterNameWindow->getAlreadyExistsLabel()->isVisible());
    EXPECT_TRUE(enterNameWindow->isAlwaysActive());
    EXPECT_EQ(names(), std::vector<std::string>{"Player 1"});
    // Editing the text hides the note again.
    enterNameWindow->textChanged(enterNameWindow->getNameField());
    // The note goes when the text changes, without a new check of the name; the field still holds
    // the taken name at this point.
    EXPECT_FALSE(enterNameWindow->getAlreadyExistsLabel()->isVisible());

    openEnterName(EnterNameWindow::FROM_PLAY, "player 1");
    enterNameWindow->okAction();
    EXPECT_FALSE(enterNameWindow->getAlreadyExistsLabel()->isVisible());
    EXPECT_EQ(names(), (std::vector<std::string>{"Player 1", "player 1"}));
    game.frames(40);

    // Renaming to another player's name is refused; to the same name accepted, nothing written.
    for (const char* file : kFiles) {
        // The earlier route has saved the stores, so the files are removed to show that the rename
        // attempts write nothing.
        fs::remove(game.preferences() + file);
    }
    openChangePlayer();
    enterNameWindow->setFromButton(EnterNameWindow::FROM_EDIT_NAME);
    // A rename needs two names: the one being edited and the one entered. Here "Player 1" is
    // edited and "player 1" entered, which belongs to the other player and is refused.
    enterNameWindow->setEditingName("Player 1");
    enterNameWindow->setPlayerName("player 1");
    enterNameWindow->setAlwaysActive(true);
    enterNameWindow->okAction();
    EXPECT_TRUE(enterNameWindow->getAlreadyExistsLabel()->isVisible());
    enterNameWindow->setPlayerName("Player 1");
    enterNameWindow->okAction();
    EXPECT_FALSE(enterNameWindow->getAlreadyExistsLabel()->isVisible());
    EXPECT_FALSE(enterNameWindow->isAlwaysActive());
    // The accepted rename gives control back to the list it was opened from, not to the title
    // screen.
    EXPECT_TRUE(changePlayerWindow->isAlwaysActive());
    EXPECT_EQ(names(), (std::vector<std::string>{"Player 1", "player 1"}));
    for (const char* file : kFiles) {
        EXPECT_FALSE(written(file)) << file;
    }
}

// A new player and a rename change the stores in memory at once. The active player and the files
// follow only with the ok of the list, in one step.
TEST_F(PlayerDialogsTest, NewAndRenamedPlayersStayInMemoryUntilTheChangePlayerOk) {
    openChangePlayer();
    changePlayerWindow->buttonReleased(changePlayerWindow->getNewPlayerButton());
    EXPECT_EQ(enterNameWindow->getFromButton(), EnterNameWindow::FROM_NEW_PLAYER);
    EXPECT_TRUE(enterNameWindow->isAlwaysActive());
    enterNameWindow->setPlayerName("Zed");
    enterNameWindow->okAction();
    EXPECT_EQ(changePlayerWindow->getSelectedName(), "Zed");
    // Index 1 is the end of the list, after "Player 1" at 0, so a new player is selected as soon
    // as it is added.
    EXPECT_EQ(changePlayerWindow->getSelected(), 1);

    // No frames have run since the ok, so the dialog is hidden by hand before it is opened a
    // second time.
    enterNameWindow->setVisible(false);
    changePlayerWindow->buttonReleased(changePlayerWindow->getEditNameButton());
    // Editing starts from the name of the selected entry, so "Zed" is already in the field.
    EXPECT_EQ(enterNameWindow->getPlayerName(), "Zed");
    enterNameWindow->setPlayerName("Zoe");
    enterNameWindow->okAction();
    // The new name takes the old one's place in both lists, and the selection stays with it.
    EXPECT_EQ(names(), (std::vector<std::string>{"Player 1", "Zoe"}));
    EXPECT_EQ(eatenNames(), (std::vector<std::string>{"Player 1", "Zoe"}));
    EXPECT_EQ(changePlayerWindow->getSelectedName(), "Zoe");
    for (const char* file : kFiles) {
        EXPECT_FALSE(written(file)) << file;
    }

    changePlayerWindow->buttonReleased(changePlayerWindow->getOkButton());
    EXPECT_EQ(Profiles::instance()->getActiveProfile(), "Zoe");
    EXPECT_EQ(eatenActive(), "Zoe");
    for (const char* file : kFiles) {
        EXPECT_TRUE(written(file)) << file;
    }
    EXPECT_TRUE(mainMenu->isAlwaysActive());
}

// The enter key is a second way to confirm, so it has to respect the empty field just as the
// hidden ok button does.
TEST_F(PlayerDialogsTest, AnEmptyNameHidesOkAndEnterDoesNothing) {
    openEnterName(EnterNameWindow::FROM_ENDURANCE, "");
    // The ok button's visibility is looked at only after frames have run, here and again once a
    // name is set.
    game.frames(2);
    EXPECT_FALSE(enterNameWindow->getOkButton()->isVisible());
    ZGUI::DEvent enter;
    enter.type = ZGUI::EVENT_KEY_DOWN;
    enter.key = EnterNameWindow::kKeyEnter;
    enterNameWindow->messageCallback(enter);
    EXPECT_TRUE(enterNameWindow->isAlwaysActive());
    enterNameWindow->setPlayerName("Kim");
    game.frames(1);
    EXPECT_TRUE(enterNameWindow->getOkButton()->isVisible());
    // The same event now goes through: with a name in the field, enter adds the player and makes
    // it active.
    enterNameWindow->messageCallback(enter);
    EXPECT_EQ(Profiles::instance()->getActiveProfile(), "Kim");
    // Cancel changes nothing and gives the title screen back.
    openEnterName(EnterNameWindow::FROM_PLAY, "Lou");
    // Cancel drops the name entered, so it is found in no profile afterwards.
    enterNameWindow->cancelAction();
    EXPECT_TRUE(mainMenu->isAlwaysActive());
    EXPECT_FALSE(Profiles::instance()->profileExists("Lou"));
}

// Deletes from the end of the list down to nothing, which tries the selection at its edge and then
// with no entry left to select.
TEST_F(PlayerDialogsTest, DeletingKeepsTheSelectionInTheListAndLeavesNewPlayerAlone) {
    PlayerStores::addProfile("Ann");
    PlayerStores::addProfile("Bob");
    openChangePlayer();
    changePlayerWindow->setSelectedToEnd();
    ASSERT_EQ(changePlayerWindow->getSelectedName(), "Bob");
    changePlayerWindow->buttonReleased(changePlayerWindow->getDeletePlayerButton());
    EXPECT_TRUE(deletePlayerWindow->isAlwaysActive());
    EXPECT_EQ(deletePlayerWindow->getQuestionLabel()->getText(), "Are you sure you want to delete Bob?");
    deletePlayerWindow->buttonReleased(deletePlayerWindow->getYesButton());
    // Bob was the last of three entries. With two left, the selection moves back to the new last
    // one, Ann, and does not point past the end.
    EXPECT_EQ(changePlayerWindow->getNumEntries(), 2);
    EXPECT_EQ(changePlayerWindow->getSelectedName(), "Ann");
    EXPECT_TRUE(changePlayerWindow->isAlwaysActive());

    deletePlayer("Ann");
    deletePlayer("Player 1");
    // With no entries, ok, edit and delete have no player to act on and are hidden. Adding a
    // player stays possible, as it is the way out of an empty list.
    EXPECT_EQ(changePlayerWindow->getNumEntries(), 0);
    EXPECT_FALSE(changePlayerWindow->getOkButton()->isVisible());
    EXPECT_FALSE(changePlayerWindow->getEditNameButton()->isVisible());
    EXPECT_FALSE(changePlayerWindow->getDeletePlayerButton()->isVisible());
    EXPECT_TRUE(changePlayerWindow->getNewPlayerButton()->isVisible());
    // Neither the added players nor the deletions have reached the disk, as ok was not pressed.
    for (const char* file : kFiles) {
        EXPECT_FALSE(written(file)) << file;
    }
}

// The stores can differ in how often they hold a name, so a deletion has to go by name and remove
// every entry of it. Removing one place in each list would leave them out of step.
TEST_F(PlayerDialogsTest, DeletingTheActivePlayerOrARepeatedNameKeepsTheThreeStoresInStep) {
    PlayerStores::addProfile("Ann");
    PlayerStores::addProfile("Bob");
    PlayerStores::setActiveProfile("Bob");
    // Recorded while Bob is active, so the completion belongs to him and can be used to follow him
    // through the deletion.
    LevelProgress::instance()->setProgressVars(1, "soil.xml", true, 1000);
    // Ann is listed twice in the other two stores (the profile store keeps a name once).
    LevelProgress::instance()->addProfile("Ann");
    PlayerStores::eatenTotals()->addProfile("Ann");
    ASSERT_EQ(eatenNames(), (std::vector<std::string>{"Player 1", "Ann", "Bob", "Ann"}));

    deletePlayer("Ann");
    EXPECT_EQ(names(), (std::vector<std::string>{"Player 1", "Bob"}));
    // Both entries of Ann are gone from the eaten totals, so the two lists match again, in order
    // as well.
    EXPECT_EQ(eatenNames(), names());
    EXPECT_EQ(LevelProgress::instance()->profileNameToIndex("Ann"), -1);
    // Bob has moved up from place 2 to place 1. An active player remembered by the old place would
    // now be wrong, which the next checks would show.
    EXPECT_EQ(LevelProgress::instance()->profileNameToIndex("Bob"), 1);
    // Bob is still the active player in every store, his records with him.
    EXPECT_EQ(Profiles::instance()->getActiveProfile(), "Bob");
    EXPECT_EQ(eatenActive(), "Bob");
    EXPECT_TRUE(activeCompleted("soil.xml"));

    // The active player deleted: none is active anywhere until ok chooses one.
    deletePlayer("Bob");
    // No other player steps in for a deleted active one: the eaten totals have no active profile
    // either, and Bob's completion can no longer be read.
    EXPECT_FALSE(Profiles::instance()->hasActiveProfile());
    EXPECT_EQ(eatenActive(), "");
    EXPECT_FALSE(activeCompleted("soil.xml"));
    openChangePlayer();
    // With no active player to select, the list still offers its first entry, so ok makes "Player
    // 1" active in both stores.
    changePlayerWindow->buttonReleased(changePlayerWindow->getOkButton());
    EXPECT_EQ(Profiles::instance()->getActiveProfile(), "Player 1");
    EXPECT_EQ(eatenActive(), "Player 1");
}

// Checks that the list grows inside its scroll area while the area itself stays smaller than its
// content.
TEST_F(PlayerDialogsTest, ALongListScrollsWithinTheDialog) {
    for (int i = 0; i < 20; ++i) {
        // Gives "Player 2" to "Player 21", which makes 21 entries with the player already there.
        PlayerStores::addProfile("Player " + std::to_string(i + 2));
    }
    openChangePlayer();
    ASSERT_EQ(changePlayerWindow->getNumEntries(), 21);
    ZGUI::TouchScrollArea* list = changePlayerWindow->getListArea();
    EXPECT_GT(list->getContentHeight(), list->getPixHeight());
    // At least one full entry height for each of the 21 players; extra space is allowed.
    EXPECT_GE(list->getContentHeight(), ChangePlayerWindow::kEntryHeight * 21);
}

} // namespace
