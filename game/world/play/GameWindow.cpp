/*
 * Runs the play screen: it loads a level, steps its world on each update, judges win and failure,
 * and hands over to the next window through transitions. The update moves tiles, emitters and
 * entities first, and the outcome is then judged from what they left behind. The paused and
 * tipVisible flags both hold back the simulation, the touches and new pause requests. The entity
 * engine owns the goo while greyGoo only points to it, so the pointer is tested before use, and
 * the engine goes first whenever a level is torn down.
 */
#include "GameWindow.h"

#include "CellPair.h"
#include "Cheats.h"
#include "ComicWindow.h"
#include "ControllerTypes.h"
#include "DEvent.h"
#include "EatenDisplay.h"
#include "EatenEntities.h"
#include "EmitterShot.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "EntityEmitter.h"
#include "EntityEngine.h"
#include "FailureWindow.h"
#include "GamePaused.h"
#include "GraphicButton.h"
#include "GreyGoo.h"
#include "IOSGameController.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Input.h"
#include "Label.h"
#include "Level.h"
#include "LevelProgress.h"
#include "LevelStatus.h"
#include "Log.h"
#include "Manager.h"
#include "MultiTouchTracker.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "Particle.h"
#include "ParticleEngine.h"
#include "Shapes.h"
#include "SoundEffect.h"
#include "SoundEffectSystem.h"
#include "SpriteCamera.h"
#include "SpriteToScreen.h"
#include "StringTable.h"
#include "TileEngine.h"
#include "Timer.h"
#include "TimerDisplay.h"
#include "TipWindow.h"
#include "TotalEntitiesEaten.h"
#include "Transition.h"
#include "VictoryWindow.h"
#include "VirtualJoystick.h"
#include "ZGUIMath.h"
#include "ZGUIRandom.h"

#include <algorithm>
#include <cmath>

namespace {

const int kWorldParticles = 300;
const int kBurstParticles = 150;
const double kWinAfter = 2.0;       // level time before a win counts, s
const double kHandOverAfter = 0.5;  // from the win or the failure to the dialog, s
const double kGooGoneLimit = 0.15;  // without a goo, s
const double kTapBegunWithin = 0.7; // three-finger rule, s
const double kTapEndedWithin = 0.5;
const double kStartZoom = 0.8;
const double kMinZoom = 0.8;
const double kMaxZoom = 1.02;
const double kBigGooFactor = 4; // the big-goo word: twice as wide
// Key codes of space, escape (back) and P.
const int kPauseKeys[] = {4, 24, 40};

// A transition of a type (and second type), slide angle and length; the caller owns it.
ZGUI::Transition* makeTransition(int type, int type2, double angle, double seconds) {
    auto* transition = new ZGUI::Transition();
    transition->setType(type);
    transition->setType2(type2);
    transition->setAngle(angle);
    transition->setTotalTime(seconds);
    return transition;
}

// The dialogs' pop-up, type 9 with 8, upward.
ZGUI::Transition* makePopUp(double seconds) {
    return makeTransition(9, 8, 90, seconds);
}

// A top-level screen by window name; a missing one is logged, and the caller does without it.
template <class Screen> Screen* findScreen(const char* name) {
    // The cast also gives null for a window of that name but of another class, so the log line
    // covers both cases.
    auto* screen = dynamic_cast<Screen*>(ZGUI::Manager::instance()->getChild(name));
    if (!screen) {
        eng::logLine(eng::LogPriority::Warn, "GameWindow",
                     std::string("no screen \"") + name + "\" to hand over to");
    }
    return screen;
}

int screenWidth() {
    return Options::instance()->getWidth();
}

int screenHeight() {
    return Options::instance()->getHeight();
}

// The tip texts of the first level by control method.
std::string soilTipText(int method, std::string& image) {
    // Cleared first, so that the methods without a picture, and the tablet's tilt text, leave it
    // empty. An unknown method gives an empty text as well.
    image.clear();
    switch (method) {
    case Options::kAccelerometer:
        if (Options::isIPad()) {
            return "Tilt your tablet to move the grey goo. Eat everything that is smaller than you.";
        }
        image = "tiptilt";
        return "Tilt your phone to move the grey goo. Eat everything that is smaller than you.";
    case Options::kTouch:
        image = "tiptap";
        return "Tap the screen and the goo will travel to that spot. Eat everything that is smaller than "
               "you.";
    case Options::kJoystick:
        return "Use your thumb on the virtual joystick (similar to holding a game controller). Eat "
               "everything "
               "that is smaller than you.";
    case Options::kPhysicalJoystick:
        return "Use the left stick on your controller. Eat everything that is smaller than you.";
    case Options::kTrackpad:
        return "Slide your finger across the screen, as if using a trackpad. The goo will mimic your finger "
               "movement. Eat everything that is smaller than you.";
    default:
        return std::string();
    }
}

const char* const kThreeFingerTip = "Pause the game by touching the screen with three fingers.";

} // namespace

// The child windows stay owned by the unique_ptr members; addWindow gets bare pointers, which the
// destructor takes out again. The helpers after them live as long as the screen, whereas the
// engines, the level and the camera are made anew by loadLevel.
GameWindow::GameWindow() {
    setName("gamewindow");
    setAlwaysActive(false);
    setMouseMoveToTop(false);
    setUseVirtCoordPos(true, true);
    setUseVirtCoordDim(true, true);
    setVirtPos(0, 0);
    setVirtSize(1, 1);

    eatenDisplay = std::make_unique<EatenDisplay>(this);
    addWindow(eatenDisplay.get());
    levelStatus = std::make_unique<LevelStatus>();
    addWindow(levelStatus.get());
    timerDisplay = std::make_unique<TimerDisplay>();
    addWindow(timerDisplay.get());
    tipWindow = std::make_unique<TipWindow>();
    tipWindow->setVisible(false);
    tipWindow->setAlwaysOnTop(true);
    addWindow(tipWindow.get());

    pauseButton = std::make_unique<ZGUI::GraphicButton>();
    const bool halfScale = ZGUI::Manager::is0_5DeviceByWindowSize;
    const std::string look = halfScale ? "gbguipause_480" : "gbguipause";
    pauseButton->setGraphic(look, look, look, look);
    pauseButton->setDownColor(0.8, 0.8, 0.8, 1);
    pauseButton->setAlign(ALIGN_RIGHT, ALIGN_TOP);
    if (halfScale) {
        pauseButton->setPixAlPos(104, 10);
        pauseButton->setPixSize(36, 36);
    } else {
        pauseButton->setPixAlPos(ZGUI::Manager::getInGameSafeRight() + 94,
                                 ZGUI::Manager::getInGameSafeTop() + 1);
        // The button takes its size from the picture's cell; when the picture is not known, the
        // size stays as it is.
        if (ZGUI::CellPair* pair = ZGUI::ImageMaps::getPair(look)) {
            pair->getImageMap()->setCell(pair->getCell());
            pauseButton->setPixSize(pair->getImageMap()->getCellWidth(),
                                    pair->getImageMap()->getCellHeight());
        }
    }
    pauseButton->updateSelf();
    pauseButton->setContainCircle(18, 18, 100);
    addWindow(pauseButton.get());
    pauseButton->setListener(this);

    const std::string cheatText = ZGUI::StringTable::instance()->getString("cheatsonmessage");
    cheatShadowLabel = std::make_unique<ZGUI::Label>();
    cheatLabel = std::make_unique<ZGUI::Label>();
    // Both labels carry the same text, one pixel apart in black and white, so that it reads on any
    // background. loadLevel shows or hides them together.
    for (ZGUI::Label* label : {cheatShadowLabel.get(), cheatLabel.get()}) {
        label->setAlign(ALIGN_RIGHT, ALIGN_BOTTOM);
        label->setText(cheatText);
        label->setMouseMoveToTop(false);
    }
    cheatShadowLabel->setPixAlPos(19, 19);
    cheatShadowLabel->setColour(0, 0, 0, 1);
    cheatLabel->setPixAlPos(20, 20);
    cheatLabel->setColour(1, 1, 1, 1);
    addWindow(cheatShadowLabel.get());
    addWindow(cheatLabel.get());

    virtualJoystick = std::make_unique<VirtualJoystick>();
    entityDefs = std::make_unique<EntityDefs>();
    controllerTypes = std::make_unique<ControllerTypes>();
    // This pool belongs to the world and is drawn between the entities and the top tiles. The
    // victory burst takes its particles from the manager's pool instead.
    particleEngine = std::make_unique<ParticleEngine>(this, kWorldParticles);
    // Takes the pointer to the entity kinds, so entityDefs has to be built before it.
    totalEntitiesEaten = std::make_unique<TotalEntitiesEaten>(entityDefs.get());
    eatenEntities = std::make_unique<EatenEntities>();
    Cheats::instance()->addHiddenWordListener(this);
}

GameWindow::~GameWindow() {
    Cheats::instance()->removeHiddenWordListener(this);
    // The entities tell their emitters and the goo tells this screen when they go, so they go first.
    entityEngine.reset();
    emitters.clear();
    // The base class must let go of the children while they still exist: the members free them
    // only after this body has run.
    for (ZGUI::Window* child :
         {static_cast<ZGUI::Window*>(eatenDisplay.get()), static_cast<ZGUI::Window*>(levelStatus.get()),
          static_cast<ZGUI::Window*>(timerDisplay.get()), static_cast<ZGUI::Window*>(tipWindow.get()),
          static_cast<ZGUI::Window*>(pauseButton.get()), static_cast<ZGUI::Window*>(cheatShadowLabel.get()),
          static_cast<ZGUI::Window*>(cheatLabel.get())}) {
        removeWindow(child);
    }
}

void GameWindow::loadLevel(const std::string& fileName, int mode) {
    // The old entities go while their emitters are still alive, as in the destructor. The goo was
    // one of them, so the pointer to it is cleared at once.
    entityEngine.reset();
    greyGoo = nullptr;
    tileEngine.reset();

    // Everything that counts within one run starts again here. A failTime over 0.5 left from the
    // last run, for one, would bring up the failure dialog on the first update.
    levelMode = mode;
    specialEaten = 0;
    won = false;
    wonTime = 0;
    failed = false;
    failTime = 0;
    smallerCheckTime = 0;
    levelTime = 0;
    gooGoneTime = 0;
    eatenEntities->clear();
    particleEngine->clearActive();
    levelStatus->clear();
    eatenDisplay->setVisible(false);
    virtualJoystick->reset();

    entityEngine = std::make_unique<EntityEngine>(this);
    tileEngine = std::make_unique<TileEngine>(this);
    emitters.clear();
    level.reset();

    // The level works on this screen's own engines and emitter list, so the engines are new and
    // the list is empty before the file is read.
    level = std::make_unique<Level>(tileEngine.get(), entityEngine.get(), entityDefs.get(),
                                    controllerTypes.get(), levelMode, &emitters);
    level->readXML(fileName);

    levelWidth = level->width;
    levelHeight = level->height;
    // The level is centred on the world's origin: a width of 1000 runs from -500 to 500.
    tileEngine->setLevelDim(ZGUI::roundToInt(-levelWidth / 2), ZGUI::roundToInt(-levelHeight / 2),
                            ZGUI::roundToInt(levelWidth / 2), ZGUI::roundToInt(levelHeight / 2));

    timerDisplay->setVisible(true);
    timerDisplay->setTimeLeft(0);
    timerDisplay->setLevelName(level->displayName);
    levelStatus->setUnitMultiplier(level->unitMultiplier);
    levelStatus->setVictoryBySize(level->victoryBySize, level->victorySize);
    levelStatus->setVictorySpecialEntities(level->victoryBySpecialEntities, level->specialEntityNum);
    // The goo has not grown yet, so its current and its initial area are the same; updateSelf
    // passes the two real values from then on.
    levelStatus->setGooActualSize(level->gooArea, level->gooArea);

    if (EntityDef* gooKind = entityDefs->getEntityDef("greygoo")) {
        auto goo = std::make_unique<GreyGoo>(gooKind, this);
        goo->setPos(ZGUI::Vector2d(level->gooX, level->gooY));
        goo->setDisplayArea(level->gooArea);
        goo->setActualArea(level->gooArea);
        // One offset other than zero is enough to switch the shadow on; with both at zero it is
        // off.
        const bool shadow = level->gooShadowX != 0 || level->gooShadowY != 0;
        goo->setShadow(shadow, shadow ? level->gooShadowX : 0, shadow ? level->gooShadowY : 0);
        // The pointer and the position are taken before the move, which leaves the local goo
        // empty. From then on the engine owns it.
        greyGoo = goo.get();
        gooPos = goo->getPos();
        entityEngine->addEntity(std::move(goo));
    } else {
        eng::logLine(eng::LogPriority::Error, "GameWindow",
                     "the entity kinds have no \"greygoo\": the level is played without a goo");
    }

    // Needs the level already read, since the choice goes by its file name and its own tip.
    chooseTip();

    minZoom = kMinZoom;
    maxZoom = kMaxZoom;
    camera = std::make_unique<SpriteCamera>();
    camera->setZoomType(0);
    camera->setZoom(kStartZoom);
    camera->setDesiredZoom(kStartZoom);
    camera->setZoomVel(0);
    camera->setPos(greyGoo ? greyGoo->getPos() : ZGUI::Vector2d());
    double boxLeft, boxRight, boxTop, boxBottom;
    gooBox(boxLeft, boxRight, boxTop, boxBottom);
    // The camera may settle on another desired zoom in this first update, given the level's edges
    // and the goo's box. The actual zoom is then set straight to it rather than approaching it
    // over the first frames of play.
    camera->update(getLevelLeft(), getLevelRight(), getLevelTop(), getLevelBottom(), true, boxLeft, boxRight,
                   boxTop, boxBottom);
    camera->setZoom(camera->getDesiredZoom());
    updateCamera();

    const bool counts = Cheats::instance()->allowLevelToCount();
    cheatLabel->setVisible(!counts);
    cheatShadowLabel->setVisible(!counts);

    // Allows the single emitter pass that updateSelf makes while a tip is up.
    tipFrameDone = false;
    touchOnPauseButton = false;
    ZGUI::ImageMaps* maps = ZGUI::ImageMaps::instance();
    // All marks are first set to zero, then the emitters, the tiles and the tip mark what this
    // level uses. loadUnloadNeeded must come last, as it works from those marks; a picture marked
    // after it would be missed.
    maps->setAllNeeded(0);
    for (const auto& emitter : emitters) {
        emitter->setNeededImages();
    }
    tileEngine->setNeededImages();
    if (!tipImage.empty()) {
        if (ZGUI::ImageMap* map = ZGUI::ImageMaps::get(tipImage)) {
            map->setNeeded(10000);
            map->loadNeeded();
        }
    }
    maps->loadUnloadNeeded();
}

// The built-in tips go by file name and win over the level's own, so a tip written in soil.xml is
// not shown. amoeba.xml has a built-in tip only in the three-finger mode and otherwise falls
// through to its own.
void GameWindow::chooseTip() {
    tipImage.clear();
    const std::string& name = level->fileName;
    Options* options = Options::instance();
    std::string image;
    if (name == "soil.xml") {
        const std::string text = soilTipText(options->getEffectiveControlMethod(), image);
        showTip("tip", text, image);
    } else if (name == "bacteria.xml") {
        showTip("tip", "The arrow points to the largest nearby entity that you can eat.", "arrowtip");
    } else if (name == "blood.xml") {
        showTip("tip", "Be careful around bigger entities - some of them will hurt you if you touch them.",
                "");
    } else if (name == "amoeba.xml" && options->isThreeFingerTapPauseOnlyMode()) {
        showTip("tip", kThreeFingerTip, "tipthreetouch");
    } else if (level->hasTip) {
        showTip(level->tipTitle, level->tipText, level->tipImage);
    }
}

void GameWindow::showTip(const std::string& title, const std::string& text, const std::string& image) {
    tipImage = image;
    tipWindow->setTipTitle(title);
    tipWindow->setTipText(text);
    tipWindow->setTipImage(image);
    tipWindow->setVisible(true);
    tipWindow->setAlwaysActive(true);
    // From here on updateSelf leaves the world still, touches do not reach the goo or the
    // joystick, and pause requests are refused.
    tipVisible = true;
}

void GameWindow::gooBox(double& left, double& right, double& top, double& bottom) const {
    left = right = top = bottom = 0;
    if (!greyGoo) {
        return;
    }
    const ZGUI::Vector2d pos = greyGoo->getPos();
    // Half the radius, not the whole: a goo of radius 40 gives a box reaching 20 each way, which
    // covers its middle and not its full circle. Without a goo the box is a point at the origin.
    const double half = greyGoo->getRadius() / 2;
    left = pos.getX() - half;
    right = pos.getX() + half;
    top = pos.getY() - half;
    bottom = pos.getY() + half;
}

void GameWindow::updateCamera() {
    if (!greyGoo || !camera) {
        return;
    }
    const ZGUI::Vector2d offset = greyGoo->getPos() - camera->getPos();
    const double length = offset.getR();
    ZGUI::Vector2d direction = offset;
    // An offset of almost no length has no usable direction, so it is not normalized; its product
    // with the length below is then close to zero anyway.
    if (length > 0.001) {
        direction.normalize();
    }
    // The zoom grows with the goo's speed and stops at the limit: from 0.8 at rest, a speed of 50
    // gives 0.9, and 110 or more gives 1.02.
    double desired = std::clamp(minZoom + greyGoo->getVel().getR() / 500, minZoom, maxZoom);
    if (camera->getZoomOutAccel() >= 2) {
        desired = minZoom;
    }
    camera->setDesiredZoom(desired);
    // The velocity is proportional to the distance, so the camera eases in: 800 when the goo is
    // 100 units away, 80 when it is 10 away.
    camera->setVel(direction * (8 * length));
    double boxLeft, boxRight, boxTop, boxBottom;
    gooBox(boxLeft, boxRight, boxTop, boxBottom);
    camera->update(getLevelLeft(), getLevelRight(), getLevelTop(), getLevelBottom(), true, boxLeft, boxRight,
                   boxTop, boxBottom);
    if (camera->getZoomingIn()) {
        camera->resetZoomOutAccel();
    }
}

bool GameWindow::joystickInUse() const {
    return Options::instance()->getEffectiveControlMethod() == Options::kJoystick;
}

// Order matters in this update. The goo is looked at only after the entities have moved, the
// outcome is judged after the status has the new sizes and counts, and the camera comes last so
// that it follows the goo's new position.
void GameWindow::updateSelf() {
    Window::updateSelf();
    if (!isVisible()) {
        return;
    }
    // While a tip is up the emitters run for one frame, so that what they emit at the start can be
    // seen behind it. tipFrameDone stops this from repeating for as long as the tip stays.
    if (tipVisible && !tipFrameDone) {
        for (const auto& emitter : emitters) {
            emitter->update();
        }
        if (greyGoo && !greyGoo->getBeingEaten()) {
            greyGoo->centerCameraOnMe();
        }
        tipFrameDone = true;
    }
    if (paused || tipVisible) {
        if (joystickInUse()) {
            virtualJoystick->updatePaused();
        }
        return;
    }
    if (!level) {
        return;
    }

    ZGUI::Manager::instance()->notifyGameWasUpdated();
    const int method = Options::instance()->getEffectiveControlMethod();
    // Touch and trackpad play hide the button, as fingers move over the whole screen there. The
    // keys, the controller's button and the three-finger tap still pause the game.
    pauseButton->setVisible(method == Options::kAccelerometer || method == Options::kJoystick ||
                            method == Options::kPhysicalJoystick);
    const double dt = ZGUI::Timer::staticDeltaT;
    // The clock stops at the win, so the half second before the dialog is not added to the
    // recorded time.
    if (!won) {
        levelTime += dt;
    }
    if (joystickInUse()) {
        virtualJoystick->update();
    }
    tileEngine->update();
    for (const auto& emitter : emitters) {
        emitter->update();
    }
    entityEngine->update();
    // The goo may be gone after the entities' update, so it is tested here and not earlier. The
    // time without it adds up until checkFailedLevel gives up: with steps of 0.02 s, the limit of
    // 0.15 s is passed on the eighth such update.
    if (greyGoo) {
        if (!greyGoo->getBeingEaten()) {
            greyGoo->centerCameraOnMe();
        }
        levelStatus->setGooActualSize(greyGoo->getActualArea(), greyGoo->getInitialArea());
    } else {
        gooGoneTime += dt;
        levelStatus->setGooActualSize(0, 10);
    }
    levelStatus->setNumSpecialEaten(specialEaten);
    timerDisplay->setTimeLeft(levelTime);
    particleEngine->update();
    updateOutcome();

    // The outcome may just have handed over to a dialog, which pauses this screen. The frame then
    // ends here and the camera stays where it is; the same holds after the three-finger rule.
    if (paused || tipVisible) {
        return;
    }
    threeFingerRule();
    if (paused || tipVisible) {
        return;
    }
    if (IOSGameController::instance()->getPauseButtonPushed()) {
        ZGUI::Window* pause = ZGUI::Manager::instance()->getChild("gamepaused");
        if (pause && !pause->isVisible() && !pause->getTransition()) {
            setPauseTransition();
        }
    }
    updateCamera();
}

// Takes one branch per update, with the win tested before the failure. A win reached during the
// half second after a failure therefore still counts, as winLevel clears the failure again; once
// the level is won, failure is no longer tested.
void GameWindow::updateOutcome() {
    const double dt = ZGUI::Timer::staticDeltaT;
    if (won) {
        wonTime += dt;
    } else if (checkVictoryAchieved()) {
        winLevel();
    } else if (failed) {
        failTime += dt;
    } else {
        failed = checkFailedLevel();
    }
    // A hand-over waits until no other transition runs on this screen. The wait time goes on
    // adding up meanwhile, so it follows at the first free update.
    if (getTransition()) {
        return;
    }
    if (wonTime > kHandOverAfter) {
        if (level->hasEnd) {
            setEndGameWindowTransition();
        } else {
            setVictoryWindowTransition();
        }
    }
    if (!getTransition() && failTime > kHandOverAfter) {
        setFailureWindowTransition();
    }
}

// One fulfilled goal is enough when a level has several. The first two seconds never win, which
// keeps a level from ending before its emitters have filled it: with only the goo present, the
// count of 1 would already mean that everything is eaten.
bool GameWindow::checkVictoryAchieved() {
    if (!greyGoo || !level || levelTime < kWinAfter) {
        return false;
    }
    return (level->victoryBySize && levelStatus->isAreaBiggerThanNeeded()) ||
           (level->victoryBySpecialEntities && specialEaten >= level->specialEntityNum) ||
           (level->victoryByEatingEverything && entityEngine->getNumEntities() == 1);
}

// Relies on the goo being there: checkVictoryAchieved, which is asked just before, returns false
// without one.
void GameWindow::winLevel() {
    won = true;
    failed = false;
    failTime = 0;
    if (SoundEffect* yum = greyGoo->getYumYumSound()) {
        yum->stopAllSamples();
    }
    if (EntityDef* kind = greyGoo->getEntityDef(); kind && kind->getDamageSound()) {
        kind->getDamageSound()->stopAllSamples();
    }
    victoryBurst();
    if (SoundEffect* complete = SoundEffectSystem::instance()->getSoundEffect("levelcomplete")) {
        complete->play(1, 0);
    }
}

// These particles live in screen coordinates, so each start point is worked out in the world and
// then converted through the camera.
void GameWindow::victoryBurst() {
    ParticleEngine* pool = ZGUI::Manager::instance()->getParticleEngine();
    if (!pool || !camera) {
        return;
    }
    SpriteToScreen screen;
    screen.setToCamera(camera.get(), 1, 1, 0, 0, screenWidth(), screenHeight());
    const double spread = greyGoo ? greyGoo->getWidth() * 0.5 : 0;
    for (int i = 0; i < kBurstParticles; ++i) {
        Particle* particle = pool->popInactive();
        if (!particle) {
            return;
        }
        particle->cell = 2;
        const double t = ZGUI::randomDouble(0, 360);
        ZGUI::Vector2d pos = greyGoo ? greyGoo->getPos() : ZGUI::Vector2d();
        ZGUI::Vector2d offset;
        // The offset and the velocity share the angle t, so every particle flies straight away
        // from the goo's centre, starting at most half the goo's width from it.
        offset.setPolar(ZGUI::randomDouble(0, spread), t);
        pos += offset;
        particle->pos =
            ZGUI::Vector2d(screen.spriteToScreenX(pos.getX()), screen.spriteToScreenY(pos.getY()));
        particle->vel.setPolar(ZGUI::randomDouble(400, 800), t);
        particle->angle = float(ZGUI::randomDouble(0, 360));
        particle->r = float(ZGUI::randomDouble(0.3, 1));
        particle->g = float(ZGUI::randomDouble(0.3, 1));
        particle->b = float(ZGUI::randomDouble(0.3, 1));
        particle->a = 1;
        particle->size = float(ZGUI::randomDouble(40, 50));
        particle->lifetime = float(ZGUI::randomDouble(0.5, 2));
        pool->pushActive(particle);
    }
}

// Tells the failure window the reason at the moment of failing, before the delay that precedes the
// dialog: 0 when the goo is gone, 2 when nothing is left that it could eat. A missing window loses
// the message, but the level still fails.
bool GameWindow::checkFailedLevel() {
    int reason = -1;
    if (gooGoneTime > kGooGoneLimit) {
        reason = 0;
    } else if (checkSmallerEntityFailed()) {
        reason = 2;
    } else {
        return false;
    }
    if (auto* failure = findScreen<FailureWindow>("failurewindow")) {
        failure->setMessageType(reason);
    }
    return true;
}

bool GameWindow::checkSmallerEntityFailed() {
    if (!level->smallerEntityCheck) {
        return false;
    }
    // The test runs only once per period, as it looks through the entities. gooAteEntity sets the
    // time back to zero, so a goo that keeps eating within the period is not tested at all.
    smallerCheckTime += ZGUI::Timer::staticDeltaT;
    if (smallerCheckTime < smallerCheckPeriod) {
        return false;
    }
    smallerCheckTime = 0;
    if (!greyGoo || greyGoo->getActualArea() >= level->smallerCheckThreshold ||
        entityEngine->smallerEqualEntityExists(greyGoo)) {
        return false;
    }
    const double gooArea = greyGoo->getActualArea();
    return std::any_of(emitters.begin(), emitters.end(), [gooArea](const auto& emitter) {
        return emitter->getScheduledEmitsLeft() < 1 || emitter->getMinArea() > gooArea;
    });
}

// Shared by both ways of finishing a level. The victory window gets its figures either way but is
// made active only on request, because the end of the game leads to the comic or the credits.
// Totals and progress are written even when that window is missing.
void GameWindow::recordFinishedLevel(bool activateVictory) {
    // Cut off, not rounded: 83.456 s becomes 8345 hundredths.
    const int centiseconds = int(levelTime * 100);
    if (auto* victory = findScreen<VictoryWindow>("victorywindow")) {
        victory->setEatenEntities(eatenEntities.get());
        victory->setLevelTime(centiseconds, level->fileName, levelMode);
        if (activateVictory) {
            victory->setAlwaysActive(true);
        }
    }
    totalEntitiesEaten->addEatenEntities(eatenEntities.get());
    LevelProgress::instance()->setProgressVars(levelMode, level->fileName, true, centiseconds);
}

// Fades this screen out and chains the victory window's pop-up behind the fade. Without that
// window the fade runs alone, and the finished level is recorded all the same.
void GameWindow::setVictoryWindowTransition() {
    ZGUI::Transition* fade = makeTransition(5, 0, 0, 0.5);
    if (ZGUI::Window* victory = ZGUI::Manager::instance()->getChild("victorywindow")) {
        fade->setNextTransition(makePopUp(0.5));
        fade->setNextWindow(victory);
    }
    setTransition(fade);
    setPaused(true);
    recordFinishedLevel(true);
}

// Chains no window to the fade. It leaves a flag instead, and transitionFinished opens the credits
// or the comic once the fade is over.
void GameWindow::setEndGameWindowTransition() {
    ZGUI::Transition* fade = makeTransition(5, 0, 0, 1.0);
    if (level->creditsOnly) {
        fade->setColour(ZGUI::Manager::getDefaultBackR(), ZGUI::Manager::getDefaultBackG(),
                        ZGUI::Manager::getDefaultBackB());
        endToCredits = true;
    } else {
        // White, like the colour the comic is faded in from, so the change between the two screens
        // shows no jump.
        fade->setColour(1, 1, 1);
        endToComic = true;
    }
    setTransition(fade);
    setPaused(true);
    recordFinishedLevel(false);
}

// Like the victory hand-over, but only the eaten entities are added to the totals; the level's
// progress is left untouched.
void GameWindow::setFailureWindowTransition() {
    ZGUI::Transition* fade = makeTransition(5, 0, 0, 0.5);
    ZGUI::Window* failure = ZGUI::Manager::instance()->getChild("failurewindow");
    if (failure) {
        fade->setNextTransition(makePopUp(0.5));
        fade->setNextWindow(failure);
    }
    setTransition(fade);
    setPaused(true);
    if (failure) {
        failure->setAlwaysActive(true);
    }
    totalEntitiesEaten->addEatenEntities(eatenEntities.get());
    NewMusicSystem::instance()->playSong(3);
}

void GameWindow::transitionFinished(bool isIn) {
    // Only the end of an outward transition leads on to another screen.
    if (isIn) {
        return;
    }
    if (endToComic) {
        // Cleared before the screen is looked up, so a missing comic is logged once and not tried
        // again at the next transition. The credits are handled the same way.
        endToComic = false;
        if (auto* comic = findScreen<ComicWindow>("comicwindow")) {
            comic->setGameWindow(this);
            comic->setEnd(true);
            comic->setAlwaysActive(true);
            ZGUI::Transition* fade = makeTransition(6, 0, 0, 1);
            fade->setColour(1, 1, 1);
            comic->setTransition(fade);
        }
    } else if (endToCredits) {
        endToCredits = false;
        if (ZGUI::Window* credits = findScreen<ZGUI::Window>("creditswindow")) {
            credits->setAlwaysActive(true);
            credits->setTransition(makeTransition(6, 0, 0, 1));
        }
    }
}

// Pausing silences looping sounds and gives the mouse back to the dialogs. Resuming with a tip
// still up stops halfway: the screen is active again, but the mouse and the controls stay as they
// are until play can really go on.
void GameWindow::setPaused(bool pause) {
    paused = pause;
    if (pause) {
        setAlwaysActive(false);
        SoundEffectSystem::instance()->stopLoopSounds();
        ZGUI::Input::instance()->setUseRelativeMouse(false);
        return;
    }
    setAlwaysActive(true);
    if (tipVisible) {
        return;
    }
    ZGUI::Input::instance()->setUseRelativeMouse(true);
    if (greyGoo) {
        // Input from before the pause must not go on steering the goo.
        greyGoo->resetControls();
    }
    if (Options::instance()->getControlMethod() == Options::kJoystick) {
        virtualJoystick->reset();
    }
}

// The button, the keys, the controller and the three-finger tap all end up here, so the refusals
// are kept in one place. Nothing is paused when the pause screen is missing, since the player
// would have no dialog to resume from.
void GameWindow::setPauseTransition() {
    if (paused || tipVisible) {
        return;
    }
    ZGUI::Window* pause = findScreen<ZGUI::Window>("gamepaused");
    if (!pause || pause->getTransition()) {
        return;
    }
    pause->setTransition(makePopUp(0.3));
    pause->setAlwaysActive(true);
    if (auto* gamePaused = dynamic_cast<GamePaused*>(pause)) {
        gamePaused->setLevelMode(levelMode);
    }
    ZGUI::Manager::instance()->moveChildToTopMes("gamepaused");
    setPaused(true);
}

// A tap is recognised in two stages. Three touches begun within the last 0.7 s set a stamp, and
// three touches ended within the last 0.5 s then pause, provided the stamp is younger than 0.7 s.
// Fingers put down at 10.0, 10.1 and 10.2 and lifted by 10.6 pause the game; held until 12.0 they
// do not, because the stamp has run out.
void GameWindow::threeFingerRule() {
    const double now = ZGUI::Timer::instance()->getTotalTime();
    ZGUI::MultiTouchTracker* tracker = ZGUI::MultiTouchTracker::instance();
    int begun = 0;
    tracker->resetIterateTouches();
    while (ZGUI::MultiTouch* touch = tracker->iterateTouches()) {
        if (now - touch->startTime < kTapBegunWithin) {
            ++begun;
        }
    }
    if (begun >= 3) {
        threeFingerStamp = now;
    }
    if (now - threeFingerStamp >= kTapBegunWithin) {
        return;
    }
    int ended = 0;
    tracker->resetIterateFinishedTouches();
    while (ZGUI::MultiTouch* touch = tracker->iterateFinishedTouches()) {
        if (now - touch->endTime < kTapEndedWithin) {
            ++ended;
        }
    }
    if (ended >= 3) {
        // The count also tells notifyComingFromPauseWindow that the player knows the gesture.
        Options::instance()->addNumThreeFingerTapPauses();
        setPauseTransition();
        // Long past: the same taps are not counted again in the next frames.
        threeFingerStamp = -1000;
    }
}

// Reminds a player who has come back from the pause screen without ever having used the
// three-finger tap. It applies only where that tap is the mode's way to pause, and stops once the
// count is above zero.
void GameWindow::notifyComingFromPauseWindow() {
    Options* options = Options::instance();
    if (!options->isThreeFingerTapPauseOnlyMode() || options->getNumThreeFingerTapPauses() > 0) {
        return;
    }
    showTip("", kThreeFingerTip, "tipthreetouch");
}

void GameWindow::messageMouseMove(int x, int y, int b, bool moved) {
    Window::messageMouseMove(x, y, b, moved);
}

void GameWindow::messageMouseDrag(int x, int y, int b, bool moved) {
    Window::messageMouseDrag(x, y, b, moved);
}

void GameWindow::messageCallback(ZGUI::DEvent& event) {
    if (event.type == ZGUI::EVENT_TOUCH && !paused && !tipVisible) {
        if (event.phase == 0) {
            // Decided at phase 0 and kept for the later phases, so a finger that went down on the
            // button and slides off it does not start to move the joystick. The goo gets the event
            // in either case.
            touchOnPauseButton =
                pauseButton->isVisible() && pauseButton->contains(int(event.touchX), int(event.touchY));
        }
        if (greyGoo) {
            greyGoo->touchEvent(event);
        }
        if (joystickInUse() && !touchOnPauseButton) {
            virtualJoystick->touchEvent(event);
        }
    }
    // Needs no test of the paused or tip flags, as setPauseTransition refuses by itself.
    if (event.type == ZGUI::EVENT_KEY_DOWN &&
        std::find(std::begin(kPauseKeys), std::end(kPauseKeys), event.key) != std::end(kPauseKeys)) {
        setPauseTransition();
    }
    Window::messageCallback(event);
}

void GameWindow::buttonReleased(ZGUI::Button* button) {
    if (button == pauseButton.get()) {
        setPauseTransition();
    }
}

void GameWindow::hiddenWordTyped(int word) {
    if (word == Cheats::WORD_BIG_GOO && greyGoo) {
        greyGoo->setActualArea(greyGoo->getActualArea() * kBigGooFactor);
    } else if (word == Cheats::WORD_HALF_TIME) {
        setLevelTime(getLevelTime() / 2);
    }
}

void GameWindow::gooAteEntity(Entity* entity) {
    eatenDisplay->setEatenEntity(entity);
    eatenEntities->addEntity(entity);
    if (entity && entity->isSpecial()) {
        ++specialEaten;
    }
    // The goo has just found something to eat, so the wait for the next smaller-entity test starts
    // over.
    smallerCheckTime = 0;
}

// Every shot emitter with this number fires, not just the first; emitters of other classes are
// passed over by the cast, and a number that no emitter has does nothing.
void GameWindow::shoot(int shotNumber, ZGUI::Vector2d position, double angle) {
    for (const auto& emitter : emitters) {
        auto* shots = dynamic_cast<EmitterShot*>(emitter.get());
        if (shots && shots->getShotEmitNum() == shotNumber) {
            shots->emit(position, angle);
        }
    }
}

// Expects a time that counts down, and plays a sound for each whole second crossed since the last
// call. From 3.2 to 2.9 it ticks once, for 3; a following step from 2.9 to 2.8 is silent. A long
// step from 5.5 to 2.9 ticks for 5, 4 and 3 at once, and reaching zero buzzes instead.
void GameWindow::timeLeftTickSound(double now, double before) {
    if (won || failed) {
        return;
    }
    SoundEffectSystem* sounds = SoundEffectSystem::instance();
    for (int second = 10; second >= 1; --second) {
        if (before > second && now <= second) {
            if (SoundEffect* tick = sounds->getSoundEffect("clock")) {
                tick->play(1, 0);
            }
        }
    }
    if (before > 0 && now <= 0) {
        if (SoundEffect* buzz = sounds->getSoundEffect("buzz")) {
            buzz->play(1, 0);
        }
    }
}

// Draws from back to front: bottom tiles, entities, world particles, top tiles, the black border,
// the joystick, and the child windows last. Before the first loadLevel there is no camera or
// engine, and only the child windows are drawn.
void GameWindow::draw() {
    if (camera && entityEngine) {
        const int width = screenWidth();
        const int height = screenHeight();
        SpriteToScreen screen;
        screen.setToCameraLayer(camera.get(), 0, 0, width, height);
        tileEngine->drawBottom(&screen);
        entityEngine->draw(camera.get(), 0, 0, width, height);
        particleEngine->draw(&screen);
        tileEngine->drawTop(&screen);
        drawBlackOutsideLevel();
        if (joystickInUse()) {
            virtualJoystick->draw();
        }
    }
    Window::draw();
}

void GameWindow::drawBlackOutsideLevel() {
    using M = ZGUI::Manager;
    // With every inset below one pixel there is no border to cover, so nothing is drawn.
    if (std::max({M::getSafeAreaInsetLeftRender(), M::getSafeAreaInsetTopRender(),
                  M::getSafeAreaInsetRightRender(), M::getSafeAreaInsetBottomRender()}) < 1) {
        return;
    }
    const int width = screenWidth();
    const int height = screenHeight();
    SpriteToScreen screen;
    screen.setToCamera(camera.get(), 1, 1, 0, 0, width, height);
    const double left = screen.spriteToScreenX(getLevelLeft());
    const double right = screen.spriteToScreenX(getLevelRight());
    const double top = screen.spriteToScreenY(getLevelTop());
    const double bottom = screen.spriteToScreenY(getLevelBottom());
    // The black comes in over the last third of the camera's opacity: none up to 2/3, half at 5/6
    // and full at 1.
    const double alpha = std::clamp((camera->getOpacity() - 2.0 / 3.0) * 3, 0.0, 1.0);
    ZGUI::Shapes* shapes = ZGUI::Shapes::instance();
    if (left > 0) {
        shapes->drawFillRect(0, 0, left, height, 0, 0, 0, alpha);
    }
    if (right < width) {
        shapes->drawFillRect(right, 0, width, height, 0, 0, 0, alpha);
    }
    // The upper and lower strips span only the gap between the side strips. If they overlapped,
    // the corners would be painted twice and look darker while alpha is below 1.
    const double spanLeft = std::max(0.0, left);
    const double spanRight = std::min(double(width), right);
    if (top > 0) {
        shapes->drawFillRect(spanLeft, 0, spanRight, top, 0, 0, 0, alpha);
    }
    if (bottom < height) {
        shapes->drawFillRect(spanLeft, bottom, spanRight, height, 0, 0, 0, alpha);
    }
}

// The getters lend pointers without giving up ownership. The two engines, the level and the camera
// are null before the first loadLevel and replaced by each later one, so callers should not keep
// them across a load.
EntityEngine* GameWindow::getEntityEngine() const {
    return entityEngine.get();
}
TileEngine* GameWindow::getTileEngine() const {
    return tileEngine.get();
}
SpriteCamera* GameWindow::getSpriteCamera() const {
    return camera.get();
}
Level* GameWindow::getLevel() const {
    return level.get();
}
EntityDefs* GameWindow::getEntityDefs() const {
    return entityDefs.get();
}
ControllerTypes* GameWindow::getControllerTypes() const {
    return controllerTypes.get();
}
ParticleEngine* GameWindow::getParticleEngine() const {
    return particleEngine.get();
}
VirtualJoystick* GameWindow::getVirtualJoystick() const {
    return virtualJoystick.get();
}
TotalEntitiesEaten* GameWindow::getTotalEntitiesEaten() const {
    return totalEntitiesEaten.get();
}
EatenEntities* GameWindow::getEatenEntities() const {
    return eatenEntities.get();
}
TipWindow* GameWindow::getTipWindow() const {
    return tipWindow.get();
}
LevelStatus* GameWindow::getLevelStatus() const {
    return levelStatus.get();
}
TimerDisplay* GameWindow::getTimerDisplay() const {
    return timerDisplay.get();
}
EatenDisplay* GameWindow::getEatenDisplay() const {
    return eatenDisplay.get();
}
ZGUI::GraphicButton* GameWindow::getPauseButton() const {
    return pauseButton.get();
}

// Falls back to 0.1 while no level is loaded, just as the file name below falls back to an empty
// string.
double GameWindow::getGrowthRate() const {
    return level ? level->growthRate : 0.1;
}

std::string GameWindow::getLevelFilename() const {
    return level ? level->fileName : std::string();
}
