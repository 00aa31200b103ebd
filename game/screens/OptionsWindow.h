#pragma once

#include "Listener.h"
#include "Window.h"

#include <memory>

namespace ZGUI {
class ChunkedImage;
class GraphicButton;
class Label;
class Slider;
class TextBox;
class TextButton;
class ToggleButtonGroup;
} // namespace ZGUI

// The options screen, "optionswindow": the control method by tabs with its own settings, music and
// effects, the art set. Every change but the two volumes is live in the options at once; Back
// writes options.xml and goes back to the screen it was opened from.
class OptionsWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    // Where Back leads.
    enum { FROM_PAUSE = 0, FROM_TITLE = 1 };

    OptionsWindow();
    ~OptionsWindow() override;

    // Loads every control from the options.
    void initGUIVars();
    // Shows the tab, description and settings of a control-method code; codes without a tab
    // change nothing but hide both settings sets.
    void setSelectedControlMethod(int method);
    virtual void makeAccelOptionsVisible(bool visible);
    virtual void makeJoystickOptionsVisible(bool visible);
    // Stores the volumes from the toggles, writes options.xml and applies the volumes.
    void saveOptions();
    // Leaves for the pause screen or the title screen, by the screen it was opened from.
    void transitionOptionsToPrevious();

    void setFromWindow(int from) { fromWindow = from; }
    int getFromWindow() const { return fromWindow; }
    // While covered by the cheats dialog the screen draws nothing.
    void setCoveredInfront(bool covered) { coveredInFront = covered; }
    bool isCoveredInfront() const { return coveredInFront; }

    void buttonReleased(ZGUI::Button* button) override;
    void sliderValueChanged(ZGUI::Slider* slider) override;
    void itemSelected(ZGUI::Window* window, int index) override;

    void updateSelf() override;
    bool contains(double x, double y) override;
    bool contains(int x, int y) override;
    void draw() override;
    void messageBecomeVisible() override;
    void messageBecomeInvisible() override;

    ZGUI::TextButton* getBackButton() const { return backButton.get(); }
    ZGUI::TextButton* getNewArtButton() const { return newArtButton.get(); }
    ZGUI::GraphicButton* getMusicButton() const { return musicButton.get(); }
    ZGUI::GraphicButton* getEffectsButton() const { return effectsButton.get(); }
    ZGUI::ToggleButtonGroup* getControlMethodGroup() const { return controlMethodGroup.get(); }
    ZGUI::TextButton* getTiltButton() const { return tiltButton; }
    ZGUI::TextButton* getTapButton() const { return tapButton; }
    ZGUI::TextButton* getJoystickButton() const { return joystickButton; }
    ZGUI::TextButton* getTrackpadButton() const { return trackpadButton; }
    ZGUI::TextBox* getDescriptionBox() const { return descriptionBox.get(); }
    ZGUI::TextButton* getCalibrateButton() const { return calibrateButton.get(); }
    ZGUI::Slider* getSensitivitySlider() const { return sensitivitySlider.get(); }
    ZGUI::TextBox* getJoystickHelpBox() const { return joystickHelpBox.get(); }
    ZGUI::ToggleButtonGroup* getJoystickModeGroup() const { return joystickModeGroup.get(); }
    ZGUI::TextButton* getFloatingButton() const { return floatingButton; }
    ZGUI::TextButton* getFixedButton() const { return fixedButton; }
    ZGUI::Slider* getJoystickSizeSlider() const { return joystickSizeSlider.get(); }
    ZGUI::ChunkedImage* getBackgroundImage() const { return backgroundImage.get(); }

private:
    void buildControlTabs();
    void buildTiltOptions();
    void buildJoystickOptions();
    // The check mark on a button, or none.
    static void showCheckMark(ZGUI::TextButton* button, bool on);

    std::unique_ptr<ZGUI::TextButton> backButton;
    // Built but never added to the screen: it cannot be pressed.
    std::unique_ptr<ZGUI::TextButton> defaultsButton;
    std::unique_ptr<ZGUI::TextButton> newArtButton;
    std::unique_ptr<ZGUI::GraphicButton> musicButton;
    std::unique_ptr<ZGUI::GraphicButton> effectsButton;
    std::unique_ptr<ZGUI::Label> buildLabel;
    // Owns its tabs.
    std::unique_ptr<ZGUI::ToggleButtonGroup> controlMethodGroup;
    ZGUI::TextButton* tiltButton = nullptr; // none on tablets
    ZGUI::TextButton* tapButton = nullptr;
    ZGUI::TextButton* joystickButton = nullptr;
    ZGUI::TextButton* trackpadButton = nullptr;
    std::unique_ptr<ZGUI::TextBox> descriptionBox;
    std::unique_ptr<ZGUI::TextBox> calibrateHelpBox;
    std::unique_ptr<ZGUI::TextButton> calibrateButton;
    std::unique_ptr<ZGUI::Label> sensitivityLabel;
    std::unique_ptr<ZGUI::Slider> sensitivitySlider;
    std::unique_ptr<ZGUI::TextBox> joystickHelpBox;
    // Owns the floating and fixed buttons.
    std::unique_ptr<ZGUI::ToggleButtonGroup> joystickModeGroup;
    ZGUI::TextButton* floatingButton = nullptr;
    ZGUI::TextButton* fixedButton = nullptr;
    std::unique_ptr<ZGUI::Label> joystickSizeLabel;
    std::unique_ptr<ZGUI::Slider> joystickSizeSlider;
    // Only while the screen is visible.
    std::unique_ptr<ZGUI::ChunkedImage> backgroundImage;
    bool displayNotice = false;
    bool coveredInFront = false;
    int fromWindow = FROM_TITLE;
};

// The options screen once built; none before and after.
extern OptionsWindow* optionsWindowRef;
