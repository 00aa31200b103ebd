/*
 * Moves the play camera one frame at a time. update damps and applies the velocity, lets
 * easeZoomVel set the zoom speed, clamps the zoom, then corrects the position, first for the box
 * and last for the level. It measures the view through a SpriteToScreen, which has to be rebuilt
 * after the position or zoom changes. Pans are kept apart: update does not read them, and
 * moveCameraToDest applies the recorded destination.
 */
#include "SpriteCamera.h"

#include "Manager.h"
#include "Options.h"
#include "SpriteToScreen.h"
#include "Timer.h"

#include <algorithm>
#include <cmath>

namespace {

double clamp01(double value) {
    return std::min(std::max(value, 0.0), 1.0);
}

// The move of a view [viewLo, viewHi] that brings [lo, hi] into it.
double pullToCover(double viewLo, double viewHi, double lo, double hi) {
    // A view [0, 100] and a span [90, 130] give 30, which puts the view at [30, 130]; a span
    // already in view gives 0.
    return (lo < viewLo ? lo - viewLo : 0) + (hi > viewHi ? hi - viewHi : 0);
}

// The move of a view [viewLo, viewHi] that keeps it inside [lo, hi]; a view at least as wide is
// centred on it (pulling at both edges would flip it about the centre frame after frame).
double pullInside(double viewLo, double viewHi, double lo, double hi) {
    if (viewHi - viewLo >= hi - lo) {
        return (lo + hi) / 2 - (viewLo + viewHi) / 2;
    }
    // The view is narrower than the range here, so it can stick out at one end only and at most
    // one term is non-zero.
    return (viewLo < lo ? lo - viewLo : 0) + (viewHi > hi ? hi - viewHi : 0);
}

} // namespace

void SpriteCamera::moveCameraBy(double dx, double dy) {
    pos += ZGUI::Vector2d(dx, dy);
}

void SpriteCamera::setZoomType(int type) {
    zoomType = type;
    if (type == 0) {
        zoomInAccel = zoomInAccel0;
        zoomOutAccel = zoomOutAccel0;
    } else if (type == 1) {
        zoomInAccel = zoomInAccel1;
        zoomOutAccel = zoomOutAccel1;
    }
}

void SpriteCamera::resetZoomOutAccel() {
    if (zoomType == 0) {
        zoomOutAccel = zoomOutAccel0;
    } else if (zoomType == 1) {
        zoomOutAccel = zoomOutAccel1;
    }
}

void SpriteCamera::update(double levelLeft, double levelRight, double levelTop, double levelBottom,
                          bool keepBox, double boxLeft, double boxRight, double boxTop, double boxBottom) {
    const double dt = ZGUI::Timer::staticDeltaT;
    const int screenWidth = Options::instance()->getWidth();
    const int screenHeight = Options::instance()->getHeight();
    zoomingIn = false;
    SpriteToScreen m;
    m.setToCamera(this, 1, 1, 0, 0, screenWidth, screenHeight);

    // The insets are in pixels and become world units at the zoom held before this frame's easing:
    // 40 pixels at zoom 2 widen the level by 80.
    const double left = levelLeft - m.screenToSpriteWidth(ZGUI::Manager::getSafeAreaInsetLeftRender());
    const double right = levelRight + m.screenToSpriteWidth(ZGUI::Manager::getSafeAreaInsetRightRender());
    const double top = levelTop - m.screenToSpriteHeight(ZGUI::Manager::getSafeAreaInsetTopRender());
    const double bottom = levelBottom + m.screenToSpriteHeight(ZGUI::Manager::getSafeAreaInsetBottomRender());

    // Within 200 world units of an edge the speed towards it falls from 1200 to 0.
    const double kLeft = clamp01((m.getSpriteLeft() - left) / 200);
    const double kRight = clamp01((right - m.getSpriteRight()) / 200);
    const double kTop = clamp01((m.getSpriteTop() - top) / 200);
    const double kBottom = clamp01((bottom - m.getSpriteBottom()) / 200);
    double vx = vel.getX(), vy = vel.getY();
    // An edge slows only motion towards itself: with the view 50 units from the left edge, vx is
    // held to -300 or more, while motion to the right depends on the right edge alone.
    vx = std::min(std::max(vx, -1200 * kLeft), 1200 * kRight);
    vy = std::min(std::max(vy, -1200 * kTop), 1200 * kBottom);
    vel = ZGUI::Vector2d(vx, vy);
    pos += vel * dt;

    easeZoomVel(dt);
    zoomVel = std::min(std::max(zoomVel, -maxZoomVel), maxZoomVel);
    zoom += zoomVel * dt;
    // The view never grows past the widened level; a level without width or height (one that
    // failed to load) sets no bound, so the view keeps a size.
    double maxZoom = HUGE_VAL;
    if (right > left && screenWidth > 0) {
        maxZoom = (right - left) / screenWidth;
    }
    if (bottom > top && screenHeight > 0) {
        maxZoom = std::min(maxZoom, (bottom - top) / screenHeight);
    }
    zoom = std::min(std::max(zoom, 0.0), maxZoom);

    if (keepBox) {
        m.setToCamera(this, 1, 1, 0, 0, screenWidth, screenHeight);
        moveCameraBy(pullToCover(m.getSpriteLeft(), m.getSpriteRight(), boxLeft, boxRight),
                     pullToCover(m.getSpriteTop(), m.getSpriteBottom(), boxTop, boxBottom));
    }
    // The level correction comes last, on a rebuilt map, so where the box and the level pull apart
    // the level wins.
    m.setToCamera(this, 1, 1, 0, 0, screenWidth, screenHeight);
    moveCameraBy(pullInside(m.getSpriteLeft(), m.getSpriteRight(), left, right),
                 pullInside(m.getSpriteTop(), m.getSpriteBottom(), top, bottom));
}

void SpriteCamera::easeZoomVel(double dt) {
    const double diff = desiredZoom - zoom;
    if (diff > 0 && zoomVel < 0) {
        zoomVel += zoomOutAccel * dt;
        return;
    }
    if (diff < 0 && zoomVel > 0) {
        zoomingIn = true;
        zoomVel -= zoomInAccel * dt;
        return;
    }
    // t is the time to the desired zoom at the present speed, and zoomVel / a the time needed to
    // stop. Braking starts once stopping takes longer: 0.5 to go at speed 0.3 with acceleration
    // 0.1 gives 1.67 against 3, so it brakes. Near standstill t is made huge, which avoids
    // dividing by almost zero and lets the zoom speed up.
    const double t = std::fabs(zoomVel) < 0.0001 ? 1000000 : diff / zoomVel;
    double a = zoomOutAccel;
    if (diff < 0.0000001) {
        a = -zoomInAccel;
        zoomingIn = true;
    }
    if (a != 0 && zoomVel / a > t) {
        zoomVel -= a * dt; // braking
    } else {
        zoomVel += a * dt;
    }
    const double s = zoomVel * dt;
    const bool overshoots = (diff > -0.0000001 && s > 0) ? s > diff : (s < diff && diff < 0.0000001 && s < 0);
    // Snaps only when the speed is no more than one frame's acceleration; a faster zoom runs past
    // and is turned back by the two branches at the top. This also holds a zoom at rest, where
    // each frame's small push is cancelled here.
    if (overshoots && std::fabs(zoomVel) <= 1.0001 * std::fabs(a * dt)) {
        zoom = desiredZoom;
        zoomVel = 0;
    }
}

bool SpriteCamera::panCameraTo(const ZGUI::Vector2d& dest, double speed, bool accelerate) {
    if (panning) {
        return false;
    }
    panning = true;
    panSpeed = speed;
    panAccelerate = accelerate;
    panProgress = 0;
    panDest = dest;
    panHeading = (dest - pos).getTheta();
    return true;
}

// The pan still counts as running after the jump, so panCameraTo refuses a new one until
// stopCameraPan is called.
void SpriteCamera::moveCameraToDest() {
    if (panning) {
        pos = panDest;
    }
}
