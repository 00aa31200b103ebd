/*
 * Runs the player's goo: its colour, eyes, sounds and the arrow pointing at a nearby smaller
 * entity. update lets Entity go first, then applies the level limit, reports the position,
 * advances the eye, sound and tint timers and finally passes the result to the visual
 * representation. Touches go to the active controller. Drawing also changes state:
 * drawHelperArrows advances the arrow and sets eyeballTarget, which the look point follows in the
 * next update. The colour mixed in update is shared by the body, the eyelids and the particles.
 */
#include "GreyGoo.h"

#include "Animation.h"
#include "AnimationDefs.h"
#include "CellPair.h"
#include "Cheats.h"
#include "ControllerGreyGoo.h"
#include "DEvent.h"
#include "EntityController.h"
#include "EntityDef.h"
#include "EntityEngine.h"
#include "GameWindow.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Input.h"
#include "LevelEdgePull.h"
#include "Options.h"
#include "Particle.h"
#include "ParticleEngine.h"
#include "SoundEffect.h"
#include "SoundEffectSystem.h"
#include "Sprite.h"
#include "SpriteToScreen.h"
#include "Timer.h"
#include "VisualRepGoo.h"
#include "ZGUIColor.h"
#include "ZGUIMath.h"
#include "ZGUIRandom.h"

#include <algorithm>
#include <cmath>

namespace {

// In mip level order; eyeballSprite sets the count of 4 separately, so the two have to change
// together.
constexpr const char* kEyeMips[] = {"eyeball", "eyeballm1", "eyeballm2", "eyeballm3"};
constexpr double kBaseGrey = 0.7;
constexpr double kColourLife = 2.5;
constexpr double kYumYumPause = 10;
constexpr int kKeyR = 42; // held, it hides the shadow
constexpr int kEatEffect = 1;

// boundDouble changes its argument in place; working on a copy lets the clamp be used inside
// expressions.
double clampValue(double value, double lo, double hi) {
    ZGUI::boundDouble(value, lo, hi);
    return value;
}

// A null name gives a sprite without a picture, as for the eyelids, which are only given the blink
// animation.
std::unique_ptr<ZGUI::Sprite> spriteOf(const char* map) {
    auto sprite = std::make_unique<ZGUI::Sprite>();
    sprite->setImageMap(map ? ZGUI::ImageMaps::get(map) : nullptr);
    sprite->setDrawUsingFloat(true);
    return sprite;
}

std::unique_ptr<ZGUI::Sprite> eyeballSprite() {
    auto sprite = spriteOf(kEyeMips[0]);
    sprite->setHasCustomMips(4);
    for (int level = 0; level < 4; ++level) {
        sprite->setImageMapCustomMip(ZGUI::ImageMaps::get(kEyeMips[level]), level);
    }
    return sprite;
}

// How much an eaten colour shows at that age: in over 0.15 s, held to 1.5 s, out by 2.5 s.
double colourFactor(double age) {
    // Age 0.075 gives 0.5, age 1 gives 1 and age 2 gives 0.5; the clamp catches ages past the end.
    double f = age < 0.15 ? age / 0.15 : age < 1.5 ? 1 : 1 - (age - 1.5);
    return clampValue(f, 0, 1);
}

void stopSound(SoundEffect* sound) {
    if (sound) {
        sound->stopAllSamples();
    }
}

} // namespace

GreyGoo::GreyGoo(EntityDef* def, ZGUI::Window* window)
    : Entity(def, window), visualRep(std::make_unique<VisualRepGoo>()), leftEyeball(eyeballSprite()),
      rightEyeball(eyeballSprite()), leftPupil(spriteOf("pupil")), rightPupil(spriteOf("pupil")),
      leftEyelid(spriteOf(nullptr)), rightEyelid(spriteOf(nullptr)),
      blinkAnimation(ZGUI::AnimationDefs::get("eyeblink")), reticleSprite(spriteOf("reticle")),
      blinkInterval(getRandomBlinkInterval()), shadowCell(ZGUI::ImageMaps::getPair("shadowcircle1")) {
    SoundEffectSystem* sounds = SoundEffectSystem::instance();
    puffSound = sounds->getSoundEffect("puff");
    yumYumSound = sounds->getSoundEffect("yumyum");
    reticleSprite->setCell(0);
    setAngularVel(0);
    // The engine may be null here because this controller asks the play screen for it.
    addController(std::make_unique<ControllerGreyGoo>(window, nullptr));
}

GreyGoo::~GreyGoo() {
    // Only its own entry: the play screen may already hold the next level's goo.
    GameWindow* game = getGameWindow();
    if (game && game->getGreyGoo() == this) {
        game->setGreyGoo(nullptr);
    }
}

// --- Input

void GreyGoo::touchEvent(ZGUI::DEvent& event) {
    if (activeController) {
        activeController->touchEvent(event);
    }
}

void GreyGoo::resetControls() {
    if (activeController) {
        activeController->resetControls();
    }
}

// --- Update

void GreyGoo::update() {
    const double dt = ZGUI::Timer::staticDeltaT;
    // Goes first so that the limit and everything below work with the position and velocity it
    // leaves behind.
    Entity::update();
    const int method = Options::instance()->getEffectiveControlMethod();
    // Tilt, joystick and game controller keep the goo in the level through their own steering.
    if (method != Options::kAccelerometer && method != Options::kJoystick &&
        method != Options::kPhysicalJoystick) {
        limitToLevelSoft();
    }
    if (GameWindow* game = getGameWindow()) {
        // Reported after the limit, so the play screen gets the position with any pull already
        // applied.
        game->setGooPos(pos);
    }
    for (ZGUI::Sprite* eyePart : {leftEyeball.get(), rightEyeball.get(), leftPupil.get(), rightPupil.get(),
                                  leftEyelid.get(), rightEyelid.get()}) {
        eyePart->update();
    }

    lookRetargetTimer += dt;
    if (lookRetargetTimer > lookRetargetPeriod) {
        // Up to 200 units away on each axis; the eyes turn to this point while updateHelperArrows
        // finds no entity to look at.
        wanderPoint = pos + ZGUI::Vector2d(ZGUI::randomDouble(-200, 200), ZGUI::randomDouble(-200, 200));
        lookRetargetTimer = 0;
        lookRetargetPeriod = ZGUI::randomDouble(0.5, 2.5);
    }
    updateLookPoint(dt);
    updateBlink(dt);
    updateYumYum();
    updateTint(dt);
    // Has to follow updateTint, which sets the colours anew each frame and would overwrite the
    // rainbow. The hue runs from 0 to 1 once a second.
    if (Cheats::instance()->getRainbowColor()) {
        rainbowHue += dt;
        if (rainbowHue > 1) {
            rainbowHue -= 1;
        }
        ZGUI::HSVToRGB(rainbowHue, 1, 1, colourR, colourG, colourB);
    }
    updateVisualRep();
}

void GreyGoo::limitToLevelSoft() {
    GameWindow* game = getGameWindow();
    if (!game) {
        return;
    }
    const double dt = ZGUI::Timer::staticDeltaT;
    double x = pos.getX(), y = pos.getY();
    double vx = vel.getX(), vy = vel.getY();
    // The axes are handled one by one on local copies of position and speed, which are written
    // back together at the end.
    LevelEdgePull::pullAxis(x, vx, 0.9 * width, game->getLevelLeft(), game->getLevelRight(), dt);
    LevelEdgePull::pullAxis(y, vy, 0.9 * height, game->getLevelTop(), game->getLevelBottom(), dt);
    setPos(ZGUI::Vector2d(x, y));
    setVel(ZGUI::Vector2d(vx, vy));
}

void GreyGoo::limitToLevelHard() {
    GameWindow* game = getGameWindow();
    if (!game) {
        return;
    }
    double x = pos.getX(), y = pos.getY();
    double vx = vel.getX(), vy = vel.getY();
    // The whole box has to fit: in a level from 0 to 1000 a goo 100 wide may have its centre from
    // 50 to 950. Only the corrected axis loses its speed, so the goo can still slide along an
    // edge.
    const double inX = clampValue(x, game->getLevelLeft() + width / 2, game->getLevelRight() - width / 2);
    const double inY = clampValue(y, game->getLevelTop() + height / 2, game->getLevelBottom() - height / 2);
    if (inX != x) {
        x = inX;
        vx = 0;
    }
    if (inY != y) {
        y = inY;
        vy = 0;
    }
    setPos(ZGUI::Vector2d(x, y));
    setVel(ZGUI::Vector2d(vx, vy));
}

void GreyGoo::updateLookPoint(double dt) {
    const ZGUI::Vector2d d = eyeballTarget - lookPoint;
    if (d.getR() == 0) {
        return; // on its target: the look holds (a zero step has no direction to scale)
    }
    // The look moves at four times its distance per second, but at least at 1000: a distance of
    // 500 gives 2000, while 100 would give 400 and is raised to 1000. Without the minimum it would
    // creep ever more slowly towards its target.
    ZGUI::Vector2d step = d * 4.0;
    step.boundR(1000, 50000);
    lookPoint += step * dt;
    // Past the target on an axis, the look point stops on it.
    const ZGUI::Vector2d after = eyeballTarget - lookPoint;
    // A change of sign means the step went past: 10 before and -6 after multiply to a negative
    // number. Without the stop, the minimum speed would make the look swing back and forth around
    // its target.
    if (after.getX() * d.getX() < 0) {
        lookPoint.setX(eyeballTarget.getX());
    }
    if (after.getY() * d.getY() < 0) {
        lookPoint.setY(eyeballTarget.getY());
    }
}

void GreyGoo::updateBlink(double dt) {
    blinkTimer += dt;
    // One timer serves both lids, so the eyes blink together; a fresh random interval keeps the
    // blinks irregular.
    if (blinkTimer > blinkInterval) {
        leftEyelid->playAnimation(blinkAnimation, nullptr);
        rightEyelid->playAnimation(blinkAnimation, nullptr);
        blinkTimer = 0;
        blinkInterval = getRandomBlinkInterval();
    }
    for (ZGUI::Sprite* lid : {leftEyelid.get(), rightEyelid.get()}) {
        // Taking the finished animation off leaves the lid without one until the next blink.
        if (lid->getAnimation() && lid->getAnimation()->isDone()) {
            lid->removeCurrentAnimation();
        }
    }
}

void GreyGoo::updateYumYum() {
    const double dt = ZGUI::Timer::staticDeltaT;
    yumYumTimer += dt;
    // Both conditions are needed: meals worth more than 1.5 times the goo's own area, and a pause
    // since the last time.
    if (recentEatenArea > 1.5 * actualArea && !beingEaten && !deleteMe) {
        if (yumYumTimer > kYumYumPause) {
            yumYumTimer = 0;
            // The sum and the timer are reset even if the level-complete sound then keeps this one
            // silent, so it is not made up for later.
            recentEatenArea = 0;
            if (!levelCompletePlaying()) {
                if (yumYumSound) {
                    float volume = 1, pan = 0;
                    getVolumePan(volume, pan);
                    yumYumSound->play(volume, pan);
                }
                if (def) {
                    stopSound(def->getDamageSound());
                }
            }
        } else {
            // During the pause the surplus is cut to the threshold. The decay below then takes it
            // under, so a long feast does not store up a sound for when the pause ends.
            recentEatenArea = 1.5 * actualArea;
        }
    }
    // At 0.55 goo areas per second, a sum at the threshold of 1.5 is gone after about 2.7 s, so
    // only quick eating reaches it.
    recentEatenArea = std::max(0.0, recentEatenArea - 0.55 * actualArea * dt);
}

void GreyGoo::updateTint(double dt) {
    // The mix is rebuilt from grey each frame, so a colour fades away with its record.
    colourR = colourG = colourB = kBaseGrey;
    for (EatenColourRecord& record : eatenColours) {
        record.age += dt;
    }
    eatenColours.erase(
        std::remove_if(eatenColours.begin(), eatenColours.end(),
                       [](const EatenColourRecord& record) { return record.age > kColourLife; }),
        eatenColours.end());
    double total = 0, r = 0, g = 0, b = 0;
    for (const EatenColourRecord& record : eatenColours) {
        const double share = colourFactor(record.age) * record.weight;
        total += share;
        r += share * record.r;
        g += share * record.g;
        b += share * record.b;
    }
    if (total > 0) {
        // The total weight decides how much grey remains. One victim with a tenth of the goo's
        // area has weight 0.3 and at full strength gives 0.3 of its colour and 0.7 grey; from a
        // total of 1 the grey is gone.
        const double w = std::min(total, 1.0);
        colourR = r / total * w + colourR * (1 - w);
        colourG = g / total * w + colourG * (1 - w);
        colourB = b / total * w + colourB * (1 - w);
    }
}

void GreyGoo::updateVisualRep() {
    const double speed = vel.getR();
    // The speed of the rim as the goo turns: width 100 at 180 degrees per second gives half a
    // circumference, about 157 units per second. The faster of rolling and travelling is used
    // below.
    const double spin = std::fabs(angularVel / 360 * width * ZGUI::D_PI);
    // A goo without width has no speed in widths.
    visualRep->setMoveSpeed(width > 0 ? std::max(speed, spin) / width : 0);
    visualRep->setPos(pos);
    visualRep->setAngle(angle);
    visualRep->setClipSource(false, 0, 0, 0, 0);
    visualRep->setScaleDraw(width / getNewGooScaleSize());
    visualRep->update(*this);
}

// --- Eating, damage, sounds, cheats

void GreyGoo::eatEntity(Entity* victim) {
    // A goo of no area takes the eaten colour fully.
    const double weight = actualArea > 0 ? victim->getActualArea() / actualArea * 3 : 3;
    eatenColours.push_back({victim->getEffectR(), victim->getEffectG(), victim->getEffectB(), weight, 0});
    if (puffSound) {
        float volume = 0, pan = 0;
        victim->getVolumePan(volume, pan);
        puffSound->play(volume, pan);
    }
    recentEatenArea += victim->getActualArea();
    if (GameWindow* game = getGameWindow()) {
        game->gooAteEntity(victim);
    }
    // The arrow has to let go of the victim here, or it would keep pointing at an eaten entity.
    if (victim == arrowTarget) {
        arrowEntityEaten();
    }
    // Comes last because the steps above still read the victim's area, colour and panning, and the
    // weight compares both areas as they were before the meal.
    Entity::eatEntity(victim);
}

// Blanks the arrow at once, without a fade. It also serves when an arrow has faded out with
// nothing new to point at.
void GreyGoo::arrowEntityEaten() {
    if (arrowTarget) {
        // Unlinked while the pointer is still known; otherwise the goo would keep a target record
        // the arrow has forgotten.
        removeTarget(arrowTarget);
    }
    arrowTarget = nullptr;
    arrowFadeIn = arrowFadeOut = false;
    arrowAlpha = 0;
}

void GreyGoo::takeDamage(Entity* attacker) {
    if (!Cheats::instance()->getInvinsible()) {
        Entity::takeDamage(attacker);
    }
}

void GreyGoo::collisionReaction(Entity* other) {
    // Contacts whose effect is eating still go through, so the goo can feed while it passes
    // through everything else.
    if (Cheats::instance()->getGoThroughWalls() && getCollisionEffect(other) != kEatEffect) {
        return;
    }
    Entity::collisionReaction(other);
}

bool GreyGoo::levelCompletePlaying() {
    SoundEffect* complete = SoundEffectSystem::instance()->getSoundEffect("levelcomplete");
    // A sound that is not there counts as not playing, so it holds back no other.
    return complete && complete->isPlaying();
}

void GreyGoo::playDamageSound() {
    if (levelCompletePlaying()) {
        return;
    }
    Entity::playDamageSound();
    // The damage and yum-yum sounds cut each other off: updateYumYum stops the damage sound when
    // it plays its own.
    stopSound(yumYumSound);
}

void GreyGoo::playEatenSound() {
    Entity::playEatenSound();
    stopSound(yumYumSound);
}

void GreyGoo::emitNonGooEatenParticles() {
    GameWindow* game = getGameWindow();
    ParticleEngine* pool = game ? game->getParticleEngine() : nullptr;
    if (!pool) {
        return;
    }
    const double root = std::sqrt(std::max(0.0, actualArea));
    // Speed and size follow the square root of the area, which is a length, so the burst keeps its
    // proportions. Area 10000 gives a root of 100, speeds from 150 to 500 and size 250.
    const double top = 5 * root;
    for (int i = 0; i < 20; ++i) {
        Particle* particle = pool->popInactive();
        // When the pool has no inactive particle left, the burst simply has fewer than 20.
        if (!particle) {
            continue;
        }
        particle->cell = 3;
        particle->pos = pos;
        particle->vel.setPolar(ZGUI::randomDouble(0.3 * top, top), ZGUI::randomDouble(0, 360));
        particle->angle = float(ZGUI::randomDouble(0, 360));
        particle->size = float(2.5 * root);
        particle->r = float(colourR);
        particle->g = float(colourG);
        particle->b = float(colourB);
        particle->a = float(colourA);
        particle->lifetime = 1.0f;
        // Handed over only after its fields are filled in; a popped particle that is not pushed
        // back would be lost to the pool.
        pool->pushActive(particle);
    }
}

void GreyGoo::getDamageParticleColour(double& r, double& g, double& b, double& a) {
    getTint(r, g, b, a);
}

void GreyGoo::getTint(double& r, double& g, double& b, double& a) const {
    r = colourR;
    g = colourG;
    b = colourB;
    a = colourA;
}

void GreyGoo::setNormalBlitColour() {
    if (sprite) {
        sprite->setBlitColour(float(colourR), float(colourG), float(colourB), float(colourA));
    }
}

double GreyGoo::getRandomBlinkInterval() {
    return ZGUI::randomDouble(0.5, 3.0);
}

ZGUI::Vector2d GreyGoo::pupilOffset(const ZGUI::Vector2d& point, const ZGUI::Vector2d& eye, double gooWidth) {
    // The 50 keeps the divisor above zero for a tiny goo. With width 50, a point 50 to the right
    // of the eye gives 0.5, and from a distance of 100 the length stays at 1.
    ZGUI::Vector2d offset = (point - eye) / (gooWidth + 50);
    offset.boundR(0, 1);
    return offset;
}

ZGUI::Vector2d GreyGoo::getPupilPos(ZGUI::Vector2d eye) {
    return pupilOffset(lookPoint, eye, width);
}

// --- Helper arrow

void GreyGoo::setArrowTarget(Entity* target) {
    if (arrowTarget) {
        removeTarget(arrowTarget);
    }
    arrowTarget = target;
    addTarget(target);
    arrowFadeIn = true;
    arrowFadeOut = false;
}

// The arrow and reticle are drawn from these copies and not from the entity, so they can go on
// moving and fading after it has stopped being the closest.
void GreyGoo::takeArrowSnapshot(Entity* target) {
    arrowPos = target->getPos();
    arrowArea = target->getActualArea();
    arrowRadius = target->getRadius();
    arrowR = target->getEffectR();
    arrowG = target->getEffectG();
    arrowB = target->getEffectB();
    arrowA = target->getEffectA();
    arrowWidth = target->getWidth();
    arrowHeight = target->getHeight();
    arrowAngle = target->getAngle();
    arrowVel = target->getVel();
    arrowAngularVel = target->getAngularVel();
}

// Without a target the closest candidate is taken. A target that is no longer the closest fades
// out, and only then does another replace it; if it becomes the closest again during the fade, the
// fade is reversed.
void GreyGoo::updateHelperArrows() {
    if (!activeController) {
        return;
    }
    // A deleted target has left the goo's targets (setDeleteMe unlinks its targeters).
    if (arrowTarget && std::none_of(targets.begin(), targets.end(), [this](const TargetRecord& record) {
            return record.entity == arrowTarget;
        })) {
        // The pointer is only compared and cleared, not followed, because the entity may be gone;
        // its target record has already left the list, so there is nothing to remove.
        arrowTarget = nullptr;
        arrowFadeIn = arrowFadeOut = false;
        arrowAlpha = 0;
    }
    const double dt = ZGUI::Timer::staticDeltaT;
    GameWindow* game = getGameWindow();
    EntityEngine* engine = game ? game->getEntityEngine() : nullptr;
    // A goo of radius 50 and area 8000 asks for a distance of 350 and areas from 4000 to 8000.
    Entity* closest = engine ? engine->getClosestEntityWithArea(activeController, radius + 300,
                                                                0.5 * actualArea, actualArea)
                             : nullptr;

    bool snapshot = false;
    if (!arrowTarget) {
        if (closest) {
            setArrowTarget(closest);
            snapshot = true;
        }
    } else if (arrowFadeOut) {
        if (closest == arrowTarget) {
            arrowFadeOut = false;
            arrowFadeIn = true;
            snapshot = true;
        }
    } else if (closest == arrowTarget) {
        arrowFadeIn = true;
        snapshot = true;
    } else {
        // Reached both when another entity is closer and when there is none at all.
        arrowFadeIn = false;
        arrowFadeOut = true;
    }
    if (snapshot) {
        takeArrowSnapshot(closest);
    } else {
        // Without a fresh snapshot the copies coast on with the last known velocity and spin, so
        // the reticle does not freeze while it fades.
        arrowPos += arrowVel * dt;
        arrowAngle += arrowAngularVel * dt;
    }

    if (arrowFadeIn) {
        // At 6 per second a full fade takes a sixth of a second.
        arrowAlpha += 6 * dt;
        if (arrowAlpha >= 1) {
            arrowAlpha = 1;
            arrowFadeIn = false;
        }
    }
    if (arrowFadeOut) {
        arrowAlpha -= 6 * dt;
        if (arrowAlpha <= 0) {
            arrowAlpha = 0;
            arrowFadeOut = false;
            if (closest) {
                // The copies still describe the old target until a later call takes a snapshot;
                // this does not show, as the opacity is 0 at this point.
                setArrowTarget(closest);
            } else {
                arrowEntityEaten(); // faded out with nothing to point at: no target
            }
        }
    }
    // The eyes turn to the new closest entity at once, even while the arrow is still fading from
    // the old one.
    eyeballTarget = closest ? closest->getPos() : wanderPoint;
}

void GreyGoo::drawHelperArrows(SpriteToScreen* screen) {
    updateHelperArrows();
    // Tested after the update, which may just have dropped the target.
    if (!activeController || !arrowTarget) {
        return;
    }
    ZGUI::ImageMap* picture = ZGUI::ImageMaps::get("arrow");
    const ZGUI::Vector2d d = arrowPos - pos;
    const double theta = d.getTheta();
    const double distance = d.getR();

    // A goo of no area counts every target as the biggest.
    const double r =
        actualArea > 0 ? clampValue(std::sqrt(arrowArea) / std::sqrt(actualArea) - 0.4, 0, 1) / 0.6 : 1;
    // The ratio r is 0 up to 0.16 of the goo's area and 1 at equal area. Half the area gives
    // (0.707 - 0.4) / 0.6, about 0.51, and so a length of about 22.7 in the second case.
    const double length = Options::isIPodIPhone() ? 20 + 24 * r : 13 + 19 * r;
    double k = radius * 0.75 * 0.9;
    if (Options::instance()->getUsingNewGraphics()) {
        k *= getNewGooUpdatedWidth();
    }
    ZGUI::Vector2d centre;
    // Adding half the length leaves the arrow's near end 7 units beyond k on the line to the
    // target.
    centre.setPolar(length / 2 + k + 7, theta);
    centre += pos;
    // The arrow vanishes as the target gets close: with k 30 and length 20, a distance of 50 gives
    // 20 / 40 = 0.5, and from 70 it shows fully.
    arrowDistanceAlpha = clampValue((distance - k) / (2 * length), 0, 1);
    const double opacity = arrowDistanceAlpha * arrowAlpha;

    // A missing picture drops only the arrow, and the reticle is still drawn. The cell width is
    // tested because the scale divides by it.
    if (picture) {
        picture->setCell(0);
        if (picture->getCellWidth() > 0) {
            picture->setBlitColour(float(arrowR), float(arrowG), float(arrowB), float(arrowA));
            picture->blitAlphaFxFCenter(
                float(screen->spriteToScreenX(centre.getX())), float(screen->spriteToScreenY(centre.getY())),
                float(theta), float(length / picture->getCellWidth()), float(opacity), false, false);
        }
    }
    drawReticle(screen, opacity);
}

void GreyGoo::drawReticle(SpriteToScreen* screen, double opacity) {
    reticleSprite->setBlitColour(float(arrowR), float(arrowG), float(arrowB), float(arrowA * opacity));
    reticleSprite->setShadow(false, 0, 0);
    const bool phone = Options::isIPodIPhone();
    const double lo = phone ? 20 : 15, k = phone ? 8 : 5, hi = phone ? 28 : 20;
    // The size is chosen in screen pixels and converted to world units below. Off the phone,
    // radius 15 gives 15 pixels and radius 50 gives 20, the upper limit.
    const double pixels = clampValue(lo + k * (2 * arrowRadius - 30) / 70, lo, hi);
    reticleSprite->setWidth(screen->screenToSpriteWidth(pixels));
    reticleSprite->setDrawUsingFloat(true);
    struct Corner {
        double sx, sy, turn;
    };
    // One sprite serves all four corners in quarter turns; each offset is rotated by the target's
    // angle as well, so the frame turns with the target.
    for (const Corner& corner :
         {Corner{-1, -1, 0}, Corner{1, -1, 270}, Corner{1, 1, 180}, Corner{-1, 1, 90}}) {
        ZGUI::Vector2d at(corner.sx * arrowWidth / 2, corner.sy * arrowHeight / 2);
        at.rotatePoint(arrowAngle);
        reticleSprite->setPos(arrowPos + at);
        reticleSprite->setAngle(arrowAngle + corner.turn);
        reticleSprite->draw(screen);
    }
}

// --- Drawing

void GreyGoo::draw(SpriteToScreen* screen) {
    if (Options::instance()->getUsingNewGraphics()) {
        drawEatees(screen);
        drawNewGoo(screen);
    } else {
        Entity::draw(screen);
        drawClassicGoo(screen);
    }
    // Needed with both looks, since this call also chooses what the eyes follow.
    drawHelperArrows(screen);
}

void GreyGoo::drawNewGoo(SpriteToScreen* screen) {
    if (shadow) {
        drawShadowShape(screen);
    }
    visualRep->setBlitColour(colourR, colourG, colourB, colourA);
    visualRep->draw(screen);
}

void GreyGoo::drawShadowShape(SpriteToScreen* screen) {
    if (!shadowCell || !shadowCell->getImageMap() || ZGUI::Input::instance()->isDown(kKeyR)) {
        return;
    }
    const double scale = getNewGooUpdatedWidth();
    ZGUI::Vector2d offset = shadowRotatingOffset;
    // One offset turns with the goo while the other keeps its direction; both are fractions of the
    // drawn width.
    offset.rotatePoint(angle);
    offset = (offset + shadowOffset) * (width * scale);
    const ZGUI::Vector2d at = pos + offset;
    ZGUI::ImageMap* picture = shadowCell->getImageMap();
    shadowCell->setCell();
    const int cellWidth = picture->getCellWidth();
    const int cellHeight = picture->getCellHeight();
    // Both cell sizes are divisors in the stretch factors below.
    if (cellWidth <= 0 || cellHeight <= 0) {
        return;
    }
    picture->setBlitColour(1, 1, 1, 1);
    picture->blitAlphaFxFCenterStretch(
        float(screen->spriteToScreenX(at.getX())), float(screen->spriteToScreenY(at.getY())), float(angle),
        float(screen->spriteToScreenWidth(width * scale * shadowScaleX) / cellWidth),
        float(screen->spriteToScreenHeight(height * scale * shadowScaleY) / cellHeight),
        float(shadowAlpha * screen->getOpacity()), false, false);
}

void GreyGoo::drawClassicGoo(SpriteToScreen* screen) {
    Cheats* cheats = Cheats::instance();
    double spacing = cheats->getWideEyes() || cheats->getBigEyes() ? 0.2 : 0.116;
    // With no spacing both eyes land on the same spot and look like one.
    if (cheats->getCyclops()) {
        spacing = 0;
    }
    const double eye = cheats->getBigEyes() ? 0.5 : cheats->getSmallEyes() ? 0.15 : 0.27;
    const double pupil = 0.4 * eye;
    // Fractions of the goo's width from its centre: the default spacing puts the eyes at -0.118
    // and 0.114.
    const double eyeX[2] = {-0.002 - spacing, spacing - 0.002};
    std::array<ZGUI::Vector2d, 2> centres;
    std::array<ZGUI::Vector2d, 2> pupils;
    for (size_t i = 0; i < 2; ++i) {
        centres[i] = pos + ZGUI::Vector2d(eyeX[i] * width, 0.02 * height);
        // The look, -1..1 on each axis, moves the pupil across the eye.
        const ZGUI::Vector2d q = getPupilPos(centres[i]);
        const double qx = (q.getX() + 1) / 2;
        const double qy = (q.getY() + 1) / 2;
        // A look of -1 to 1 moves the pupil by half its own width to either side of the eye's
        // centre: an eye of 0.27 has a pupil of 0.108, which shifts by up to 0.054.
        const ZGUI::Vector2d factor(eyeX[i] - pupil / 2 + pupil * qx, 0.02 - pupil / 2 + pupil * qy);
        pupils[i] = pos + factor * width;
    }
    drawEyes(screen, centres, eye * width, pupils, pupil * width);
}

void GreyGoo::drawEyes(SpriteToScreen* screen, const std::array<ZGUI::Vector2d, 2>& centres, double eyeWidth,
                       const std::array<ZGUI::Vector2d, 2>& pupils, double pupilWidth) {
    ZGUI::Sprite* eyeballs[2] = {leftEyeball.get(), rightEyeball.get()};
    ZGUI::Sprite* pupilSprites[2] = {leftPupil.get(), rightPupil.get()};
    ZGUI::Sprite* lids[2] = {leftEyelid.get(), rightEyelid.get()};
    // Separate passes keep the layers apart: where the eyes overlap, no eyeball covers the other
    // eye's pupil, and the lids lie on top.
    for (size_t i = 0; i < 2; ++i) {
        eyeballs[i]->setPos(centres[i]);
        eyeballs[i]->setWidth(eyeWidth);
        eyeballs[i]->draw(screen);
    }
    for (size_t i = 0; i < 2; ++i) {
        pupilSprites[i]->setPos(pupils[i]);
        pupilSprites[i]->setWidth(pupilWidth);
        pupilSprites[i]->draw(screen);
    }
    for (size_t i = 0; i < 2; ++i) {
        // Lids take the goo's current mixed colour, so they change along with its body.
        lids[i]->setBlitColour(float(colourR), float(colourG), float(colourB), float(colourA));
        lids[i]->setWidth(eyeWidth);
        lids[i]->setPos(centres[i]);
        lids[i]->draw(screen);
    }
}
