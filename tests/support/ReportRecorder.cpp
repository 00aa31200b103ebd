/*
 * Each callback appends one line to the shared log, so the order of the lines is the order of the
 * reports; the sender is not recorded.
 */
#include "ReportRecorder.h"

#include <algorithm>
#include <utility>

namespace goo_test {

void ReportRecorder::buttonPressed(ZGUI::Button*) {
    log.push_back("pressed");
}

void ReportRecorder::buttonReleased(ZGUI::Button*) {
    log.push_back("released");
}

void ReportRecorder::buttonRepeat(ZGUI::Button*) {
    log.push_back("repeat");
}

void ReportRecorder::buttonDragged(int, int, ZGUI::Button*) {
    log.push_back("dragged");
}

void ReportRecorder::itemSelected(ZGUI::Window*, int index) {
    log.push_back("item " + std::to_string(index));
}

std::vector<std::string> ReportRecorder::take() {
    // Swapping in an empty vector lets the next check see only later reports.
    return std::exchange(log, {});
}

int ReportRecorder::count(const std::string& what) const {
    return int(std::count(log.begin(), log.end(), what));
}

} // namespace goo_test
