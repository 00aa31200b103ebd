#pragma once

#include "Listener.h"
#include "Window.h"

#include <algorithm>
#include <memory>
#include <string>

namespace ZGUI {
class ChunkedImage;
class Label;
class TextButton;
} // namespace ZGUI

// A cross-promotion screen: a full-screen picture of one of the maker's other games with buttons
// to its store page and trailer (a button whose link is empty is hidden) and a maybe-later button
// that fades over to the window set for it, or ends the program when none is set. Owns its widgets.
class NagScreen : public ZGUI::Window, public ZGUI::Listener {
public:
    // What one promotion shows and opens; an empty link hides its button.
    struct Product {
        std::string windowName;
        std::string picture; // a picture of the device-class graphics folder
        std::string textKey; // the string-table text over the picture
        std::string storeLink, trailerLink;
        void (*openStore)();
        void (*openTrailer)();
    };

    explicit NagScreen(const Product& product);
    ~NagScreen() override;

    // Where the promotion was opened from; 0 at start-up.
    void setNagScreenType(int type) { nagScreenType = type; }
    int getNagScreenType() const { return nagScreenType; }
    // The window that fades in when the promotion is left (not owned); none ends the program.
    void setMaybeLaterWindow(ZGUI::Window* window) { maybeLaterWindow = window; }
    ZGUI::Window* getMaybeLaterWindow() const { return maybeLaterWindow; }

    void buttonReleased(ZGUI::Button* button) override;
    void draw() override;
    void transitionFinished(bool isIn) override;

    ZGUI::TextButton* getStoreButton() const { return storeButton.get(); }
    ZGUI::TextButton* getTrailerButton() const { return trailerButton.get(); }
    ZGUI::TextButton* getMaybeLaterButton() const { return maybeLaterButton.get(); }

private:
    void maybeLater();

    Product product;
    std::unique_ptr<ZGUI::ChunkedImage> picture;
    std::unique_ptr<ZGUI::Label> headline;
    std::unique_ptr<ZGUI::TextButton> storeButton, trailerButton, maybeLaterButton;
    ZGUI::Window* maybeLaterWindow = nullptr;
    int nagScreenType = 0;
    bool leaving = false;
};
