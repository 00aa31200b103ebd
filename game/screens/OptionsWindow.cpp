/*
 * Builds the options screen and keeps its widgets and the Options singleton in step. initGUIVars
 * copies the options into the widgets, and the callbacks write most changes straight back. The two
 * sound toggles differ: music is read on each updateSelf, effects only in saveOptions, which runs
 * when Back is released. The tilt and joystick widgets share one area of the screen, so
 * setSelectedControlMethod hides both sets before it shows the one in use. The background picture
 * is held only between messageBecomeVisible and messageBecomeInvisible.
 */
#include "OptionsWindow.h"

#include "ChunkedImage.h"
#include "DialogKit.h"
#include "DisplayConfirmWindow.h"
#include "GraphicButton.h"
#include "ImageMaps.h"
#include "Input.h"
#include "Label.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "Pathnames.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "Slider.h"
#include "SoundEffectSystem.h"
#include "StringTable.h"
#include "TextBox.h"
#include "TextButton.h"
#include "ToggleButtonGroup.h"
#include "Vector2d.h"

#include <utility>

// Points at the window constructed last, until that window is destroyed.
OptionsWindow* optionsWindowRef = nullptr;

namespace {

using ZGUI::Window;
constexpr int L = Window::ALIGN_LEFT;
constexpr int R = Window::ALIGN_RIGHT;
constexpr int T = Window::ALIGN_TOP;
constexpr int B = Window::ALIGN_BOTTOM;

// Control-method codes of the options.
constexpr int kTilt = 0;
constexpr int kTap = 1;
constexpr int kJoystick = 2;
// Codes 3 to 5 have no tab here; setSelectedControlMethod takes its default branch for them.
constexpr int kTrackpad = 6;

const char* const kBuildText = "1.8.7.0_go_64_r";

// The caller keeps the returned box and must own it. A negative font leaves the box's own font in
// place, as the description box does with -1.
ZGUI::TextBox* makeTextBox(Window* parent, const std::string& text, int font, int width, int height, int x,
                           int y) {
    auto* box = new ZGUI::TextBox();
    if (font >= 0) {
        box->setFont(font);
    }
    box->setText(text);
    box->setBackColour(1, 1, 1, 0);
    placeSized(box, x, y, width, height, L, T);
    parent->addWindow(box);
    return box;
}

ZGUI::Slider* makeSlider(Window* parent, ZGUI::Listener* listener, int width, int x, int y) {
    auto* slider = new ZGUI::Slider();
    // Only the width is chosen here; the slider keeps the height it was made with.
    slider->setPixSize(width, slider->getPixHeight());
    placeAt(slider, x, y, L, T);
    slider->setListener(listener);
    parent->addWindow(slider);
    return slider;
}

// A tab: the dark cells while up, the bright ones while chosen.
ZGUI::TextButton* makeTab(const std::string& text, int x, int width) {
    // The tab gets neither parent nor listener here: buildControlTabs adds it to the toggle group,
    // and choices arrive through the group's listener.
    auto* tab = new ZGUI::TextButton();
    tab->setText(text);
    tab->setUpGraphics("gbguitabbuttondownleft", "gbguitabbuttondownmiddle", "gbguitabbuttondownright");
    tab->setOverGraphics("gbguitabbuttondownleft", "gbguitabbuttondownmiddle", "gbguitabbuttondownright");
    tab->setDisabledGraphics("gbguitabbuttondownleft", "gbguitabbuttondownmiddle", "gbguitabbuttondownright");
    tab->setDownGraphics("gbguitabbuttonleft", "gbguitabbuttonmiddle", "gbguitabbuttonright");
    tab->setDownColor(1, 1, 1, 1);
    placeSized(tab, x, 0, width, tab->getPixHeight(), L, T);
    return tab;
}

// A toggle showing its "on" look while selected.
void makeToggle(Window* parent, ZGUI::Listener* listener, ZGUI::GraphicButton* toggle, int x) {
    toggle->setToggleButton(true);
    placeAt(toggle, x, 16, L, B);
    toggle->setListener(listener);
    parent->addWindow(toggle);
}

// Turns a toggle into a volume, so this screen stores just 0 or 1. A stored 0.7 shows as on,
// because initGUIVars compares with 0.5, and goes back as 1.
double onOff(ZGUI::Button* toggle) {
    return toggle->getSelected() ? 1.0 : 0.0;
}

} // namespace

OptionsWindow::OptionsWindow() {
    setUpScreen(this, "optionswindow", 960, 640);
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    backButton.reset(
        makeTextButton(this, this, "Back", strings->getString("previousscreen"), 200, 16, 20, R, B));
    defaultsButton = std::make_unique<ZGUI::TextButton>();
    defaultsButton->setText("Defaults");
    placeSized(defaultsButton.get(), 216, 20, 200, defaultsButton->getPixHeight(), R, B);
    defaultsButton->setListener(this);
    newArtButton.reset(makeTextButton(this, this, "New Art", "", 260, 216, 20, R, B));
    musicButton = std::make_unique<ZGUI::GraphicButton>();
    musicButton->setGraphic("gbguimusicbuttonoff", "gbguimusicbuttonon", "gbguimusicbuttonoff",
                            "gbguimusicbuttonoff");
    makeToggle(this, this, musicButton.get(), 26);
    effectsButton = std::make_unique<ZGUI::GraphicButton>();
    effectsButton->setGraphic("gbguivolbuttonoff", "gbguivolbuttonon", "gbguivolbuttonoff",
                              "gbguivolbuttonoff");
    makeToggle(this, this, effectsButton.get(), 170);
    buildControlTabs();
    // Starts without text; setSelectedControlMethod fills it with the description of the chosen
    // method.
    descriptionBox.reset(makeTextBox(this, "", -1, 860, 150, 60, 254));
    buildTiltOptions();
    buildJoystickOptions();

    buildLabel = std::make_unique<ZGUI::Label>();
    buildLabel->setText(kBuildText);
    buildLabel->setFont(2);
    buildLabel->setColour(1, 1, 1, 1);
    buildLabel->setOpacitySelf(0.4);
    placeAt(buildLabel.get(), 5, 5, R, T);
    addWindow(buildLabel.get());

    optionsWindowRef = this;
    // Has to come last, because it dereferences widgets made by the three build methods above.
    initGUIVars();
}

// Each tab starts where the one before it ends: 22 + 140 = 162, 162 + 140 = 302, 302 + 220 = 522.
// An iPad gets no tilt tab, so there the other three sit 140 further left.
void OptionsWindow::buildControlTabs() {
    controlMethodGroup = std::make_unique<ZGUI::ToggleButtonGroup>();
    placeAt(controlMethodGroup.get(), 40, 150, L, T);
    controlMethodGroup->setOpacitySelf(1);
    controlMethodGroup->setVisible(true);
    if (Options::isIPad()) {
        tapButton = makeTab("Tap", 22, 140);
        joystickButton = makeTab("Joystick", 162, 220);
        trackpadButton = makeTab("Trackpad", 382, 220);
    } else {
        tiltButton = makeTab("Tilt", 22, 140);
        tapButton = makeTab("Tap", 162, 140);
        joystickButton = makeTab("Joystick", 302, 220);
        trackpadButton = makeTab("Trackpad", 522, 220);
        controlMethodGroup->addButton(tiltButton);
    }
    controlMethodGroup->addButton(tapButton);
    controlMethodGroup->addButton(joystickButton);
    controlMethodGroup->addButton(trackpadButton);
    controlMethodGroup->setFitSize();
    controlMethodGroup->setListener(this);
    addWindow(controlMethodGroup.get());
}

// Whether these widgets show is settled later, when initGUIVars calls setSelectedControlMethod.
// Their slider at y 390 and the joystick one at y 400 would overlap if both sets were up.
void OptionsWindow::buildTiltOptions() {
    calibrateHelpBox.reset(
        makeTextBox(this,
                    "Hold device in a comfortable position and press \"Calibrate\". This sets "
                    "the position at which the goo will be stationary.",
                    2, 400, 200, 270, 316));
    calibrateButton.reset(makeTextButton(this, this, "Calibrate", "", 200, 60, 300, L, T));
    sensitivityLabel.reset(makeLabel(this, "Sensitivity:", 60, 430, L));
    sensitivitySlider.reset(makeSlider(this, this, 640, 240, 390));
}

void OptionsWindow::buildJoystickOptions() {
    joystickSizeLabel.reset(makeLabel(this, "Joystick Size:", 60, 440, L));
    joystickSizeSlider.reset(makeSlider(this, this, 630, 250, 400));
    joystickHelpBox.reset(makeTextBox(this, "Joystick follows your thumb around.", 2, 400, 100, 60, 404));
    joystickHelpBox->setVisible(false);

    joystickModeGroup = std::make_unique<ZGUI::ToggleButtonGroup>();
    placeAt(joystickModeGroup.get(), 60, 304, L, T);
    joystickModeGroup->setOpacitySelf(1);
    joystickModeGroup->setVisible(true);
    // Up and down colours are both white, so the chosen mode is marked by the check mark that
    // updateSelf sets. The width of 260 matches the x offset of the second button, which puts the
    // two edge to edge.
    auto modeButton = [](const std::string& text, int x) {
        auto* button = new ZGUI::TextButton();
        button->setText(text);
        placeSized(button, x, 0, 260, button->getPixHeight(), L, T);
        button->setUpColor(1, 1, 1, 1);
        button->setDownColor(1, 1, 1, 1);
        return button;
    };
    floatingButton = modeButton("Floating", 0);
    fixedButton = modeButton("Fixed", 260);
    joystickModeGroup->addButton(floatingButton);
    joystickModeGroup->addButton(fixedButton);
    joystickModeGroup->setFitSize();
    joystickModeGroup->setListener(this);
    addWindow(joystickModeGroup.get());
}

OptionsWindow::~OptionsWindow() {
    // Another options window may have taken over the pointer since; clearing it without this test
    // would lose that one.
    if (optionsWindowRef == this) {
        optionsWindowRef = nullptr;
    }
}

// Runs at construction and again after Defaults. A new option with a widget needs a line here, or
// the widget goes on showing the old value after a reset.
void OptionsWindow::initGUIVars() {
    const Options* options = Options::instance();
    musicButton->setSelected(options->getMusicVolume() > 0.5);
    effectsButton->setSelected(options->getSoundEffectVolume() > 0.5);
    // The slider runs opposite to the stored value: a sensitivity of 0.25 puts it at 0.75.
    // sliderValueChanged applies the same 1 - x on the way back, and the two must stay matched.
    sensitivitySlider->setSliderValue(1 - options->getTiltSensitivity());
    joystickModeGroup->setSelectedButton(options->getJoystickFloating() ? floatingButton : fixedButton);
    joystickSizeSlider->setSliderValue(options->getJoystickSize());
    setSelectedControlMethod(options->getControlMethod());
    showCheckMark(newArtButton.get(), options->getUsingNewGraphics());
}

// Changes the widgets only; storing the method is left to itemSelected. Both sets are hidden
// first, so going from joystick to tilt leaves no joystick widget behind, and tap and trackpad
// show neither set.
void OptionsWindow::setSelectedControlMethod(int method) {
    makeAccelOptionsVisible(false);
    makeJoystickOptionsVisible(false);
    switch (method) {
    case kTilt:
        descriptionBox->setText("Tilt the device in the direction that you want the goo to travel.");
        controlMethodGroup->setSelectedButton(tiltButton);
        makeAccelOptionsVisible(true);
        break;
    case kTap:
        descriptionBox->setText("Tap the screen and the goo will travel to that spot.");
        controlMethodGroup->setSelectedButton(tapButton);
        break;
    case kJoystick:
        descriptionBox->setText(
            "Use your thumb on the virtual joystick (similar to holding a game controller).");
        controlMethodGroup->setSelectedButton(joystickButton);
        makeJoystickOptionsVisible(true);
        break;
    case kTrackpad:
        descriptionBox->setText("Slide your finger across the screen, as if using a trackpad. The goo will "
                                "mimic your finger movement.");
        controlMethodGroup->setSelectedButton(trackpadButton);
        break;
    // An unknown code leaves the previous text and tab in place, with both sets hidden.
    default:
        break;
    }
}

void OptionsWindow::makeAccelOptionsVisible(bool visible) {
    calibrateHelpBox->setVisible(visible);
    calibrateButton->setVisible(visible);
    sensitivityLabel->setVisible(visible);
    sensitivitySlider->setVisible(visible);
}

void OptionsWindow::makeJoystickOptionsVisible(bool visible) {
    joystickModeGroup->setVisible(visible);
    floatingButton->setVisible(visible);
    fixedButton->setVisible(visible);
    joystickSizeLabel->setVisible(visible);
    joystickSizeSlider->setVisible(visible);
}

void OptionsWindow::showCheckMark(ZGUI::TextButton* button, bool on) {
    // A null pair stands for no mark.
    button->setIconCellPair(on ? ZGUI::ImageMaps::getPair("gbguicheckmark") : nullptr);
}

void OptionsWindow::itemSelected(ZGUI::Window* window, int) {
    Options* options = Options::instance();
    if (window == controlMethodGroup.get()) {
        // Pairs each tab with its code. A new control method needs an entry here, a tab in
        // buildControlTabs and a case in setSelectedControlMethod.
        const std::pair<ZGUI::Button*, int> tabs[] = {
            {tiltButton, kTilt}, {tapButton, kTap}, {joystickButton, kJoystick}, {trackpadButton, kTrackpad}};
        ZGUI::Button* chosen = controlMethodGroup->getSelectedButton();
        for (const auto& [tab, code] : tabs) {
            // The test of chosen keeps an empty selection from matching a tab pointer that is
            // null.
            if (chosen && tab == chosen) {
                options->setControlMethod(code);
            }
        }
        // Reads the method back from the options, so if no tab matched, the screen returns to the
        // method already stored.
        setSelectedControlMethod(options->getControlMethod());
    } else if (window == joystickModeGroup.get()) {
        ZGUI::Button* mode = joystickModeGroup->getSelectedButton();
        // If neither button is selected, the stored mode stays as it is.
        if (mode == floatingButton) {
            options->setJoystickFloating(true);
        } else if (mode == fixedButton) {
            options->setJoystickFloating(false);
        }
    }
}

void OptionsWindow::sliderValueChanged(ZGUI::Slider* slider) {
    Options* options = Options::instance();
    if (slider == sensitivitySlider.get()) {
        // Undoes the inversion made in initGUIVars: a slider at 0.75 stores 0.25.
        options->setTiltSensitivity(1 - slider->getSliderValue());
    } else if (slider == joystickSizeSlider.get()) {
        options->setJoystickSize(slider->getSliderValue());
    }
}

void OptionsWindow::buttonReleased(ZGUI::Button* button) {
    Options* options = Options::instance();
    if (button == backButton.get()) {
        // The notice is looked up only when displayNotice is set. If the flag is down or the
        // window is not found, Back returns straight to the previous screen.
        auto* notice = displayNotice ? findScreenAs<DisplayConfirmWindow>("displayconfirmwindow") : nullptr;
        if (notice) {
            // This window gives up its always-active state before the notice takes it, and the
            // notice is queued to the top so that it lies over the options.
            setAlwaysActive(false);
            startTransition(notice, 8, 0.25, 9, 90);
            notice->setAlwaysActive(true);
            queueToTop("displayconfirmwindow");
            if (fromWindow == FROM_PAUSE || fromWindow == FROM_TITLE) {
                notice->setShadeBack(true);
            }
        } else {
            transitionOptionsToPrevious();
        }
        // Runs on both paths, so the settings are stored whether or not the notice appears.
        saveOptions();
    } else if (button == defaultsButton.get()) {
        options->setDefaultOptions();
        NewMusicSystem::instance()->setMusicVolumeFromOptions();
        // The widgets must be refreshed here: updateSelf writes the music toggle into the options,
        // so a stale toggle would overwrite the default music volume on the next update.
        initGUIVars();
    } else if (button == newArtButton.get()) {
        options->setUsingNewGraphics(!options->getUsingNewGraphics());
        showCheckMark(newArtButton.get(), options->getUsingNewGraphics());
    } else if (button == calibrateButton.get()) {
        const ZGUI::Input* input = ZGUI::Input::instance();
        // Only the x and z readings count, taken as a flat vector. Its angle less 90 is stored, so
        // a device held where theta is 90 calibrates to 0.
        const ZGUI::Vector2d rest(double(input->accelX), double(input->accelZ));
        options->setTiltCalibrationAngle(rest.getTheta() - 90);
    }
}

void OptionsWindow::saveOptions() {
    Options* options = Options::instance();
    // No widget here controls this value; each save sets it to 1.0.
    options->setMouseSensitivity(1.0);
    // The effects toggle reaches the options here and nowhere else in this class, so flipping it
    // has no effect on the volume until Back is released.
    options->setSoundEffectVolume(onOff(effectsButton.get()));
    options->setMusicVolume(onOff(musicButton.get()));
    // Written after the setters, so that the file holds the new volumes; the two sound systems
    // then take theirs from the same options.
    options->writeXML();
    NewMusicSystem::instance()->setMusicVolumeFromOptions();
    SoundEffectSystem::instance()->setSoundEffectVolumeFromOptions();
}

// Leaves according to fromWindow, which must be set before Back is used: a value other than these
// two starts no transition.
void OptionsWindow::transitionOptionsToPrevious() {
    if (fromWindow == FROM_PAUSE) {
        startTransition(this, 10, 0.3);
        setAlwaysActive(false);
        // The pause window is only made active again, with no transition of its own, and is passed
        // over if it cannot be found.
        if (Window* paused = findScreen("gamepaused")) {
            paused->setAlwaysActive(true);
        }
    } else if (fromWindow == FROM_TITLE) {
        startTransition(this, 10, 0.5);
        setAlwaysActive(false);
        bringBackTitleScreen();
    }
}

void OptionsWindow::updateSelf() {
    Options* options = Options::instance();
    // The check marks matter only while the joystick widgets are up, so the other methods skip
    // them.
    if (options->getControlMethod() == kJoystick) {
        const bool floating = joystickModeGroup->getSelectedButton() == floatingButton;
        showCheckMark(floatingButton, floating);
        showCheckMark(fixedButton, !floating);
    }
    // Polling the toggle lets a change of music be heard while the screen is still open. It also
    // means that a music volume set elsewhere is overwritten on the next update unless initGUIVars
    // runs after it.
    options->setMusicVolume(onOff(musicButton.get()));
    NewMusicSystem::instance()->setMusicVolumeFromOptions();
    Window::updateSelf();
}

// Both overloads ignore the point and leave the answer to modalContains.
bool OptionsWindow::contains(double, double) {
    return modalContains(this);
}

bool OptionsWindow::contains(int, int) {
    return modalContains(this);
}

void OptionsWindow::draw() {
    // Returns before the base class draws, so the widgets are left out along with the background.
    if (coveredInFront) {
        return;
    }
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    const float alpha = float(getOpacity());
    // Covers the manager's whole area rather than this window's, so whatever the picture leaves
    // free is black and fades with the rest.
    ZGUI::Shapes::instance()->drawFillRect(0, 0, manager->getWidth(), manager->getHeight(), 0, 0, 0, alpha);
    // There is no picture before the first messageBecomeVisible or after messageBecomeInvisible.
    if (backgroundImage) {
        if (Options::isIPad()) {
            const Options* options = Options::instance();
            // Drawn at a fixed size around the centre: with options of 1366 by 1024 it starts at
            // 171, 128. On a smaller area the offsets turn negative and it overhangs both sides
            // equally.
            backgroundImage->blitAlphaRectSize((options->getWidth() - 1024) / 2,
                                               (options->getHeight() - 768) / 2, 1024, 768, alpha);
        } else {
            backgroundImage->blitAlphaRectSize(getLeft(), getTop(), getPixWidth(), getPixHeight(), alpha);
        }
    }
    Window::draw();
}

void OptionsWindow::messageBecomeVisible() {
    // Lowered at each showing, so code that wants the notice on Back has to raise the flag after
    // this has run.
    displayNotice = false;
    backgroundImage = std::make_unique<ZGUI::ChunkedImage>();
    // The iPad test comes first, so the window-size flag only decides between the two phone
    // pictures.
    const char* name = Options::isIPad()                        ? "gboptionsipad"
                       : ZGUI::Manager::is0_5DeviceByWindowSize ? "gboptionsiphone_480"
                                                                : "gboptionsiphone";
    backgroundImage->loadNonChunked(ZGUI::Pathnames::instance()->getGraphics(), name);
    Window::messageBecomeVisible();
}

void OptionsWindow::messageBecomeInvisible() {
    // Frees the picture while the screen is hidden; the next messageBecomeVisible loads it afresh.
    backgroundImage.reset();
    Window::messageBecomeInvisible();
}
