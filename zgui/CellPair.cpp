/*
 * Selects the stored cell on its map, replacing the map's previous choice.
 */
#include "CellPair.h"

#include "ImageMap.h"

namespace ZGUI {

void CellPair::setCell() {
    imageMap_->setCell(cell_);
}

} // namespace ZGUI
