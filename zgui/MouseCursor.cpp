/*
 * Looks up the three cursor pictures once at construction and picks one by kind, so pictures
 * registered later aren't noticed by an existing cursor.
 */
#include "MouseCursor.h"

#include "ImageMaps.h"

namespace ZGUI {

MouseCursor::MouseCursor()
    : arrow(ImageMaps::get("mousearrow")), hand(ImageMaps::get("mousehand")),
      caret(ImageMaps::get("mousecarret")) {}

ImageMap* MouseCursor::getImageMap(int type) const {
    switch (type) {
    case TYPE_ARROW:
        return arrow;
    case TYPE_HAND:
        return hand;
    case TYPE_CARET:
        return caret;
    default:
        return nullptr;
    }
}

} // namespace ZGUI
