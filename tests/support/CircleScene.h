#pragma once

#include <cstddef>
#include <vector>

namespace goo_test {

// The collision benchmark's scene: n circles in a 4000 x 3000 level centred on the origin, radii
// log-uniform in 2..60, speeds uniform in 20..200 units a second in a uniform direction, bouncing
// off the walls; the same seed gives the same scene.
class CircleScene {
public:
    static constexpr double kWidth = 4000;
    static constexpr double kHeight = 3000;
    static constexpr double kFrameTime = 1.0 / 60;

    CircleScene(int n, unsigned seed);

    // One frame of straight motion; a circle crossing a wall while moving out turns back.
    void step();
    // Every pair whose circles touch (distance of centres at most the sum of radii), tested
    // pair by pair.
    std::size_t countTouchingPairsBruteForce() const;
    // The exact circle test shared by every pair counter.
    bool touching(int a, int b) const;

    int size() const { return int(x.size()); }
    double getX(int i) const { return x[i]; }
    double getY(int i) const { return y[i]; }
    double getVelX(int i) const { return vx[i]; }
    double getVelY(int i) const { return vy[i]; }
    double getRadius(int i) const { return r[i]; }
    // Takes the radius an entity made from circle i really has, so that every counter agrees.
    void setRadius(int i, double radius) { r[i] = radius; }
    void setPos(int i, double px, double py) { x[i] = px; y[i] = py; }
    void setVel(int i, double px, double py) { vx[i] = px; vy[i] = py; }
    // Turns a circle back from the walls as step does, for motion made elsewhere.
    void bounceOffWalls(int i);

private:
    std::vector<double> x, y, vx, vy, r;
};

} // namespace goo_test
