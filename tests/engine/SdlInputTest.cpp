/*
 * Pushes made-up SDL events into the queue, polls the frame loop and compares what the engine's
 * input listeners heard with an exact list of lines. The fixture registers touch, mouse, keyboard
 * and acceleration listeners that write into shared members; the helpers build events addressed to
 * the test window. Nothing is expected until poll() runs, so a test pushes first, polls next and
 * checks last. The key table has a plain test of its own, as it needs no window.
 */
#include "SdlTestWindow.h"

#include "Device.h"
#include "Events.h"
#include "SdlKeyMap.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using eng::KeyCode;

// Everything the listeners heard, one line per event.
class SdlInputTest : public SdlTestWindow {
protected:
    // The base fixture is set up first because frameLoop_, used below to reach the input hub, is
    // not created here.
    void SetUp() override {
        SdlTestWindow::SetUp();
        auto touch = std::make_shared<eng::TouchListener>();
        // Builds a callback for one phase name. The inner lambda keeps the pointer, not a copy of
        // the text, so pass string literals, which outlive the listeners.
        auto record = [this](const char* what) {
            return [this, what](const eng::Touch& t) {
                heard_.push_back(std::string(what) + " " + std::to_string(t.id) + " " + position(t.x, t.y) +
                                 " from " + position(t.previousX, t.previousY));
            };
        };
        // Unlike the other touch callbacks this one returns a bool, so it wraps the recorder
        // instead of being assigned it. The recorder is captured by value because it is a local
        // that is gone once SetUp returns.
        touch->onBegan = [this, record](const eng::Touch& t) {
            record("began")(t);
            return true;
        };
        touch->onMoved = record("moved");
        touch->onEnded = record("ended");
        touch->onCancelled = record("cancelled");
        auto mouse = std::make_shared<eng::MouseListener>();
        // The button lines carry no position: the tests here expect none of them, and a stray one
        // would break the exact comparison.
        mouse->onDown = [this](const eng::MouseEvent&) { heard_.push_back("mouse down"); };
        mouse->onUp = [this](const eng::MouseEvent&) { heard_.push_back("mouse up"); };
        mouse->onMove = [this](const eng::MouseEvent& e) {
            heard_.push_back("mouse move " + position(e.x, e.y));
        };
        auto keys = std::make_shared<eng::KeyboardListener>();
        keys->onPressed = [this](KeyCode k) { heard_.push_back("pressed " + std::to_string(int(k))); };
        keys->onReleased = [this](KeyCode k) { heard_.push_back("released " + std::to_string(int(k))); };
        auto tilt = std::make_shared<eng::AccelerationListener>();
        tilt->onAcceleration = [this](const eng::Acceleration& a) { readings_.push_back(a); };
        eng::InputHub& inputHub = frameLoop_->input();
        inputHub.addListener(touch, 1);
        inputHub.addListener(mouse, 1);
        inputHub.addListener(keys, 1);
        inputHub.addListener(tilt, 1);
        // Drops whatever was heard during setup, so a test's list starts with its own events.
        heard_.clear();
    }

    // Rounds to the nearest whole number before printing, so a result such as 49.9999 still reads
    // as 50; a bare cast would cut it to 49.
    static std::string position(float x, float y) {
        return "(" + std::to_string(int(std::lround(x))) + "," + std::to_string(int(std::lround(y))) + ")";
    }

    // SDL_PushEvent copies the event, so the local may go out of scope. The pressed state is
    // derived from the type, keeping the two fields in agreement.
    static void pushButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e = {};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window());
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // `buttons` is the mask of buttons held during the motion; 0 means a bare move.
    static void pushMotion(int x, int y, Uint32 buttons) {
        SDL_Event e = {};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window());
        e.motion.state = buttons;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    // `repeat` marks the extra key-down events that a held key produces.
    static void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e = {};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window());
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static void pushWindowEvent(Uint8 what) {
        SDL_Event e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window());
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    // One list for touch, mouse and keys, so a comparison checks the order between them and also
    // that nothing else was heard. Tilt readings are kept apart because they come per frame, not
    // per event.
    std::vector<std::string> heard_;
    std::vector<eng::Acceleration> readings_;
};

using Lines = std::vector<std::string>;

TEST_F(SdlInputTest, LeftButtonIsFingerZeroInDesignCoordinates) {
    // Frame (140, 40) from the top left is design (50, 100): 40-pixel bar, scale 2.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 140, 40);
    // x is (160 - 40) / 2 = 60. y counts upwards in design space, 120 units high here, so it is
    // 120 - 60 / 2 = 90.
    pushMotion(160, 60, SDL_BUTTON_LMASK);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 180, 80);
    poll();
    EXPECT_EQ(heard_, (Lines{"began 0 (50,100) from (50,100)", "moved 0 (60,90) from (50,100)",
                             "ended 0 (70,80) from (60,90)"}));
}

// The right-button drag must leave no line at all, its motion included, since that carries a
// button mask. The bare move lands at (240 - 40) / 2 = 100 and 120 - 120 / 2 = 60.
TEST_F(SdlInputTest, OtherButtonsAreSilentAndBareMotionMovesTheMouse) {
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 140, 40);
    pushMotion(160, 60, SDL_BUTTON_RMASK);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 160, 60);
    pushMotion(240, 120, 0);
    poll();
    EXPECT_EQ(heard_, (Lines{"mouse move (100,60)"}));
}

TEST_F(SdlInputTest, MinimisingCancelsAHeldFingerAndSendsTheGameAway) {
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 140, 40);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    eng::BackendSignals away = poll();
    EXPECT_TRUE(away.enteredBackground);
    EXPECT_FALSE(away.enteredForeground);
    // No button release was pushed: the minimise itself ends the touch, as a cancel at its last
    // position instead of an ordinary end.
    EXPECT_EQ(heard_, (Lines{"began 0 (50,100) from (50,100)", "cancelled 0 (50,100) from (50,100)"}));

    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    eng::BackendSignals back = poll();
    EXPECT_TRUE(back.enteredForeground);
    EXPECT_FALSE(back.enteredBackground);
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED); // restoring a shown window is no news
    EXPECT_FALSE(poll().enteredForeground);
}

// Quitting has two routes, the window's close event and SDL_QUIT. The first poll shows that the
// signal is not raised without either.
TEST_F(SdlInputTest, ClosingTheWindowQuits) {
    EXPECT_FALSE(poll().quit);
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(poll().quit);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(poll().quit);
}

// Four events give two lines: the repeat and the unmapped key are dropped, and Escape arrives as
// Back.
TEST_F(SdlInputTest, KeysArriveAsEngineCodesWithoutRepeats) {
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, true);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_PRINTSCREEN); // no engine code
    poll();
    std::string back = std::to_string(int(KeyCode::Back));
    EXPECT_EQ(heard_, (Lines{"pressed " + back, "released " + back}));
}

// The mapping is not one to one: Return and keypad Enter share a code, and keys without an engine
// code give None.
TEST(SdlKeyMapTest, KeysMapToEngineCodes) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_ESCAPE, KeyCode::Back},  {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Digit0},
        {SDLK_9, KeyCode::Digit9},     {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},      {SDLK_LEFT, KeyCode::Left},
        {SDLK_RETURN, KeyCode::Enter}, {SDLK_KP_ENTER, KeyCode::Enter},
        {SDLK_SPACE, KeyCode::Space},  {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_F13, KeyCode::None},     {SDLK_PRINTSCREEN, KeyCode::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::keyCodeFromSdl(c.first), c.second) << SDL_GetKeyName(c.first);
    }
}

TEST_F(SdlInputTest, ArrowKeysTiltOncePerFrameWhileTheAccelerometerIsOn) {
    poll();
    EXPECT_TRUE(readings_.empty()); // off by default

    frameLoop_->device().setAccelerometerEnabled(true);
    pushKey(SDL_KEYDOWN, SDLK_RIGHT);
    poll();
    poll();
    // Two polls give two readings although the key went down once: the tilt follows the held
    // state, not the key event.
    ASSERT_EQ(readings_.size(), 2u);
    EXPECT_GT(readings_[0].x, 0.3);
    EXPECT_GT(readings_[1].x, 0.3); // still held
    EXPECT_LT(readings_[0].z, -0.5);

    pushKey(SDL_KEYUP, SDLK_RIGHT);
    poll();
    ASSERT_EQ(readings_.size(), 3u);
    // The release was handled before this frame's reading was taken, so x is already exactly 0. A
    // reading still arrives with no arrow held.
    EXPECT_DOUBLE_EQ(readings_[2].x, 0);
    // The arrow keys are keys too.
    std::string right = std::to_string(int(KeyCode::Right));
    EXPECT_EQ(heard_, (Lines{"pressed " + right, "released " + right}));
}

} // namespace
