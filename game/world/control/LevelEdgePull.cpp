#include "LevelEdgePull.h"

#include <algorithm>

void LevelEdgePull::pullAxis(double& pos, double& vel, double size, double lo, double hi, double dt) {
    double target = pos;
    if (pos - size / 2 < lo) {
        target = lo + size / 2;
        if (vel < 0) {
            vel *= 3 * dt;
        }
    }
    if (target + size / 2 > hi) {
        target = hi - size / 2;
        if (vel > 0) {
            vel *= 3 * dt;
        }
    }
    if (target == pos) {
        return; // inside: no move (and no 0 x infinity for a box without size)
    }
    const double share = size > 0 ? std::min(1.0, 100 / size * dt) : 1.0;
    pos -= (pos - target) * share;
}
