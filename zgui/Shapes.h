#pragma once

namespace ZGUI {

// Stand-in until the real primitive drawing lands: draws nothing.
class Shapes {
public:
    static Shapes* instance();
    static void deleteInstance();

    // Fills (x1, y1)-(x2, y2), window pixels, with r, g, b, a (0..1).
    void drawFillRect(double, double, double, double, double, double, double, double) {}

private:
    Shapes() = default;
    static Shapes* pinstance_;
};

} // namespace ZGUI
