#pragma once

#include "HiddenWordListener.h"
#include "Listener.h"
#include "Vector2d.h"
#include "Window.h"

#include <list>
#include <memory>
#include <string>

class ControllerTypes;
class EatenDisplay;
class EatenEntities;
class Entity;
class EntityDefs;
class EntityEmitter;
class EntityEngine;
class GreyGoo;
class Level;
class LevelStatus;
class ParticleEngine;
class SpriteCamera;
class TileEngine;
class TimerDisplay;
class TipWindow;
class TotalEntitiesEaten;
class VirtualJoystick;

namespace ZGUI {
class GraphicButton;
class Label;
} // namespace ZGUI

// The play screen, window "gamewindow": made once at start-up and reused for every level. It owns
// what outlives a level (entity kinds, controller types, particles, lifetime eaten totals, the
// in-game displays, the tip dialog, the pause button) and, per level, the level record, the
// engines, the emitters and the camera. Every other part of the world reaches the current level
// through its accessors; the pointers they return are owned here and live until the next
// loadLevel (per-level ones) or the screen's end.
class GameWindow : public ZGUI::Window, public ZGUI::Listener, public HiddenWordListener {
public:
    // Level modes.
    static constexpr int kCasual = 0;
    static constexpr int kTimeAttack = 1;
    static constexpr int kEndurance = 2;

    GameWindow();
    ~GameWindow() override;

    // Loads and starts a level of the levels folder in a mode; a file that does not load plays
    // a level of size 0 with only the goo. Paused and tip visible are left as they were.
    void loadLevel(const std::string& fileName, int levelMode);

    void transitionFinished(bool isIn) override;
    void updateSelf() override;
    void draw() override;
    void messageMouseMove(int x, int y, int b, bool moved) override;
    void messageMouseDrag(int x, int y, int b, bool moved) override;
    // Touches go to the goo (and the joystick); space, escape, back and P pause.
    void messageCallback(ZGUI::DEvent& event) override;
    // The pause button opens the pause screen.
    void buttonReleased(ZGUI::Button* button) override;
    void animationDone(ZGUI::Animation*) override {}
    // The big goo and the halved level time.
    void hiddenWordTyped(int word) override;

    // The level, centred on the world origin, y growing downward.
    double getLevelWidth() const { return levelWidth; }
    double getLevelHeight() const { return levelHeight; }
    void setLevelWidth(double width) { levelWidth = width; }
    void setLevelHeight(double height) { levelHeight = height; }
    double getLevelLeft() const { return -levelWidth / 2; }
    double getLevelRight() const { return levelWidth / 2; }
    double getLevelTop() const { return -levelHeight / 2; }
    double getLevelBottom() const { return levelHeight / 2; }

    // Per-level parts: none before the first level.
    EntityEngine* getEntityEngine() const;
    TileEngine* getTileEngine() const;
    SpriteCamera* getSpriteCamera() const;
    Level* getLevel() const;
    // Parts that live as long as the screen.
    EntityDefs* getEntityDefs() const;
    ControllerTypes* getControllerTypes() const;
    ParticleEngine* getParticleEngine() const;
    VirtualJoystick* getVirtualJoystick() const;
    TotalEntitiesEaten* getTotalEntitiesEaten() const;
    EatenEntities* getEatenEntities() const;
    TipWindow* getTipWindow() const;
    LevelStatus* getLevelStatus() const;
    TimerDisplay* getTimerDisplay() const;
    EatenDisplay* getEatenDisplay() const;
    ZGUI::GraphicButton* getPauseButton() const;
    // The emitters of the level, in file order (owned here).
    const std::list<std::unique_ptr<EntityEmitter>>& getEmitters() const { return emitters; }

    // The level's growth rate (0.1 before the first level).
    double getGrowthRate() const;
    // The goo of the level (owned by the entity engine); the goo sets none when it is destroyed.
    GreyGoo* getGreyGoo() const { return greyGoo; }
    void setGreyGoo(GreyGoo* goo) { greyGoo = goo; }
    // The goo reports its position every update.
    ZGUI::Vector2d getGooPos() const { return gooPos; }
    void setGooPos(const ZGUI::Vector2d& pos) { gooPos = pos; }
    // Seconds played in this level.
    double getLevelTime() const { return levelTime; }
    void setLevelTime(double seconds) { levelTime = seconds; }
    int getLevelMode() const { return levelMode; }
    // A copy of the level's file name (empty when it did not load), for retries.
    std::string getLevelFilename() const;
    int getSpecialEaten() const { return specialEaten; }
    bool isWon() const { return won; }
    bool isFailed() const { return failed; }

    bool isPaused() const { return paused; }
    // True: paused, no longer always active, loop sounds stopped, relative mouse off. False: the
    // reverse, and unless a tip is up the goo's and the joystick's controls start afresh.
    void setPaused(bool pause);
    bool isTipVisible() const { return tipVisible; }
    // The tip dialog clears it when it closes.
    void setTipVisible(bool visible) { tipVisible = visible; }

    // Opens the pause screen; nothing while paused, under a tip, or while the pause screen is
    // still moving (or when there is no pause screen).
    void setPauseTransition();
    // The pause screen resumed the game: players who pause only by three fingers and never did
    // get the tip that says how.
    void notifyComingFromPauseWindow();
    void notifyOptionsToPauseWindow() {}

    // The goo finished eating the entity: the eaten panel and list take it, a special one is
    // counted, and the nothing-smaller check starts its period again.
    void gooAteEntity(Entity* entity);
    // Every shot emitter with that number fires once at the position and angle (degrees).
    void shoot(int shotNumber, ZGUI::Vector2d position, double angle);
    void addSpecialEntityEaten() { ++specialEaten; }
    void resetLastSmallerEntityCheck() { smallerCheckTime = 0; }

    // Plays "clock" for each whole second from 10 to 1 that the time left crossed between two
    // readings, "buzz" at 0; nothing once the level is won or failed.
    void timeLeftTickSound(double now, double before);
    // The level's victory rules on their own (goo present, from 2 s on).
    bool checkVictoryAchieved();

private:
    // The steps of a frame and of the hand-overs.
    void updateCamera();
    void updateOutcome();
    void threeFingerRule();
    bool checkFailedLevel();
    bool checkSmallerEntityFailed();
    void winLevel();
    void victoryBurst();
    void setVictoryWindowTransition();
    void setEndGameWindowTransition();
    void setFailureWindowTransition();
    // Paused, out of always-active, loop sounds stopped, relative mouse off: every hand-over.
    void leaveForScreen();
    // The victory dialog and the stores learn the finished level.
    void recordFinishedLevel(bool activateVictory);
    void chooseTip();
    void showTip(const std::string& title, const std::string& text, const std::string& image);
    void drawBlackOutsideLevel();
    void gooBox(double& left, double& right, double& top, double& bottom) const;
    bool joystickInUse() const;

    std::unique_ptr<EatenDisplay> eatenDisplay;
    std::unique_ptr<LevelStatus> levelStatus;
    std::unique_ptr<TimerDisplay> timerDisplay;
    std::unique_ptr<TipWindow> tipWindow;
    std::unique_ptr<ZGUI::GraphicButton> pauseButton;
    std::unique_ptr<ZGUI::Label> cheatLabel;
    std::unique_ptr<ZGUI::Label> cheatShadowLabel;
    std::unique_ptr<VirtualJoystick> virtualJoystick;
    std::unique_ptr<EntityEngine> entityEngine;
    std::unique_ptr<TileEngine> tileEngine;
    std::unique_ptr<EntityDefs> entityDefs;
    std::unique_ptr<ControllerTypes> controllerTypes;
    std::unique_ptr<ParticleEngine> particleEngine;
    std::unique_ptr<TotalEntitiesEaten> totalEntitiesEaten;
    bool endToComic = false;
    bool endToCredits = false;
    GreyGoo* greyGoo = nullptr;
    ZGUI::Vector2d gooPos;
    double levelWidth = 0;
    double levelHeight = 0;
    bool won = false;
    double wonTime = 0;
    bool failed = false;
    double failTime = 0;
    double smallerCheckTime = 0;
    double smallerCheckPeriod = 5;
    bool paused = false;
    bool tipVisible = false;
    bool tipFrameDone = false;
    bool touchOnPauseButton = false;
    std::unique_ptr<Level> level;
    std::unique_ptr<SpriteCamera> camera;
    std::string tipImage;
    int levelMode = kCasual;
    std::unique_ptr<EatenEntities> eatenEntities;
    int specialEaten = 0;
    double levelTime = 0;
    double gooGoneTime = 0;
    double minZoom = 1;
    double maxZoom = 1;
    double threeFingerStamp = -1000;
    std::list<std::unique_ptr<EntityEmitter>> emitters;
};
