#pragma once

namespace ZGUI {

// Stand-in until the real tooltip box lands: it shows nothing.
class Tooltip {
public:
    void update() {}
    void draw() {}
};

} // namespace ZGUI
