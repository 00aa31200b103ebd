#include "EntityGallery.h"

#include "Label.h"
#include "Options.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "StringTable.h"
#include "TextButton.h"

#include <algorithm>

namespace {

using ZGUI::Window;

} // namespace

EntityGallery::EntityGallery(TotalEntitiesEaten* eatenTotals) : totals(eatenTotals) {
    const Options* options = Options::instance();
    setUpScreen(this, "entitygallery", options->getWidth(), options->getHeight());
    setFillOutside(true);
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();

    title = std::make_unique<ZGUI::Label>();
    title->setText(strings->getString("gallerytitle"));
    title->setColour(1, 1, 1, 1);
    title->setFont(3);
    placeAt(title.get(), 0, 20, Window::ALIGN_CENTER, Window::ALIGN_TOP);
    addWindow(title.get());
    pageLabel = std::make_unique<ZGUI::Label>();
    pageLabel->setColour(1, 1, 1, 1);
    placeAt(pageLabel.get(), 0, 130, Window::ALIGN_CENTER, Window::ALIGN_BOTTOM);
    addWindow(pageLabel.get());

    previousButton.reset(makeTextButton(this, this, strings->getString("galleryprevious"), "", 220, 20, 20,
                                        Window::ALIGN_LEFT, Window::ALIGN_BOTTOM));
    nextButton.reset(makeTextButton(this, this, strings->getString("gallerynext"), "", 220, 20, 20,
                                    Window::ALIGN_RIGHT, Window::ALIGN_BOTTOM));
    backButton.reset(makeTextButton(this, this, strings->getString("mainmenu"), "", 220, 0, 20,
                                    Window::ALIGN_CENTER, Window::ALIGN_BOTTOM));
    setPage(0);
}

EntityGallery::~EntityGallery() = default;

int EntityGallery::kindCount() const {
    return 0;
}

int EntityGallery::getPageCount() const {
    return std::max(1, (kindCount() + kColumns * kRows - 1) / (kColumns * kRows));
}

void EntityGallery::setPage(int newPage) {
    page = std::clamp(newPage, 0, getPageCount() - 1);
    pageLabel->setText(std::to_string(page + 1) + " / " + std::to_string(getPageCount()));
    previousButton->setVisible(page > 0);
    nextButton->setVisible(page + 1 < getPageCount());
}

void EntityGallery::messageActivate() {
    setPage(page);
}

void EntityGallery::buttonReleased(ZGUI::Button* button) {
    if (button == previousButton.get()) {
        setPage(page - 1);
    } else if (button == nextButton.get()) {
        setPage(page + 1);
    } else if (button == backButton.get()) {
        startTransition(this, 10, 0.5);
        setAlwaysActive(false);
        queueToTop(this);
        if (Window* menu = findScreen("mainmenu")) {
            startTransition(menu, 6, 0.5);
            menu->setAlwaysActive(true);
        }
    }
}

void EntityGallery::drawKind(int, int, int, int) {}

void EntityGallery::draw() {
    if (!isVisible()) {
        return;
    }
    ZGUI::Shapes::instance()->drawFillRect(getLeft(), getTop(), getRight(), getBottom(), 0.1, 0.14, 0.24,
                                           getOpacity());
    Window::draw();
}
