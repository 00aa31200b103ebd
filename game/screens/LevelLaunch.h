#pragma once

#include <string>

namespace ZGUI {
class Window;
}

// The level launch: `from` fades out (type 10 at the angle, over `seconds`) above the play screen,
// which loads the level in the mode and starts it, or the comic viewer when the level opens with a
// comic; the level's song plays. In mode 2 the endurance menu leaves on top too. An empty file name
// does nothing.
void launchLevel(const std::string& file, int mode, ZGUI::Window* from, double seconds, double angle);
