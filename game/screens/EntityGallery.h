#pragma once

#include "Listener.h"
#include "Window.h"

#include <memory>
#include <string>
#include <vector>

class TotalEntitiesEaten;
struct EatenNumItem;
namespace ZGUI {
class Label;
class TextButton;
} // namespace ZGUI

// The gallery of eaten kinds, "entitygallery": pages of every kind the player has ever eaten with
// how many, from the lifetime eaten totals. Back returns to the title screen. Owns its widgets.
class EntityGallery : public ZGUI::Window, public ZGUI::Listener {
public:
    // Kinds on one page: a grid of kColumns x kRows.
    static constexpr int kColumns = 5, kRows = 3;

    // Keeps a reference to the totals (owned by the play screen, which outlives the gallery).
    explicit EntityGallery(TotalEntitiesEaten* totals);
    ~EntityGallery() override;

    int getPage() const { return page; }
    // Number of pages of the gallery's kinds; at least one.
    int getPageCount() const;
    void setPage(int page);

    void buttonReleased(ZGUI::Button* button) override;
    void messageActivate() override;
    void draw() override;

    ZGUI::TextButton* getNextButton() const { return nextButton.get(); }
    ZGUI::TextButton* getPreviousButton() const { return previousButton.get(); }
    ZGUI::TextButton* getBackButton() const { return backButton.get(); }

private:
    // A kind the player has eaten, with its lifetime count (owned by the totals).
    struct Shown {
        std::string name;
        const EatenNumItem* item;
    };
    // The gallery copy's kinds eaten at least once, by name.
    std::vector<Shown> eatenKinds() const;
    int kindCount() const;
    void drawKind(const Shown& kind, int left, int top, int width, int height);

    TotalEntitiesEaten* totals;
    std::unique_ptr<ZGUI::Label> title, pageLabel;
    std::unique_ptr<ZGUI::TextButton> previousButton, nextButton, backButton;
    int page = 0;
};
