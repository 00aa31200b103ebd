#pragma once

namespace ZGUI {
class ImageMap;
}

// A player's lifetime count of one eaten kind, with the kind's picture for the gallery (the
// picture belongs to the image-map registry; none for a kind without one).
struct EatenNumItem {
    int count = 0;
    ZGUI::ImageMap* imageMap = nullptr;
    int cell = 0;
};
