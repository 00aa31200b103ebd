#pragma once

#include <string>

namespace ZGUI {

// The kinds of a splash's clickable area.
enum { SPLASH_BUTTON_URL = 0, SPLASH_BUTTON_CLOSE = 1 };

// One clickable area of a splash picture, in picture pixels: a link to open or a close area.
struct SplashButton {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int kind = SPLASH_BUTTON_CLOSE;
    std::string url; // an http or https link for SPLASH_BUTTON_URL, else empty
};

} // namespace ZGUI
