#include "Label.h"

namespace ZGUI {

void Label::setColour(double r, double g, double b, double a) {
    colour_[0] = r;
    colour_[1] = g;
    colour_[2] = b;
    colour_[3] = a;
}

} // namespace ZGUI
