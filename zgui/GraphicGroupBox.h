#pragma once

#include "CellFrame.h"
#include "GroupBox.h"

namespace ZGUI {

// A group box framed by the eight "groupbox_" cells, its fill inset by 14-pixel margins.
class GraphicGroupBox : public GroupBox {
public:
    static constexpr int kMargin = 14;

    GraphicGroupBox();

protected:
    void drawBox() override;

private:
    CellFrame frame;
};

} // namespace ZGUI
