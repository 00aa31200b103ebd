/*
 * Finds a keyword by its place in a table, so the table's order must match the type constants of
 * EntityController.
 */
#include "ControllerTypes.h"

#include "EntityController.h"

int ControllerTypes::stringToIntController(const std::string& keyword) {
    static const char* const kKeywords[] = {"greygoo",     "movedirection", "pathfollow",
                                            "attack",      "evade",         "stayinlevel",
                                            "leavelevel",  "stationary",    "avoid"};
    // The index is the type: "pathfollow" stands at 2, which is kPathFollow.
    for (int type = 0; type < 9; ++type) {
        if (keyword == kKeywords[type]) {
            return type;
        }
    }
    return EntityController::kNone;
}

std::unique_ptr<EntityController> ControllerTypes::getNewController(int, ZGUI::Window*) {
    return nullptr;
}
