/*
 * Resamples a chain of cubic curves into nearly evenly spaced points and reads positions from
 * them. addPair collects the segments; segmentPath walks along them, finding each next point by a
 * stepped guess and a bisection, and lets evenTail spread out the last few. getPos uses the stored
 * points, so it follows added segments only after segmentPath has run again, while getPoint
 * evaluates the segments directly.
 */
#include "Path.h"

#include "Log.h"
#include "Shapes.h"
#include "Spline.h"
#include "Window.h"

#include <algorithm>
#include <cmath>

namespace {

// A step is accepted when its straight-line distance lies from 3 to 3.01; the counted length of
// 3.005 is the middle of that range.
constexpr double kSpacing = 3;
constexpr double kSpacingTolerance = 3.01;
// Every interval counts this much, not its measured length.
constexpr double kIntervalLength = 3.005;
constexpr int kGuessSteps = 20;
constexpr int kBisectionSteps = 20;
constexpr double kGuessStep = 0.1;
constexpr int kEvenedIntervals = 5;
// A path longer than this (about 600,000 units) comes from a broken level file.
constexpr std::size_t kMaxPoints = 200000;

double distance(const ZGUI::Vector2d& a, const ZGUI::Vector2d& b) {
    return (b - a).getR();
}

// Truncates toward zero and clamps to 0..last; a value that is not a number gives 0.
std::size_t clampedIndex(double value, std::size_t last) {
    if (!(value > 0)) {
        return 0;
    }
    // Compared before the cast, because converting a double too large for the integer type is
    // undefined.
    return value >= static_cast<double>(last) ? last : static_cast<std::size_t>(value);
}

} // namespace

void Path::addPair(const SplinePair& pair) {
    pairs_.push_back(pair);
}

ZGUI::Vector2d Path::getPoint(double u) const {
    if (pairs_.empty()) {
        return {};
    }
    const std::size_t i = clampedIndex(std::trunc(u), pairs_.size() - 1);
    // With two segments, u = 1.25 gives segment 1 at 0.25. At u = 2 the index is held at 1 and s
    // becomes 1, the very end of the chain.
    double s = u - static_cast<double>(i);
    if (!(s > 0)) {
        s = 0;
    }
    s = std::min(s, 1.0);
    const SplinePair& pair = pairs_[i];
    ZGUI::SplinePoint point;
    ZGUI::Spline::getPoint(&point, pair.x1, pair.y1, pair.x2, pair.y2, pair.x1 + pair.coefx1,
                           pair.y1 + pair.coefy1, pair.x2 + pair.coefx2, pair.y2 + pair.coefy2, s);
    return {point.x, point.y};
}

void Path::segmentPath() {
    points_.clear();
    length_ = 0;
    if (pairs_.empty()) {
        return;
    }
    const double n = static_cast<double>(pairs_.size());
    std::vector<double> params{0};
    points_.push_back(getPoint(0));
    double t = 0;
    double previous = 0;
    while (t < n) {
        const ZGUI::Vector2d p = getPoint(t);
        // The previous step is the first estimate for this one, as neighbouring steps tend to be
        // alike. In the first round it is 0, and the loop below moves the guess on in steps of
        // 0.1.
        double guess = t + (t - previous);
        previous = t;
        for (int i = 0; i < kGuessSteps && distance(p, getPoint(guess)) < kSpacing; ++i) {
            guess += kGuessStep;
        }
        double lo = t;
        double hi = guess;
        double mid = t;
        // lo stays nearer to p than 3 units. Close to the end getPoint holds the last point, so
        // the distance can remain below 3; lo then climbs towards hi until mid passes n, which
        // ends the outer loop.
        for (int i = 0; i < kBisectionSteps; ++i) {
            mid = lo + (hi - lo) * 0.5;
            const double d = distance(p, getPoint(mid));
            if (d < kSpacing) {
                lo = mid;
            } else if (d > kSpacingTolerance) {
                hi = mid;
            } else {
                break;
            }
        }
        // Coordinates that are not numbers make no headway; stop rather than loop for ever.
        if (!(mid > t) || points_.size() >= kMaxPoints) {
            eng::logLine(eng::LogPriority::Warn, "Path", "path cannot be resampled: its curve is broken");
            break;
        }
        points_.push_back(getPoint(mid));
        params.push_back(mid);
        t = mid;
        // The short last step counts in full: a straight run of 10 units gives four intervals and
        // a length of 12.02.
        length_ += kIntervalLength;
    }
    evenTail(params);
}

void Path::evenTail(const std::vector<double>& params) {
    const std::size_t m = points_.size();
    if (m < 2) {
        return;
    }
    const std::size_t intervals = std::min<std::size_t>(kEvenedIntervals, m - 1);
    const std::size_t first = m - 1 - intervals;
    const double n = static_cast<double>(pairs_.size());
    // The anchor is the sixth point from the end; a shorter path evens all its intervals and keeps
    // its start.
    const double b = params[first];
    // With ten points, n = 2 and b = 1.5, c is 0.1: points 5 to 8 move to 1.6, 1.7, 1.8 and 1.9,
    // and the last to 2. The number of points, and so the length, stays the same.
    const double c = (n - b) / static_cast<double>(intervals);
    for (std::size_t k = 1; k < intervals; ++k) {
        points_[first + k] = getPoint(b + static_cast<double>(k) * c);
    }
    points_.back() = getPoint(n);
}

ZGUI::Vector2d Path::getPos(double p) const {
    if (points_.empty()) {
        return {};
    }
    const std::size_t last = points_.size() - 1;
    // With 11 points, p = 0.25 gives x = 2.5, halfway between points 2 and 3. At p = 1 both
    // indices are 10, so the result is the last point.
    const double x = static_cast<double>(last) * p;
    const double k = std::trunc(x);
    const std::size_t i0 = clampedIndex(k, last);
    const std::size_t i1 = clampedIndex(k + 1, last);
    // An infinite x minus its whole part is not a number and would spoil the result even between
    // equal points.
    const double fraction = std::isfinite(x) ? x - k : 0;
    return points_[i0] + (points_[i1] - points_[i0]) * fraction;
}

void Path::draw(ZGUI::Window* window) const {
    if (!window || pairs_.empty()) {
        return;
    }
    ZGUI::Shapes* shapes = ZGUI::Shapes::instance();
    const auto toScreen = [window](double x, double y) {
        return ZGUI::Vector2d(window->spriteToScreenX(x), window->spriteToScreenY(y));
    };
    const auto square = [shapes](const ZGUI::Vector2d& at, double r, double g, double b) {
        shapes->drawFillRect(at.getX() - 5, at.getY() - 5, at.getX() + 5, at.getY() + 5, r, g, b, 1);
    };
    // A grey handle from the end point along its offset, with a blue square at its tip.
    const auto handle = [&](const ZGUI::Vector2d& from, double dx, double dy) {
        // The offset is scaled as a width and a height, not mapped as a position, because it is
        // added to an end point already on the screen.
        const ZGUI::Vector2d tip =
            from + ZGUI::Vector2d(window->spriteToScreenWidth(dx), window->spriteToScreenHeight(dy));
        shapes->drawLine(from.getX(), from.getY(), tip.getX(), tip.getY(), 0.5, 0.5, 0.5, 1);
        square(tip, 0, 0, 1);
    };
    for (const SplinePair& pair : pairs_) {
        const ZGUI::Vector2d start = toScreen(pair.x1, pair.y1);
        const ZGUI::Vector2d end = toScreen(pair.x2, pair.y2);
        square(start, 1, 0, 0);
        handle(start, pair.coefx1, pair.coefy1);
        handle(end, pair.coefx2, pair.coefy2);
    }
    // The loop marks the start of each segment, which leaves the end of the last one.
    square(toScreen(pairs_.back().x2, pairs_.back().y2), 1, 0, 0);
    for (int i = 0; i < 100; ++i) {
        const ZGUI::Vector2d at = getPos(i * 0.01);
        const ZGUI::Vector2d screen = toScreen(at.getX(), at.getY());
        shapes->plotPixel(static_cast<float>(screen.getX()), static_cast<float>(screen.getY()), 1, 1, 1, 1);
    }
}
