#pragma once

#include "Window.h"

#include <string>
#include <vector>

namespace goo_test {

// A window that writes a line for each pointer message and update it gets into
// a log (kept by reference, and often shared by several windows), then handles
// the message as any window does.
class MessageLogWindow : public ZGUI::Window {
public:
    explicit MessageLogWindow(std::vector<std::string>& log) : log_(log) {}

    void update() override;
    void messageMousePressed(int x, int y, int b) override;
    void messageMouseReleased(int x, int y, int b) override;
    void messageMouseReleasedOut(int x, int y, int b) override;
    void messageMouseDrag(int x, int y, int b, bool moved) override;
    void messageMouseDrop(int x, int y, int b) override;
    void messageMouseEnter(int x, int y, int b) override;
    void messageMouseExit(int x, int y, int b) override;

protected:
    // Writes the line of `what`: "update", "pressed", "released", "releasedOut",
    // "drag", "drop", "enter", "exit" or a name of the caller's own.
    void note(const std::string& what) { log_.push_back(line(what)); }
    // The line of `what`: the window's name, a space and `what`.
    virtual std::string line(const std::string& what) { return getName() + " " + what; }

private:
    std::vector<std::string>& log_;
};

} // namespace goo_test
