#pragma once

class KWindow;

// The layer's own key codes. Codes not listed up to 99 name no key.
enum EKeyboardLayout {
    K_KEY_LEFT = 0,
    K_KEY_UP = 1,
    K_KEY_DOWN = 2,
    K_KEY_RIGHT = 3,
    K_KEY_SPACE = 4,
    K_KEY_SHIFT = 5,
    K_KEY_RSHIFT = 6,
    K_KEY_ENTER = 7,
    K_KEY_RCTRL = 8,
    K_KEY_CTRL = 9,
    K_KEY_F1 = 10, // F1..F12 are 10..21
    K_KEY_F12 = 21,
    K_KEY_BACKSPACE = 22,
    K_KEY_TAB = 23,
    K_KEY_ESCAPE = 24, // also the phone's back key
    K_KEY_A = 25,      // A..Z are 25..50
    K_KEY_Z = 50,
    K_KEY_0 = 51, // digits 0..9 are 51..60
    K_KEY_9 = 60,
    K_KEY_NUM0 = 61, // the same ten digit keys again, 61..70
    K_KEY_NUM9 = 70,
    K_KEY_MULTIPLY = 71,
    K_KEY_PLUS = 72,
    K_KEY_MINUS = 73,
    K_KEY_PERIOD = 74,
    K_KEY_DIVIDE = 75,
    K_KEY_MENU = 77,
    K_KEY_NUMLOCK = 80,
    K_KEY_SCROLLLOCK = 81,
    K_KEY_COMMA_CHAR = 84, // has a character but no key
    K_KEY_DOT_CHAR = 86,   // has a character but no key
    K_KEY_GRAVE = 88,
    K_KEY_END = 93,
    K_KEY_HOME = 94,
    K_KEY_DELETE = 95,
    K_KEY_INSERT = 96,
    K_KEY_NONE = 100
};

// Keyboard and pointer state of the platform layer: static members only. The
// window feeds it every key and pointer event before it builds the event record.
class KInput {
public:
    KInput() = delete;

    // Clears the key-down table. The key maps are fixed and valid before this call.
    static void initialize(KWindow* window);
    static void cleanup();

    // K key code of an engine key code; K_KEY_NONE for unmapped or out-of-range codes.
    static int getKKey(long engineCode);
    // Engine key code of a K key code; 0 when the code names no engine key.
    static int getEngineKey(long kCode);

    // Marks the key of an engine code held or released (unknown keys use K_KEY_NONE's flag).
    static void messageKeyPressed(long engineCode);
    static void messageKeyReleased(long engineCode);
    // True while the K key is held; false for codes outside 0..99.
    static bool isPressed(long kCode);
    static void waitForKeyRelease(long kCode);

    // US-layout character of a K key; '?' with exists false when the key has none.
    static char getCharacterFromKKey(long kCode, bool shift, bool& exists);

    static void onMouseMove(int x, int y);
    static void onMouseDown(int x, int y);
    static void onMouseUp(int x, int y);
    static int getMouseX();
    static int getMouseY();
    static bool getLeftButtonState();
    static bool getRightButtonState();
    static bool getMiddleButtonState();

    // The stored wheel value, which is then reset to 0; always 0 while a touchscreen is simulated.
    static unsigned short getWheelValue();
    static void setMouseWheelValue(unsigned short value);
    // Stores the scaling; true when any of the three values changed.
    static bool setMouseScaling(long xOffset, long yOffset, float scale);
    static int getRealMouseX();
    static int getRealMouseY();
    static void showPointer();
    static void hidePointer();
    static void mousePointerTo(int x, int y);
    static bool isMousePointerHidden();

    static void simulateTouchscreen(bool on);
    // Stores the simulated pointer; phase 0 presses its button, phase 2 releases it.
    static void processSimTouchDown(int x, int y, long phase);
    // Draws nothing: no soft pointer picture is ever set on this platform.
    static void drawSoftMousePointer();

    // No joystick on this platform: every query answers false, 0 or "unknown".
    static bool joyEnable(long n);
    static void joyDisable(long n);
    static bool joyUp(long n);
    static bool joyDown(long n);
    static bool joyLeft(long n);
    static bool joyRight(long n);
    static bool joyButtonN(long n, long button);
    static void joyWaitForJoyButtonUp(long n, long button);
    static long joyX(long n, long axis);
    static long joyY(long n, long axis);
    static long joyPOV(long n);
    static void RescanJoysticks();
    static const char* getJoyDeviceName(long n);
    static const char* getJoyDeviceManufacturer(long n);

private:
    static bool keyDown_[K_KEY_NONE + 1];
    static int mouseX_;
    static int mouseY_;
    static bool leftButton_;
    static unsigned short wheelValue_;
    static bool pointerHidden_;
    static bool simulatedTouchscreen_;
    static long scaleXOffset_;
    static long scaleYOffset_;
    static float scale_;
    static int simTouchX_;
    static int simTouchY_;
    static bool simTouchButton_;
};
