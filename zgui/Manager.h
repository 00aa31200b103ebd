#pragma once

#include <list>
#include <string>

class GameWindow;
class KWindow;
class ParticleEngine;

namespace ZGUI {

class Label;
class MouseCursor;
class TextBox;
class Tooltip;
class Transition;
class Window;

// The window manager: owns the platform window, the root of the window tree
// and the toolkit's shared objects, runs the toolkit's update and draw once
// per frame, and turns the polled pointer state into window messages.
class Manager {
public:
    // The manager, made on first use (the platform window must exist first: createKWindow).
    static Manager* instance();
    static bool instanceExists() { return pinstance != nullptr; }
    // Deletes the manager, the root window, its own objects and the toolkit singletons.
    // Screens are not children it deletes: the game deletes them first.
    static void deleteInstance();

    // Makes the platform window kept in classWindow (replacing none).
    static void createKWindow();

    // The platform window (owned) and the root of the window tree (owned).
    KWindow* getWindow() const { return window; }
    Window* getRoot() const { return root; }

    // One frame of the toolkit; see the order in the source.
    void update();
    void draw();

    // Top-level windows (not owned), forwarded to the root.
    void addWindow(Window* window);
    void removeWindow(Window* window);
    Window* getChild(const std::string& name);
    void moveChildToTopMes(Window* window);
    void moveChildToTopMes(const std::string& name);
    // A screen position truncated toward zero to a whole pixel, in the root's world units.
    double screenToSpriteX(double x);
    double screenToSpriteY(double y);

    // The registered play and options screens (not owned); none until set.
    void setGameWindow(GameWindow* gameWindow) { this->gameWindow = gameWindow; }
    GameWindow* getGameWindow() const { return gameWindow; }
    void setOptionsWindow(Window* optionsWindow) { this->optionsWindow = optionsWindow; }
    Window* getOptionsWindow() const { return optionsWindow; }

    // Queues a transition (owned by the manager until handed on) for a window;
    // each is given to its window, first queued first, at the next update.
    void addTransition(Transition* transition, Window* window);

    // Stops taking events and ends the platform window.
    void exit();
    bool isExiting() const { return exiting; }
    // The platform's player service: the start-up sets it up (nothing to do on this platform,
    // where it is never available).
    void setupGameCenter() {}
    bool getGameCenterAvailable() const { return false; }
    // Whether a player of the platform's player service is signed in; the sign-in callbacks set
    // it (nothing signs in on this platform, so it stays false).
    void setGameCenterAuthenticated(bool signedIn) { gameCenterAuthenticated = signedIn; }
    bool getGameCenterAuthenticated() const { return gameCenterAuthenticated; }
    // Blocking loop for hosts without a frame driver: events, update, draw and
    // flip until the platform window quits; returns at once without one.
    void run();
    void toggleShowFramerate();
    // Pauses the play screen when it is registered and visible.
    void pauseIfInGameWindow();
    // The play screen calls this in every frame it runs.
    void notifyGameWasUpdated() { gameUpdatedThisFrame = true; }

    // Keep-awake pair: the play screen holds the screen awake; the platform's
    // sleep timer comes back only 60 s after the last such period.
    void setIdleTimerDisabled(bool on);
    void updateIdleTimerDisabled();
    bool isKeepAwake() const { return keepAwake; }
    bool isIdleTimerDisabled() const { return idleTimerDisabled; }

    // Fills the screen with the colour before the next draw (that frame only).
    void setFillBack(double r, double g, double b);
    // The same with the default background colour.
    void setFillBack();

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getDepth() const { return depth; }
    bool getWindowed() const { return windowed; }
    // Switches the platform window between windowed and full screen; the current value does nothing.
    void setWindowed(bool w);
    // Screen pixels as fractions of the screen.
    double pixToVirtX(int p) const;
    double pixToVirtY(int p) const;
    // True when 0 <= x < width and 0 <= y < height.
    bool contains(int x, int y) const;

    // This frame's pointer sample.
    int getMouseX() const { return mouseX; }
    int getMouseY() const { return mouseY; }
    bool getMouseButtonState() const { return mouseButton; }
    // This frame's pointer sample minus the previous frame's.
    int getMouseDeltaX() const { return mouseX - prevMouseX; }
    int getMouseDeltaY() const { return mouseY - prevMouseY; }
    // The pointer messages to the root, from this and the previous frame's samples.
    void checkMousePressMessage();
    void checkMouseReleaseMessage();
    void checkMouseDragMoveMessages();
    void checkMouseEnterMessage();
    void checkMouseExitMessage();

    ParticleEngine* getParticleEngine() const { return particleEngine; }
    TextBox* getDebugInfoBox() const { return debugInfoBox; }
    Tooltip* getTooltip() const { return tooltip; }
    MouseCursor* getMouseCursor() const { return cursor; }
    Label* getFrameRateLabel() const { return frameRateLabel; }
    // Frame metrics of the framed dialogs, by index 0..63; 0 outside.
    int getStyle(int index) const;

    static void setSafeAreaInsets(int left, int top, int right, int bottom);
    static void setActualToRenderMult(double factor);
    static double getActualToRenderMult() { return actualToRenderMult; }
    static int getSafeAreaInsetLeft() { return safeAreaInsetLeft; }
    static int getSafeAreaInsetTop() { return safeAreaInsetTop; }
    static int getSafeAreaInsetRight() { return safeAreaInsetRight; }
    static int getSafeAreaInsetBottom() { return safeAreaInsetBottom; }
    // Render pixels of an inset: the inset times the render factor, rounded.
    static int getSafeAreaInsetLeftRender();
    static int getSafeAreaInsetTopRender();
    static int getSafeAreaInsetRightRender();
    static int getSafeAreaInsetBottomRender();
    // The play screen's HUD margins: 30 at the sides and 10 at top and bottom beyond the render inset.
    static int getInGameSafeLeft();
    static int getInGameSafeRight();
    static int getInGameSafeTop();
    static int getInGameSafeBottom();

    // The physical screen: the longer side is the width whatever the order of a and b.
    static void setPhysicalDimensions(int a, int b, int pixelsPerInch);
    static double getPhysicalWidthInches();
    static double getPhysicalHeightInches();
    static double getAveragePhysicalDimInches();
    static double getPhysicalDiameterInches();
    static double getPhysicalAreaSquareInches();
    static int getPixelsPerInch() { return pixelsPerInch; }

    // Cross-promotion: whether the sequel's or Slurpa's application is
    // installed, and the link buttons, which hand their link to the browser
    // without waiting (links and package prefix from the settings file).
    static bool gb2fullInstalled();
    static bool slurpaInstalled();
    static void gb2BuyButtonPressed();
    static void gb2TrailerButtonPressed();
    static void slurpaBuyButtonPressed();
    // The phone or the tablet edition's page, by the device class.
    static void buyWexloButtonPressed();
    static void moreGamesButtonPressed();

    static double getDefaultBackR() { return defaultBackR; }
    static double getDefaultBackG() { return defaultBackG; }
    static double getDefaultBackB() { return defaultBackB; }

    static Manager* pinstance;
    // The platform window made by createKWindow, taken by the manager at construction.
    static KWindow* classWindow;
    static int safeAreaInsetLeft, safeAreaInsetTop, safeAreaInsetRight, safeAreaInsetBottom;
    static bool safeAreaInsetsSet;
    static double actualToRenderMult;
    static bool actualToRenderMultSet;
    static bool is0_5DeviceByWindowSize;
    // Nearest whole pixel; on a half-scale device (is0_5DeviceByWindowSize) an even one.
    static int roundToEven(double v);
    static int physicalWidthPixels, physicalHeightPixels;
    static double averagePhysicalDimPixels;
    static int pixelsPerInch;
    static bool physicalDimensionsSet;
    // Device class, set by the start-up before anything asks for folders or options.
    static bool isIPad, isIPodIPhone40orAbove, isIPodIPhone35;
    static double defaultBackR, defaultBackG, defaultBackB;
    // The shade of the dialogs' whole-screen overlays; nothing writes it, so black.
    static double defaultOverlayR, defaultOverlayG, defaultOverlayB;
    // Set by the start-up on slow devices, which then spare some particles.
    static bool slowDevice;

private:
    Manager();
    ~Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    void applyPendingTransitions();
    void sendPointerMessages();
    void applyKeepAwakeRule();
    void applyOrientationRule();

    KWindow* window;
    Window* root = nullptr;
    GameWindow* gameWindow = nullptr;
    Window* optionsWindow = nullptr;
    int prevMouseX = 0, prevMouseY = 0;
    int mouseX = 0, mouseY = 0;
    bool prevMouseButton = false, mouseButton = false;
    int width = 0, height = 0;
    int depth = -1;
    bool windowed = false;
    std::string title;
    bool fillBack = false;
    double fillR = 0, fillG = 0, fillB = 0;
    bool exiting = false;
    bool gameCenterAuthenticated = false;
    bool gameUpdatedThisFrame = false, gameUpdatedLastFrame = false;
    double idleSeconds = 0;
    bool idleTimerDisabled = false;
    bool keepAwake = false;
    Label* frameRateLabel = nullptr;
    TextBox* debugInfoBox = nullptr;
    MouseCursor* cursor = nullptr;
    Tooltip* tooltip = nullptr;
    ParticleEngine* particleEngine = nullptr;
    std::list<Transition*> pendingTransitions;
    std::list<Window*> pendingWindows;
    int styleTable[64];
};

} // namespace ZGUI
