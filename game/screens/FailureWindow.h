#pragma once

#include "FancyWindow.h"
#include "Listener.h"

#include <memory>

namespace ZGUI {
class TextBox;
class TextButton;
} // namespace ZGUI

// The level failure dialog, "failurewindow": why the level was lost, Retry and Level Select.
// Owns its widgets.
class FailureWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    // Failure reasons.
    static constexpr int kEaten = 0, kTimeOut = 1, kNothingSmaller = 2;

    FailureWindow();
    ~FailureWindow() override;

    // The text of the reason; an unknown reason keeps the text as it was.
    void setMessageType(int failureReason);

    void updateSelf() override;
    void buttonReleased(ZGUI::Button* button) override;

    ZGUI::TextBox* getMessageBox() const { return messageBox.get(); }
    ZGUI::TextButton* getRetryButton() const { return retryButton.get(); }
    ZGUI::TextButton* getLevelSelectButton() const { return levelSelectButton.get(); }

private:
    std::unique_ptr<ZGUI::TextButton> retryButton, levelSelectButton;
    std::unique_ptr<ZGUI::TextBox> messageBox;
};
