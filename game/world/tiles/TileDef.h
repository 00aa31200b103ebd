#pragma once

#include <string>

namespace ZGUI {
class AnimationDef;
class ImageMap;
} // namespace ZGUI

// One tile kind of tiledefs.xml: the picture a grid cell shows, a cell of an image map or an
// animation. Owned by TileDefs; the map and the animation belong to their registries.
struct TileDef {
    std::string name;                           // empty when the file gives none
    ZGUI::ImageMap* imageMap = nullptr;         // none for an unknown map
    ZGUI::AnimationDef* animationDef = nullptr; // none for an unknown definition
    int cell = 0;
};
