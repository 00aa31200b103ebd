#include "Entity.h"

#include "AARect.h"
#include "Animation.h"
#include "Circle.h"
#include "EntityController.h"
#include "EntityDef.h"
#include "EntityEmitter.h"
#include "GameWindow.h"
#include "Manager.h"
#include "RotRect.h"
#include "SoundEffectLoop.h"
#include "Sprite.h"
#include "SpriteToScreen.h"
#include "Timer.h"
#include "ZGUIAngles.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>

using ZGUI::Vector2d;

namespace {

// A copy of a kind's shape with the same local position and dimensions.
std::unique_ptr<ZGUI::Shape> copyShape(ZGUI::Shape* shape) {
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

Entity::~Entity() {
    stopLoopSound();
    stopFirstLoopSound();
}

void Entity::init(ZGUI::Window* window) {
    this->window = window;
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
    initialArea = -1;
    heldDisplayTarget = 0;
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
        activeController = controller.get();
        firstControllerActive = true;
    }
    controllers.push_back(std::move(controller));
}

EntityController* Entity::getController(int i) {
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
    if (controllers.size() == 1) {
        return controllers.front()->isStationary();
    }
    return controllers.empty();
}

// Shapes and bounds.

bool Entity::checkRoughIntersection(Entity* other) {
    return (other->pos - pos).getR() <= radius + other->radius;
}

bool Entity::checkIntersection(Entity* other) {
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
    out = (point - pos) / biggerDim;
}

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
    return !(pos.getX() + r < gameWindow->getLevelLeft() || pos.getX() - r > gameWindow->getLevelRight() ||
             pos.getY() + r < gameWindow->getLevelTop() || pos.getY() - r > gameWindow->getLevelBottom());
}

void Entity::updateOutOfBounds() {
    if (inLevelBounds()) {
        outOfBoundsFor = 0;
        return;
    }
    outOfBoundsFor += ZGUI::Timer::staticDeltaT;
    if (outOfBoundsFor > 1 && !deleteMe) {
        setDeleteMe();
    }
}

// The frame.

void Entity::update() {
    const double dt = ZGUI::Timer::staticDeltaT;
    updatePhysicsThisFrame = true;
    collisionPosReactionThisFrame = true;

    livedFor += dt;
    if (def && def->getHasLifeLength() && livedFor > def->getLifeLength() && !deleteMe) {
        setDeleteMe();
    }

    if (arrowGlow > 0 && !arrowGlowSet) {
        arrowGlow = std::min(std::max(arrowGlow - 6 * dt, 0.0), 1.0);
    }
    arrowGlowSet = false;

    chooseController();
    updateOutOfBounds();
    timeSinceDamage += dt;
    timeSinceGrow += dt;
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
    updateIntersectionShapes();
    firstFrameAlive = false;
}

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
            timeSinceGrow = 1000;
            heldDisplayTarget = actualArea;
        }
        setDisplayArea(std::min(std::max(next, 0.0), target));
    }
    const double now = displayArea;
    if (target < now) {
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
    if (a < b) {
        centre = -20 * std::min(std::max(1 - a / 90, 0.0), 1.0);
    } else {
        centre = 20 * std::min(std::max(1 - b / 90, 0.0), 1.0);
    }
    auto normalised = [](double degrees) { return degrees - 360 * std::floor(degrees / 360); };
    if (wobbleDir) {
        if (ZGUI::angleDifference(angle, normalised(centre - 5)) < 0) {
            wobbleDir = false;
        }
    } else if (ZGUI::angleDifference(angle, normalised(centre + 5)) > 0) {
        wobbleDir = true;
    }
    angularVel += (wobbleDir ? -kWobbleAccel : kWobbleAccel) * dt;
    angularVel -= angularVel * std::min(kWobbleDamping * dt, 1.0);
}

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
    if (remaining < std::fabs(a * dt) && signChanged && remaining < std::fabs(maxAngularVel * dt)) {
        angle = turnTarget;
        angularVel = 0;
        turning = false;
    }
}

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
    if (std::fabs(ZGUI::angleDifference(angle, turnTarget)) < 25) {
        Vector2d thrust;
        thrust.setPolar(accel * dt, turnTarget);
        vel += thrust;
    }
    if (!limited) {
        capSpeed(vel, maxSpeed);
    }
}

void Entity::turnToAngle(double angle, double accel, double maxAngVel) {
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
    const double step = std::min(std::max(30000 / d, 0.0), 400.0) * ZGUI::Timer::staticDeltaT;
    pos += dir * (step / d);
}

bool Entity::limitMaxSpeedSmooth(double max) {
    const double speed = vel.getR();
    if (speed <= 1.01 * max) {
        return false;
    }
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
        if (screen > levelHi - levelLo) {
            lo = -screen / 2;
            hi = screen / 2;
            return;
        }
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
    const double near = distance > 0 ? std::min(std::max(200 / distance, 0.0), 1.0) : 1.0;
    volume = float(near) * getSoundSizeMultiplier();
    pan = float(std::min(std::max((pos.getX() - goo.getX()) / 500, -1.0), 1.0));
}

float Entity::getSoundSizeMultiplier() {
    const double s = std::min(std::max((std::sqrt(std::max(actualArea, 0.0)) - 20) / 105, 0.0), 1.0);
    return 0.4f + 0.6f * float(s);
}

void Entity::loopSoundStopped(SoundEffectLoop* loop) {
    if (!def) {
        return;
    }
    if (loop == def->getFirstLoopSound()) {
        firstLoopSoundHandle = -1;
    } else if (loop == def->getLoopSound()) {
        loopSoundHandle = -1;
    }
}

void Entity::stopLoopSound() {
    if (def && def->getLoopSound() && loopSoundHandle >= 0) {
        def->getLoopSound()->stop(loopSoundHandle, this);
    }
    loopSoundHandle = -1;
}

void Entity::stopFirstLoopSound() {
    if (def && def->getFirstLoopSound() && firstLoopSoundHandle >= 0) {
        def->getFirstLoopSound()->stop(firstLoopSoundHandle, this);
    }
    firstLoopSoundHandle = -1;
}

void Entity::updateLoopSounds() {
    if (beingEaten || deleteMe || !def || !def->getLoopSound()) {
        return;
    }
    float volume, pan;
    getVolumePan(volume, pan);
    SoundEffectLoop* first = def->getFirstLoopSound();
    if (first && firstControllerActive) {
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

bool Entity::correctIntersection(Entity*, double&) {
    return false;
}

void Entity::emitNonGooEatenParticles() {}

void Entity::emitDamageParticles(Entity*, double) {}

void Entity::getDamageParticleColour(double& r, double& g, double& b, double& a) {
    r = effectR;
    g = effectG;
    b = effectB;
    a = effectA;
}

void Entity::playDamageSound() {}

void Entity::playEatenSound() {}

void Entity::collisionReaction(Entity*) {}

int Entity::getCollisionEffect(Entity*) {
    return 0;
}

void Entity::eatEntity(Entity*) {}

void Entity::damageEntity(Entity* victim) {
    victim->takeDamage(this);
}

void Entity::destroySelf() {}

void Entity::bounce(Entity*) {}

void Entity::slide(Entity*) {}

void Entity::takeDamage(Entity*) {}

void Entity::setBeingEaten(Entity* eater) {
    beingEaten = true;
    this->eater = eater;
    beingEatenTime = 0;
    offsetFromEater = pos - eater->pos;
    areaWhenEaten = displayArea;
    playEatenSound();
    stopLoopSound();
    stopFirstLoopSound();
}

void Entity::updateSwallow(double) {}
