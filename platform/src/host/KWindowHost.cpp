/*
 * Turns engine input into the game's event records and carries out the window operations this
 * platform has. Engine listeners call the messageOn... methods, which convert positions to a
 * top-left origin, update KInput where keys or the pointer are concerned, and then hand a KEvent
 * to the callback. Touches are kept in touches_ in the order they began, and one of them, the
 * primary, also drives the mouse. Clipping and world views go to KGraphicHost's command queue and
 * base matrix. createGameWindow() has to run before positions are converted, since the conversion
 * needs the window height.
 */
#include "KWindowHost.h"

#include "Events.h"
#include "FrameLoop.h"
#include "KBatchHost.h"
#include "KCore.h"
#include "KGraphicHost.h"
#include "KHostClip.h"
#include "KInput.h"
#include "KMatrix.h"
#include "KMiscTools.h"
#include "KPixelShaderHost.h"
#include "KSysAndroid.h"
#include "Viewport.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const kSource = "platform/src/host/KWindowHost";
constexpr int kListenerPriority = 1;
// The last id handed out before numbering starts again at 0.
constexpr int kLastTrackIdBeforeWrap = 1000000;
constexpr size_t kManyTouches = 21;
// In seconds of the game clock, which advances only with drawn frames, so time without frames does
// not count.
constexpr float kStalePrimarySeconds = 30.0f;
// One frame at 60 per second, reported while no frame time above 0 is stored.
constexpr double kDefaultFrameTimeMs = 16.666666666666668;
constexpr long kDefaultFramesPerSecond = 60;

eng::InputHub* input() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return frameLoop ? &frameLoop->input() : nullptr;
}

float gameSeconds() {
    return float(KMiscTools::getMilliseconds() / 1000.0);
}

} // namespace

// These insets are static, so they outlive any one window. The flag below tells a stored answer of
// 0 from insets that have not been set up yet.
float KWindowHost::safeAreaInsetLeftPixels = 0;
float KWindowHost::safeAreaInsetTopPixels = 0;
float KWindowHost::safeAreaInsetRightPixels = 0;
float KWindowHost::safeAreaInsetBottomPixels = 0;
bool KWindowHost::safeAreaInsetSet = false;

KWindowHost::KWindowHost(bool probe) : probe_(probe) {
    KSysAndroid::setAccelerometerEnabled(true);
    // The callbacks capture this window by plain pointer. They must not outlive it, which is why
    // the destructor takes the listeners out of the input hub.
    accelerationListener_ = std::make_shared<eng::AccelerationListener>();
    accelerationListener_->onAcceleration = [this](const eng::Acceleration& a) {
        messageAcceleration(a.x, a.y, a.z);
    };
    keyboardListener_ = std::make_shared<eng::KeyboardListener>();
    keyboardListener_->onPressed = [this](eng::KeyCode key) { messageOnKeyPressed(int(key)); };
    keyboardListener_->onReleased = [this](eng::KeyCode key) { messageOnKeyReleased(int(key)); };
    mouseListener_ = std::make_shared<eng::MouseListener>();
    mouseListener_->onDown = [this](const eng::MouseEvent& e) { messageOnMouseDown(e.x, e.y); };
    mouseListener_->onUp = [this](const eng::MouseEvent& e) { messageOnMouseUp(e.x, e.y); };
    mouseListener_->onMove = [this](const eng::MouseEvent& e) { messageOnMouseMove(e.x, e.y); };
    touchListener_ = std::make_shared<eng::TouchListener>();
    touchListener_->onBegan = [this](const eng::Touch& t) { return messageOnTouchBegan(t); };
    touchListener_->onMoved = [this](const eng::Touch& t) { messageOnTouchMoved(t); };
    touchListener_->onEnded = [this](const eng::Touch& t) { messageOnTouchEnded(t); };
    // A cancelled touch is handled as an ended one; otherwise its entry would stay in touches_ and
    // a primary touch would leave the mouse button down.
    touchListener_->onCancelled = [this](const eng::Touch& t) { messageOnTouchEnded(t); };
    registerListeners();
}

void KWindowHost::registerListeners() {
    // The hub exists only with a running frame loop. A window constructed without one gets no
    // listeners from its constructor, and so no input through them.
    if (eng::InputHub* events = input()) {
        events->addListener(accelerationListener_, kListenerPriority);
        events->addListener(keyboardListener_, kListenerPriority);
        events->addListener(mouseListener_, kListenerPriority);
        events->addListener(touchListener_, kListenerPriority);
    }
}

KWindowHost::~KWindowHost() {
    // Listeners go first, so that no input reaches this window while the rest is torn down.
    if (eng::InputHub* events = input()) {
        events->removeListener(accelerationListener_.get());
        events->removeListener(keyboardListener_.get());
        events->removeListener(mouseListener_.get());
        events->removeListener(touchListener_.get());
    }
    callback_ = nullptr;
    // The cleanup below works on class-wide state shared by the whole program. A probe window
    // leaves that alone, or deleting it would take the services away from the real window.
    if (!probe_) {
        KCore::logMessage("!!!KWindowHost destructor cleanup stub.");
        KInput::cleanup();
        KBatchHost::cleanup();
        KGraphicHost::cleanup();
        KMiscTools::setKWindow(nullptr);
    }
}

// --- Window set-up and services

bool KWindowHost::createGameWindow(long width, long height, long, bool, const char*, long) {
    // The size is stored before the set-up calls below are handed this window. Event positions and
    // clip rectangles are both worked out from it.
    windowWidth_ = width;
    windowHeight_ = height;
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    if (frameLoop) {
        // An existing viewport is kept and only gets the new design resolution. Making one when
        // there is none is what allows the unchecked use of viewport() further down.
        if (!frameLoop->viewport()) {
            frameLoop->setViewport(std::make_unique<eng::Viewport>(float(width), float(height)));
        }
        frameLoop->setShowFrameStats(true);
        frameLoop->setFrameInterval(1.0 / double(kDefaultFramesPerSecond));
        frameLoop->viewport()->setDesignResolution(float(width), float(height),
                                                   eng::ResolutionPolicy::ShowAll);
    }
    KGraphicHost::setup(this);
    KBatchHost::setup(this);
    KPixelShaderHost::setup(this);
    KInput::initialize(this);
    KMiscTools::setKWindow(this);
    return true;
}

void KWindowHost::setIdleTimerDisabled(bool on) {
    KSysAndroid::setKeepScreenOn(on);
}

long KWindowHost::getDesktopWidth() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    // A fractional frame size is cut to whole pixels; without a frame loop or viewport the answer
    // is 0.
    return frameLoop && frameLoop->viewport() ? long(frameLoop->viewport()->frameWidth()) : 0;
}

long KWindowHost::getDesktopHeight() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return frameLoop && frameLoop->viewport() ? long(frameLoop->viewport()->frameHeight()) : 0;
}

long KWindowHost::getDesktopDisplayFrequency() {
    KCore::logMessage("!!!KWindowHost::getDesktopDisplayFrequency stub.");
    return kDefaultFramesPerSecond;
}

bool KWindowHost::checkWindowedMode(long, long) {
    KCore::logMessage("!!!KWindowHost::checkWindowedMode stub.");
    return true;
}

bool KWindowHost::toggleFullScreen(bool) {
    KCore::logMessage("!!!KWindowHost::toggleFullScreen stub.");
    return false;
}

void KWindowHost::setTitle(const char*) {
    KCore::logMessage("!!!KWindowHost::setTitle stub.");
}

void KWindowHost::setQuit(bool quit) {
    quit_ = quit;
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    // Passing false only clears the flag: it does not start a loop again that has already been
    // told to end.
    if (quit && frameLoop) {
        frameLoop->end();
    }
}

void KWindowHost::terminate() {
    KCore::logMessage("!!!KWindowHost::terminate stub.");
    setQuit(true);
}

bool KWindowHost::getAccelerationCap() {
    // No probe window is needed: this platform never reports acceleration.
    return accelerationCapable_;
}

void KWindowHost::getAdapterName(char* buffer, long length) {
    if (!buffer || length <= 0) {
        return;
    }
    // One byte is set aside for the terminator: a length of 8 takes at most 7 characters, and a
    // length of 1 yields an empty string.
    size_t room = size_t(length) - 1;
    size_t count = std::min(std::strlen(adapterName_), room);
    std::memcpy(buffer, adapterName_, count);
    buffer[count] = '\0';
}

bool KWindowHost::getMaxTextureSize(long& width, long& height) {
    width = maxTextureSize_;
    height = maxTextureSize_;
    return true;
}

void KWindowHost::setMaxFrameRate(long framesPerSecond) {
    // The value is stored even when it is 0 or less, but the engine's pace changes only for a
    // positive one: 30 gives an interval of 1/30 second. The test also keeps 0 out of the
    // division.
    maxFrameRate_ = framesPerSecond;
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    if (frameLoop && framesPerSecond > 0) {
        frameLoop->setFrameInterval(1.0 / double(framesPerSecond));
    }
}

void KWindowHost::setMainLoopVars(bool timed, long frameTime, long maxUpdatesSinceDraw) {
    timedMainLoop_ = timed;
    mainLoopFrameTime_ = frameTime;
    maxUpdatesSinceDraw_ = maxUpdatesSinceDraw;
}

void KWindowHost::resetFrameTime() {
    frameTime_ = 0;
}

double KWindowHost::getFrameTime() {
    // After resetFrameTime() the stored time is 0, so callers get the default of about 16.67 ms
    // and never a zero to divide by.
    return frameTime_ > 0 ? frameTime_ : kDefaultFrameTimeMs;
}

void KWindowHost::setClearColor(float r, float g, float b, float a) {
    clearColor_[0] = r;
    clearColor_[1] = g;
    clearColor_[2] = b;
    clearColor_[3] = a;
}

// Clipping is not applied on the spot. A free clip and its command are taken from KGraphicHost,
// filled in and queued, so the change takes its place in order among the queued drawing.
void KWindowHost::setClipRect(bool on, long x1, long y1, long x2, long y2) {
    KHostClip* clip = nullptr;
    std::function<void()>* command = nullptr;
    if (!on) {
        // A command to switch off is queued only when a clip is on, so repeated calls with false
        // add nothing to the queue.
        if (clipOn_ && KGraphicHost::getFreeCommandClip(clip, command)) {
            clip->enabled = false;
            KGraphicHost::queueCustomCommand(*command);
        }
        clipOn_ = false;
        return;
    }
    // The corners are limited to the window before the offset is added, so a rectangle reaching
    // past an edge is cut there.
    x1 = std::clamp(x1, 0L, windowWidth_) + windowOffsetX_;
    x2 = std::clamp(x2, 0L, windowWidth_) + windowOffsetX_;
    // The renderer's origin is the bottom left.
    long lowerY = windowHeight_ - std::clamp(y2, 0L, windowHeight_);
    // Flipping y swaps the edges: y1, the top, becomes the upper one. In a window 768 high, y1 =
    // 100 and y2 = 300 give upperY = 668 and lowerY = 468, so the clip starts at 468 and is 200
    // high.
    long upperY = windowHeight_ - std::clamp(y1, 0L, windowHeight_);
    clipOn_ = true;
    if (!KGraphicHost::getFreeCommandClip(clip, command)) {
        return;
    }
    clip->enabled = true;
    clip->x = float(x1);
    clip->y = float(lowerY);
    clip->width = float(x2 - x1);
    clip->height = float(upperY - lowerY);
    KGraphicHost::queueCustomCommand(*command);
}

void KWindowHost::setWorldView(float x, float y, float angle, float zoom, bool clear) {
    // A clip left on would go on cutting drawing under the new view, so it is switched off first.
    // This happens even when the call is turned down below.
    if (clipOn_) {
        setClipRect(false, 0, 0, 0, 0);
    }
    // A request to clear only leaves a log line; the view is set all the same.
    if (clear) {
        KCore::logCheck(kSource, "setWorldView", 1138);
    }
    // The view belongs at the bottom of the matrix stack. With something pushed, the current
    // matrix is not the base one, so the call is logged and changes nothing there.
    if (KGraphicHost::posInHostMatrixStack != 0) {
        KCore::logCheck(kSource, "setWorldView", 1141);
        return;
    }
    float halfW = float(KGraphicHost::windowWidth / 2);
    float halfH = float(KGraphicHost::windowHeight / 2);
    // Read from right to left: the window centre is moved to the origin, the picture is zoomed and
    // turned there, then moved back with x and y added. With halfW = 512, zoom 2 and no turn or
    // shift, a point at 612 goes to 100, then 200, and ends at 712, while the centre stays at 512.
    KGraphicHost::getCurrentMatrix() = eng::Matrix4::translation(halfW + x, halfH + y, 0) *
                                       eng::Matrix4::rotationZ(angle) * eng::Matrix4::scaling(zoom, zoom, 1) *
                                       eng::Matrix4::translation(-halfW, -halfH, 0);
}

void KWindowHost::setWorldMatrix(KMatrix* matrix) {
    if (!matrix) {
        return;
    }
    // The same rule as in setWorldView(): only the base matrix may be replaced.
    if (KGraphicHost::posInHostMatrixStack != 0) {
        KCore::logCheck(kSource, "setWorldMatrix", 1256);
        return;
    }
    // The K matrix is row-major for row vectors, the engine's column-major for
    // column vectors: the same sixteen floats in the same order are its transpose.
    eng::Matrix4 world;
    std::memcpy(world.m, matrix->m, sizeof world.m);
    float h = KGraphicHost::windowHeightF;
    // The translations put the matrix's origin at the window's top left corner: the engine point
    // (0, h) becomes (0, 0), the matrix is applied, and h is added back. An identity matrix
    // therefore leaves drawing where it was.
    KGraphicHost::getCurrentMatrix() =
        eng::Matrix4::translation(0, h, 0) * world * eng::Matrix4::translation(0, -h, 0);
}

void KWindowHost::begin3d() {
    KCore::logMessage("!!!KWindowHost::begin3d stub.");
}

void KWindowHost::set3dMatrix(KMatrix*) {
    KCore::logMessage("!!!KWindowHost::set3dMatrix stub.");
}

void KWindowHost::set3dAmbientLight(float, float, float, float) {
    KCore::logMessage("!!!KWindowHost::set3dAmbientLight stub.");
}

void KWindowHost::set3dLight(long, float, float, float, float, float, float, float) {
    KCore::logMessage("!!!KWindowHost::set3dLight stub.");
}

void KWindowHost::set3dMatColor(float, float, float, float) {
    KCore::logMessage("!!!KWindowHost::set3dMatColor stub.");
}

void KWindowHost::end3d() {
    KCore::logMessage("!!!KWindowHost::end3d stub.");
}

void KWindowHost::processEvents() {
    KCore::logMessage("!!!KWindowHost::processEvents stub.");
}

void KWindowHost::flipBackBuffer(bool) {
    KCore::logMessage("!!!KWindowHost::flipBackBuffer stub.");
}

bool KWindowHost::saveBackBuffer(const char*, long, long, long) {
    KCore::logMessage("!!!KWindowHost::saveBackBuffer stub.");
    return false;
}

void KWindowHost::enumerateDisplays() {
    KCore::logMessage("!!!KWindowHost::enumerateDisplays stub.");
}

void KWindowHost::simulateTouchscreen(bool on) {
    // The flag is kept twice, here and in KInput, and both have to change together.
    touchscreen_ = on;
    KInput::simulateTouchscreen(on);
}

void KWindowHost::forceWindowed() {
    if (fullscreen_) {
        toggleFullScreen(false);
        forcedWindowed_ = true;
    }
}

// --- Safe area

void KWindowHost::setupSafeAreaInsets(long, long height) {
    long w = 0;
    long h = 0;
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    if (frameLoop && frameLoop->viewport()) {
        w = long(frameLoop->viewport()->frameWidth());
        h = long(frameLoop->viewport()->frameHeight());
    }
    int waterfall = KSysAndroid::getWaterfallPhoneBiggestSide();
    int cutout = KSysAndroid::getSafeInsetBiggestSide();
    safeAreaInsetSet = true;

    // The shorter side is taken so that the scale comes out the same whichever way the frame is
    // turned.
    long shorter = std::min(w, h);
    if (shorter <= 0) {
        // No engine window to measure: no insets rather than a division by zero.
        setSafeAreaInsetsPixels(0, 0, 0, 0);
        return;
    }
    // s converts device pixels to the game's drawing units. For a height of 768 on a 2400 x 1080
    // frame it is 768 / 1080, about 0.711.
    float s = float(height) / float(shorter);
    // No inset may take more than a twentieth of the frame width, here 120 pixels for 2400. r is
    // that limit rounded to a whole pixel.
    float g = 0.05f * float(w);
    int r = int(g + 0.5f);
    // The cutout sets the left and right insets, the curved edge those at top and bottom. With the
    // numbers above, a cutout of 90 stays below the limit and gives 64 units, while one of 150 is
    // held to 120 and gives about 85.3.
    float side = s * float(g < float(cutout) ? r : cutout);
    float topBottom = s * float(g < float(waterfall) ? r : waterfall);
    setSafeAreaInsetsPixels(side, topBottom, side, topBottom);
}

void KWindowHost::setSafeAreaInsetsPixels(float left, float top, float right, float bottom) {
    safeAreaInsetLeftPixels = left;
    safeAreaInsetTopPixels = top;
    safeAreaInsetRightPixels = right;
    safeAreaInsetBottomPixels = bottom;
    safeAreaInsetSet = true;
}

// --- Events

int KWindowHost::fetchNewTouchTrackID() {
    int id = nextTrackId_;
    // After 1000000 the next id is 0. Ids must not be negative, because -1 in primaryTrackId_
    // means that no touch is primary.
    nextTrackId_ = id >= kLastTrackIdBeforeWrap ? 0 : id + 1;
    return id;
}

void KWindowHost::convertHostToWindowCoords(float x, float y, long& outX, long& outY) const {
    outX = long(x);
    // The fraction is cut after the subtraction here, but before it in toWindowY(). For y = 100.5
    // and a height of 768 this gives 667 and toWindowY() gives 668, so the two are not
    // interchangeable.
    outY = long(float(windowHeight_) - y);
}

long KWindowHost::toWindowX(float x) const {
    return long(x);
}

long KWindowHost::toWindowY(float y) const {
    return windowHeight_ - long(y);
}

void KWindowHost::sendEvent(KEvent& event) {
    if (callback_) {
        // The record lives in the caller's frame and is gone after the call, so the callback must
        // copy what it wants to keep. Its return value is not used.
        callback_(&event);
    }
}

void KWindowHost::sendMouse(int64_t type, long x, long y, int64_t button) {
    KEvent event;
    event.type = type;
    event.mouseX = x;
    event.mouseY = y;
    event.mouseButton = button;
    sendEvent(event);
}

void KWindowHost::messageAcceleration(double x, double y, double z) {
    KEvent event;
    event.type = K_EVENT_ACCELEROMETER;
    // The axes are turned by a quarter in the screen plane: an engine reading of x = 1, y = 0 is
    // sent as 0, -1. z passes unchanged.
    event.accelX = float(y);
    event.accelY = float(-x);
    event.accelZ = float(z);
    sendEvent(event);
}

bool KWindowHost::sendKey(int64_t type, int engineCode, int key) {
    bool exists = false;
    KEvent event;
    event.type = type;
    event.platformKeyCode = engineCode;
    event.keyCode = key;
    // The character sent with a key event is the unshifted one. Whether the key has a character at
    // all is the return value, which messageOnKeyPressed() uses to decide on a second event.
    event.typedChar = KInput::getCharacterFromKKey(key, false, exists);
    sendEvent(event);
    return exists;
}

void KWindowHost::messageOnKeyPressed(int engineCode) {
    // KInput is told first, so that a callback asking it about keys already sees this one down,
    // and so that the shift test below is up to date.
    KInput::messageKeyPressed(engineCode);
    int key = KInput::getKKey(engineCode);
    // Keys without a character send the key-down event only. The others are followed by a
    // character event, in that order.
    if (!sendKey(K_EVENT_KEYDOWN, engineCode, key)) {
        return;
    }
    bool shift = KInput::isPressed(K_KEY_SHIFT) || KInput::isPressed(K_KEY_RSHIFT);
    bool exists = false;
    KEvent typed;
    typed.type = K_EVENT_CHARACTER;
    // This time the shift state counts, so the typed character may differ from the one in the
    // key-down event.
    typed.typedChar = KInput::getCharacterFromKKey(key, shift, exists);
    sendEvent(typed);
}

void KWindowHost::messageOnKeyReleased(int engineCode) {
    // As with a press, KInput changes before the event goes out. A release sends no character
    // event, so the result of sendKey() is not needed.
    KInput::messageKeyReleased(engineCode);
    sendKey(K_EVENT_KEYUP, engineCode, KInput::getKKey(engineCode));
}

void KWindowHost::messageOnMouseDown(float x, float y) {
    long wx = toWindowX(x), wy = toWindowY(y);
    // The order is the same for all mouse messages: KInput takes the position first, then the
    // callback gets the event.
    KInput::onMouseDown(int(wx), int(wy));
    sendMouse(K_EVENT_MOUSEDOWN, wx, wy, 1);
}

void KWindowHost::messageOnMouseUp(float x, float y) {
    long wx = toWindowX(x), wy = toWindowY(y);
    KInput::onMouseUp(int(wx), int(wy));
    sendMouse(K_EVENT_MOUSEUP, wx, wy, 1);
}

void KWindowHost::messageOnMouseMove(float x, float y) {
    long wx = toWindowX(x), wy = toWindowY(y);
    KInput::onMouseMove(int(wx), int(wy));
    // A plain mouse move carries button 0. A move made by the primary touch carries 1, which lets
    // a receiver tell the two apart.
    sendMouse(K_EVENT_MOUSEMOVE, wx, wy, 0);
}

void KWindowHost::sendTouch(const eng::Touch& touch, int64_t phase, int trackId, long index, long count) {
    KEvent event;
    event.type = K_EVENT_TOUCH;
    event.touchPhase = phase;
    event.touchId = trackId;
    event.touchIndex = index;
    event.touchCount = count;
    event.touchX = toWindowX(touch.x);
    event.touchY = toWindowY(touch.y);
    // A touch that has just begun has no earlier position, so the previous coordinates keep the
    // record's defaults.
    if (phase != K_TOUCH_BEGAN) {
        event.touchPrevX = toWindowX(touch.previousX);
        event.touchPrevY = toWindowY(touch.previousY);
    }
    event.touchRef = trackId;
    sendEvent(event);
}

// Ends the mouse press that the primary touch stands for. x and y are already window coordinates.
// Afterwards no touch is primary, and the next one to begin can take over.
void KWindowHost::releasePrimary(long x, long y) {
    KInput::onMouseUp(int(x), int(y));
    sendMouse(K_EVENT_MOUSEUP, x, y, 1);
    primaryTrackId_ = -1;
}

// The index is the touch's place among the active ones, oldest first. If the id is not found, the
// end iterator comes back and the index equals the list's size, so callers check the iterator
// first.
std::list<KTouchTrack>::iterator KWindowHost::findTouch(int engineId, long& index) {
    index = 0;
    auto entry = touches_.begin();
    for (; entry != touches_.end() && entry->engineId != engineId; ++entry) {
        ++index;
    }
    return entry;
}

void KWindowHost::dropLostTouch(int engineId, long x, long y) {
    long index = 0;
    auto lost = findTouch(engineId, index);
    if (lost == touches_.end()) {
        return;
    }
    // Read before the erase, which makes the iterator invalid.
    bool wasPrimary = lost->trackId == primaryTrackId_;
    touches_.erase(lost);
    // No touch-ended event is sent for a lost touch, but the mouse has to be released, or the game
    // would go on seeing a held button.
    if (wasPrimary) {
        releasePrimary(x, y);
    }
}

bool KWindowHost::messageOnTouchBegan(const eng::Touch& touch) {
    long x = toWindowX(touch.x), y = toWindowY(touch.y);
    // The engine reuses a touch id only after its end, so an entry still
    // holding this id lost its end: drop it, or the list would only grow.
    dropLostTouch(touch.id, x, y);

    int trackId = fetchNewTouchTrackID();
    // The touch joins the list before its event is sent, so the count includes it and its index is
    // the last. A second finger is reported with index 1 and count 2.
    touches_.push_back({trackId, touch.id});
    // This only writes a log line from the 21st touch on; the touch is handled like any other.
    if (touches_.size() >= kManyTouches) {
        KCore::logCheck(kSource, "messageOnTouchBegan", 350);
    }
    long count = long(touches_.size());
    sendTouch(touch, K_TOUCH_BEGAN, trackId, count - 1, count);

    // The age counts from the start of the primary touch, not from its last movement. A finger
    // held for 31 seconds of game time loses the mouse to the next touch, and the callback gets a
    // mouse-up before the new mouse-down.
    if (gameSeconds() - primaryStartTime_ > kStalePrimarySeconds) {
        releasePrimary(x, y);
    } else if (primaryTrackId_ != -1) {
        return true;
    }
    // Only here does a touch become primary. Further fingers return above with just their touch
    // event, so the mouse follows one finger at a time.
    primaryTrackId_ = trackId;
    primaryStartTime_ = gameSeconds();
    KInput::onMouseDown(int(x), int(y));
    sendMouse(K_EVENT_MOUSEDOWN, x, y, 1);
    return true;
}

void KWindowHost::messageOnTouchMoved(const eng::Touch& touch) {
    long index = 0;
    auto entry = findTouch(touch.id, index);
    // A move for a touch that is not in the list is logged and dropped, as there is no track id to
    // report it under.
    if (entry == touches_.end()) {
        KCore::logCheck(kSource, "messageOnTouchMoved", 513);
        return;
    }
    sendTouch(touch, K_TOUCH_MOVED, entry->trackId, index, long(touches_.size()));
    if (entry->trackId == primaryTrackId_) {
        long x = toWindowX(touch.x), y = toWindowY(touch.y);
        KInput::onMouseMove(int(x), int(y));
        // Button 1 marks the move as a drag, because the primary touch holds the button down
        // throughout.
        sendMouse(K_EVENT_MOUSEMOVE, x, y, 1);
    }
}

void KWindowHost::messageOnTouchEnded(const eng::Touch& touch) {
    long index = 0;
    auto entry = findTouch(touch.id, index);
    if (entry == touches_.end()) {
        KCore::logCheck(kSource, "messageOnTouchEnded", 446);
        return;
    }
    // Count and track id are taken before the erase, so the ended event still counts the touch
    // that is leaving. When the first of two fingers lifts, it reports index 0 and count 2, and
    // the other finger has index 0 from then on.
    long count = long(touches_.size());
    int trackId = entry->trackId;
    touches_.erase(entry);
    sendTouch(touch, K_TOUCH_ENDED, trackId, index, count);
    // The remaining fingers do not inherit the mouse: it stays released until another touch
    // begins.
    if (trackId == primaryTrackId_) {
        releasePrimary(toWindowX(touch.x), toWindowY(touch.y));
    }
}
