#pragma once

#include <string>

namespace eng {

class SoundPlayer;
class FrameLoop;
class RenderTarget;
struct GraphicsAttributes;

// What a back end reports from its event queue besides input.
struct BackendSignals {
    bool quit = false;              // window closed, SIGINT or SIGTERM, end of a script
    bool enteredBackground = false; // minimised
    bool enteredForeground = false; // restored
};

// A way to show frames and take input: a desktop window, or nothing at all.
class Backend {
public:
    virtual ~Backend() = default;

    // The GL attributes the application asked for; called before open().
    virtual void setGraphicsAttributes(const GraphicsAttributes&) {}

    // Opens the window (or its stand-in) of the given frame size; false with a log line on failure.
    virtual bool open(FrameLoop& frameLoop, int frameWidth, int frameHeight) = 0;
    // Feeds pending input to the frame loop's input hub; frameIndex counts drawn frames from 0.
    virtual BackendSignals pollEvents(FrameLoop& frameLoop, long frameIndex) = 0;
    virtual RenderTarget& renderTarget() = 0;
    // Shows the frame just rendered.
    virtual void present() = 0;
    virtual SoundPlayer& sounds() = 0;
    // Seconds since the previous frame (headless: fixed).
    virtual double nextFrameDelta(double frameInterval) = 0;
    // Writes the last presented frame as a PNG; false on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // Whether the frames drawn from now on are kept for saveScreenshot. Off at first: a frame
    // nobody will save costs only its drawing.
    virtual void setCapturing(bool on) = 0;
    // Closes the window and audio.
    virtual void close() = 0;
};

} // namespace eng
