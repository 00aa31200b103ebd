#pragma once

#include "KObjectBase.h"

#include <functional>

struct KEvent;
class KMatrix;
class KPixelShader;

// Receives every event record of the window; the record is valid only during the call.
using KEventCallback = std::function<bool(KEvent*)>;

// The platform layer's window: the event callback, the game window's size,
// clipping, the world view, frame-time settings, and many operations that are
// fixed answers on this platform. Made by KCore::createKWindow.
class KWindow : public KObjectBase {
public:
    ~KWindow() override = default;

    // The device's keep-screen-on switch (on: the screen does not sleep).
    virtual void setIdleTimerDisabled(bool on) = 0;
    virtual void setFixedAspectRatio(bool on) = 0;
    virtual void setRequirements(long a, long b, long c) = 0;
    // The engine's window (frame) size in whole pixels.
    virtual long getDesktopWidth() = 0;
    virtual long getDesktopHeight() = 0;
    virtual long getDesktopDisplayFrequency() = 0;
    virtual bool checkWindowedMode(long width, long height) = 0;
    // Sets the game's drawing size (the design resolution) up; true on success.
    virtual bool createGameWindow(long width, long height, long depth, bool windowed, const char* title,
                                  long flag) = 0;
    virtual void setWindowToActualScale(float) {}
    virtual float getWindowToActualScale() { return 1.0f; }
    virtual bool toggleFullScreen(bool on) = 0;
    virtual void setTitle(const char* title) = 0;
    virtual void setGamma(float gamma) = 0;
    virtual void setOrientation(long orientation) = 0;
    virtual void enableMultiTouch(bool on) = 0;
    virtual bool isQuit() = 0;
    // Stores the flag; true also ends the engine's run.
    virtual void setQuit(bool quit) = 0;
    virtual void terminate() = 0;
    virtual bool hasFocus() = 0;
    virtual bool getAccelerationCap() = 0;
    virtual bool isWidescreenAvailable() = 0;
    virtual void minimize() = 0;
    virtual void restore() = 0;
    // The size given to createGameWindow.
    virtual long getWindowWidth() = 0;
    virtual long getWindowHeight() = 0;
    virtual long getActualWindowWidth() = 0;
    virtual long getActualWindowHeight() = 0;
    virtual long getWindowDepth() = 0;
    virtual long getVidMem() = 0;
    virtual long getAvailVidMem() = 0;
    // Copies the adapter name into the buffer, always terminated; nothing for a length of 0 or less.
    virtual void getAdapterName(char* buffer, long length) = 0;
    virtual bool getMaxTextureSize(long& width, long& height) = 0;
    virtual bool getRectangleTexCap() = 0;
    virtual void setRectangleTexCap(bool on) = 0;
    // Frames per second the engine aims at; 0 or less keeps the current pace.
    virtual void setMaxFrameRate(long framesPerSecond) = 0;
    virtual void setMainLoopVars(bool timed, long frameTime, long maxUpdatesSinceDraw) = 0;
    virtual bool getTimedMainLoop() = 0;
    virtual long getTimedMainLoopFrameTime() = 0;
    virtual long getTimedMainLoopMaxUpdatesSinceDraw() = 0;
    virtual void resetFrameTime() = 0;
    // Milliseconds per frame.
    virtual double getFrameTime() = 0;
    virtual void setClearColor(float r, float g, float b, float a) = 0;
    // Sets the drawing's base matrix: turned by `angle` radians and zoomed about the window centre, moved by
    // x, y.
    virtual void setWorldView(float x, float y, float angle, float zoom, bool clear) = 0;
    virtual void setDefaultWorldView() = 0;
    virtual void setWorldMatrix(KMatrix* matrix) = 0;
    // Clips later drawing to (x1, y1)-(x2, y2) in window pixels, origin top-left; off: no clip.
    virtual void setClipRect(bool on, long x1, long y1, long x2, long y2) = 0;
    virtual void begin3d() = 0;
    virtual void set3dMatrix(KMatrix* matrix) = 0;
    virtual void set3dAmbientLight(float r, float g, float b, float a) = 0;
    virtual void set3dLight(long index, float x, float y, float z, float r, float g, float b, float a) = 0;
    virtual void set3dMatColor(float r, float g, float b, float a) = 0;
    virtual void end3d() = 0;
    virtual void processEvents() = 0;
    virtual void flipBackBuffer(bool waitForBackWindow) = 0;
    // Every event record goes to this callback (kept as given); an empty one stops delivery.
    virtual void setKCallBack(KEventCallback callback) = 0;
    virtual void displayMouse(bool on) = 0;
    virtual bool canDisplayMouse() = 0;
    virtual bool saveBackBuffer(const char* fileName, long format, long width, long height) = 0;
    // Shaders have no effect on this platform.
    virtual void setPixelShader(KPixelShader* shader) = 0;
    virtual void setPixelShaderParam(long index, float* values) = 0;
    virtual void enumerateDisplays() = 0;
    virtual bool isTouchscreen() = 0;
    virtual void simulateTouchscreen(bool on) = 0;
    virtual void forceWindowed() = 0;
    virtual float getScreenScale() = 0;

protected:
    KWindow() = default;
};
