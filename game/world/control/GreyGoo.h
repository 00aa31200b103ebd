#pragma once

#include "Entity.h"
#include "Vector2d.h"

#include <array>
#include <memory>
#include <vector>

class SoundEffect;
class VisualRepGoo;

namespace ZGUI {
class AnimationDef;
class CellPair;
class DEvent;
class Sprite;
} // namespace ZGUI

// The player's goo: an entity of the kind "greygoo" steered by its own controller. It adds eyes
// that look at the nearest edible entity or wander and blink, a tint taken from what it has just
// eaten, a helper arrow and reticle on the nearest edible entity, the yum-yum sound after eating
// much at once, and the cheats' effects on eating, damage and collisions. Drawn in the new look
// (a soft body, by VisualRepGoo) or the classic one (the kind's sprite with drawn eyes).
class GreyGoo : public Entity {
public:
    // The play screen is kept, not owned. Adds the goo's steering controller.
    GreyGoo(EntityDef* def, ZGUI::Window* window);
    // Tells the play screen it has no goo any more, when it is the play screen's goo.
    ~GreyGoo() override;

    void emitNonGooEatenParticles() override;
    // The tint.
    void getDamageParticleColour(double& r, double& g, double& b, double& a) override;
    float getSoundSizeMultiplier() override { return 1.0f; }
    void playDamageSound() override;
    void playEatenSound() override;
    // The sprite takes the tint.
    void setNormalBlitColour() override;
    // With go-through-walls only eating happens.
    void collisionReaction(Entity* other) override;
    void eatEntity(Entity* victim) override;
    // Nothing while invincible.
    void takeDamage(Entity* attacker) override;
    void update() override;
    void draw(SpriteToScreen* screen) override;

    virtual void updateYumYum();
    // Where a pupil looks from an eye centre: towards the look point, length at most 1.
    virtual ZGUI::Vector2d getPupilPos(ZGUI::Vector2d eye);
    // Uniform in [0.5, 3] seconds.
    virtual double getRandomBlinkInterval();

    // Hands a touch to the steering controller (nothing before the first update).
    void touchEvent(ZGUI::DEvent& event);
    void resetControls();
    // The "yumyum" effect (not owned), or none.
    SoundEffect* getYumYumSound() const { return yumYumSound; }
    ZGUI::Vector2d getEyeballTarget() const { return eyeballTarget; }
    static double getNewGooScaleSize() { return 240; }
    static double getNewGooUpdatedWidth() { return 0.8333333333333334; }
    // Gives the body representation this frame's motion.
    void updateVisualRep();
    void arrowEntityEaten();
    // Puts the goo's box inside the level, stopping it on the axes it was moved along.
    void limitToLevelHard();
    // The new look's body alone: shadow, tint and the representation.
    void drawNewGoo(SpriteToScreen* screen);

    // The eyes of either look (left, right), centres and sizes in world units: both eyeballs,
    // then both pupils, then the blink's eyelids in the tint.
    void drawEyes(SpriteToScreen* screen, const std::array<ZGUI::Vector2d, 2>& centres, double eyeWidth,
                  const std::array<ZGUI::Vector2d, 2>& pupils, double pupilWidth);
    // The offset of a pupil looking from eye towards point, for an eye of a goo that wide: the
    // distance over (width + 50), length at most 1.
    static ZGUI::Vector2d pupilOffset(const ZGUI::Vector2d& point, const ZGUI::Vector2d& eye, double width);

    // State, for the drawing and the tests.
    void getTint(double& r, double& g, double& b, double& a) const;
    Entity* getArrowTarget() const { return arrowTarget; }
    double getArrowAlpha() const { return arrowAlpha; }
    double getRecentEatenArea() const { return recentEatenArea; }
    ZGUI::Vector2d getLookPoint() const { return lookPoint; }
    int getNumEatenColours() const { return int(eatenColours.size()); }

private:
    struct EatenColourRecord {
        double r, g, b, weight, age;
    };

    void limitToLevelSoft();
    void updateLookPoint(double dt);
    void updateBlink(double dt);
    void updateTint(double dt);
    void updateHelperArrows();
    // The arrow starts fading in on a new target, which it registers as one of the goo's.
    void setArrowTarget(Entity* target);
    void takeArrowSnapshot(Entity* target);
    void drawShadowShape(SpriteToScreen* screen);
    void drawClassicGoo(SpriteToScreen* screen);
    void drawHelperArrows(SpriteToScreen* screen);
    void drawReticle(SpriteToScreen* screen, double opacity);
    // Whether the sound effect "levelcomplete" is sounding.
    static bool levelCompletePlaying();

    std::unique_ptr<VisualRepGoo> visualRep;
    std::unique_ptr<ZGUI::Sprite> leftEyeball, rightEyeball;
    std::unique_ptr<ZGUI::Sprite> leftPupil, rightPupil;
    std::unique_ptr<ZGUI::Sprite> leftEyelid, rightEyelid;
    ZGUI::AnimationDef* blinkAnimation = nullptr;
    std::unique_ptr<ZGUI::Sprite> reticleSprite;
    ZGUI::Vector2d lookPoint;
    double lookRetargetPeriod = 1.0;
    double lookRetargetTimer = 0;
    ZGUI::Vector2d wanderPoint;
    double blinkTimer = 0;
    double blinkInterval = 0;
    SoundEffect* puffSound = nullptr;
    double colourR = 0.5, colourG = 0.5, colourB = 0.5, colourA = 1.0;
    std::vector<EatenColourRecord> eatenColours;
    // Registered as a target of the goo, so that the entity's deletion removes the record; the
    // pointer is only compared, never followed, once the record is gone.
    Entity* arrowTarget = nullptr;
    ZGUI::Vector2d arrowPos;
    double arrowArea = 0, arrowRadius = 0;
    double arrowR = 1, arrowG = 1, arrowB = 1, arrowA = 1;
    double arrowWidth = 10, arrowHeight = 10;
    double arrowAngle = 0;
    ZGUI::Vector2d arrowVel;
    double arrowAngularVel = 0;
    bool arrowFadeOut = false, arrowFadeIn = false;
    double arrowAlpha = 0;
    double arrowDistanceAlpha = 0;
    ZGUI::Vector2d eyeballTarget;
    double rainbowHue = 0;
    ZGUI::CellPair* shadowCell = nullptr;
    ZGUI::Vector2d shadowRotatingOffset;
    ZGUI::Vector2d shadowOffset{0.06, 0.06};
    double shadowScaleX = 1.25, shadowScaleY = 1.25;
    double shadowAlpha = 0.22;
    SoundEffect* yumYumSound = nullptr;
    double yumYumTimer = 1000;
    double recentEatenArea = 0;
};
