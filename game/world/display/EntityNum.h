#pragma once

class EntityDef;

namespace ZGUI {
class ImageMap;
}

// One eaten kind of a level: how many were eaten and the picture of the first one. Records are
// matched by the kind's pointer; the kind and the picture belong to their registries.
struct EntityNum {
    EntityDef* definition = nullptr;
    int count = 0;
    ZGUI::ImageMap* imageMap = nullptr;
    int cell = 0;
    bool flipX = false;
    bool flipY = false;
};
