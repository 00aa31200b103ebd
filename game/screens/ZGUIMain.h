#pragma once

#include <functional>

class ChangePlayerWindow;
class CheatsWindow;
class ComicWindow;
class ConfirmExitWindow;
class CreditsWindow;
class DeletePlayerWindow;
class DisplayConfirmWindow;
class EnduranceMenu;
class EnterNameWindow;
class EntityGallery;
class FailureWindow;
class GamePaused;
class GameWindow;
class LevelSelect;
class MainMenu;
class NagScreenGB2;
class NagScreenSlurpa;
class NagScreenWexlo;
class OptionsWindow;
class Options;
class SplashAdWindow;
class VictoryWindow;
namespace ZGUI {
class DEvent;
}

// The game's start-up, shutdown and event callback.

// Builds the game: the device class from the screen, the platform window, the player data, the
// window manager, the menu song and every screen, hidden and added to the window manager; then
// the title screen, or from the second run on maybe a promotion screen. Afterwards the window
// manager exists and holds the platform window.
void ZGUIinit();
// Saves the four player files, deletes the screens, then the game's singletons and last the
// window manager; each is written and freed once.
void ZGUIfinish();
// Every toolkit event, after the root window: handed to the cheat switches.
void ZGUICallback(ZGUI::DEvent& event);
// The set-up, the window manager's own loop and the shutdown, for a host without a frame driver.
void ZGUImain();

// The pixel density the start-up works with, from the platform's figure and the engine's: each
// counts as 10 when 10 or less; the platform's figure unless the two differ by more than 12 %, then
// their mean; always 120..700.
int estimateDisplayDpi(int platformPpi, double engineDpi);
// A screen of more than this many square inches is a tablet's.
constexpr float kTabletSquareInches = 16.0f;

// The promotion a start shows: none, the sequel's or Slurpa's.
enum StartUpPromotion { PROMOTION_NONE, PROMOTION_SEQUEL, PROMOTION_SLURPA };
// What the start-up promotion depends on.
struct PromotionState {
    int runNumber;
    bool sequelInstalled, sequelShown; // shown: its start-up screen came once already
    bool slurpaInstalled, slurpaShown;
};
// From the second run on: the sequel's when it is absent and its start-up screen was never
// shown, else Slurpa's on the same terms; else one draw of `draw` (0..1) below 0.33 and a second
// one choose the sequel's (below 0.5) or Slurpa's, each only when that game is absent.
StartUpPromotion chooseStartUpPromotion(const PromotionState& state, const std::function<double()>& draw);

// The screens, each built once by the start-up and deleted by the shutdown; none outside.
extern MainMenu* mainMenu;
extern GameWindow* gameWindow;
extern LevelSelect* levelSelect;
extern GamePaused* gamePaused;
extern SplashAdWindow* splashAdWindow;
extern ComicWindow* comicWindow;
extern CreditsWindow* creditsWindow;
extern VictoryWindow* victoryWindow;
extern FailureWindow* failureWindow;
extern EntityGallery* entityGallery;
extern OptionsWindow* optionsWindow;
extern CheatsWindow* cheatsWindow;
extern NagScreenGB2* nagScreenGB2;
extern NagScreenSlurpa* nagScreenSlurpa;
extern NagScreenWexlo* nagScreenWexlo;
extern DisplayConfirmWindow* displayConfirmWindow;
extern EnduranceMenu* enduranceMenu;
extern EnterNameWindow* enterNameWindow;
extern ChangePlayerWindow* changePlayerWindow;
extern DeletePlayerWindow* deletePlayerWindow;
extern ConfirmExitWindow* confirmExitWindow;
// The options singleton once the start-up has made it; none after the shutdown.
extern Options* g_options;
