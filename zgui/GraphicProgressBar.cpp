/*
 * Draws the bar as two cell rows over the same span, the background first and the fill on top of
 * it.
 */
#include "GraphicProgressBar.h"

#include "CellTiling.h"

namespace ZGUI {

GraphicProgressBar::GraphicProgressBar() = default;

void GraphicProgressBar::setCellPairs(const std::string& fillLeft, const std::string& fillMiddle,
                                      const std::string& fillRight, const std::string& backLeft,
                                      const std::string& backMiddle, const std::string& backRight) {
    fillRow.setCells(fillLeft, fillMiddle, fillRight);
    backRow.setCells(backLeft, backMiddle, backRight);
}

void GraphicProgressBar::drawBar() {
    const int left = getLeft(), right = getRight(), top = getTop();
    const float alpha = float(opacity);
    backRow.draw(left, right, top, alpha, unclipped());
    // Adding 0.5 rounds to the nearest pixel: from 10 to 210 at ratio 0.25 the fill ends at 60. A
    // result equal to left draws no fill.
    const int filledTo = left + int((right - left) * displayRatio + 0.5);
    if (filledTo > left) {
        PixelRect cut = unclipped();
        cut.x2 = filledTo;
        fillRow.draw(left, right, top, alpha, cut);
    }
}

} // namespace ZGUI
