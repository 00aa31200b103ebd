/*
 * Tells why a level was lost and offers two ways on. setMessageType picks the text, which is empty
 * until then. Retry hands the play screen back with the same level reloaded, while the other
 * button brings in the level map.
 */
#include "FailureWindow.h"

#include "GameWindow.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "ScreenKit.h"
#include "StringTable.h"
#include "TextBox.h"
#include "TextButton.h"

namespace {

using ZGUI::Window;
// These sizes leave a text box 480 wide (520 - 2 * 20) and 104 high (280 - 60 - 96 - 20). The
// button height only reserves room in that sum; it is not passed to the buttons.
constexpr int kWidth = 520, kHeight = 280;
constexpr int kButtonHeight = 96;
constexpr int kMargin = 20;
constexpr int kTextTop = 60;

} // namespace

FailureWindow::FailureWindow() : ZGUI::FancyWindow(false) {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    setTitle(strings->getString("failurewindowtitle"));
    setUpScreen(this, "failurewindow", kWidth, kHeight);

    messageBox = std::make_unique<ZGUI::TextBox>();
    messageBox->setText("");
    // The text ends above the buttons, which stay pressable beneath nothing.
    placeSized(messageBox.get(), 0, kTextTop, kWidth - 2 * kMargin,
               kHeight - kTextTop - kButtonHeight - kMargin, Window::ALIGN_CENTER, Window::ALIGN_TOP);
    messageBox->setBackColour(1, 1, 1, 0);
    addWindow(messageBox.get());

    retryButton.reset(makeTextButton(this, this, strings->getString("retry"), strings->getString("retrytip"),
                                     200, kMargin, kMargin, Window::ALIGN_RIGHT, Window::ALIGN_BOTTOM));
    levelSelectButton.reset(makeTextButton(this, this, "Level Select", "", 280, kMargin, kMargin,
                                           Window::ALIGN_LEFT, Window::ALIGN_BOTTOM));
}

FailureWindow::~FailureWindow() = default;

// The reason is the index into the key table, so the table must keep the order of the constants. A
// new reason needs both a key and a wider upper bound; the range test keeps -1 or 3 from reading
// outside the table.
void FailureWindow::setMessageType(int failureReason) {
    static const char* const kKeys[] = {"failureeaten", "failuretimeout", "failurenothingsmaller"};
    if (failureReason < kEaten || failureReason > kNothingSmaller) {
        return;
    }
    messageBox->setText(ZGUI::StringTable::instance()->getString(kKeys[failureReason]));
}

void FailureWindow::updateSelf() {
    ZGUI::Manager::instance()->setFillBack();
    FancyWindow::updateSelf();
}

void FailureWindow::buttonReleased(ZGUI::Button* button) {
    if (button == retryButton.get()) {
        startTransition(this, 10, 0.5);
        setAlwaysActive(false);
        NewMusicSystem::instance()->playRandomSong();
        if (GameWindow* game = ZGUI::Manager::instance()->getGameWindow()) {
            startTransition(game, 6, 0.5);
            game->setAlwaysActive(true);
            // File and mode are read back from the play screen, so the retry repeats the same kind
            // of game. The pause is lifted only after the load.
            game->loadLevel(game->getLevelFilename(), game->getLevelMode());
            game->setPaused(false);
        }
    } else if (button == levelSelectButton.get()) {
        startTransition(this, 7, 0.3, 10, 90);
        setAlwaysActive(false);
        queueToTop("levelselect");
        // Raised after the map, so the dialog slides away above it.
        queueToTop(this);
        if (Window* map = findScreen("levelselect")) {
            startTransition(map, 6, 0.5, 0, 90);
            map->setAlwaysActive(true);
        }
    }
}
