#pragma once

#include "DrawingTestWindow.h"
#include "TempDir.h"

#include <memory>
#include <string>

namespace goo_test {

// A first start of the game's data layer on a headless screen of the given size: a fresh temporary
// content folder (and the frame loop's own temporary writable folder), the platform window made (and known to
// the window manager), the window manager's tablet flag set, and no folder, options, image-map or font
// singleton left from before (nor after).
class GameFolders {
public:
    GameFolders(int screenWidth, int screenHeight, bool tablet = false);
    ~GameFolders();
    GameFolders(const GameFolders&) = delete;
    GameFolders& operator=(const GameFolders&) = delete;

    // The engine's content folder and writable folder, each ending in "/".
    const std::string& content() const { return content_; }
    const std::string& writable() const { return writable_; }
    // The game's save-file folder, ending in "/".
    std::string preferences() const { return writable_ + "gobblon/"; }

    // Writes a file (its folders made as needed) below the content folder.
    void writeContent(const std::string& name, const std::string& bytes) const;

    eng::FrameLoop& frameLoop() { return drawing_.frameLoop(); }
    DrawingTestWindow& drawing() { return drawing_; }

private:
    static void deleteSingletons();

    DrawingTestWindow drawing_;
    TempDir contentDir_;
    std::string content_;
    std::string writable_;
    bool savedTablet_;
};

// Writes bytes to a file, making its folders.
void writeFile(const std::string& path, const std::string& bytes);
// The whole file; empty when it cannot be read.
std::string readFile(const std::string& path);

} // namespace goo_test
