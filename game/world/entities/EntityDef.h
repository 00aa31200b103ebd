#pragma once

#include <memory>
#include <string>
#include <vector>

class Entity;
class EntityDefs;
class Reaction;
class SoundEffect;
class SoundEffectLoop;

namespace ZGUI {
class AnimationDef;
class ImageMap;
class Shape;
class Window;
class XmlElement;
} // namespace ZGUI

// One entity kind of entitydefs.xml: pictures and animations, sounds, size ratios, travel and
// turning flags, colours, collision shapes in units of the bigger dimension, and the collision
// reaction rules. Pictures, animations and sounds belong to their registries; the kind owns its
// shapes and reactions.
class EntityDef {
public:
    // The custom types: the entity class that createNewEntity makes.
    static constexpr int kPlain = 0;
    static constexpr int kEnergy = 1;
    static constexpr int kGalaxyGroup = 2;
    static constexpr int kPoliceCar = 3;
    static constexpr int kSoil = 4;

    // A kind with every default and no name.
    EntityDef();
    ~EntityDef();
    EntityDef(const EntityDef&) = delete;
    EntityDef& operator=(const EntityDef&) = delete;

    // Reads one entitydef element: the name (the caller skips an element without one), the custom
    // type and display name from it, every attribute and the reaction and shape children. Bad values
    // (a ratio or coverage not above 0, a turn radius of 0) are logged and take the default.
    void readXML(const ZGUI::XmlElement& element);
    // Points every reaction at its target kind in the catalogue.
    void resolveReactions(EntityDefs* catalogue);
    // The custom type of a kind name: energy1/energy2 1, galaxygroup/supercluster/galaxycluster 2,
    // policecar 3, clay 4, anything else 0.
    static int determineCustomType(const std::string& name);

    // A new entity of the class of the custom type, on the window (kept, not owned).
    std::unique_ptr<Entity> createNewEntity(ZGUI::Window* window);
    // Tells the picture loader the pixel size the kind will be drawn at.
    void setNeededImages(int size);

    const std::string& getName() const { return name; }
    const std::string& getDisplayName() const { return displayName; }
    int getCustomType() const { return customType; }
    ZGUI::ImageMap* getImageMap() const { return imageMap; }
    ZGUI::AnimationDef* getAnimationDef() const { return animationDef; }
    ZGUI::AnimationDef* getMoveSlowAnimation() const { return moveSlowAnimation; }
    ZGUI::AnimationDef* getMoveFastAnimation() const { return moveFastAnimation; }
    ZGUI::AnimationDef* getAttackAnimation() const { return attackAnimation; }
    int getImageMapCell() const { return imageMapCell; }
    SoundEffect* getEatenSound() const { return eatenSound; }
    SoundEffect* getDeathSound() const { return deathSound; }
    SoundEffect* getAttackSound() const { return attackSound; }
    SoundEffect* getDamageSound() const { return damageSound; }
    SoundEffectLoop* getLoopSound() const { return loopSound; }
    SoundEffectLoop* getFirstLoopSound() const { return firstLoopSound; }
    bool getGrowEat() const { return growEat; }
    bool getWobble() const { return wobble; }
    double getAspectRatio() const { return aspectRatio; }
    double getAreaCoverage() const { return areaCoverage; }
    bool getHasLifeLength() const { return hasLifeLength; }
    double getLifeLength() const { return lifeLength; }
    bool getDirectedTravel() const { return directedTravel; }
    bool getNewtonTravel() const { return newtonTravel; }
    bool getMoveToTurn() const { return moveToTurn; }
    bool getMatchAngleToVel() const { return matchAngleToVel; }
    bool getDrawFloat() const { return drawFloat; }
    double getTurnRadius() const { return turnRadius; }
    double getMoveToTurnExtra() const { return moveToTurnExtra; }
    double getMaxAngularVel() const { return maxAngularVel; }
    int getReactShape() const { return reactShape; }
    bool getSmoothTurn() const { return smoothTurn; }
    bool getGooCanEat() const { return gooCanEat; }
    void setGooCanEat(bool on) { gooCanEat = on; }
    bool getNormalDeathExplosion() const { return normalDeathExplosion; }
    double getR() const { return r; }
    double getG() const { return g; }
    double getB() const { return b; }
    double getA() const { return a; }
    double getEffectR() const { return effectR; }
    double getEffectG() const { return effectG; }
    double getEffectB() const { return effectB; }
    double getEffectA() const { return effectA; }
    bool getGooReactionOnly() const { return gooReactionOnly; }
    // The collision shapes in file order (owned by the kind).
    const std::vector<std::unique_ptr<ZGUI::Shape>>& getShapes() const { return shapes; }
    // The reaction rules in file order (owned by the kind).
    const std::vector<std::unique_ptr<Reaction>>& getReactions() const { return reactions; }

private:
    void readAttributes(const ZGUI::XmlElement& element);
    void readShapes(const ZGUI::XmlElement& element);
    // A ratio attribute that must be above 0: the default, logged, otherwise.
    double readPositive(const ZGUI::XmlElement& element, const char* attribute, double fallback) const;

    std::string name;
    std::string displayName;
    int customType = kPlain;
    ZGUI::ImageMap* imageMap = nullptr;
    ZGUI::AnimationDef* animationDef = nullptr;
    ZGUI::AnimationDef* moveSlowAnimation = nullptr;
    ZGUI::AnimationDef* moveFastAnimation = nullptr;
    ZGUI::AnimationDef* attackAnimation = nullptr;
    int imageMapCell = 0;
    SoundEffect* eatenSound = nullptr;
    SoundEffect* deathSound = nullptr;
    SoundEffect* attackSound = nullptr;
    SoundEffect* damageSound = nullptr;
    SoundEffectLoop* loopSound = nullptr;
    SoundEffectLoop* firstLoopSound = nullptr;
    bool growEat = false;
    bool wobble = false;
    double aspectRatio = 1;
    double areaCoverage = 1;
    bool hasLifeLength = false;
    double lifeLength = 0;
    bool directedTravel = false;
    bool newtonTravel = false;
    bool moveToTurn = false;
    bool matchAngleToVel = false;
    bool drawFloat = true;
    double turnRadius = 1;
    double moveToTurnExtra = 0;
    double maxAngularVel = 360;
    int reactShape = 0;
    bool smoothTurn = false;
    bool gooCanEat = true;
    bool normalDeathExplosion = false;
    double r = 1, g = 1, b = 1, a = 1;
    double effectR = 1, effectG = 1, effectB = 1, effectA = 1;
    bool gooReactionOnly = false;
    std::vector<std::unique_ptr<ZGUI::Shape>> shapes;
    std::vector<std::unique_ptr<Reaction>> reactions;
};
