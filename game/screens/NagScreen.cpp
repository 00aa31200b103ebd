/*
 * Builds a promotion screen from a Product and routes its three buttons: two call the product's
 * function pointers, the third fades this screen out and, if a window is set, starts a transition
 * on that one too. The leaving flag spans the fade: maybeLater raises it, buttonReleased ignores
 * releases while it is up, and transitionFinished lowers it. With no window set, the program ends
 * when the fade-out has finished, not at the button release.
 */
#include "NagScreen.h"

#include "ChunkedImage.h"
#include "Label.h"
#include "Manager.h"
#include "Options.h"
#include "Pathnames.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "StringTable.h"
#include "TextButton.h"

#include <vector>

namespace {

using ZGUI::Window;
constexpr int kButtonWidth = 300;
constexpr int kBottomMargin = 24;

} // namespace

// Keeps its own copy of the product, so the caller may pass a temporary, as the derived screens
// do.
NagScreen::NagScreen(const Product& promoted) : product(promoted) {
    const Options* options = Options::instance();
    setUpScreen(this, product.windowName, options->getWidth(), options->getHeight());
    setFillOutside(true);

    picture = std::make_unique<ZGUI::ChunkedImage>();
    picture->loadNonChunked(ZGUI::Pathnames::instance()->getSpecificBoth(), product.picture);

    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    headline = std::make_unique<ZGUI::Label>();
    headline->setText(strings->getString(product.textKey));
    headline->setColour(1, 1, 1, 1);
    headline->setShadow(true);
    headline->setShadowColour(0, 0, 0, 0.6);
    headline->setFont(3);
    placeAt(headline.get(), 0, 40, Window::ALIGN_CENTER, Window::ALIGN_TOP);
    addWindow(headline.get());

    // Store, trailer and maybe-later side by side along the bottom, the missing ones left out.
    const bool hasStore = !product.storeLink.empty(), hasTrailer = !product.trailerLink.empty();
    // All three start at the same centred spot; the loop at the end spreads them once it is known
    // which ones are shown.
    storeButton.reset(makeTextButton(this, this, strings->getString("nagstore"), "", kButtonWidth, 0,
                                     kBottomMargin, Window::ALIGN_CENTER, Window::ALIGN_BOTTOM));
    trailerButton.reset(makeTextButton(this, this, strings->getString("nagtrailer"), "", kButtonWidth, 0,
                                       kBottomMargin, Window::ALIGN_CENTER, Window::ALIGN_BOTTOM));
    maybeLaterButton.reset(makeTextButton(this, this, strings->getString("nagmaybelater"), "", kButtonWidth,
                                          0, kBottomMargin, Window::ALIGN_CENTER, Window::ALIGN_BOTTOM));
    storeButton->setVisible(hasStore);
    trailerButton->setVisible(hasTrailer);
    std::vector<ZGUI::TextButton*> row;
    for (ZGUI::TextButton* button : {storeButton.get(), trailerButton.get(), maybeLaterButton.get()}) {
        if (button->isVisible()) {
            row.push_back(button);
        }
    }
    const int spacing = kButtonWidth + 20;
    // Centres the row on x 0 with a step of 320: three buttons get -320, 0 and 320, two get -160
    // and 160, a single one gets 0.
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->setPixAlPosX(int(i) * spacing - int(row.size() - 1) * spacing / 2);
    }
}

NagScreen::~NagScreen() = default;

void NagScreen::buttonReleased(ZGUI::Button* button) {
    if (leaving) {
        return;
    }
    // A null function pointer makes the release do nothing.
    if (button == storeButton.get() && product.openStore) {
        product.openStore();
    } else if (button == trailerButton.get() && product.openTrailer) {
        product.openTrailer();
    } else if (button == maybeLaterButton.get()) {
        maybeLater();
    }
}

void NagScreen::maybeLater() {
    leaving = true;
    startTransition(this, 10, 0.5);
    setAlwaysActive(false);
    if (maybeLaterWindow) {
        queueToTop(this);
        startTransition(maybeLaterWindow, 6, 0.5);
        maybeLaterWindow->setAlwaysActive(true);
    }
}

void NagScreen::transitionFinished(bool isIn) {
    if (isIn) {
        return;
    }
    // Lowered again so that the buttons respond if the screen is shown another time.
    leaving = false;
    if (!maybeLaterWindow) {
        ZGUI::Manager::instance()->exit();
    }
}

void NagScreen::draw() {
    if (!isVisible()) {
        return;
    }
    // Black under the picture fills the strips it leaves uncovered and fades with the same
    // opacity.
    ZGUI::Shapes::instance()->drawFillRect(getLeft(), getTop(), getRight(), getBottom(), 0, 0, 0,
                                           getOpacity());
    // A picture without a size is skipped, which also keeps the divisions below from dividing by
    // zero.
    if (picture->getWidth() > 0 && picture->getHeight() > 0) {
        // The picture fills the screen's height or width, whichever it meets first, centred.
        const double scale = std::min(double(getPixWidth()) / picture->getWidth(),
                                      double(getPixHeight()) / picture->getHeight());
        // A 500 by 400 picture on a 1000 by 600 screen gets the smaller of 2 and 1.5, so it is
        // drawn 750 by 600 and starts 125 from the left.
        const int w = int(picture->getWidth() * scale), h = int(picture->getHeight() * scale);
        picture->blitAlphaRectSize(getLeft() + (getPixWidth() - w) / 2, getTop() + (getPixHeight() - h) / 2,
                                   w, h, float(getOpacity()));
    }
    Window::draw();
}
