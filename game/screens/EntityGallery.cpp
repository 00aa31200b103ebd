/*
 * Shows the eaten kinds and their counts as a paged grid, read from a totals object it does not
 * own. The list is rebuilt from the totals whenever it is needed, so the page count and the
 * drawing have no cache to keep in step. Page changes go through setPage, which clamps the number
 * and refreshes the label and arrows. The list entries point into the totals, so they are used
 * only within the call that built them.
 */
#include "EntityGallery.h"

#include "EatenNumProfile.h"
#include "Font.h"
#include "ImageMap.h"
#include "Label.h"
#include "Options.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "StringTable.h"
#include "TextButton.h"
#include "TotalEntitiesEaten.h"
#include "ZGUIFormat.h"

#include <algorithm>

namespace {

using ZGUI::Window;
// Pixels kept free of the grid: the title above, the page label and buttons below.
constexpr int kGridTop = 90, kGridBottomMargin = 150;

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
    // Has to come last, since setPage writes to the label and both arrow buttons.
    setPage(0);
}

EntityGallery::~EntityGallery() = default;

// Null totals give an empty list, which still makes one blank page. The name is copied, but the
// item pointer holds only while the totals' items stay in place.
std::vector<EntityGallery::Shown> EntityGallery::eatenKinds() const {
    std::vector<Shown> kinds;
    if (!totals) {
        return kinds;
    }
    for (const auto& [name, item] : totals->getEatenNumProfile()->items) {
        if (item.count > 0) {
            kinds.push_back({name, &item});
        }
    }
    return kinds;
}

int EntityGallery::kindCount() const {
    return int(eatenKinds().size());
}

// Division rounded up, with 15 kinds to a page: 15 kinds give 29 / 15 = 1 page, 16 give 30 / 15 =
// 2. No kinds give 14 / 15 = 0, which max raises to 1.
int EntityGallery::getPageCount() const {
    return std::max(1, (kindCount() + kColumns * kRows - 1) / (kColumns * kRows));
}

// Out-of-range pages land on the nearest end. The clamp needs getPageCount to be at least 1, or
// its upper bound would fall below 0. Pages count from 0 inside and from 1 in the label.
void EntityGallery::setPage(int newPage) {
    page = std::clamp(newPage, 0, getPageCount() - 1);
    pageLabel->setText(std::to_string(page + 1) + " / " + std::to_string(getPageCount()));
    previousButton->setVisible(page > 0);
    nextButton->setVisible(page + 1 < getPageCount());
}

// The totals may have changed since the gallery was last open, so the same page is set again to
// clamp it and refresh the label and arrows.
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

void EntityGallery::drawKind(const Shown& kind, int left, int top, int width, int height) {
    const float alpha = float(getOpacity());
    // The inset of 4 on each side leaves a gap of 8 between neighbouring cells.
    ZGUI::Shapes::instance()->drawFillRect(left + 4, top + 4, left + width - 4, top + height - 4, 1, 1, 1,
                                           0.08 * alpha);
    ZGUI::ImageMap* map = kind.item->imageMap;
    ZGUI::Font* font = getFont();
    // Without a font the text takes no height, and the picture gets the whole cell.
    const int textHeight = font ? font->getHeightPix() : 0;
    if (map) {
        map->setCell(kind.item->cell);
        const int w = map->getCellWidth(), h = map->getCellHeight();
        // An empty cell size would make the scale below divide by zero.
        if (w > 0 && h > 0) {
            // Fits the longer side to the room left, enlarging small pictures too. In a 200 x 160
            // cell with text 20 high, room is min(200, 140) - 16 = 124; a 62 x 31 picture is
            // scaled by 2 to 124 x 62 and drawn 38 from the left and 39 from the top.
            const float room = float(std::min(width, height - textHeight) - 16);
            const float scale = room / float(std::max(w, h));
            const float x = left + (width - w * scale) / 2,
                        y = top + 8 + (height - textHeight - 16 - h * scale) / 2;
            map->stretchAlphaRect(x, y, x + w * scale, y + h * scale, 0, alpha, false, false);
        }
    }
    if (font) {
        font->setColour(1, 1, 1, alpha);
        font->drawStringCentered(kind.name + ": " + ZGUI::intToCommaString(kind.item->count), left,
                                 left + width, top + height - textHeight - 4);
    }
}

void EntityGallery::draw() {
    if (!isVisible()) {
        return;
    }
    ZGUI::Shapes::instance()->drawFillRect(getLeft(), getTop(), getRight(), getBottom(), 0.1, 0.14, 0.24,
                                           getOpacity());
    const std::vector<Shown> kinds = eatenKinds();
    const int perPage = kColumns * kRows;
    // The 40 is a margin of 20 on each side. At 1024 x 768 a cell is 984 / 5 = 196 wide, the
    // remainder dropped, and (768 - 90 - 150) / 3 = 176 high.
    const int cellWidth = (getPixWidth() - 40) / kColumns;
    const int cellHeight = (getPixHeight() - kGridTop - kGridBottomMargin) / kRows;
    // The last page may be part full: with 17 kinds, page 1 draws items 15 and 16 in slots 0 and
    // 1. Slots fill row by row, so slot 7 is column 2, row 1.
    for (int i = page * perPage; i < std::min(int(kinds.size()), (page + 1) * perPage); ++i) {
        const int slot = i - page * perPage;
        drawKind(kinds[size_t(i)], getLeft() + 20 + (slot % kColumns) * cellWidth,
                 getTop() + kGridTop + (slot / kColumns) * cellHeight, cellWidth, cellHeight);
    }
    Window::draw();
}
