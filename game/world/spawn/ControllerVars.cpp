/*
 * Turns a "controller" element into a reusable description, and that description into any number
 * of controllers. readXML fills the fields, the filters and, for a path follower, the path.
 * createController then picks the class by type in createOfType and passes the shared settings
 * through configureCommon. Creation leaves the description unchanged, but path followers point
 * into it, so it has to outlive them.
 */
#include "ControllerVars.h"

#include "ControllerAttack.h"
#include "ControllerAvoid.h"
#include "ControllerEvade.h"
#include "ControllerLeaveLevel.h"
#include "ControllerMoveDirection.h"
#include "ControllerPathFollow.h"
#include "ControllerStationary.h"
#include "ControllerStayInLevel.h"
#include "ControllerTypes.h"
#include "Log.h"
#include "XmlElement.h"

void ControllerVars::readXML(bool, ZGUI::XmlElement& element, EntityDefs* defs) {
    std::string keyword;
    element.queryStringAttribute("type", keyword);
    // The type is settled before the rest because it decides below whether a path, shot values or
    // leave values are read at all.
    type = ControllerTypes::stringToIntController(keyword);
    element.queryDoubleAttribute("updateperiod", updatePeriod);
    element.queryDoubleAttribute("direction", direction);
    element.queryDoubleAttribute("directionvariance", directionVariance);
    element.queryDoubleAttribute("directionvaryaccel", directionVaryAccel);
    element.queryDoubleAttribute("speed", speed);
    element.queryDoubleAttribute("speedvariance", speedVariance);
    element.queryDoubleAttribute("speedvaryaccel", speedVaryAccel);
    element.queryDoubleAttribute("accel", accel);
    element.queryDoubleAttribute("priority", priority);
    element.queryDoubleAttribute("firstpriority", firstPriority);
    element.queryDoubleAttribute("affectdist", affectDist);
    element.queryDoubleAttribute("firstaffectdist", firstAffectDist);
    element.queryDoubleAttribute("initpathpos", initPathPos);
    element.queryBoolAttribute("loop", loop);
    element.queryBoolAttribute("first", first);

    // The element keeps its own place among its children, so the walk is rewound first; otherwise
    // it could start partway and miss filters.
    element.resetIterateChildren();
    for (ZGUI::XmlElement child = element.iterateChildren(); child.isValid();
         child = element.iterateChildren()) {
        const std::string name = child.getName();
        // Children with other names are passed over here; the "pair" elements are picked up
        // separately below.
        if (name == "affect" || name == "dontaffect") {
            auto filter = std::make_unique<AffectEntity>();
            // The filter is told which of the two elements it comes from, and the same test then
            // chooses its list. Reading a second element into this object would add to the lists,
            // not replace them.
            filter->readXML(name == "affect", child, defs);
            (name == "affect" ? affectEntities : dontAffectEntities).push_back(std::move(filter));
        }
    }

    if (type == EntityController::kPathFollow) {
        // This replaces any earlier path and destroys it, so the object must not be read again
        // while followers made from it are alive.
        path = std::make_unique<Path>();
        element.forEachChild("pair", [this](ZGUI::XmlElement& pairElement) {
            SplinePair pair;
            pairElement.queryDoubleAttribute("x1", pair.x1);
            pairElement.queryDoubleAttribute("y1", pair.y1);
            pairElement.queryDoubleAttribute("coefx1", pair.coefx1);
            pairElement.queryDoubleAttribute("coefy1", pair.coefy1);
            pairElement.queryDoubleAttribute("x2", pair.x2);
            pairElement.queryDoubleAttribute("y2", pair.y2);
            pairElement.queryDoubleAttribute("coefx2", pair.coefx2);
            pairElement.queryDoubleAttribute("coefy2", pair.coefy2);
            path->addPair(pair);
        });
        // Comes after the last pair has been added, since the segmenting works on the whole path,
        // and before the length is tested.
        path->segmentPath();
        // A path without length is only logged: the description stays usable and createController
        // still makes a follower from it.
        if (path->getLength() <= 0) {
            eng::logLine(eng::LogPriority::Warn, "ControllerVars",
                         "path follower without a path: it stays put");
        }
    } else if (type == EntityController::kAttack) {
        element.queryIntAttribute("shot", shot);
        element.queryDoubleAttribute("shotx", shotX);
        element.queryDoubleAttribute("shoty", shotY);
        element.queryDoubleAttribute("shotperiod", shotPeriod);
    } else if (type == EntityController::kLeaveLevel) {
        // When these are not given, both limits stay at kNever, the largest double, which a real
        // size or time does not reach.
        element.queryDoubleAttribute("leavesize", leaveSize);
        element.queryDoubleAttribute("leavetime", leaveTime);
    }
}

std::unique_ptr<EntityController> ControllerVars::createController(ZGUI::Window* window,
                                                                   EntityEngine* engine) const {
    std::unique_ptr<EntityController> controller = createOfType(window, engine);
    // createOfType gives null for a type it has no class for, and configureCommon takes a
    // reference, so the null goes back to the caller untouched.
    if (controller) {
        configureCommon(*controller);
    }
    return controller;
}

std::unique_ptr<EntityController> ControllerVars::createOfType(ZGUI::Window* screen,
                                                               EntityEngine* engine) const {
    switch (type) {
    // The direction fields and both speed variation fields are used by this type alone; on any
    // other type they are read from the file but have no effect.
    case EntityController::kMoveDirection: {
        auto mover = std::make_unique<ControllerMoveDirection>(screen, engine);
        mover->setDirection(direction);
        mover->setDirectionVariance(directionVariance);
        mover->setDirectionVaryAccel(directionVaryAccel);
        mover->setSpeed(speed);
        mover->setSpeedVariance(speedVariance);
        mover->setSpeedVaryAccel(speedVaryAccel);
        return mover;
    }
    case EntityController::kPathFollow: {
        // The follower gets a plain pointer to the path owned here, shared by all followers of
        // this description, and not a copy.
        auto follower = std::make_unique<ControllerPathFollow>(path.get(), screen, engine);
        follower->setLoop(loop);
        follower->setSpeed(speed);
        follower->setInitPathPos(initPathPos);
        return follower;
    }
    // The shot number and shot position go to attackers only. They were read only for this type
    // too, so the two places have to be kept in step when a field is added.
    case EntityController::kAttack: {
        auto attacker = std::make_unique<ControllerAttack>(screen, engine);
        attacker->setSpeed(speed);
        attacker->setShot(shot);
        attacker->setShotPos(shotX, shotY);
        attacker->setShotPeriod(shotPeriod);
        return attacker;
    }
    case EntityController::kEvade: {
        auto evader = std::make_unique<ControllerEvade>(screen, engine);
        evader->setSpeed(speed);
        return evader;
    }
    case EntityController::kAvoid: {
        auto avoider = std::make_unique<ControllerAvoid>(screen, engine);
        avoider->setSpeed(speed);
        return avoider;
    }
    case EntityController::kStayInLevel: {
        auto stayer = std::make_unique<ControllerStayInLevel>(screen, engine);
        stayer->setSpeed(speed);
        return stayer;
    }
    case EntityController::kLeaveLevel: {
        auto leaver = std::make_unique<ControllerLeaveLevel>(screen, engine);
        leaver->setSpeed(speed);
        leaver->setLeaveSize(leaveSize);
        leaver->setLeaveTime(leaveTime);
        return leaver;
    }
    // Takes no field of its own, so a "speed" given for a stationary controller is not passed on;
    // the shared settings still are.
    case EntityController::kStationary:
        return std::make_unique<ControllerStationary>(screen, engine);
    default:
        return nullptr;
    }
}

// The priorities and distances are passed on as they are, kNotGiven (-1) included; nothing here
// swaps in a default.
void ControllerVars::configureCommon(EntityController& controller) const {
    controller.setAccel(accel);
    controller.setUpdatePeriod(updatePeriod);
    controller.setPriority(priority);
    controller.setFirstPriority(firstPriority);
    controller.setAffectDist(affectDist);
    controller.setFirstAffectDist(firstAffectDist);
    controller.setFirst(first);
    for (const auto& filter : affectEntities) {
        // Each controller receives its own copies. Moving the filters out instead would leave the
        // description without them for the next controller.
        controller.addAffectEntity(std::make_unique<AffectEntity>(*filter));
    }
    for (const auto& filter : dontAffectEntities) {
        controller.addDontAffectEntity(std::make_unique<AffectEntity>(*filter));
    }
}
