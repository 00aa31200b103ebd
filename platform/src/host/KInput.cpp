/*
 * Translates between engine key codes and K key codes through two tables built at compile time,
 * and keeps the latest keyboard and pointer state. A key event arrives with an engine code, passes
 * through getKKey and sets or clears one flag, which isPressed later reads by K code. Pointer
 * events overwrite the stored position and button, so readers see the last state and no history.
 * The simulated touch has its own fields, apart from the mouse. All state is plain statics without
 * locking, so events and reads belong on one thread.
 */
#include "KInput.h"

#include "KCore.h"
#include "KeyCode.h"

#include <array>

namespace {

// Size of the reverse table, which is indexed by engine code. Mapping a key whose engine code is
// 256 or more would stop the build, because the tables are constant-evaluated.
constexpr int kEngineKeyCount = 256;

struct KeyMaps {
    std::array<int, K_KEY_NONE> engineKey{}; // K code -> engine code, 0 = none
    std::array<int, kEngineKeyCount> kKey{}; // engine code -> K code
};

constexpr int code(eng::KeyCode key) {
    return static_cast<int>(key);
}

// Keys are matched by name. A later K code wins the reverse entry of a shared
// engine key, so the digit keys read back as 61..70.
constexpr KeyMaps buildKeyMaps() {
    KeyMaps maps;
    auto& e = maps.engineKey;
    e[K_KEY_LEFT] = code(eng::KeyCode::Left);
    e[K_KEY_UP] = code(eng::KeyCode::Up);
    e[K_KEY_DOWN] = code(eng::KeyCode::Down);
    e[K_KEY_RIGHT] = code(eng::KeyCode::Right);
    e[K_KEY_SPACE] = code(eng::KeyCode::Space);
    e[K_KEY_SHIFT] = code(eng::KeyCode::LeftShift);
    e[K_KEY_RSHIFT] = code(eng::KeyCode::RightShift);
    e[K_KEY_ENTER] = code(eng::KeyCode::Enter);
    e[K_KEY_RCTRL] = code(eng::KeyCode::RightCtrl);
    e[K_KEY_CTRL] = code(eng::KeyCode::LeftCtrl);
    // Relies on both enums numbering F1 to F12 without gaps: i = 3 pairs K code 13 with the
    // engine's F1 + 3.
    for (int i = 0; i <= K_KEY_F12 - K_KEY_F1; ++i) {
        e[K_KEY_F1 + i] = code(eng::KeyCode::F1) + i;
    }
    e[K_KEY_BACKSPACE] = code(eng::KeyCode::Backspace);
    e[K_KEY_TAB] = code(eng::KeyCode::Tab);
    e[K_KEY_ESCAPE] = code(eng::KeyCode::Back);
    for (int i = 0; i <= K_KEY_Z - K_KEY_A; ++i) {
        e[K_KEY_A + i] = code(eng::KeyCode::A) + i;
    }
    for (int i = 0; i <= 9; ++i) {
        e[K_KEY_0 + i] = code(eng::KeyCode::Digit0) + i;
        e[K_KEY_NUM0 + i] = code(eng::KeyCode::Digit0) + i;
    }
    e[K_KEY_MULTIPLY] = code(eng::KeyCode::KeypadMultiply);
    e[K_KEY_PLUS] = code(eng::KeyCode::Plus);
    e[K_KEY_MINUS] = code(eng::KeyCode::Minus);
    e[K_KEY_PERIOD] = code(eng::KeyCode::Period);
    e[K_KEY_DIVIDE] = code(eng::KeyCode::KeypadDivide);
    e[K_KEY_MENU] = code(eng::KeyCode::Menu);
    e[K_KEY_NUMLOCK] = code(eng::KeyCode::NumLock);
    e[K_KEY_SCROLLLOCK] = code(eng::KeyCode::ScrollLock);
    e[K_KEY_GRAVE] = code(eng::KeyCode::Grave);
    e[K_KEY_END] = code(eng::KeyCode::End);
    e[K_KEY_HOME] = code(eng::KeyCode::Home);
    e[K_KEY_DELETE] = code(eng::KeyCode::Delete);
    e[K_KEY_INSERT] = code(eng::KeyCode::Insert);

    // The zeros from the initializer would read as K_KEY_LEFT, so every entry first becomes
    // K_KEY_NONE.
    for (auto& k : maps.kKey) {
        k = K_KEY_NONE;
    }
    // Ascending order decides shared keys. K codes 53 and 63 both hold the engine's Digit2; 63 is
    // written last, so a held 2 key is reported by isPressed(63), not isPressed(53).
    for (int k = 0; k < K_KEY_NONE; ++k) {
        if (e[k] != 0) {
            maps.kKey[e[k]] = k;
        }
    }
    return maps;
}

constexpr KeyMaps kMaps = buildKeyMaps();

// Indexed by the digit itself: 0 gives ')' and 2 gives '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

} // namespace

// The extra slot at index K_KEY_NONE takes events of unmapped keys, so the message handlers can
// index with any result of getKKey.
bool KInput::keyDown_[K_KEY_NONE + 1] = {};
int KInput::mouseX_ = 0;
int KInput::mouseY_ = 0;
bool KInput::leftButton_ = false;
unsigned short KInput::wheelValue_ = 0;
bool KInput::pointerHidden_ = false;
bool KInput::simulatedTouchscreen_ = false;
// The scaling is kept only to detect changes; getMouseX and getMouseY return positions without
// applying it.
long KInput::scaleXOffset_ = 0;
long KInput::scaleYOffset_ = 0;
float KInput::scale_ = 1.0f;
int KInput::simTouchX_ = 0;
int KInput::simTouchY_ = 0;
bool KInput::simTouchButton_ = false;

void KInput::initialize(KWindow* /*window*/) {
    for (bool& down : keyDown_) {
        down = false;
    }
}

void KInput::cleanup() {}

int KInput::getKKey(long engineCode) {
    if (engineCode < 0 || engineCode >= kEngineKeyCount) {
        return K_KEY_NONE;
    }
    return kMaps.kKey[engineCode];
}

int KInput::getEngineKey(long kCode) {
    if (kCode < 0 || kCode >= K_KEY_NONE) {
        return 0;
    }
    return kMaps.engineKey[kCode];
}

// Holds a flag, not a count: repeated presses change nothing and a single release clears the key.
void KInput::messageKeyPressed(long engineCode) {
    keyDown_[getKKey(engineCode)] = true;
}

void KInput::messageKeyReleased(long engineCode) {
    keyDown_[getKKey(engineCode)] = false;
}

bool KInput::isPressed(long kCode) {
    return kCode >= 0 && kCode < K_KEY_NONE && keyDown_[kCode];
}

void KInput::waitForKeyRelease(long /*kCode*/) {}

char KInput::getCharacterFromKKey(long kCode, bool shift, bool& exists) {
    exists = true;
    if (kCode == K_KEY_SPACE) {
        return ' ';
    }
    if (kCode == K_KEY_BACKSPACE) {
        return 8;
    }
    // K code 27 is 2 past K_KEY_A, so it gives 'c', or 'C' with shift.
    if (kCode >= K_KEY_A && kCode <= K_KEY_Z) {
        return static_cast<char>((shift ? 'A' : 'a') + (kCode - K_KEY_A));
    }
    // One range covers both digit rows because they are adjacent. For 63, (63 - 51) % 10 is 2, so
    // it gives '2' or '@' just as 53 does.
    if (kCode >= K_KEY_0 && kCode <= K_KEY_NUM9) {
        const long digit = (kCode - K_KEY_0) % 10;
        return shift ? kShiftedDigits[digit] : static_cast<char>('0' + digit);
    }
    if (kCode == K_KEY_COMMA_CHAR) {
        return shift ? '<' : ',';
    }
    if (kCode == K_KEY_DOT_CHAR) {
        return shift ? '>' : '.';
    }
    // '?' is only a filler here, so callers must test exists to tell a key without a character.
    exists = false;
    return '?';
}

void KInput::onMouseMove(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
}

void KInput::onMouseDown(int x, int y) {
    onMouseMove(x, y);
    leftButton_ = true;
}

void KInput::onMouseUp(int x, int y) {
    onMouseMove(x, y);
    leftButton_ = false;
}

int KInput::getMouseX() {
    return mouseX_;
}

int KInput::getMouseY() {
    return mouseY_;
}

bool KInput::getLeftButtonState() {
    return leftButton_;
}

bool KInput::getRightButtonState() {
    return false;
}

bool KInput::getMiddleButtonState() {
    return false;
}

unsigned short KInput::getWheelValue() {
    // Returns before the reset, so a value stored during simulation stays until the first read
    // after it ends.
    if (simulatedTouchscreen_) {
        return 0;
    }
    const unsigned short value = wheelValue_;
    wheelValue_ = 0;
    return value;
}

void KInput::setMouseWheelValue(unsigned short value) {
    // Replaces the value instead of adding to it: of two wheel events before a read, only the last
    // is seen.
    wheelValue_ = value;
}

bool KInput::setMouseScaling(long xOffset, long yOffset, float scale) {
    // Must be compared before the assignments below. The first call returns false if it passes the
    // starting values 0, 0 and 1.
    const bool changed = xOffset != scaleXOffset_ || yOffset != scaleYOffset_ || scale != scale_;
    scaleXOffset_ = xOffset;
    scaleYOffset_ = yOffset;
    scale_ = scale;
    return changed;
}

int KInput::getRealMouseX() {
    return 0;
}

int KInput::getRealMouseY() {
    return 0;
}

void KInput::showPointer() {}

void KInput::hidePointer() {}

void KInput::mousePointerTo(int /*x*/, int /*y*/) {}

bool KInput::isMousePointerHidden() {
    return pointerHidden_;
}

void KInput::simulateTouchscreen(bool on) {
    simulatedTouchscreen_ = on;
}

void KInput::processSimTouchDown(int x, int y, long phase) {
    simTouchX_ = x;
    simTouchY_ = y;
    // Other phases, such as 1, move the simulated pointer and leave its button as it was.
    if (phase == 0) {
        simTouchButton_ = true;
    } else if (phase == 2) {
        simTouchButton_ = false;
    }
}

void KInput::drawSoftMousePointer() {}

bool KInput::joyEnable(long /*n*/) {
    KCore::logMessage("!!!KInput::joyEnable stub.");
    return false;
}

void KInput::joyDisable(long /*n*/) {
    KCore::logMessage("!!!KInput::joyDisable stub.");
}

bool KInput::joyUp(long /*n*/) {
    KCore::logMessage("!!!KInput::joyUp stub.");
    return false;
}

bool KInput::joyDown(long /*n*/) {
    KCore::logMessage("!!!KInput::joyDown stub.");
    return false;
}

bool KInput::joyLeft(long /*n*/) {
    KCore::logMessage("!!!KInput::joyLeft stub.");
    return false;
}

bool KInput::joyRight(long /*n*/) {
    KCore::logMessage("!!!KInput::joyRight stub.");
    return false;
}

bool KInput::joyButtonN(long /*n*/, long /*button*/) {
    return false;
}

// Returns at once, so a caller cannot rely on it for a pause.
void KInput::joyWaitForJoyButtonUp(long /*n*/, long /*button*/) {
    KCore::logMessage("!!!KInput::joyWaitForJoyButtonUp stub.");
}

long KInput::joyX(long /*n*/, long /*axis*/) {
    KCore::logMessage("!!!KInput::joyX stub.");
    return 0;
}

long KInput::joyY(long /*n*/, long /*axis*/) {
    KCore::logMessage("!!!KInput::joyY stub.");
    return 0;
}

long KInput::joyPOV(long /*n*/) {
    KCore::logMessage("!!!KInput::joyPOV stub.");
    return 0;
}

void KInput::RescanJoysticks() {}

// The result is a string literal, which the caller must not free.
const char* KInput::getJoyDeviceName(long /*n*/) {
    return "unknown";
}

const char* KInput::getJoyDeviceManufacturer(long /*n*/) {
    return "unknown";
}
