#pragma once

#include <memory>

namespace eng {

struct GraphicsAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
    int multisamples = 0;
};

// The game's application callbacks. The runner calls them in this order:
// configureGraphics, launched, then enteredBackground / willEnterForeground
// as the window is minimised and restored.
class Application {
public:
    virtual ~Application() = default;
    virtual void configureGraphics(GraphicsAttributes& attributes) = 0;
    // Sets the game up and runs its frame callback; false stops the runner.
    virtual bool launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;

    // The process-wide application; replacing it deletes the previous one.
    static void setCurrent(std::unique_ptr<Application> application);
    static Application* current();
    static void destroyCurrent();
};

// Defined by the game library: called once by the runner when the library is
// loaded; it creates the application and makes it current.
void libraryEntry();

} // namespace eng
