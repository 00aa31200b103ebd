#pragma once

#include "Window.h"

#include <string>

namespace ZGUI {

// Stand-in until the real text box lands: it keeps its text and draws nothing.
class TextBox : public Window {
public:
    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }

private:
    std::string text_;
};

} // namespace ZGUI
