#pragma once

#include "Listener.h"

#include <string>
#include <vector>

namespace goo_test {

// A listener that writes a line for each button report and item selection it gets into a log:
// "pressed", "released", "repeat", "dragged" or "item <index>".
class ReportRecorder : public ZGUI::Listener {
public:
    void buttonPressed(ZGUI::Button*) override;
    void buttonReleased(ZGUI::Button*) override;
    void buttonRepeat(ZGUI::Button*) override;
    void buttonDragged(int, int, ZGUI::Button*) override;
    void itemSelected(ZGUI::Window*, int index) override;

    // The lines so far, leaving the log empty.
    std::vector<std::string> take();
    // How many lines say `what`.
    int count(const std::string& what) const;

    std::vector<std::string> log;
};

} // namespace goo_test
