#pragma once

#include <string>

// The medal times of one level, all in centiseconds (0 when not given).
struct MedalTimesItem {
    std::string displayName;
    int timeLimit = 0;
    int goldTime = 0;
    int silverTime = 0;
    int bronzeTime = 0;
};
