/*
 * Holds the choice of a picture source apart from the loaded picture itself. Setting a source only
 * records it and drops the old picture; loadChunkedImage must then be called before draw has a
 * picture to show. The chunked flag picks which of the two ChunkedImage loaders reads the folder
 * and name.
 */
#include "ChunkedImageWindow.h"

#include "ChunkedImage.h"

namespace ZGUI {

ChunkedImageWindow::ChunkedImageWindow() = default;
ChunkedImageWindow::~ChunkedImageWindow() = default;

void ChunkedImageWindow::setNonChunkedName(const std::string& newFolder, const std::string& newName) {
    setSource(false, newFolder, newName);
}

void ChunkedImageWindow::setChunkedImageName(const std::string& newFolder, const std::string& newName) {
    setSource(true, newFolder, newName);
}

void ChunkedImageWindow::setSource(bool isChunked, const std::string& newFolder, const std::string& newName) {
    image.reset();
    chunked = isChunked;
    folder = newFolder;
    name = newName;
}

bool ChunkedImageWindow::loadChunkedImage() {
    if (!image) {
        // Loaded into a local first, so that on failure image stays empty, the window keeps its
        // size and a later call tries again.
        auto loaded = std::make_unique<ChunkedImage>();
        if (!(chunked ? loaded->loadXML(folder, name) : loaded->loadNonChunked(folder, name))) {
            return false;
        }
        image = std::move(loaded);
    }
    // Also done when the picture was already loaded, which resets the window to the natural size.
    // The stretch size affects only the drawing.
    setPixSize(image->getWidth(), image->getHeight());
    return true;
}

void ChunkedImageWindow::unloadChunkedImage() {
    image.reset();
}

void ChunkedImageWindow::setStretchSize(int w, int h) {
    stretched = true;
    stretchWidth = w;
    stretchHeight = h;
}

void ChunkedImageWindow::draw() {
    // Returns before Window::draw as well, so a hidden window skips that too.
    if (!visible || !visibleAtFrameStart) {
        return;
    }
    if (image) {
        if (stretched) {
            image->blitAlphaRectSize(getLeft(), getTop(), stretchWidth, stretchHeight, float(opacity));
        } else {
            image->blitAlphaRectFx(getLeft(), getTop(), float(opacity));
        }
    }
    Window::draw();
}

} // namespace ZGUI
