/*
 * Builds the clock as a background window with two panels, each holding one centred label, and
 * later passes new times and names on to those labels. The labels are owned here, while the window
 * tree gets plain pointers to them, so the getters' results are good only as long as this object
 * lives.
 */
#include "TimerDisplay.h"

#include "HudLayout.h"
#include "ImageMaps.h"
#include "Label.h"
#include "Manager.h"
#include "ZGUIFormat.h"

TimerDisplay::TimerDisplay()
    : timeLabel(std::make_unique<ZGUI::Label>()), timePanel(std::make_unique<ZGUI::Window>()),
      levelNameLabel(std::make_unique<ZGUI::Label>()), levelNamePanel(std::make_unique<ZGUI::Window>()) {
    setName("timerdisplay");
    setCellPair(ZGUI::ImageMaps::getPair("gbguitime"));
    // Aligned right: the left margin is the distance from the right edge.
    HudLayout::placeInPixels(*this, ZGUI::Manager::getInGameSafeLeft(), ZGUI::Manager::getInGameSafeTop(),
                             ZGUI::Window::ALIGN_RIGHT, ZGUI::Window::ALIGN_TOP);
    setOpacitySelf(1);
    setMouseMoveToTop(false);

    HudLayout::placeLabel(*timeLabel, 0, 0, ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_CENTER, 1, 1, 1);
    timeLabel->setText("0:00");
    HudLayout::placePanel(*timePanel, 90, 36, 0, 0, ZGUI::Window::ALIGN_LEFT, ZGUI::Window::ALIGN_TOP);
    HudLayout::placeLabel(*levelNameLabel, 0, 0, ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_CENTER, 0, 0,
                          0);
    levelNameLabel->setText("Picnic Table 1");
    // Nothing here turns it visible again, so setLevelName() changes a text that stays unseen
    // unless a caller shows the label through its getter.
    levelNameLabel->setVisible(false);
    HudLayout::placePanel(*levelNamePanel, 128, 32, 0, 0, ZGUI::Window::ALIGN_CENTER,
                          ZGUI::Window::ALIGN_TOP);

    timePanel->addWindow(timeLabel.get());
    levelNamePanel->addWindow(levelNameLabel.get());
    addWindow(timePanel.get());
    addWindow(levelNamePanel.get());
}

TimerDisplay::~TimerDisplay() = default;

void TimerDisplay::setTimeLeft(double seconds) {
    // The unrounded seconds are kept for getTimeLeft(); the text is a shortened form and cannot be
    // turned back into them.
    timeLeft = seconds;
    timeLabel->setText(ZGUI::doubleToTime(seconds, false));
}

void TimerDisplay::setLevelName(const std::string& name) {
    levelNameLabel->setText(name);
}
