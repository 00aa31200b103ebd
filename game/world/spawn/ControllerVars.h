#pragma once

#include "AffectEntity.h"
#include "Path.h"

#include <limits>
#include <memory>
#include <vector>

class EntityController;
class EntityDefs;
class EntityEngine;
namespace ZGUI {
class Window;
class XmlElement;
} // namespace ZGUI

// One controller description of an emitter, read from a "controller" element: the controller type
// and the values every controller made from it gets. It owns its path and its filters; each
// path follower made from it refers to the path.
class ControllerVars {
public:
    // Not given: the controller keeps its own default.
    static constexpr double kNotGiven = -1;
    static constexpr double kNever = std::numeric_limits<double>::max();

    // Reads the element's attributes, its "affect" and "dontaffect" filters (kinds looked up in
    // defs) and, for a path follower, its "pair" segments, after which the path is resampled.
    // The flag is not used.
    void readXML(bool timeAttack, ZGUI::XmlElement& element, EntityDefs* defs);
    // A new controller of this type on the play screen, configured from the description; none for a type that
    // has no controller class here (an unknown keyword, or the goo's).
    std::unique_ptr<EntityController> createController(ZGUI::Window* window, EntityEngine* engine) const;

    int type = -1;
    double updatePeriod = 0.1;
    double direction = 0;
    double directionVariance = 0;
    double directionVaryAccel = 0;
    double speed = 0;
    double speedVariance = 0;
    double speedVaryAccel = 0;
    double accel = 0;
    bool loop = false;
    double priority = kNotGiven;
    double firstPriority = kNotGiven;
    double affectDist = kNotGiven;
    double firstAffectDist = kNotGiven;
    bool first = false;
    double initPathPos = 0;
    int shot = -1;
    double shotX = 0;
    double shotY = 0;
    double shotPeriod = 0;
    double leaveSize = kNever;
    double leaveTime = kNever;
    // Only a path follower's description has one (possibly without segments).
    std::unique_ptr<Path> path;
    std::vector<std::unique_ptr<AffectEntity>> affectEntities;
    std::vector<std::unique_ptr<AffectEntity>> dontAffectEntities;

private:
    // The kind's own fields, then the ones every controller takes.
    std::unique_ptr<EntityController> createOfType(ZGUI::Window* window, EntityEngine* engine) const;
    void configureCommon(EntityController& controller) const;
};
