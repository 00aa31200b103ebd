#include "VisualRepGoo.h"

#include "GreyGoo.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "SpriteToScreen.h"
#include "Timer.h"
#include "ZGUIAngles.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kMaxStretch = 0.14;
constexpr double kBreath = 0.025;    // share of the width the still body swells by
constexpr double kHeadSize = 0.62;   // of the body's width
constexpr double kHeadLean = 0.09;   // how far the head leans towards the look target
constexpr double kHeadRise = 0.04;   // the head sits this far above the body's centre
constexpr double kEyeSize = 0.2;     // of the body's width
constexpr double kEyeSpacing = 0.12; // each eye's distance from the head's centre
constexpr double kPupilSize = 0.4;   // of the eye's width
constexpr double kPupilTravel = 0.3; // of the eye's width

// Moves value a share rate x dt (at most all) of the way to target.
double ease(double value, double target, double rate, double dt) {
    return value + (target - value) * std::min(1.0, rate * dt);
}

ZGUI::Vector2d ease(const ZGUI::Vector2d& value, const ZGUI::Vector2d& target, double rate, double dt) {
    return value + (target - value) * std::min(1.0, rate * dt);
}

} // namespace

double VisualRepGoo::bodyWidth() const {
    return scaleDraw * GreyGoo::getNewGooScaleSize() * GreyGoo::getNewGooUpdatedWidth();
}

double VisualRepGoo::getStretchAlong() const {
    return 1 + stretch + kBreath * std::sin(breathPhase);
}

double VisualRepGoo::getStretchAcross() const {
    return 1 - stretch * 0.6 - kBreath * std::sin(breathPhase);
}

void VisualRepGoo::update(GreyGoo& owner) {
    goo = &owner;
    const double dt = ZGUI::Timer::staticDeltaT;
    time += dt;
    const double body = bodyWidth();

    // The body stretches along the way it has moved since the last frame.
    if (placed && dt > 0) {
        const ZGUI::Vector2d travel = (pos - lastPos) / dt;
        if (travel.getR() > 1) {
            heading += ZGUI::angleDifference(travel.getTheta(), heading) * std::min(1.0, 8 * dt);
            ZGUI::setNeg180To180(heading);
        }
    }
    placed = true;
    lastPos = pos;
    stretch = ease(stretch, std::min(kMaxStretch, moveSpeed * 0.05), 6, dt);
    breathPhase =
        std::fmod(breathPhase + dt * 2 * ZGUI::D_PI * (0.9 + 0.6 * std::min(moveSpeed, 2.0)), 2 * ZGUI::D_PI);

    // The head leans towards what the eyes look at, all the way once it is a body width off.
    ZGUI::Vector2d look = owner.getEyeballTarget() - pos;
    const double lookDistance = look.getR();
    look.normalize();
    const ZGUI::Vector2d lean = look * (kHeadLean * body * std::min(1.0, body > 0 ? lookDistance / body : 0));
    headOffset = ease(headOffset, lean + ZGUI::Vector2d(0, -kHeadRise * body), 5, dt);

    const ZGUI::Vector2d head = pos + headOffset;
    for (int i = 0; i < 2; ++i) {
        const ZGUI::Vector2d eye = head + ZGUI::Vector2d((i == 0 ? -kEyeSpacing : kEyeSpacing) * body, 0);
        pupilLook[i] =
            ease(pupilLook[i], GreyGoo::pupilOffset(owner.getEyeballTarget(), eye, owner.getWidth()), 10, dt);
    }
}

void VisualRepGoo::drawPicture(SpriteToScreen* screen, const char* name, const ZGUI::Vector2d& at,
                               double along, double across) const {
    ZGUI::ImageMap* picture = ZGUI::ImageMaps::get(name);
    if (!picture) {
        return;
    }
    picture->setCell(0);
    const int cellWidth = picture->getCellWidth();
    const int cellHeight = picture->getCellHeight();
    if (cellWidth <= 0 || cellHeight <= 0) {
        return;
    }
    picture->setBlitColour(float(colourR), float(colourG), float(colourB), 1.0f);
    picture->blitAlphaFxFCenterStretch(float(screen->spriteToScreenX(at.getX())),
                                       float(screen->spriteToScreenY(at.getY())), float(heading),
                                       float(screen->spriteToScreenWidth(along) / cellWidth),
                                       float(screen->spriteToScreenWidth(across) / cellHeight),
                                       float(colourA * screen->getOpacity()), false, false);
}

void VisualRepGoo::draw(SpriteToScreen* screen) {
    if (!goo) {
        return;
    }
    const double body = bodyWidth();
    drawPicture(screen, "goobody", pos, body * getStretchAlong(), body * getStretchAcross());
    // The head breathes against the body.
    const ZGUI::Vector2d head = pos + headOffset;
    const double headWidth = body * kHeadSize * (1 + kBreath * std::sin(breathPhase + ZGUI::D_PI / 2));
    drawPicture(screen, "goohead", head, headWidth, headWidth);

    const double eyeWidth = kEyeSize * body;
    std::array<ZGUI::Vector2d, 2> eyes;
    std::array<ZGUI::Vector2d, 2> pupils;
    for (int i = 0; i < 2; ++i) {
        eyes[size_t(i)] = head + ZGUI::Vector2d((i == 0 ? -kEyeSpacing : kEyeSpacing) * body, 0);
        pupils[size_t(i)] = eyes[size_t(i)] + pupilLook[i] * (kPupilTravel * eyeWidth);
    }
    goo->drawEyes(screen, eyes, eyeWidth, pupils, kPupilSize * eyeWidth);
}
