#pragma once

#include "Window.h"

#include <memory>
#include <string>

namespace ZGUI {

class ChunkedImage;

// A window that shows a chunked picture, or a single picture, at its own size or stretched to a
// size given. The picture is loaded on request (loadChunkedImage) and owned by the window.
class ChunkedImageWindow : public Window {
public:
    // Chunked source, no stretch, nothing loaded.
    ChunkedImageWindow();
    ~ChunkedImageWindow() override;

    // A single picture (folder, name) as the source; a loaded picture is dropped.
    void setNonChunkedName(const std::string& folder, const std::string& name);
    // A chunk description (folder, name) as the source; a loaded picture is dropped.
    void setChunkedImageName(const std::string& folder, const std::string& name);
    // Loads the source unless loaded, and takes its size (natural size). False when it failed.
    bool loadChunkedImage();
    // Frees the picture (it is loaded again by the next loadChunkedImage).
    void unloadChunkedImage();
    // Draws the picture stretched to w x h from now on.
    void setStretchSize(int w, int h);
    ChunkedImage* getChunkedImage() const { return image.get(); }

    void draw() override;

private:
    // Drops a loaded picture and takes the new source.
    void setSource(bool isChunked, const std::string& folder, const std::string& name);

    std::unique_ptr<ChunkedImage> image;
    bool chunked = true;
    std::string folder, name;
    bool stretched = false;
    int stretchWidth = 0, stretchHeight = 0;
};

} // namespace ZGUI
