#pragma once

// The game-controller state the play screen and the goo poll each frame. This platform reports no
// controller to the game (the desktop's controller reaches it as tilt), so every answer is the
// resting one: no button pushed, every axis centred.
class IOSGameController {
public:
    // The singleton, made on first use; deleteInstance() ends it.
    static IOSGameController* instance();
    static void deleteInstance();

    // True in the frame the pause button was pushed; never here.
    bool getPauseButtonPushed() const { return false; }
    // True in the frame a face button went down; never here.
    bool isFaceButtonJustPressed() const { return false; }
    // Axes in -1..1; always 0 here.
    double getLeftJoystickXAxis() const { return 0.0; }
    double getLeftJoystickYAxis() const { return 0.0; }
    double getDPadXAxis() const { return 0.0; }
    double getDPadYAxis() const { return 0.0; }

    // End of frame: this frame's buttons become the last frame's, against which the next frame's
    // presses are told. No button is ever down here, so there is nothing to carry over.
    void updateLast() {}

private:
    IOSGameController() = default;
    IOSGameController(const IOSGameController&) = delete;
    IOSGameController& operator=(const IOSGameController&) = delete;

    static IOSGameController* pinstance_;
};
