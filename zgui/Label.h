#pragma once

#include "Window.h"

#include <string>

namespace ZGUI {

// Stand-in until the real text label lands: it keeps its text and colour and draws nothing.
class Label : public Window {
public:
    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }
    void setColour(double r, double g, double b, double a);

private:
    std::string text_;
    double colour_[4] = {1, 1, 1, 1};
};

} // namespace ZGUI
