/*
 * Runs one entity through its frame: update() ages it, lets the strongest controller steer, eases
 * its drawn size, moves and turns it, and refreshes its collision shapes last. It carries two
 * sizes: the actual area, used by rules, growth and damage, and the display area, which follows it
 * and sets width, radius and shapes. collisionReaction() looks up a rule of the entity's kind and
 * eats, pushes off, damages or destroys. Entities refer to one another by plain pointers (eater
 * and eatees, targets and targeters), and setDeleteMe() has to cut these links before an entity is
 * destroyed.
 */
#include "Entity.h"

#include "AARect.h"
#include "Animation.h"
#include "Cheats.h"
#include "Circle.h"
#include "Condition.h"
#include "EntityController.h"
#include "EntityDef.h"
#include "EntityEmitter.h"
#include "GameWindow.h"
#include "GreyGoo.h"
#include "Manager.h"
#include "ParticleBurst.h"
#include "Reaction.h"
#include "RotRect.h"
#include "SoundEffect.h"
#include "SoundEffectLoop.h"
#include "Sprite.h"
#include "SpriteToScreen.h"
#include "Timer.h"
#include "ZGUIAngles.h"
#include "ZGUIMath.h"
#include "ZGUIRandom.h"

#include <algorithm>
#include <cmath>

using ZGUI::Vector2d;

namespace {

// A copy of a kind's shape with the same local position and dimensions.
std::unique_ptr<ZGUI::Shape> copyShape(ZGUI::Shape* shape) {
    // The tag decides the downcast, so a shape has to report the tag of its real class. Any other
    // tag gives null, which the constructor leaves out of the list.
    switch (shape->getShapeType()) {
    case ZGUI::Shape::TYPE_CIRCLE: {
        auto* circle = static_cast<ZGUI::Circle*>(shape);
        return std::make_unique<ZGUI::Circle>(circle->getLocalPos(), circle->getLocalRadius());
    }
    case ZGUI::Shape::TYPE_AARECT: {
        auto* rect = static_cast<ZGUI::AARect*>(shape);
        return std::make_unique<ZGUI::AARect>(rect->getLocalPos(), rect->getLocalX1(), rect->getLocalY1(),
                                              rect->getLocalX2(), rect->getLocalY2());
    }
    case ZGUI::Shape::TYPE_ROTRECT: {
        auto* rect = static_cast<ZGUI::RotRect*>(shape);
        return std::make_unique<ZGUI::RotRect>(rect->getLocalPos(), rect->getWidth(), rect->getHeight(),
                                               rect->getLocalAngle());
    }
    default:
        return nullptr;
    }
}

// Caps the length of v at max (0 for a negative max); a zero vector stays zero.
void capSpeed(Vector2d& v, double max) {
    // Without this a negative max would let a standing vector through the test below, since 0 >
    // -5, and hand setR() a negative length.
    max = std::max(max, 0.0);
    if (v.getR() > max) {
        v.setR(max);
    }
}

// A ratio of the size model: values not above 0 count as 1, so no size divides by 0.
double positiveOrOne(double value) {
    return value > 0 ? value : 1;
}

} // namespace

// init() comes first because it clears def and the sprite. An image map is preferred to an
// animation when the kind has both. Motion settings are copied so that this entity can change its
// own, while rules, sounds and the base colour are read through def later, so the kind has to stay
// alive as long as they are used.
Entity::Entity(EntityDef* def, ZGUI::Window* window) {
    init(window);
    this->def = def;
    if (!def) {
        return;
    }
    if (def->getImageMap()) {
        sprite = std::make_unique<ZGUI::Sprite>(window);
        sprite->setImageMap(def->getImageMap());
        sprite->setCell(def->getImageMapCell());
    } else if (def->getAnimationDef()) {
        sprite = std::make_unique<ZGUI::Sprite>(window);
        sprite->playAnimation(def->getAnimationDef(), nullptr);
    }
    // These two calls store ratios and nothing more; width, height and radius stay 0 until
    // setDisplayArea() works them out.
    setAspectRatio(def->getAspectRatio());
    setAreaCoverage(def->getAreaCoverage());
    directedTravel = def->getDirectedTravel();
    newtonTravel = def->getNewtonTravel();
    moveToTurn = def->getMoveToTurn();
    matchAngleToVel = def->getMatchAngleToVel();
    turnRadius = def->getTurnRadius();
    moveToTurnExtra = def->getMoveToTurnExtra();
    maxAngularVel = def->getMaxAngularVel();
    smoothTurn = def->getSmoothTurn();
    reactShape = def->getReactShape();
    gooReactionOnly = def->getGooReactionOnly();
    setNormalBlitColour();
    effectR = def->getEffectR();
    effectG = def->getEffectG();
    effectB = def->getEffectB();
    effectA = def->getEffectA();
    for (const auto& shape : def->getShapes()) {
        if (auto copy = copyShape(shape.get())) {
            shapes.push_back(std::move(copy));
        }
    }
}

Entity::Entity(ZGUI::Window* window) {
    init(window);
}

// Releases the looping voices, which were started with this entity as their owner. Links to other
// entities are not cut here: setDeleteMe() does that, and without it others would keep pointers to
// a destroyed object.
Entity::~Entity() {
    stopLoopSound();
    stopFirstLoopSound();
}

void Entity::init(ZGUI::Window* window) {
    this->window = window;
    // Null when the window is not a GameWindow. The entity then counts as inside the level, makes
    // no audible sound and has no particle pool.
    gameWindow = dynamic_cast<GameWindow*>(window);
    sprite.reset();
    controllers.clear();
    activeController = nullptr;
    def = nullptr;
    pos = vel = Vector2d();
    angle = angularVel = 0;
    maxAngularVel = 360;
    smoothTurn = false;
    reactShape = 0;
    slowAnimSpeed = fastAnimSpeed = 0;
    wobbleDir = false;
    absDamage = fracDamage = 0;
    updatePhysicsThisFrame = collisionPosReactionThisFrame = true;
    turning = false;
    turnAccel = 1;
    turnTarget = 0;
    directedTravel = newtonTravel = moveToTurn = matchAngleToVel = false;
    turnRadius = 1;
    moveToTurnExtra = 0;
    effectR = effectG = effectB = effectA = 1;
    shadow = false;
    shadowX = shadowY = 0;
    arrowGlowSet = false;
    arrowGlow = 0;
    actualArea = displayArea = 0;
    // A negative value means "not set yet": the first setActualArea() replaces it, and it then
    // serves as the lower limit in takeDamage().
    initialArea = -1;
    heldDisplayTarget = 0;
    // Far beyond the 1.15 seconds that easeDisplayArea() holds a target after a meal, so a new
    // entity starts with no hold. timeSinceDamage starts at 100 for a like reason: the first hit
    // must not fall into the cooldown.
    timeSinceGrow = 1000;
    aspectRatio = areaCoverage = width = height = biggerDim = diameter = radius = 0;
    shapes.clear();
    gooSizeThreshold1 = gooSizeThreshold2 = 0;
    gooSizeThreshold3 = 10;
    beingEaten = deleteMe = false;
    eater = nullptr;
    beingEatenTime = 0;
    eatenParticlesDone = false;
    offsetFromEater = Vector2d();
    areaWhenEaten = 10;
    eatees.clear();
    targets.clear();
    targeters.clear();
    emitter = nullptr;
    outOfBoundsFor = 0;
    timeSinceDamage = 100;
    livedFor = 0;
    firstFrameAlive = true;
    firstControllerActive = false;
    loopSoundHandle = firstLoopSoundHandle = -1;
    special = false;
    gooReactionOnly = false;
}

// Plain accessors.

void Entity::setSprite(std::unique_ptr<ZGUI::Sprite> sprite) {
    this->sprite = std::move(sprite);
}

ZGUI::Sprite* Entity::getSprite() {
    return sprite.get();
}

void Entity::setShadow(bool on, int x, int y) {
    shadow = on;
    shadowX = x;
    shadowY = y;
}

void Entity::addController(std::unique_ptr<EntityController> controller) {
    controller->setEntity(this);
    if (controller->isFirst()) {
        // Taken before the move below, which leaves the parameter empty. The flag is raised at
        // once so that the first round of controller updates already sees it.
        activeController = controller.get();
        firstControllerActive = true;
    }
    controllers.push_back(std::move(controller));
}

EntityController* Entity::getController(int i) {
    // The index is not checked; it must lie from 0 to one below the number of controllers.
    return controllers[size_t(i)].get();
}

void Entity::setPos(const Vector2d& pos) {
    this->pos = pos;
}
Vector2d Entity::getPos() {
    return pos;
}
void Entity::setAngle(double angle) {
    this->angle = angle;
}
double Entity::getAngle() {
    return angle;
}
void Entity::setVel(const Vector2d& vel) {
    this->vel = vel;
}
Vector2d Entity::getVel() {
    return vel;
}
double Entity::getAngularVel() {
    return angularVel;
}
void Entity::setAngularVel(double angularVel) {
    this->angularVel = angularVel;
}
void Entity::setSlowAnimSpeed(double speed) {
    slowAnimSpeed = speed;
}
double Entity::getSlowAnimSpeed() {
    return slowAnimSpeed;
}
void Entity::setFastAnimSpeed(double speed) {
    fastAnimSpeed = speed;
}
double Entity::getFastAnimSpeed() {
    return fastAnimSpeed;
}
void Entity::setAbsDamage(double damage) {
    absDamage = damage;
}
void Entity::setFracDamage(double damage) {
    fracDamage = damage;
}
bool Entity::getDirectedTravel() {
    return directedTravel;
}
void Entity::setDirectedTravel(bool on) {
    directedTravel = on;
}
bool Entity::getNewtonTravel() {
    return newtonTravel;
}
void Entity::setNewtonTravel(bool on) {
    newtonTravel = on;
}
bool Entity::getMatchAngleToVel() {
    return matchAngleToVel;
}
void Entity::setMatchAngleToVel(bool on) {
    matchAngleToVel = on;
}

// The size model.

void Entity::setActualArea(double area) {
    actualArea = area;
    if (initialArea < 0) {
        initialArea = area;
    }
}

// Derives the sprite's box from the area it covers. With area 100, coverage 0.5 and aspect ratio 2
// the box holds 200, so width is sqrt(200 * 2) = 20 and height 10; biggerDim is 20 and the radius
// about 11.2. Ratio and coverage must be set beforehand, and changing them later has no effect
// until the next call.
void Entity::setDisplayArea(double area) {
    displayArea = area;
    const double ratio = positiveOrOne(aspectRatio);
    width = std::sqrt(std::max(area, 0.0) / positiveOrOne(areaCoverage) * ratio);
    height = width / ratio;
    biggerDim = std::max(width, height);
    diameter = std::sqrt(width * width + height * height);
    radius = diameter / 2;
    if (sprite) {
        sprite->setWidth(width);
    }
}

void Entity::setAspectRatio(double ratio) {
    aspectRatio = ratio;
}
void Entity::setAreaCoverage(double coverage) {
    areaCoverage = coverage;
}
double Entity::getActualArea() {
    return actualArea;
}
double Entity::getDisplayArea() {
    return displayArea;
}
double Entity::getInitialArea() {
    return initialArea;
}
double Entity::getWidth() {
    return width;
}
double Entity::getHeight() {
    return height;
}
double Entity::getDiameter() {
    return diameter;
}
double Entity::getRadius() {
    return radius;
}
void Entity::setBiggerDim(double dim) {
    biggerDim = dim;
}
double Entity::getBiggerDim() {
    return biggerDim;
}
double Entity::getLivedFor() {
    return livedFor;
}
bool Entity::getFirstFrameAlive() {
    return firstFrameAlive;
}

bool Entity::isStationary() {
    // A lone controller answers for the entity. With none it cannot steer and counts as
    // stationary; with several it counts as moving, whatever they would say.
    if (controllers.size() == 1) {
        return controllers.front()->isStationary();
    }
    return controllers.empty();
}

// Shapes and bounds.

bool Entity::checkRoughIntersection(Entity* other) {
    // Compares bounding circles built from the display size, a cheap test that spares the shape
    // pairs for entities far apart. Circles that just touch pass.
    return (other->pos - pos).getR() <= radius + other->radius;
}

bool Entity::checkIntersection(Entity* other) {
    // Entities being swallowed or marked for deletion collide with nothing. The shapes are tested
    // where updateIntersectionShapes() last put them, so code that moves pos must call it before
    // asking again. An entity without shapes does not intersect anything.
    if (beingEaten || deleteMe || other->beingEaten || other->deleteMe || !checkRoughIntersection(other)) {
        return false;
    }
    for (const auto& mine : shapes) {
        for (const auto& theirs : other->shapes) {
            if (mine->intersect(theirs.get())) {
                return true;
            }
        }
    }
    return false;
}

void Entity::spriteToShapeCoord(const Vector2d& point, Vector2d& out) const {
    // Undoes the position and scale that updateIntersectionShapes() applies, but not the angle.
    // biggerDim must not be 0.
    out = (point - pos) / biggerDim;
}

// Shapes are stored in units of biggerDim: a local length of 0.5 on an entity with biggerDim 20
// stands for 10 world units. computeAbs() comes last because it works from the three values set
// before it.
void Entity::updateIntersectionShapes() {
    for (const auto& shape : shapes) {
        shape->setWorldPos(pos);
        shape->setScale(biggerDim);
        shape->setAngle(angle);
        shape->computeAbs();
    }
}

bool Entity::inLevelBounds() {
    if (!gameWindow) {
        return true;
    }
    const double r = diameter / 2;
    // Out means that the whole bounding circle has left: with the level's left edge at 0 and a
    // radius of 10, x = -9 is still in and x = -11 is out.
    return !(pos.getX() + r < gameWindow->getLevelLeft() || pos.getX() - r > gameWindow->getLevelRight() ||
             pos.getY() + r < gameWindow->getLevelTop() || pos.getY() - r > gameWindow->getLevelBottom());
}

void Entity::updateOutOfBounds() {
    if (inLevelBounds()) {
        outOfBoundsFor = 0;
        return;
    }
    // Adds up unbroken time outside, since one frame back inside resets it. The second of grace
    // lets an entity start beyond the edge and travel in.
    outOfBoundsFor += ZGUI::Timer::staticDeltaT;
    if (outOfBoundsFor > 1 && !deleteMe) {
        setDeleteMe();
    }
}

// The frame.

void Entity::update() {
    const double dt = ZGUI::Timer::staticDeltaT;
    // Both flags go back to true before the controllers run, so clearing one lasts for a single
    // frame. The first gates updateMotion() below, the second the pushes in bounce() and slide().
    updatePhysicsThisFrame = true;
    collisionPosReactionThisFrame = true;

    livedFor += dt;
    if (def && def->getHasLifeLength() && livedFor > def->getLifeLength() && !deleteMe) {
        setDeleteMe();
    }

    if (arrowGlow > 0 && !arrowGlowSet) {
        // Glow drops by 6 a second, from 1 to 0 in a sixth of a second. A frame in which
        // setHelperArrowAtUs() was called since the last update skips the drop, so steady calls
        // keep it lit.
        arrowGlow = std::min(std::max(arrowGlow - 6 * dt, 0.0), 1.0);
    }
    arrowGlowSet = false;

    chooseController();
    updateOutOfBounds();
    timeSinceDamage += dt;
    timeSinceGrow += dt;
    // Has to come before the swallow, which writes its own shrinking display area over whatever is
    // eased here.
    easeDisplayArea(dt);
    if (beingEaten && !deleteMe) {
        updateSwallow(dt);
    }
    if (def && def->getWobble()) {
        updateWobble(dt);
    }
    if (updatePhysicsThisFrame) {
        updateMotion(dt);
    }
    updateLoopSounds();
    if (sprite) {
        sprite->update();
    }
    // Last, once position, angle and size are final, so that collision tests made after the update
    // see this frame's place.
    updateIntersectionShapes();
    firstFrameAlive = false;
}

// Every controller is updated and told whether a "first" controller ran last frame, but the chosen
// one alone gets doControl(). A priority must be above 0 to count, and a tie goes to the
// controller added earlier: of 0, 2 and 2 the second is taken. An entity being eaten or deleted is
// not steered at all.
void Entity::chooseController() {
    if (beingEaten || deleteMe) {
        activeController = nullptr;
        return;
    }
    EntityController* chosen = nullptr;
    double best = 0;
    for (const auto& controller : controllers) {
        controller->update(firstControllerActive);
        const double priority = controller->getPriority();
        if (priority > best) {
            best = priority;
            chosen = controller.get();
        }
    }
    activeController = chosen;
    if (!chosen) {
        firstControllerActive = false;
        return;
    }
    firstControllerActive = chosen->isFirst();
    chosen->doControl();
}

// Moves the drawn size towards a target instead of jumping. For 1.15 seconds after a meal the
// target is heldDisplayTarget, which eatEntity() sets above the real area, so the entity swells
// too far and then settles. Growing runs at twice the target per second: from 100 towards 150 with
// dt 0.02 the step is 0.02 * (200 + 100) = 6.
void Entity::easeDisplayArea(double dt) {
    double target;
    if (timeSinceGrow < 1.15) {
        target = heldDisplayTarget;
    } else {
        heldDisplayTarget = actualArea;
        target = actualArea;
    }
    const double d = displayArea;
    if (target > d) {
        const double next = d + dt * (2 * d + 2 * (target - d));
        if (next > target) {
            // Passing the target ends the hold early, so the next frame already aims at the actual
            // area.
            timeSinceGrow = 1000;
            heldDisplayTarget = actualArea;
        }
        setDisplayArea(std::min(std::max(next, 0.0), target));
    }
    const double now = displayArea;
    if (target < now) {
        // Shrinking starts faster the further there is to go: from 150 towards 140 with dt 0.02 it
        // takes off 0.02 * (300 + 20) = 6.4. The max keeps it from falling below the target.
        setDisplayArea(std::max(now - dt * (2 * now + 2 * (now - target)), target));
    }
}

// The sway of a wobbling kind: the facing swings between 5 degrees either side of a centre that
// leans by up to 20 degrees with the direction of travel. The swing accelerates at a rate per
// second and is damped, so its size does not grow and does not depend on the frame rate.
void Entity::updateWobble(double dt) {
    const double theta = vel.getTheta();
    const double a = std::fabs(ZGUI::angleDifference(theta, 0));
    const double b = std::fabs(ZGUI::angleDifference(theta, 180));
    double centre;
    // a and b are the distances of the heading from 0 and 180 degrees. Heading 0 leans -20, 45
    // leans -10, 90 gives no lean and 180 leans +20.
    if (a < b) {
        centre = -20 * std::min(std::max(1 - a / 90, 0.0), 1.0);
    } else {
        centre = 20 * std::min(std::max(1 - b / 90, 0.0), 1.0);
    }
    // Brings the limits into 0 to 360 like the angle itself: a centre of -20 has its lower limit
    // at -25, which becomes 335.
    auto normalised = [](double degrees) { return degrees - 360 * std::floor(degrees / 360); };
    if (wobbleDir) {
        if (ZGUI::angleDifference(angle, normalised(centre - 5)) < 0) {
            wobbleDir = false;
        }
    } else if (ZGUI::angleDifference(angle, normalised(centre + 5)) > 0) {
        wobbleDir = true;
    }
    angularVel += (wobbleDir ? -kWobbleAccel : kWobbleAccel) * dt;
    // The factor is capped at 1, so a long frame can stop the swing but not throw it into reverse.
    angularVel -= angularVel * std::min(kWobbleDamping * dt, 1.0);
}

// Position moves by the velocity as it stood before this frame's turn. The order below matters:
// the turn sets the angular velocity, the limit is applied, the angle is advanced and wrapped (-30
// becomes 330), and then matchAngleToVel may override the facing. Directed travel comes last and
// swings the velocity round to the final facing, unless newtonTravel lets it drift.
void Entity::updateMotion(double dt) {
    pos += vel * dt;
    if (turning) {
        if (smoothTurn) {
            stepSmoothTurn(dt);
        } else {
            stepPlainTurn(dt);
        }
    }
    angularVel = std::min(std::max(angularVel, -maxAngularVel), maxAngularVel);
    // stepPlainTurn() has already moved the angle itself; advancing it again here would turn twice
    // as far.
    if (!turning || smoothTurn) {
        angle += angularVel * dt;
    }
    angle -= 360 * std::floor(angle / 360);
    if (matchAngleToVel) {
        angle = vel.getTheta();
    }
    if (directedTravel && !newtonTravel) {
        vel.setTheta(angle);
    }
}

// Steers by where the turn would end if braking began now. With angular velocity 100 and
// acceleration 500, braking takes 0.2 seconds and covers 20 - 10 = 10 degrees. While the target
// lies beyond that stopping angle the turn speeds up, otherwise it brakes.
void Entity::stepSmoothTurn(double dt) {
    const double w = angularVel;
    const double a = turnAccel;
    const double t = a != 0 ? std::fabs(w / a) : 0;
    const double brake = w >= 0 ? -std::fabs(a) : std::fabs(a);
    double stop = angle + w * t + 0.5 * brake * t * t;
    stop -= 360 * std::floor(stop / 360);
    if (ZGUI::angleDifference(turnTarget, stop) >= 0) {
        angularVel += a * dt;
    } else {
        angularVel -= a * dt;
    }
    // The remaining turn is measured the short way round, so a target across 0 degrees ends too.
    const double remaining = std::fabs(ZGUI::angleDifference(turnTarget, angle));
    const bool signChanged = (w <= 0 && angularVel > 0) || (w >= 0 && angularVel < 0);
    // Snaps to the target when it is near and the angular velocity has just reached or crossed
    // zero. Nearness alone would cut off a fast swing that is merely passing by.
    if (remaining < std::fabs(a * dt) && signChanged && remaining < std::fabs(maxAngularVel * dt)) {
        angle = turnTarget;
        angularVel = 0;
        turning = false;
    }
}

// Turns at full rate and lands exactly: with a maximum of 360 and dt 0.02 a step is 7.2 degrees,
// so 30 to go turns 7.2 and 5 to go turns 5. It leaves the turning flag set, so the heading is
// held on turnTarget in later frames.
void Entity::stepPlainTurn(double dt) {
    const double d = ZGUI::angleDifference(turnTarget, angle);
    const double m = maxAngularVel * dt;
    if (d > 0) {
        if (d < m) {
            angularVel = 0;
            angle += d;
        } else {
            angularVel = maxAngularVel;
            angle += m;
        }
    } else if (d > -m) {
        angularVel = 0;
        angle += d;
    } else {
        angularVel = -maxAngularVel;
        angle -= m;
    }
}

// Steering.

void Entity::goToPos(const Vector2d& target, double maxSpeed, double accel) {
    // Changes velocity and the turn target; the move itself happens in updateMotion(). There are
    // three ways to steer: undirected entities are pushed straight at the target, moveToTurn
    // entities thrust along their motion while curving round, and the rest turn first and thrust
    // once they roughly face it.
    const double dt = ZGUI::Timer::staticDeltaT;
    Vector2d dir = target - pos;
    const bool limited = limitMaxSpeedSmooth(maxSpeed);
    if (!directedTravel) {
        dir.normalize(); // at the target: no push, rather than one along +x
        vel += dir * (accel * dt);
        capSpeed(vel, maxSpeed);
        return;
    }
    if (dir.getR() > 0) {
        turnTarget = dir.getTheta(); // at the target the last heading is kept
    }
    turning = true;
    if (moveToTurn) {
        turnAccel = 1000;
        // The length of the turning circle, whose radius is turnRadius body heights. The turn rate
        // follows from speed: radius 1, height 10 and speed 31.4 give a circle of 62.8 and so 180
        // degrees a second. A standing entity turns by moveToTurnExtra alone.
        const double circle = turnRadius * height * 6.28;
        if (circle > 0) {
            maxAngularVel = moveToTurnExtra + vel.getR() * 360 / circle;
        }
        Vector2d forward = vel;
        if (forward.getR() > 0) {
            forward.setR(accel);
        } else {
            forward.setPolar(accel, angle); // standing still: thrust along the facing
        }
        vel += forward * dt;
        capSpeed(vel, maxSpeed);
        return;
    }
    turnAccel = 500;
    // No thrust until the facing is within 25 degrees of the target, so the entity does not race
    // off sideways while it is still turning.
    if (std::fabs(ZGUI::angleDifference(angle, turnTarget)) < 25) {
        Vector2d thrust;
        thrust.setPolar(accel * dt, turnTarget);
        vel += thrust;
    }
    // While the gradual limit is bringing down an excess, the hard cap is left out; it would
    // remove the whole excess in one frame.
    if (!limited) {
        capSpeed(vel, maxSpeed);
    }
}

void Entity::turnToAngle(double angle, double accel, double maxAngVel) {
    // The new maximum stays in force after the turn ends, until something else sets it.
    turnTarget = angle;
    turnAccel = accel;
    turning = true;
    maxAngularVel = maxAngVel;
}

void Entity::forceTowardsPoint(const Vector2d& p) {
    Vector2d dir = p - pos;
    const double d = dir.getR();
    if (d <= 0) {
        return;
    }
    // Shifts the position directly and leaves velocity alone. The pull is 30000 / d units a
    // second, at most 400: 100 at distance 300, and the full 400 from 75 inwards.
    const double step = std::min(std::max(30000 / d, 0.0), 400.0) * ZGUI::Timer::staticDeltaT;
    pos += dir * (step / d);
}

bool Entity::limitMaxSpeedSmooth(double max) {
    const double speed = vel.getR();
    if (speed <= 1.01 * max) {
        return false;
    }
    // Sheds five times the speed per second without dropping below the limit: 200 with a limit of
    // 100 and dt 0.02 becomes 180. The result tells goToPos() that braking is under way. Speeds up
    // to 1% over the limit are left alone.
    vel.setR(std::max(speed - 5 * speed * ZGUI::Timer::staticDeltaT, std::max(max, 0.0)));
    return true;
}

void Entity::centerCameraOnMe() {
    if (!gameWindow) {
        return;
    }
    const double screenWidth = ZGUI::Manager::instance()->getWidth();
    const double screenHeight = ZGUI::Manager::instance()->getHeight();
    // One axis of the frame: the screen's span round the centre, kept inside the level.
    auto span = [](double centre, double screen, double levelLo, double levelHi, double& lo, double& hi) {
        // A level smaller than the screen does not scroll: the view is centred on coordinate 0,
        // wherever the entity is.
        if (screen > levelHi - levelLo) {
            lo = -screen / 2;
            hi = screen / 2;
            return;
        }
        // With a screen of 800, a level from -1000 to 1000 and the entity at 900, the span 500 to
        // 1300 overshoots and is pulled back to 200 to 1000.
        lo = std::max(centre - screen / 2, levelLo);
        if (lo + screen > levelHi) {
            lo = levelHi - screen;
        }
        hi = lo + screen;
    };
    double left, right, top, bottom;
    span(pos.getX(), screenWidth, gameWindow->getLevelLeft(), gameWindow->getLevelRight(), left, right);
    span(pos.getY(), screenHeight, gameWindow->getLevelTop(), gameWindow->getLevelBottom(), top, bottom);
    gameWindow->setSpriteLeft(left);
    gameWindow->setSpriteTop(top);
    gameWindow->setSpriteRight(right);
    gameWindow->setSpriteBottom(bottom);
}

// Targets and unlinking.

void Entity::addTarget(Entity* e) {
    if (!e) {
        return;
    }
    // Several controllers can want the same target, so requests are counted. The back link in the
    // target is made for the first one alone, and each addTarget() needs its own removeTarget().
    for (TargetRecord& record : targets) {
        if (record.entity == e) {
            ++record.count;
            return;
        }
    }
    targets.push_back({e, 1});
    e->addTargeter(this);
}

void Entity::removeTarget(Entity* e) {
    auto it = std::find_if(targets.begin(), targets.end(), [e](const TargetRecord& r) { return r.entity == e; });
    if (it == targets.end()) {
        return;
    }
    if (--it->count <= 0) {
        targets.erase(it);
        e->removeTargeter(this);
    }
}

void Entity::targetDeleted(Entity* e) {
    // Drops the record whatever its count, because the target is going away, and then tells the
    // controllers so that they can let go of it too. removeTargeter() shortens the list that the
    // target's setDeleteMe() is working through.
    targets.erase(
        std::remove_if(targets.begin(), targets.end(), [e](const TargetRecord& r) { return r.entity == e; }),
        targets.end());
    e->removeTargeter(this);
    for (const auto& controller : controllers) {
        controller->targetDeleted(e);
    }
}

void Entity::addTargeter(Entity* e) {
    targeters.push_back(e);
}

void Entity::removeTargeter(Entity* e) {
    auto it = std::find(targeters.begin(), targeters.end(), e);
    if (it != targeters.end()) {
        targeters.erase(it);
    }
}

void Entity::removeEatee(Entity* e) {
    eatees.erase(std::remove(eatees.begin(), eatees.end(), e), eatees.end());
}

// Flags the entity and cuts its links in both directions; nothing is freed here, so it can still
// be used for the rest of the frame. Eatees lose their eater, the eater forgets this one, and
// those targeting it are told.
void Entity::setDeleteMe() {
    if (deleteMe) {
        return; // unlinked already; the emitter is told once
    }
    if (eater) {
        eater->removeEatee(this);
    }
    if (emitter) {
        emitter->emittedEntityDeleted();
    }
    for (Entity* eatee : eatees) {
        eatee->removeEater();
    }
    eatees.clear();
    for (const TargetRecord& record : targets) {
        record.entity->removeTargeter(this);
    }
    targets.clear();
    // Works from the back instead of iterating, because targetDeleted() removes entries from this
    // very list. The check below removes an entry that is still there, so the loop ends.
    while (!targeters.empty()) {
        Entity* targeter = targeters.back();
        targeter->targetDeleted(this);
        if (!targeters.empty() && targeters.back() == targeter) {
            targeters.pop_back(); // a targeter without a record of us
        }
    }
    deleteMe = true;
}

// Animations and sounds.

bool Entity::animationDone() const {
    return sprite && sprite->getAnimation() && sprite->getAnimation()->isDone();
}

ZGUI::AnimationDef* Entity::getAnimationDef() const {
    return sprite && sprite->getAnimation() ? sprite->getAnimation()->getAnimationDef() : nullptr;
}

void Entity::getVolumePan(float& volume, float& pan) {
    if (!gameWindow) {
        volume = 0;
        pan = 0;
        return;
    }
    const Vector2d goo = gameWindow->getGooPos();
    const double distance = (pos - goo).getR();
    // Full volume up to 200 units from the goo, then falling with distance: 400 units away gives
    // 0.5. Panning reaches its end at 500 units sideways, so 250 to the right is 0.5.
    const double near = distance > 0 ? std::min(std::max(200 / distance, 0.0), 1.0) : 1.0;
    volume = float(near) * getSoundSizeMultiplier();
    pan = float(std::min(std::max((pos.getX() - goo.getX()) / 500, -1.0), 1.0));
}

float Entity::getSoundSizeMultiplier() {
    // Bigger entities sound louder: a side of 20 or less gives 0.4, 72.5 gives 0.7, and 125 or
    // more gives 1.
    const double s = std::min(std::max((std::sqrt(std::max(actualArea, 0.0)) - 20) / 105, 0.0), 1.0);
    return 0.4f + 0.6f * float(s);
}

void Entity::loopSoundStopped(SoundEffectLoop* loop) {
    if (!def) {
        return;
    }
    // Forgets the handle of a voice that has ended, so that a later stop does not hit a voice that
    // is no longer ours.
    if (loop == def->getFirstLoopSound()) {
        firstLoopSoundHandle = -1;
    } else if (loop == def->getLoopSound()) {
        loopSoundHandle = -1;
    }
}

// The kind is asked only while a voice is held, so an entity that holds none may outlive it.
void Entity::stopLoopSound() {
    if (loopSoundHandle >= 0 && def && def->getLoopSound()) {
        def->getLoopSound()->stop(loopSoundHandle, this);
    }
    loopSoundHandle = -1;
}

void Entity::stopFirstLoopSound() {
    if (firstLoopSoundHandle >= 0 && def && def->getFirstLoopSound()) {
        def->getFirstLoopSound()->stop(firstLoopSoundHandle, this);
    }
    firstLoopSoundHandle = -1;
}

void Entity::updateLoopSounds() {
    // Eaten or deleted entities start no loops. A kind without a normal loop sound plays neither
    // loop, even if it has a first one.
    if (beingEaten || deleteMe || !def || !def->getLoopSound()) {
        return;
    }
    float volume, pan;
    getVolumePan(volume, pan);
    SoundEffectLoop* first = def->getFirstLoopSound();
    if (first && firstControllerActive) {
        // Called each frame with the handle held so far, which refreshes volume and pan and
        // returns the handle to keep. Whichever loop is chosen, the other is stopped, so the two
        // do not go on together.
        firstLoopSoundHandle = first->play(volume, pan, firstLoopSoundHandle, this);
        stopLoopSound();
        return;
    }
    loopSoundHandle = def->getLoopSound()->play(volume, pan, loopSoundHandle, this);
    if (first) {
        stopFirstLoopSound();
    }
}

void Entity::setHelperArrowAtUs(double glow) {
    arrowGlow = glow;
    arrowGlowSet = true;
}

// Drawing.

void Entity::setNormalBlitColour() {
    if (sprite && def) {
        sprite->setBlitColour(float(def->getR()), float(def->getG()), float(def->getB()), float(def->getA()));
    }
}

void Entity::drawEatees(SpriteToScreen* screen) {
    for (Entity* eatee : eatees) {
        eatee->draw(screen);
    }
}

void Entity::draw(SpriteToScreen* screen) {
    const bool offScreen = pos.getX() + radius < screen->getSpriteLeft() ||
                           pos.getX() - radius > screen->getSpriteRight() ||
                           pos.getY() + radius < screen->getSpriteTop() ||
                           pos.getY() - radius > screen->getSpriteBottom();
    // Drawn before the entity's own sprite, so victims appear beneath it, and before the
    // off-screen return, because a victim may still be in view when its eater is not.
    drawEatees(screen);
    if (offScreen || !sprite) {
        return;
    }
    sprite->setShadow(shadow, shadowX, shadowY);
    setNormalBlitColour();
    sprite->setAdditiveColour(false);
    sprite->setPos(pos);
    sprite->setAngle(angle);
    sprite->draw(screen);
    // A second, additive pass on top makes the entity glow: alpha 1 with a glow of 0.5 adds at
    // 0.1. The shadow is off so that it is not drawn twice.
    if (arrowGlow > 0 && def) {
        sprite->setShadow(false, 0, 0);
        sprite->setAdditiveColour(true);
        sprite->setBlitColour(float(def->getR()), float(def->getG()), float(def->getB()),
                              float(def->getA() * arrowGlow * 0.2));
        sprite->draw(screen);
        sprite->setAdditiveColour(false);
    }
}

// Eating, damage and the collision reactions: the rule choice and the effects.

namespace {

// Seconds between two hits that do damage.
constexpr double kDamageCooldown = 1.5;
// A swallow takes half a second; its particles come out once t (twice the time) passes this.
constexpr double kSwallowTime = 0.5;
constexpr double kSwallowParticlesAt = 0.3;
// Each push is twice the last, so ten reach 1023 times the first step.
constexpr int kMaxPushes = 10;
constexpr int kMaxHalvings = 20;

// The push direction off a rectangle: the normal of the face that the point rel (relative to
// the rectangle's centre, in its own frame) lies in front of, before adding the angle a.
double rectFaceNormal(Vector2d rel, double w, double h, double a) {
    // Lines at 45 degrees from the corners divide the surroundings into one region per face.
    // Turned by 45 degrees they run along the axes, so a region takes two comparisons. The two
    // short faces are tested first; what remains belongs to a long face, told apart by a sign
    // after turning back. The angle points into the rectangle: a point to its left gives a, the
    // rectangle's own +x.
    Vector2d c0(-w / 2, -h / 2), c1(w / 2, -h / 2), c2(-w / 2, h / 2), c3(w / 2, h / 2);
    for (Vector2d* v : {&rel, &c0, &c1, &c2, &c3}) {
        v->rotatePoint(45);
    }
    if (w < h) {
        if (rel.getY() < c0.getY() && rel.getX() < c1.getX()) {
            return a + 270;
        }
        if (rel.getX() > c2.getX() && rel.getY() > c3.getY()) {
            return a + 90;
        }
        rel.rotatePoint(-45);
        return rel.getX() < 0 ? a : a + 180;
    }
    if (rel.getY() > c0.getY() && rel.getX() < c2.getX()) {
        return a;
    }
    if (rel.getX() > c1.getX() && rel.getY() < c3.getY()) {
        return a + 180;
    }
    rel.rotatePoint(-45);
    return rel.getY() >= 0 ? a + 90 : a + 270;
}

} // namespace

// Moves this entity, not the other, out of the overlap and reports the direction it went. The
// other's reactShape of 1 means pushing off the nearest rectangle face instead of along the line
// between centres. False means there was no overlap or it could not be cleared, and then pushAngle
// is not set.
bool Entity::correctIntersection(Entity* other, double& pushAngle) {
    Vector2d dir = other->pos - pos;
    if (other->reactShape == 1) {
        Vector2d rel = pos - other->pos;
        rel.rotatePoint(-other->angle);
        dir.setTheta(rectFaceNormal(rel, other->width, other->height, other->angle));
    }
    // Centres in one place give no direction: setR would invent +x, so there is no push.
    if (dir.getR() <= 0) {
        return false;
    }
    // The first step is what both could have covered in one frame. If neither moves it is 0, the
    // pushes change nothing and the result is false.
    dir.setR((vel.getR() + other->vel.getR()) * ZGUI::Timer::staticDeltaT);
    const Vector2d start = pos;
    int pushes = 0;
    while (pushes < kMaxPushes && checkIntersection(other)) {
        pos -= dir;
        updateIntersectionShapes();
        dir *= 2;
        ++pushes;
    }
    if (pushes == 0 || checkIntersection(other)) {
        return false;
    }
    // Back towards the start by halves while clear, so that it ends just out of touch.
    Vector2d back = pos - start;
    // A binary search along the push: after moving 16 it tries 8, then 4 or 12, until the span is
    // 0.4 or less.
    pos -= back * 0.5;
    for (int i = 0; i < kMaxHalvings && back.getR() > 0.4; ++i) {
        updateIntersectionShapes();
        const bool touching = checkIntersection(other);
        back *= 0.5;
        if (touching) {
            pos += back * 0.5;
        } else {
            pos -= back * 0.5;
        }
    }
    // The search ends on a move, so the shapes are one step behind until this.
    updateIntersectionShapes();
    pushAngle = (pos - start).getTheta();
    return true;
}

void Entity::emitNonGooEatenParticles() {
    ParticleBurst burst;
    burst.count = 10;
    burst.cell = 5;
    burst.speedLo = 0.4 * std::sqrt(actualArea);
    burst.speedHi = 2 * std::sqrt(actualArea);
    burst.colour(effectR, effectG, effectB, effectA);
    burst.sizeLo = burst.sizeHi = 0.1667 * std::sqrt(actualArea);
    burst.lifeLo = burst.lifeHi = 0.5;
    burst.emit(particlePool(), pos);
}

void Entity::emitDamageParticles(Entity* attacker, double amount) {
    // Sprays from a point 0.4 widths out, on the side facing the attacker. Strength grows with the
    // root of the damage: an amount of 50 gives b = 7 * sqrt(100) = 70, so speeds run from 14 to
    // 70 and the size is 14.
    Vector2d towards = attacker->pos - pos;
    const double direction = towards.getTheta();
    towards.normalize();
    const double b = 7 * std::sqrt(2 * std::max(amount, 0.0));
    ParticleBurst burst;
    burst.count = 10;
    burst.cell = 5;
    burst.speedLo = b / 5;
    burst.speedHi = b;
    burst.spread = 45;
    getDamageParticleColour(burst.rLo, burst.gLo, burst.bLo, burst.aLo);
    burst.colour(burst.rLo, burst.gLo, burst.bLo, burst.aLo);
    burst.sizeLo = burst.sizeHi = b / 5;
    burst.lifeLo = burst.lifeHi = 0.5;
    burst.emit(particlePool(), pos + towards * (0.4 * width), direction);
}

void Entity::getDamageParticleColour(double& r, double& g, double& b, double& a) {
    r = effectR;
    g = effectG;
    b = effectB;
    a = effectA;
}

void Entity::playDamageSound() {
    playSound(def ? def->getDamageSound() : nullptr);
}

void Entity::playEatenSound() {
    Cheats* cheats = Cheats::instance();
    if (cheats->getPersonify()) {
        // Personify wins when both cheats are on. Any non-zero draw picks the person sound.
        playSound(ZGUI::randomInt(0, 2) ? cheats->getPersonSound() : cheats->getWomanSound());
    } else if (cheats->getFelinify()) {
        playSound(cheats->getCatSound());
    } else {
        playSound(def ? def->getEatenSound() : nullptr);
    }
}

void Entity::playSound(SoundEffect* sound) {
    if (!sound) {
        return;
    }
    float volume = 0, pan = 0;
    getVolumePan(volume, pan);
    sound->play(volume, pan);
}

ParticleEngine* Entity::particlePool() const {
    return gameWindow ? gameWindow->getParticleEngine() : nullptr;
}

bool Entity::isTheGoo(const Entity* e) const {
    // The null test on e matters: an entity without an eater must not match a goo that is null as
    // well.
    return gameWindow && e && static_cast<const Entity*>(gameWindow->getGreyGoo()) == e;
}

// Applies this entity's own rules to the other and nothing more, so for both to react it has to be
// called on each. In the damaging cases the victim's cooldown may ignore the hit, yet the
// self-destruction still follows.
void Entity::collisionReaction(Entity* other) {
    if (!def || beingEaten || deleteMe) {
        return;
    }
    switch (getCollisionEffect(other)) {
    case Reaction::Eat:
        eatEntity(other);
        break;
    case Reaction::Bounce:
        bounce(other);
        break;
    case Reaction::Slide:
        slide(other);
        break;
    case Reaction::Damage:
        damageEntity(other);
        break;
    case Reaction::DestroySelf:
        destroySelf();
        break;
    case Reaction::DamageDestroySelf:
        damageEntity(other);
        destroySelf();
        break;
    default:
        break;
    }
}

int Entity::getCollisionEffect(Entity* other) {
    int effect = Reaction::Nothing;
    if (!def) {
        return effect;
    }
    // A rule for the other's own kind decides; rules for any kind ("default", or a kind that
    // does not exist) only stand until a later rule replaces them.
    for (const auto& reaction : def->getReactions()) {
        // Uses actual areas, so a meal counts before the growth shows. Given a general Eat and
        // after it a general Bounce that both hold, Bounce stands; a holding rule for the other's
        // kind ends the search wherever it comes.
        const bool holds = Condition::conditionMet(reaction->getCondition(), actualArea, other->actualArea);
        if (!reaction->getEntityDef()) {
            if (holds) {
                effect = reaction->getEffect();
            }
        } else if (reaction->getEntityDef() == other->def && holds) {
            return reaction->getEffect();
        }
    }
    return effect;
}

void Entity::eatEntity(Entity* victim) {
    // A victim can have one eater: the second to reach it in the same frame is turned away here.
    if (beingEaten || deleteMe || victim->beingEaten || victim->deleteMe) {
        return;
    }
    if (Cheats::instance()->getInvinsible() && isTheGoo(victim)) {
        return;
    }
    victim->setBeingEaten(this);
    eatees.push_back(victim);
    if (def && def->getGrowEat()) {
        const double rate = gameWindow ? gameWindow->getGrowthRate() : 0;
        // The victim still has its full area here, since marking it eaten does not shrink it yet.
        // With area 100, rate 0.5 and a victim of 20 the area becomes 110, while the display
        // target is 120: the entity swells past its new size and settles back.
        setActualArea(actualArea + rate * victim->actualArea);
        heldDisplayTarget = std::max(heldDisplayTarget, actualArea + 0.5 * victim->actualArea);
    }
    timeSinceGrow = 0;
}

void Entity::damageEntity(Entity* victim) {
    victim->takeDamage(this);
}

// Sound and particles come before setDeleteMe(), and the guard lets them happen once. Speeds and
// sizes scale with the diameter: at 50 the fire flies at 10 to 100 and its particles measure 4 to
// 10.
void Entity::destroySelf() {
    if (beingEaten || deleteMe) {
        return;
    }
    playSound(def ? def->getDeathSound() : nullptr);
    ParticleEngine* pool = particlePool();
    if (def && def->getNormalDeathExplosion()) {
        ParticleBurst smoke;
        smoke.count = 5;
        smoke.cell = 3;
        smoke.speedLo = 0.1 * diameter;
        smoke.speedHi = 0.5 * diameter;
        smoke.colour(0.25, 0.25, 0.25, 1);
        smoke.sizeLo = smoke.sizeHi = diameter;
        smoke.lifeLo = 1;
        smoke.lifeHi = 2;
        smoke.emit(pool, pos);
        ParticleBurst fire;
        fire.count = 40;
        fire.cell = 1;
        fire.speedLo = 0.2 * diameter;
        fire.speedHi = 2 * diameter;
        fire.rLo = 0.75;
        fire.gLo = 0;
        fire.gHi = 0.5;
        fire.bLo = 0;
        fire.bHi = 0.25;
        fire.sizeLo = 0.08 * diameter;
        fire.sizeHi = 0.2 * diameter;
        fire.lifeLo = 0.3;
        fire.lifeHi = 0.7;
        fire.additive = true;
        fire.emit(pool, pos);
    } else {
        ParticleBurst puff;
        puff.count = 5;
        puff.cell = 5;
        puff.speedLo = 0.2 * diameter;
        puff.speedHi = diameter;
        puff.colour(effectR, effectG, effectB, effectA);
        puff.sizeLo = puff.sizeHi = 0.2 * diameter;
        puff.lifeLo = puff.lifeHi = 0.5;
        puff.emit(pool, pos);
    }
    setDeleteMe();
}

void Entity::bounce(Entity* other) {
    double pushAngle = 0;
    if (!collisionPosReactionThisFrame || !correctIntersection(other, pushAngle)) {
        return;
    }
    // already moving away from the other: leave it
    if (vel.getR() > 0 && std::fabs(ZGUI::angleDifference(vel.getTheta(), pushAngle)) < 90) {
        return;
    }
    // Turned so that the push direction lies along +x, the reflection is a sign change of x, and a
    // fifth of the speed is lost. With push angle 0, (-10, 5) becomes (10, 5) and then (8, 4).
    vel.rotatePoint(-pushAngle);
    vel.setX(-vel.getX());
    vel.rotatePoint(pushAngle);
    vel *= 0.8;
}

void Entity::slide(Entity* other) {
    double pushAngle = 0;
    if (!collisionPosReactionThisFrame || !correctIntersection(other, pushAngle)) {
        return;
    }
    Vector2d own = vel, theirs = other->vel;
    own.rotatePoint(-pushAngle);
    theirs.rotatePoint(-pushAngle);
    // Along the push direction the entity may not lag behind the other, while its sideways motion
    // is kept: with push angle 0 and a resting other, (-10, 5) becomes (0, 5). It can be carried
    // along but is not slowed when it is already leaving.
    if (own.getX() < theirs.getX()) {
        own.setX(theirs.getX());
    }
    own.rotatePoint(pushAngle);
    vel = own;
}

void Entity::takeDamage(Entity* attacker) {
    // One cooldown covers all attackers, so a second enemy within 1.5 seconds does nothing.
    if (timeSinceDamage <= kDamageCooldown) {
        return;
    }
    playDamageSound();
    timeSinceDamage = 0;
    const double amount = attacker->absDamage + actualArea * attacker->fracDamage;
    // Damage takes away growth but does not go below the starting area. With absolute damage 5,
    // fraction 0.1 and area 200 the loss is 25, leaving 175, or 180 if the entity began at 180.
    // The particles show the full amount either way.
    setActualArea(std::max(actualArea - amount, initialArea));
    emitDamageParticles(attacker, amount);
}

void Entity::setBeingEaten(Entity* eater) {
    beingEaten = true;
    this->eater = eater;
    beingEatenTime = 0;
    // Offset and display area are recorded once at the start, and updateSwallow() scales these
    // fixed values, so rounding and frame rate do not build up. The loops are stopped here because
    // updateLoopSounds() skips entities being eaten and would leave them running.
    offsetFromEater = pos - eater->pos;
    areaWhenEaten = displayArea;
    playEatenSound();
    stopLoopSound();
    stopFirstLoopSound();
}

void Entity::updateSwallow(double dt) {
    beingEatenTime += dt;
    // t runs from 0 to 1 over the half second but is kept just inside both ends, so the area does
    // not reach 0. After 0.1 seconds t is 0.2 and f 0.8: an area of 100 is drawn as 80, at 0.8 of
    // its first offset from the eater. With no eater it shrinks where it is.
    const double t = std::min(std::max(2 * beingEatenTime, 1.0 / 10000), 9999.0 / 10000);
    const double f = 1 - t;
    setActualArea(areaWhenEaten * f);
    setDisplayArea(areaWhenEaten * f);
    if (eater) {
        pos = eater->pos + offsetFromEater * f;
    }
    // The flag makes this happen once, even when a long frame jumps well past the mark. The area
    // has been shrunk by now, so the burst is scaled to what is left of the victim.
    if (t > kSwallowParticlesAt && !eatenParticlesDone) {
        eatenParticlesDone = true;
        if (isTheGoo(eater)) {
            const double side = std::sqrt(actualArea);
            ParticleBurst burst;
            burst.count = 3;
            burst.cell = 3;
            burst.speedLo = side;
            burst.speedHi = 2 * side;
            burst.colour(effectR, effectG, effectB, effectA);
            burst.sizeLo = burst.sizeHi = 2.5 * side;
            burst.emit(particlePool(), pos);
        } else {
            emitNonGooEatenParticles();
        }
    }
    if (beingEatenTime >= kSwallowTime) {
        setDeleteMe();
    }
}

