/*
 * Holds the picture and caption of one page and draws them with the window's opacity, picture
 * first so that the caption lies on top.
 */
#include "ComicFrameWindow.h"

#include "ChunkedImage.h"
#include "Manager.h"
#include "Options.h"
#include "TextOverlay.h"

namespace {

// Phone pages sit a little lower, below the strip's top edge.
constexpr int kPhoneDrop = 8;

} // namespace

ComicFrameWindow::ComicFrameWindow() = default;

// Defined where both held types are complete, as unique_ptr needs to delete them.
ComicFrameWindow::~ComicFrameWindow() = default;

void ComicFrameWindow::setPage(std::unique_ptr<ZGUI::ChunkedImage> picture,
                               std::unique_ptr<ZGUI::TextOverlay> text) {
    image = std::move(picture);
    caption = std::move(text);
}

void ComicFrameWindow::freePage() {
    image.reset();
    caption.reset();
}

void ComicFrameWindow::draw() {
    if (!isVisible()) {
        return;
    }
    const float alpha = float(getOpacity());
    if (image) {
        const int top = getTop() + (Options::isIPad() ? 0 : kPhoneDrop);
        // Here the picture is drawn at twice its size: 400 by 300 covers 800 by 600.
        if (ZGUI::Manager::is0_5DeviceByWindowSize) {
            image->blitAlphaRectSize(getLeft(), top, image->getWidth() * 2, image->getHeight() * 2, alpha);
        } else {
            image->blitAlphaRectFx(getLeft(), top, alpha);
        }
    }
    if (caption) {
        caption->draw(getLeft(), getTop(), alpha);
    }
    ZGUI::Window::draw();
}

void ComicFrameWindow::transitionFinished(bool isIn) {
    // Only a finished fade-out frees the page; a fade-in still needs it.
    if (!isIn) {
        freePage();
    }
}
