#pragma once

#include "Window.h"

#include <memory>

namespace ZGUI {
class ChunkedImage;
class TextOverlay;
} // namespace ZGUI

// One comic page: its picture and caption, drawn at the window's corner with the window's
// opacity; both are freed when the page has faded out.
class ComicFrameWindow : public ZGUI::Window {
public:
    ComicFrameWindow();
    ~ComicFrameWindow() override;

    // Takes the page's picture and caption (either may be null).
    void setPage(std::unique_ptr<ZGUI::ChunkedImage> picture, std::unique_ptr<ZGUI::TextOverlay> text);
    void freePage();
    ZGUI::ChunkedImage* getImage() const { return image.get(); }
    ZGUI::TextOverlay* getCaption() const { return caption.get(); }

    void draw() override;
    void transitionFinished(bool isIn) override;

private:
    std::unique_ptr<ZGUI::ChunkedImage> image;
    std::unique_ptr<ZGUI::TextOverlay> caption;
};
