/*
 * Builds the hint dialog once and refills and resizes it at activation from the text and picture
 * name stored beforehand. The Continue button and a face button of the controller share one way
 * out, resumeGame, which animates the dialog away and makes the play screen active again. While
 * the dialog is up, drawing darkens the screen behind it, and both contains overrides claim
 * positions outside its frame too.
 */
#include "TipWindow.h"

#include "GameWindow.h"
#include "Graphic.h"
#include "IOSGameController.h"
#include "ImageMaps.h"
#include "Input.h"
#include "Manager.h"
#include "Shapes.h"
#include "StringTable.h"
#include "TextBox.h"
#include "TextButton.h"
#include "Transition.h"

#include <algorithm>

namespace {
const int kStartSize = 300;
const int kTextBoxSize = 300;
const int kButtonWidth = 250;
const int kButtonMargin = 10;
// The 20 pixel margin on both sides plus 20 between picture and text.
const int kPictureTextGap = 60;
const int kTextOnlyMargins = 40;
const double kShade = 0.5;
} // namespace

TipWindow::TipWindow()
    : continueButton(std::make_unique<ZGUI::TextButton>()), textBox(std::make_unique<ZGUI::TextBox>()),
      picture(std::make_unique<ZGUI::Graphic>()) {
    setName("tipwindow");
    setAlwaysActive(false);
    setPixSize(kStartSize, kStartSize);
    setCenterX();
    setCenterY();

    textBox->setAlign(ALIGN_RIGHT, ALIGN_TOP);
    textBox->setPixAlPos(kMargin, kMargin);
    textBox->setPixSize(kTextBoxSize, kTextBoxSize);
    textBox->setBackColour(1, 1, 1, 0);
    addWindow(textBox.get());

    picture->setPixAlPos(kMargin, kMargin);
    addWindow(picture.get());

    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    continueButton->setText(strings->getString("continue"));
    continueButton->setTooltip(true, strings->getString("tipcontinuetip"));
    continueButton->setPixWidth(kButtonWidth);
    continueButton->setListener(this);
    addWindow(continueButton.get());
}

TipWindow::~TipWindow() {
    // The children are members and die before the base class does, so they leave the window first;
    // otherwise the base would still hold pointers to destroyed widgets.
    removeWindow(continueButton.get());
    removeWindow(textBox.get());
    removeWindow(picture.get());
}

void TipWindow::loadTipImage() {
    ZGUI::ImageMap* map = tipImage.empty() ? nullptr : ZGUI::ImageMaps::get(tipImage);
    // Cell -1 goes with the null map, so an earlier tip's picture does not stay set.
    picture->setGraphic(map, map ? 0 : -1);
    picture->setVisible(map != nullptr);
}

void TipWindow::messageActivate() {
    FancyWindow::messageActivate();
    textBox->setText(tipText);
    loadTipImage();
    // The box is updated with the new text before its content height is read, because the dialog's
    // height is derived from it.
    textBox->updateSelf();
    const int textHeight = textBox->getContentHeight();
    if (picture->isVisible()) {
        // The taller side decides: a text of 200 pixels needs 340 with the button's room, a
        // picture of 360 needs 400 with its margins, so the dialog becomes 400 high.
        setPixSize(picture->getPixWidth() + textBox->getPixWidth() + kPictureTextGap,
                   std::max(textHeight + kTextAndButtonExtra, picture->getPixHeight() + 2 * kMargin));
        continueButton->setAlign(ALIGN_RIGHT, ALIGN_BOTTOM);
        continueButton->setPixAlPos(kButtonMargin, kButtonMargin);
    } else {
        setPixSize(textBox->getPixWidth() + kTextOnlyMargins, textHeight + kTextAndButtonExtra);
        continueButton->setAlign(ALIGN_CENTER, ALIGN_BOTTOM);
        continueButton->setPixAlPos(0, kButtonMargin);
    }
    // Centred again at the new size.
    setCenterX();
    setCenterY();
}

void TipWindow::resumeGame() {
    auto* dismissal = new ZGUI::Transition();
    dismissal->setType(7);
    dismissal->setType2(10);
    dismissal->setAngle(90);
    dismissal->setTotalTime(0.3);
    setTransition(dismissal);
    setAlwaysActive(false);
    if (auto* game = dynamic_cast<GameWindow*>(ZGUI::Manager::instance()->getChild("gamewindow"))) {
        game->setAlwaysActive(true);
        game->setTipVisible(false);
    }
    ZGUI::Input::instance()->setUseRelativeMouse(true);
}

void TipWindow::updateSelf() {
    FancyWindow::updateSelf();
    // A running transition blocks the controller button, so a press during the fade cannot start a
    // second dismissal.
    if (IOSGameController::instance()->isFaceButtonJustPressed() && isVisible() && !getTransition()) {
        resumeGame();
    }
}

void TipWindow::draw() {
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    // The shade goes down before the dialog and follows its opacity: at opacity 0.5 the black is
    // drawn at 0.25.
    ZGUI::Shapes::instance()->drawFillRect(0, 0, manager->getWidth(), manager->getHeight(), 0, 0, 0,
                                           kShade * getOpacity());
    FancyWindow::draw();
}

// An always active dialog claims the pointer even when the other two conditions fail.
bool TipWindow::takesPointer() {
    if (isAlwaysActive()) {
        return true;
    }
    return !dontCheckContains() && isVisible();
}

bool TipWindow::contains(double x, double y) {
    return takesPointer() || FancyWindow::contains(x, y);
}

bool TipWindow::contains(int x, int y) {
    return takesPointer() || FancyWindow::contains(x, y);
}

void TipWindow::messageCallback(ZGUI::DEvent& event) {
    FancyWindow::messageCallback(event);
}

void TipWindow::buttonReleased(ZGUI::Button* button) {
    if (button == continueButton.get()) {
        resumeGame();
    }
}
