#pragma once

// The pull that keeps a box inside the level along one axis, shared by the goo's soft edge limit
// and its ratio steering: a box sticking out past an edge is eased back in and its speed out of
// the level is damped.
class LevelEdgePull {
public:
    // pos and vel along one axis, size the box's extent on it, lo and hi the level's edges, dt
    // the frame time. The box is moved a share 100 / size x dt of the way back (all of it at most,
    // and at once for a box without size); an outward speed is multiplied by 3 x dt.
    static void pullAxis(double& pos, double& vel, double size, double lo, double hi, double dt);
};
