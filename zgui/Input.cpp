/*
 * Turns pointer messages into state that callers poll, and forwards key and joystick queries to
 * KInput. Outside relative mode a move changes the position at once, while left button presses and
 * releases wait in a queue from which update() takes one per call. Keys pass through a table from
 * toolkit codes to K codes. The single instance is made on first use and can be deleted and made
 * again.
 */
#include "Input.h"

#include "KInput.h"
#include "Manager.h"
#include "MouseCursor.h"
#include "Options.h"

#include <memory>

namespace ZGUI {

namespace {

std::unique_ptr<Input>& theInstance() {
    static std::unique_ptr<Input> input;
    return input;
}

constexpr long kJoystick = 255;

} // namespace

Input* Input::instance() {
    auto& input = theInstance();
    if (!input) {
        // Plain new is needed here because the constructor is private and std::make_unique could
        // not reach it.
        input.reset(new Input());
    }
    return input.get();
}

void Input::deleteInstance() {
    theInstance().reset();
}

Input::Input() {
    for (int key = 0; key < KEY_COUNT; ++key) {
        // Each toolkit key starts out mapped to the K code of the same number, so key 65 gives
        // code 65.
        keyMap_[key] = key;
    }
}

void Input::messageLeftMouseDown(int x, int y) {
    queueMessage(MouseMessage::PRESS, x, y);
}

void Input::messageLeftMouseUp(int x, int y) {
    queueMessage(MouseMessage::RELEASE, x, y);
}

void Input::queueMessage(int type, int x, int y) {
    // Older changes that have not been applied yet are dropped, so at most two wait.
    if (queue_.size() > 1) {
        queue_.clear();
    }
    queue_.push_back({type, x, y});
}

void Input::messageMouseMove(int x, int y) {
    pointerMoved_ = true;
    if (relativeMode_) {
        relX_ = x;
        relY_ = y;
    } else {
        mouseX_ = x;
        mouseY_ = y;
        relX_ = 0;
        relY_ = 0;
    }
}

void Input::update() {
    if (relativeMode_) {
        relX_ = mouseX_ - prevMouseX_;
        relY_ = mouseY_ - prevMouseY_;
        prevMouseX_ = mouseX_;
        prevMouseY_ = mouseY_;
    } else {
        relX_ = 0;
        relY_ = 0;
    }
    // Taking one message per update keeps a quick click visible: if press and release both arrive
    // between two updates, the button reads as down after the first update and up after the
    // second. The pointer also goes to the place stored in the message, even if moves have arrived
    // since.
    if (!queue_.empty()) {
        const MouseMessage message = queue_.front();
        queue_.pop_front();
        leftButtonDown_ = message.type == MouseMessage::PRESS;
        mouseX_ = message.x;
        mouseY_ = message.y;
    }
}

void Input::setUseRelativeMouse(bool on) {
    // Only a real change of mode moves the pointer or touches the cursor, so repeating the same
    // setting does not pull the pointer back to the centre.
    if (on != relativeMode_) {
        if (on) {
            const Options* options = Options::instance();
            KInput::mousePointerTo(options->getWidth() / 2, options->getHeight() / 2);
        }
        setCursorVisible(!on);
    }
    relativeMode_ = on;
}

void Input::setCursorVisible(bool visible) {
    // Without a manager there is no cursor to show or hide.
    if (!Manager::instanceExists()) {
        return;
    }
    MouseCursor* cursor = Manager::instance()->getMouseCursor();
    // A manager may have no cursor; the caller still switches the mode in that case.
    if (cursor == nullptr) {
        return;
    }
    if (visible) {
        cursor->show();
    } else {
        cursor->hide();
    }
}

void Input::mousePointerTo(int x, int y) {
    KInput::mousePointerTo(x, y);
}

void Input::hideSystemPointer() {}

int Input::keyToSDK(int key) const {
    if (key < 0 || key >= KEY_COUNT) {
        return K_KEY_NONE;
    }
    return keyMap_[key];
}

int Input::keyFromSDK(int code) const {
    // Searches from key 0 upwards, so the lowest key wins if several share a code.
    for (int key = 0; key < KEY_COUNT; ++key) {
        if (keyMap_[key] == code) {
            return key;
        }
    }
    return -1;
}

bool Input::isDown(int key) const {
    // The range tests come first because the table is indexed only once they pass.
    return key >= 0 && key < KEY_COUNT && KInput::isPressed(keyMap_[key]);
}

void Input::enableJoystick(int /*n*/) {
    KInput::joyEnable(kJoystick);
}

void Input::disableJoystick(int /*n*/) {
    KInput::joyDisable(kJoystick);
}

int Input::joyX(int /*n*/) const {
    return static_cast<int>(KInput::joyX(kJoystick, 0));
}

int Input::joyY(int /*n*/) const {
    return static_cast<int>(KInput::joyY(kJoystick, 0));
}

int Input::joyToK(int /*n*/) const {
    return -1;
}

} // namespace ZGUI
