#pragma once

#include <memory>
#include <string>

class EntityController;

namespace ZGUI {
class Window;
}

// The keywords of a level file's controller elements. Holds no data.
class ControllerTypes {
public:
    // The controller type of a keyword (exact, case-sensitive); -1 for any other text.
    static int stringToIntController(const std::string& keyword);
    // None for every type: the emitters build the controllers.
    std::unique_ptr<EntityController> getNewController(int type, ZGUI::Window* window);
};
