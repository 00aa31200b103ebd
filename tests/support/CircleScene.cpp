/*
 * Builds a repeatable crowd of moving circles, advances it frame by frame and counts contacts the
 * slow way, as a reference for faster counters. The coordinates, velocities and radii sit in
 * parallel vectors that share one index per circle.
 */
#include "CircleScene.h"

#include <cmath>
#include <random>

namespace goo_test {

CircleScene::CircleScene(int n, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < n; ++i) {
        // Log-uniform: a draw of 0 gives 2, 0.5 gives about 10.95 and 1 would give 60.
        const double radius = 2 * std::exp(unit(random) * std::log(30.0));
        const double speed = 20 + 180 * unit(random);
        const double direction = 2 * M_PI * unit(random);
        r.push_back(radius);
        x.push_back(-kWidth / 2 + radius + (kWidth - 2 * radius) * unit(random));
        y.push_back(-kHeight / 2 + radius + (kHeight - 2 * radius) * unit(random));
        vx.push_back(speed * std::cos(direction));
        vy.push_back(speed * std::sin(direction));
    }
}

void CircleScene::bounceOffWalls(int i)
{
    // The velocity test keeps a circle that is still past the wall from being turned outwards
    // again on the next frame.
    if ((x[i] - r[i] < -kWidth / 2 && vx[i] < 0) || (x[i] + r[i] > kWidth / 2 && vx[i] > 0))
        vx[i] = -vx[i];
    if ((y[i] - r[i] < -kHeight / 2 && vy[i] < 0) || (y[i] + r[i] > kHeight / 2 && vy[i] > 0))
        vy[i] = -vy[i];
}

void CircleScene::step()
{
    for (int i = 0; i < size(); ++i) {
        x[i] += vx[i] * kFrameTime;
        y[i] += vy[i] * kFrameTime;
        bounceOffWalls(i);
    }
}

bool CircleScene::touching(int a, int b) const
{
    const double dx = x[a] - x[b], dy = y[a] - y[b], reach = r[a] + r[b];
    return dx * dx + dy * dy <= reach * reach;
}

std::size_t CircleScene::countTouchingPairsBruteForce() const
{
    std::size_t pairs = 0;
    for (int a = 0; a < size(); ++a)
        for (int b = a + 1; b < size(); ++b)
            if (touching(a, b))
                ++pairs;
    return pairs;
}

} // namespace goo_test
