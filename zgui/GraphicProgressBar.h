#pragma once

#include "CellRow.h"
#include "ProgressBar.h"

#include <string>

namespace ZGUI {

// A progress bar drawn from two rows of three named cells: the background row over the whole
// width and the fill row over the whole width too, cut at the shown ratio (so it fills by length).
class GraphicProgressBar : public ProgressBar {
public:
    // No cells.
    GraphicProgressBar();

    // The fill row's left, middle and right cells, then the background row's; an empty name leaves
    // that part without a picture.
    void setCellPairs(const std::string& fillLeft, const std::string& fillMiddle,
                      const std::string& fillRight, const std::string& backLeft,
                      const std::string& backMiddle, const std::string& backRight);

protected:
    void drawBar() override;

private:
    CellRow fillRow;
    CellRow backRow;
};

} // namespace ZGUI
