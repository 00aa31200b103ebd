#pragma once

#include "KEvent.h"
#include "KTouchTrack.h"
#include "KWindow.h"

#include <list>
#include <memory>
#include <string>

namespace eng {
struct AccelerationListener;
struct KeyboardListener;
struct MouseListener;
struct Touch;
struct TouchListener;
} // namespace eng

// The engine-backed window. Its four listeners on the engine's input hub turn
// touches, mouse, keys and tilt into event records for the one callback; the
// first finger of a gesture also drives an emulated left mouse button.
class KWindowHost : public KWindow {
public:
    // A probe window skips the shared clean-up at destruction.
    explicit KWindowHost(bool probe);
    ~KWindowHost() override;
    KWindowHost(const KWindowHost&) = delete;
    KWindowHost& operator=(const KWindowHost&) = delete;

    // Safe-area insets in the caller's pixels (`height` tall), from the engine
    // window and the device's cutout and curved-edge insets; `width` is not used.
    static void setupSafeAreaInsets(long width, long height);
    static void setSafeAreaInsetsPixels(float left, float top, float right, float bottom);
    static float safeAreaInsetLeftPixels;
    static float safeAreaInsetTopPixels;
    static float safeAreaInsetRightPixels;
    static float safeAreaInsetBottomPixels;
    static bool safeAreaInsetSet;

    // The next track id: 0, 1, ... 1000000, then 0 again.
    int fetchNewTouchTrackID();
    void convertHostToWindowCoords(float x, float y, long& outX, long& outY) const;
    bool checkWideScreen() { return false; }

    // The active touches, oldest first.
    const std::list<KTouchTrack>& getActiveTouches() const { return touches_; }
    // The track id of the finger that drives the emulated mouse; -1 for none.
    int getPrimaryTrackId() const { return primaryTrackId_; }
    long getMaxFrameRate() const { return maxFrameRate_; }

    void setIdleTimerDisabled(bool on) override;
    void setFixedAspectRatio(bool) override {}
    void setRequirements(long, long, long) override {}
    long getDesktopWidth() override;
    long getDesktopHeight() override;
    long getDesktopDisplayFrequency() override;
    bool checkWindowedMode(long width, long height) override;
    bool createGameWindow(long width, long height, long depth, bool windowed, const char* title,
                          long flag) override;
    void setWindowToActualScale(float scale) override { windowToActualScale_ = scale; }
    float getWindowToActualScale() override { return windowToActualScale_; }
    bool toggleFullScreen(bool on) override;
    void setTitle(const char* title) override;
    void setGamma(float) override {}
    void setOrientation(long) override {}
    void enableMultiTouch(bool) override {}
    bool isQuit() override { return quit_; }
    void setQuit(bool quit) override;
    void terminate() override;
    bool hasFocus() override { return true; }
    bool getAccelerationCap() override;
    bool isWidescreenAvailable() override { return widescreenAvailable_; }
    void minimize() override {}
    void restore() override {}
    long getWindowWidth() override { return windowWidth_; }
    long getWindowHeight() override { return windowHeight_; }
    long getActualWindowWidth() override { return actualWindowWidth_; }
    long getActualWindowHeight() override { return actualWindowHeight_; }
    long getWindowDepth() override { return windowDepth_; }
    long getVidMem() override { return -1; }
    long getAvailVidMem() override { return 0; }
    void getAdapterName(char* buffer, long length) override;
    bool getMaxTextureSize(long& width, long& height) override;
    bool getRectangleTexCap() override { return rectangleTextures_; }
    void setRectangleTexCap(bool) override {}
    void setMaxFrameRate(long framesPerSecond) override;
    void setMainLoopVars(bool timed, long frameTime, long maxUpdatesSinceDraw) override;
    bool getTimedMainLoop() override { return timedMainLoop_; }
    long getTimedMainLoopFrameTime() override { return mainLoopFrameTime_; }
    long getTimedMainLoopMaxUpdatesSinceDraw() override { return maxUpdatesSinceDraw_; }
    void resetFrameTime() override;
    double getFrameTime() override;
    void setClearColor(float r, float g, float b, float a) override;
    void setWorldView(float x, float y, float angle, float zoom, bool clear) override;
    void setDefaultWorldView() override { setWorldView(0, 0, 0, 1, false); }
    void setWorldMatrix(KMatrix* matrix) override;
    void setClipRect(bool on, long x1, long y1, long x2, long y2) override;
    void begin3d() override;
    void set3dMatrix(KMatrix*) override;
    void set3dAmbientLight(float, float, float, float) override;
    void set3dLight(long, float, float, float, float, float, float, float) override;
    void set3dMatColor(float, float, float, float) override;
    void end3d() override;
    void processEvents() override;
    void flipBackBuffer(bool) override;
    void setKCallBack(KEventCallback callback) override { callback_ = std::move(callback); }
    void displayMouse(bool) override {}
    bool canDisplayMouse() override { return !pointerForbidden_ && hasFocus(); }
    bool saveBackBuffer(const char*, long, long, long) override;
    void setPixelShader(KPixelShader*) override {}
    void setPixelShaderParam(long, float*) override {}
    void enumerateDisplays() override;
    bool isTouchscreen() override { return touchscreen_; }
    void simulateTouchscreen(bool on) override;
    void forceWindowed() override;
    float getScreenScale() override { return 1.0f; }

private:
    void registerListeners();
    void sendEvent(KEvent& event);
    // Engine positions (origin bottom left, floats) to window pixels (origin top left).
    long toWindowX(float x) const;
    long toWindowY(float y) const;
    void sendMouse(int64_t type, long x, long y, int64_t button);
    // Sends a key down or up with the key's unshifted character; returns whether the key has one.
    bool sendKey(int64_t type, int engineCode, int key);

    void messageAcceleration(double x, double y, double z);
    void messageOnKeyPressed(int engineCode);
    void messageOnKeyReleased(int engineCode);
    void messageOnMouseDown(float x, float y);
    void messageOnMouseUp(float x, float y);
    void messageOnMouseMove(float x, float y);
    bool messageOnTouchBegan(const eng::Touch& touch);
    void messageOnTouchMoved(const eng::Touch& touch);
    void messageOnTouchEnded(const eng::Touch& touch);
    void sendTouch(const eng::Touch& touch, int64_t phase, int trackId, long index, long count);
    // The first entry of the engine id and its position; end() when there is none.
    std::list<KTouchTrack>::iterator findTouch(int engineId, long& index);
    // Drops an entry whose end never came, when the engine reuses its id.
    void dropLostTouch(int engineId, long x, long y);
    void releasePrimary(long x, long y);

    bool probe_;
    float windowToActualScale_ = 1.0f;
    long actualWindowWidth_ = 0;
    long actualWindowHeight_ = 0;
    long windowOffsetX_ = 0;
    long windowDepth_ = -1;
    bool widescreenAvailable_ = false;
    bool fullscreen_ = false;
    bool forcedWindowed_ = false;
    long maxFrameRate_ = 0;
    double frameTime_ = 0;
    bool quit_ = false;
    float clearColor_[4] = {0, 0, 0, 1};
    bool clipOn_ = false;
    KEventCallback callback_;
    char adapterName_[256] = {};
    long maxTextureSize_ = 0;
    bool accelerationCapable_ = false;
    bool rectangleTextures_ = false;
    bool pointerForbidden_ = false;
    bool timedMainLoop_ = false;
    long mainLoopFrameTime_ = -1;
    long maxUpdatesSinceDraw_ = -1;
    long windowWidth_ = 0;
    long windowHeight_ = 0;
    std::shared_ptr<eng::AccelerationListener> accelerationListener_;
    std::shared_ptr<eng::KeyboardListener> keyboardListener_;
    std::shared_ptr<eng::MouseListener> mouseListener_;
    std::shared_ptr<eng::TouchListener> touchListener_;
    std::list<KTouchTrack> touches_;
    int nextTrackId_ = 0;
    int primaryTrackId_ = -1;
    float primaryStartTime_ = 0;
    bool touchscreen_ = false;
};
