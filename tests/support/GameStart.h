#pragma once

#include "GameApplication.h"
#include "HeadlessFrameLoop.h"
#include "KeyCode.h"

#include <string>

namespace ZGUI {
class Window;
}

namespace goo_test {

// The whole game on the headless back end with the bundled content: a frame of the given size and
// pixel density, a fresh preferences folder (files may be put there before start), started as the
// runner starts it and shut down through its own path when finished or destroyed.
class GameStart {
public:
    GameStart(int width, int height, double ppi);
    ~GameStart();
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    // The game's save-file folder, ending in "/".
    const std::string& preferences() const { return preferencesFolder; }
    // Writes a save file before the start.
    void writeSave(const std::string& name, const std::string& bytes) const;

    // Runs the start-up.
    void start();
    // Draws that many frames of the fixed headless length.
    void frames(int count);
    // Renders one more frame and saves it as a PNG file; false when it cannot be written.
    bool screenshot(const std::string& path);
    // Brings a dialog in as the play screen does: the pop-up (opacity in with a slide in, upwards),
    // always-active, raised to the front.
    static void popUp(ZGUI::Window* dialog, double seconds);
    // A key pressed, then released a frame later.
    void press(eng::KeyCode key);
    // Each character of the text handed to the game as a character event (as the hidden words
    // are typed), all in the same frame.
    void type(const std::string& text);
    // Runs the shutdown (once).
    void finish();

    eng::FrameLoop& loop() { return *frameLoop; }

private:
    HeadlessFrameLoop frameLoop;
    GameApplication application;
    std::string preferencesFolder;
    bool started = false;
};

} // namespace goo_test
